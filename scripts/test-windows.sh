#!/usr/bin/env bash
# Tests the Windows program: builds Kelvane.exe and its test driver with
# MinGW-w64 and runs the driver under Wine on a private X server (Xvfb), in
# Japanese, with a throwaway Wine prefix. The driver starts Kelvane.exe
# again and again and works its window from outside; it also presses real
# keys through X (xdotool). Installs what it needs with apt-get.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

if [ "${1:-}" != --inside-x ]; then
    build_windows
    # Run the rest of this script on a fresh X server of its own.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inside-x "$@"
fi
shift

japanese_wine_env
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-wine.XXXXXX")
export WINEPREFIX
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

prepare_wine_prefix unmanaged

log "Running the Windows program's tests under Wine"
set +e
# The driver prints the window texts it compares in code page 932.
wine "$KELVANE_WINE_TESTS" --gtest_brief=1 --kelvane="$(windows_path "$KELVANE_EXE")" "$@" 2>&1 | iconv -f CP932 -t UTF-8 -c
status=${PIPESTATUS[0]}
set -e
exit "$status"
