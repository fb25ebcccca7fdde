#!/usr/bin/env bash
# Writes the release archive build/release/Kelvane-<version>-win64.zip:
# Kelvane.exe (Release build, cross-built with MinGW-w64) and ReadMe.txt (a
# short Japanese and English readme, UTF-8 with a byte-order mark and CRLF
# line ends, so that Notepad on any Windows reads it). The version comes
# from resources/resource.h. Installs what it needs with apt-get.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

version_text=$(sed -n 's/^#define KELVANE_VERSION_TEXT "\(.*\)"$/\1/p' "$KELVANE_ROOT/resources/resource.h")
version=${version_text%.*}  # 0.2.0 -> 0.2
[ -n "$version" ] || { log "No KELVANE_VERSION_TEXT in resources/resource.h"; exit 1; }

ensure_packages $WINDOWS_PACKAGES cmake make
KELVANE_TARGET=Kelvane cmake_build "$KELVANE_WIN_BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$KELVANE_ROOT/cmake/mingw-w64-x86_64.cmake"

OUT="$KELVANE_BUILD/release"
ARCHIVE="$OUT/Kelvane-$version-win64.zip"
STAGE=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-release.XXXXXX")
trap 'rm -rf "$STAGE"' EXIT

cp "$KELVANE_EXE" "$STAGE/Kelvane.exe"
x86_64-w64-mingw32-strip "$STAGE/Kelvane.exe"
{ printf '\357\273\277'; sed 's/$/\r/' "$KELVANE_ROOT/resources/ReadMe-release.txt"; } >"$STAGE/ReadMe.txt"
# Fixed times, so that the same sources give the same archive.
touch -d "@$(git -C "$KELVANE_ROOT" log -1 --format=%ct 2>/dev/null || echo 0)" "$STAGE/Kelvane.exe" "$STAGE/ReadMe.txt"

mkdir -p "$OUT"
rm -f "$ARCHIVE"
(cd "$STAGE" && cmake -E tar cf "$ARCHIVE" --format=zip Kelvane.exe ReadMe.txt)
log "Wrote $ARCHIVE"
echo "$ARCHIVE"
