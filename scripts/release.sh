#!/usr/bin/env bash
# Writes the release archives in build/release:
#   Kelvane-<version>-win64.zip  Kelvane.exe (Release build, cross-built with
#       MinGW-w64) and ReadMe.txt (a short Japanese and English readme, UTF-8
#       with a byte-order mark and CRLF line ends, so that Notepad on any
#       Windows reads it);
#   Kelvane-<version>-win64.msi  the same Kelvane.exe as a per-user Windows
#       installer (packaging/Kelvane.wxs, built with wixl: make-msi.sh);
#   winget/manifests/k/Kelvane/Kelvane/<version>.0/: the winget manifest of
#       that installer (packaging/winget/ filled in: version, product code,
#       SHA-256, and the address the installer is published at, taken from
#       KELVANE_RELEASE_URL: the folder's address, without the file name);
#   Kelvane-<version>-web.zip    the page as built in build/web, in a folder
#       Kelvane-<version>-web/ to put on any static web server as it is.
# scripts/release.sh win64 or web writes only that one. The version comes
# from resources/resource.h. Installs what it needs with apt-get.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

version_text=$(sed -n 's/^#define KELVANE_VERSION_TEXT "\(.*\)"$/\1/p' "$KELVANE_ROOT/resources/resource.h")
version=${version_text%.*}  # 0.2.0 -> 0.2
[ -n "$version" ] || { log "No KELVANE_VERSION_TEXT in resources/resource.h"; exit 1; }

kinds=${1:-win64 web}
OUT="$KELVANE_BUILD/release"
mkdir -p "$OUT"
# Fixed times, so that the same sources give the same archive.
release_time="@$(git -C "$KELVANE_ROOT" log -1 --format=%ct 2>/dev/null || echo 0)"

if [[ " $kinds " == *" web "* ]]; then
    KELVANE_TARGET=web_page build_web
    WEB_ARCHIVE="$OUT/Kelvane-$version-web.zip"
    WEB_STAGE=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-release-web.XXXXXX")
    cp -R "$KELVANE_BUILD/web" "$WEB_STAGE/Kelvane-$version-web"
    find "$WEB_STAGE" -exec touch -d "$release_time" {} +
    rm -f "$WEB_ARCHIVE"
    (cd "$WEB_STAGE" && cmake -E tar cf "$WEB_ARCHIVE" --format=zip "Kelvane-$version-web")
    rm -rf "$WEB_STAGE"
    log "Wrote $WEB_ARCHIVE"
    echo "$WEB_ARCHIVE"
fi
[[ " $kinds " == *" win64 "* ]] || exit 0

ensure_packages $WINDOWS_PACKAGES $PACKAGING_PACKAGES cmake make
KELVANE_TARGET=Kelvane cmake_build "$KELVANE_WIN_BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$KELVANE_ROOT/cmake/mingw-w64-x86_64.cmake"

ARCHIVE="$OUT/Kelvane-$version-win64.zip"
STAGE=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-release.XXXXXX")
trap 'rm -rf "$STAGE"' EXIT

cp "$KELVANE_EXE" "$STAGE/Kelvane.exe"
x86_64-w64-mingw32-strip "$STAGE/Kelvane.exe"
{ printf '\357\273\277'; sed 's/$/\r/' "$KELVANE_ROOT/resources/ReadMe-release.txt"; } >"$STAGE/ReadMe.txt"
touch -d "$release_time" "$STAGE/Kelvane.exe" "$STAGE/ReadMe.txt"

rm -f "$ARCHIVE"
(cd "$STAGE" && cmake -E tar cf "$ARCHIVE" --format=zip Kelvane.exe ReadMe.txt)
log "Wrote $ARCHIVE"
echo "$ARCHIVE"

INSTALLER="$OUT/Kelvane-$version-win64.msi"
product_code=$("$KELVANE_ROOT/scripts/make-msi.sh" "$STAGE/Kelvane.exe" "$version_text" "$INSTALLER")
log "Wrote $INSTALLER"
echo "$INSTALLER"

release_url=${KELVANE_RELEASE_URL:-https://kelvane.example/releases/$version}
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-Fa-f-]*\)".*/{\1}/p' "$KELVANE_ROOT/packaging/Kelvane.wxs")
sha256=$(sha256sum "$INSTALLER" | cut -d' ' -f1 | tr a-f A-F)
MANIFESTS="$OUT/winget/manifests/k/Kelvane/Kelvane/$version_text"
rm -rf "$OUT/winget"
mkdir -p "$MANIFESTS"
for template in "$KELVANE_ROOT"/packaging/winget/*.yaml; do
    sed -e "s|@VERSION@|$version_text|g" -e "s|@PRODUCT_CODE@|$product_code|g" \
        -e "s|@UPGRADE_CODE@|$upgrade_code|g" -e "s|@SHA256@|$sha256|g" \
        -e "s|@INSTALLER_URL@|$release_url/Kelvane-$version-win64.msi|g" \
        -e "s|@RELEASE_DATE@|$(date -u -d "$release_time" +%Y-%m-%d)|g" \
        -e '/^# /d' "$template" >"$MANIFESTS/${template##*/}"
done
log "Wrote the winget manifest in $MANIFESTS"
echo "$MANIFESTS"
