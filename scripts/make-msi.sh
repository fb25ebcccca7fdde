#!/usr/bin/env bash
# Builds the Windows installer from packaging/Kelvane.wxs with wixl:
#     scripts/make-msi.sh KELVANE_EXE VERSION OUTPUT_MSI
# VERSION is the product's three-part version (0.2.0). Its ProductCode is
# derived from the UpgradeCode and the version: new for every version, the
# same for every build of one. Used by release.sh, and by the installer's
# tests to build an older and a newer version. Prints the ProductCode.
# Installs wixl with apt-get.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[ $# -eq 3 ] || { log "usage: $0 KELVANE_EXE VERSION OUTPUT_MSI"; exit 2; }
exe=$1 version=$2 output=$3
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { log "$0: version $version is not N.N.N"; exit 2; }
ensure_packages $PACKAGING_PACKAGES

wxs="$KELVANE_ROOT/packaging/Kelvane.wxs"
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-Fa-f-]*\)".*/\1/p' "$wxs")
[ -n "$upgrade_code" ] || { log "$0: no UpgradeCode in $wxs"; exit 1; }
product_code=$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), "Kelvane " + sys.argv[2])).upper())' \
    "$upgrade_code" "$version")

# wixl takes the files from the source's folder.
stage=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-msi.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cp "$wxs" "$stage/Kelvane.wxs"
cp "$exe" "$stage/Kelvane.exe"
cp "$KELVANE_ROOT/resources/Kelvane.ico" "$stage/Kelvane.ico"
mkdir -p "$(dirname "$output")"
rm -f "$output"
(cd "$stage" && wixl -a x64 -D Version="$version" -D ProductCode="$product_code" -o out.msi Kelvane.wxs)
mv "$stage/out.msi" "$output"
echo "{$product_code}"
