#!/usr/bin/env bash
# Tests the Windows program: builds Kelvane.exe and its test driver with
# MinGW-w64 and runs the driver under Wine on a private X server (Xvfb),
# once under a Japanese system (code page 932) and once under a Western one
# (code page 1252), each with a Japanese and with an English UI language,
# each with a throwaway Wine prefix. The driver starts
# Kelvane.exe again and again and works its window from outside; it also
# presses real keys through X (xdotool). Installs what it needs with
# apt-get. KELVANE_WINE_LOCALES="C.UTF-8" runs one of them (LANG, or
# LANG/LC_MESSAGES: see windows-lib.sh); further arguments go to the driver
# (--gtest_filter=...).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

if [ "${1:-}" != --inside-x ]; then
    build_windows
    # Run the rest of this script on a fresh X server of its own.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inside-x "$@"
fi
shift

WINEPREFIX=""
cleanup() {
    if [ -n "$WINEPREFIX" ]; then
        wineserver -k >/dev/null 2>&1 || true
        rm -rf "$WINEPREFIX"
    fi
}
trap cleanup EXIT

# Runs the driver under one locale in a prefix of its own.
run_under() {
    local locale=$1
    shift
    wine_env "$locale"
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-wine.XXXXXX")
    export WINEPREFIX
    prepare_wine_prefix unmanaged
    log "Running the Windows program's tests under Wine, $locale (code page $(code_page_of "$locale"), $(ui_language_of "$locale") UI)"
    local status=0
    wine "$KELVANE_WINE_TESTS" --gtest_brief=1 --kelvane="$(windows_path "$KELVANE_EXE")" "$@" 2>&1 || status=$?
    if [ $# -eq 0 ]; then
        # The layout at 150% and 200% scale: every text still fits its control.
        local dpi
        for dpi in 144 192; do
            log "  ... and the texts' room at $dpi DPI"
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
            wineserver -w
            wine "$KELVANE_WINE_TESTS" --gtest_brief=1 --kelvane="$(windows_path "$KELVANE_EXE")" \
                --gtest_filter='*EveryTextFitsItsControl*' 2>&1 || status=$?
        done
    fi
    cleanup
    WINEPREFIX=""
    return "$status"
}

failed=""
for locale in $KELVANE_WINE_LOCALES; do
    run_under "$locale" "$@" || failed="$failed $locale"
done
if [ -n "$failed" ]; then
    log "The Windows program's tests failed under:$failed"
    exit 1
fi
