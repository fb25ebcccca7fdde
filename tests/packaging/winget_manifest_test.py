#!/usr/bin/env python3
"""The winget manifest that scripts/release.sh writes beside the installer:
every file is YAML of the 1.6 schema's form, all name the same package and
version, and the installer manifest gives the built MSI's SHA-256 and product
codes. Also checks that the checker finds a wrong digest, a placeholder left
unfilled and a file that is no YAML.

    python3 tests/packaging/winget_manifest_test.py build/release
"""
import hashlib
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import yaml

PACKAGE = "Kelvane.Kelvane"
MANIFEST_VERSION = "1.6.0"
REQUIRED = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale"],
    "installer": ["PackageIdentifier", "PackageVersion", "InstallerType", "Scope", "ProductCode", "Installers"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName", "License",
                      "ShortDescription"],
    "locale": ["PackageIdentifier", "PackageVersion", "PackageLocale"],
}
GUID = re.compile(r"^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$")


def msi_properties(msi):
    """The MSI's Property table, read with msiinfo (msitools)."""
    table = subprocess.run(["msiinfo", "export", str(msi), "Property"], check=True, capture_output=True,
                           text=True).stdout
    return dict(line.split("\t", 1) for line in table.splitlines()[3:] if "\t" in line)


def problems(folder, msi):
    """What is wrong with the manifest in folder for the installer msi."""
    found = []
    manifests = {}
    for path in sorted(folder.glob("*.yaml")):
        text = path.read_text(encoding="utf-8")
        if "@" in text:
            found.append(f"{path.name}: a placeholder is left")
        try:
            data = yaml.safe_load(text)
        except yaml.YAMLError as error:
            found.append(f"{path.name}: no YAML: {error}")
            continue
        if not isinstance(data, dict):
            found.append(f"{path.name}: not a mapping")
            continue
        kind = data.get("ManifestType")
        if kind not in REQUIRED:
            found.append(f"{path.name}: ManifestType {kind!r}")
            continue
        manifests.setdefault(kind, []).append(data)
        for key in REQUIRED[kind]:
            if data.get(key) in (None, "", []):
                found.append(f"{path.name}: no {key}")
        if data.get("PackageIdentifier") != PACKAGE:
            found.append(f"{path.name}: PackageIdentifier {data.get('PackageIdentifier')!r}")
        if str(data.get("PackageVersion")) != folder.name:
            found.append(f"{path.name}: PackageVersion {data.get('PackageVersion')!r}, folder {folder.name}")
        if str(data.get("ManifestVersion")) != MANIFEST_VERSION:
            found.append(f"{path.name}: ManifestVersion {data.get('ManifestVersion')!r}")
    for kind in ("version", "installer", "defaultLocale"):
        if len(manifests.get(kind, [])) != 1:
            found.append(f"{len(manifests.get(kind, []))} {kind} manifests")
    if found:
        return found

    version = manifests["version"][0]
    default_locale = manifests["defaultLocale"][0]
    if version["DefaultLocale"] != default_locale["PackageLocale"]:
        found.append(f"DefaultLocale {version['DefaultLocale']} has no defaultLocale manifest")
    installer = manifests["installer"][0]
    properties = msi_properties(msi)
    digest = hashlib.sha256(msi.read_bytes()).hexdigest().upper()
    entries = installer.get("AppsAndFeaturesEntries") or [{}]
    expected = {
        "InstallerSha256": (installer["Installers"][0].get("InstallerSha256"), digest),
        "InstallerUrl ends with": (str(installer["Installers"][0].get("InstallerUrl", "")).rsplit("/", 1)[-1], msi.name),
        "ProductCode": (installer["ProductCode"], properties.get("ProductCode")),
        "entry's ProductCode": (entries[0].get("ProductCode"), properties.get("ProductCode")),
        "entry's UpgradeCode": (entries[0].get("UpgradeCode"), properties.get("UpgradeCode")),
        "entry's DisplayVersion": (entries[0].get("DisplayVersion"), properties.get("ProductVersion")),
        "PackageVersion": (str(installer["PackageVersion"]), properties.get("ProductVersion")),
        "Scope": (installer["Scope"], "user"),
    }
    for what, (have, want) in expected.items():
        if have != want:
            found.append(f"{what}: {have!r}, the installer's: {want!r}")
    if not GUID.match(str(installer["ProductCode"])):
        found.append(f"ProductCode {installer['ProductCode']!r} is no braced upper-case GUID")
    if not str(installer["Installers"][0].get("InstallerUrl", "")).startswith("https://"):
        found.append("InstallerUrl is no https address")
    return found


RELEASE = None


def release_manifest():
    """The manifest folder and the installer of the release in RELEASE."""
    folders = sorted((RELEASE / "winget" / "manifests" / "k" / "Kelvane" / "Kelvane").iterdir())
    msis = sorted(RELEASE.glob("Kelvane-*-win64.msi"))
    assert len(folders) == 1 and len(msis) == 1, (folders, msis)
    return folders[0], msis[0]


class WingetManifest(unittest.TestCase):
    def test_release_manifest_matches_its_installer(self):
        folder, msi = release_manifest()
        self.assertEqual(problems(folder, msi), [])

    def test_checker_finds_a_spoiled_manifest(self):
        folder, msi = release_manifest()
        installer_file = folder / f"{PACKAGE}.installer.yaml"
        spoilers = {
            "a wrong digest": lambda text: re.sub(r"InstallerSha256: \"[0-9A-F]{64}\"", f"InstallerSha256: \"{'0' * 64}\"", text),
            "a placeholder": lambda text: text.replace("Scope: user", "Scope: @SCOPE@"),
            "no YAML": lambda text: text + "\nInstallers: [unclosed\n",
        }
        for name, spoil in spoilers.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as scratch:
                copy = pathlib.Path(scratch) / folder.name
                shutil.copytree(folder, copy)
                spoiled = spoil(installer_file.read_text(encoding="utf-8"))
                (copy / installer_file.name).write_text(spoiled, encoding="utf-8")
                self.assertNotEqual(problems(copy, msi), [], name)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    RELEASE = pathlib.Path(sys.argv.pop(1))
    unittest.main(verbosity=1)
