#!/usr/bin/env bash
# Screenshots of the calculator window and of its options dialog, taken
# under Wine on a private X server with the Japanese font, into
# build/screenshots/<set>/ (main-window.png, error-text.png,
# options-dialog.png, options-tip.png, options-memory.png, system-menu.png,
# about-box.png, digits-window.png, history-window.png),
# one set for each:
#   cp932           a Japanese system (code page 932), 96 DPI
#   cp1252          a Western code page (1252) with a Japanese UI language:
#                   the same texts
#   cp932-144dpi    a Japanese system at 150% scale (the LogPixels setting)
#   cp932-192dpi    the same at 200%
#   english         an English system (code page 1252, English UI), 96 DPI
#   english-144dpi  the same at 150% scale
#   english-192dpi  the same at 200%
#   web             the page (./kelvane --web) in headless Chromium after
#                   PI M1< 1 ÷ 7 =: desktop-ja.png, desktop-en.png (1280 x
#                   900), phone-ja.png, phone-en.png (390 wide, whole page),
#                   and each in the dark theme (desktop-ja-dark.png, ...)
# KELVANE_SCREENSHOT_SETS="english" takes only the sets named (the first
# word of each name: cp932, cp1252, english, web).
# Wine runs a virtual desktop here, so it draws the windows' captions itself.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

if [ "${1:-}" != --inside-x ]; then
    if [ -z "${KELVANE_SCREENSHOT_SETS:-}" ] || [[ " $KELVANE_SCREENSHOT_SETS " == *" web "* ]]; then
        ensure_packages $WEB_TEST_PACKAGES
        build_is_current "$KELVANE_BUILD/wasm" web_page || KELVANE_TARGET=web_page build_web
        log "Taking screenshots of the page"
        (cd "$KELVANE_ROOT/tests/web" &&
            KELVANE_BUILD=$KELVANE_BUILD /usr/bin/python3 page_screenshots.py "$KELVANE_BUILD/screenshots/web")
        [ "${KELVANE_SCREENSHOT_SETS:-}" = web ] && exit 0
    fi
    build_windows
    exec xvfb-run -a -s "-screen 0 2100x1200x24 -nolisten tcp" "$0" --inside-x
fi

WINEPREFIX=""
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-shots-run.XXXXXX")
end_prefix() {
    if [ -n "$WINEPREFIX" ]; then
        wineserver -k >/dev/null 2>&1 || true
        rm -rf "$WINEPREFIX"
        WINEPREFIX=""
    fi
}
trap 'end_prefix; rm -rf "$WORK"' EXIT
# A copy of its own, so that the runs leave no settings file in the build.
cp "$KELVANE_EXE" "$WORK/Kelvane.exe"

# Waits for an X window whose name contains $1.
wait_for_x_window() {
    local i
    for i in $(seq 1 100); do
        if xdotool search --name "$1" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.2
    done
    log "No window named $1 appeared"
    return 1
}

# Where the mouse clicks, in the virtual desktop's pixels at each scale
# (the dialog grows with its font, the menus with theirs): the "C" key, the
# "log10" key, the About entry of the open system menu, the "PI" and "M1<"
# keys, the options dialog's slider and its first tab.
declare -A CLICK=(
    [96,C]="488 100" [96,log10]="200 101" [96,about]="90 190" [96,PI]="128 101" [96,M1]="307 101"
    [96,slider]="101 135" [96,tabs]="40 62"
    [144,C]="767 149" [144,log10]="317 151" [144,about]="150 272" [144,PI]="204 151" [144,M1]="485 151"
    [144,slider]="153 203" [144,tabs]="60 90"
    [192,C]="975 194" [192,log10]="403 197" [192,about]="115 342" [192,PI]="259 197" [192,M1]="617 197"
    [192,slider]="197 267" [192,tabs]="80 117"
)

# Takes one set of pictures into $1 with the desktop at $2 DPI (96 or 144).
take_set() {
    local out=$1 dpi=$2
    mkdir -p "$out"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    rm -f "$WORK/Kelvane.dat" "$WORK/KelvaneHistory.txt"  # each set starts as a first run
    # The pictures of the calculator show its corner of the desktop; the
    # desktop is larger, so that the digits window finds room beside it.
    local width=$((600 * dpi / 96)) height=$((360 * dpi / 96))
    local desktop_width=$((1000 * dpi / 96)) desktop_height=$((540 * dpi / 96))
    wine explorer /desktop=Kelvane,${desktop_width}x$desktop_height "$(windows_path "$WORK/Kelvane.exe")" >/dev/null 2>&1 &
    wait_for_x_window "Wine"
    local desktop
    desktop=$(xdotool search --name "Wine" | head -1)
    sleep 3  # the calculator opens inside the desktop
    shot() {  # shot FILE [WIDTHxHEIGHT]
        sleep 1
        import -window root -crop "${2:-${width}x$height}+0+0" "$out/$1"
        log "  $out/$1"
    }

    xdotool mousemove --window "$desktop" $((width - 100)) $((height - 30))
    xdotool key --delay 100 KP_1 KP_Divide KP_3 KP_Enter  # the keypad through the hot keys
    shot main-window.png
    # "C" and then "log10" on the empty display: the error text.
    xdotool mousemove ${CLICK[$dpi,C]} click 1 sleep 0.3 mousemove ${CLICK[$dpi,log10]} click 1
    shot error-text.png
    xdotool key --delay 200 alt+o p                       # オプション(&O) → オプション設定(&P), O&ptions...
    shot options-dialog.png
    xdotool mousemove ${CLICK[$dpi,slider]} sleep 1.5     # the slider's tip
    shot options-tip.png
    xdotool mousemove ${CLICK[$dpi,tabs]} click 1 sleep 0.3 key Right  # the second tab, whatever its width
    shot options-memory.png
    xdotool key Escape
    sleep 0.5
    xdotool key --delay 200 alt+space End                 # the system menu's last entry
    shot system-menu.png
    # Enter is one of the calculator's hot keys while it is active, so the
    # menu item is clicked instead.
    xdotool mousemove ${CLICK[$dpi,about]} click 1
    shot about-box.png
    xdotool key Return
    sleep 0.5
    # π into M1, then 1 ÷ 7 =, and F2: the digits window beside the calculator.
    xdotool mousemove ${CLICK[$dpi,PI]} click 1 sleep 0.3 mousemove ${CLICK[$dpi,M1]} click 1 sleep 0.3
    xdotool mousemove $((width - 100)) $((height - 30))
    xdotool key --delay 100 KP_1 KP_Divide KP_7 KP_Enter F2
    shot digits-window.png "${desktop_width}x$desktop_height"
    # 2 + 3 × 4 = and Ctrl+H: the history window below the calculator, the
    # newest first (1 ÷ 3, π and 1 ÷ 7 were computed above).
    xdotool key --delay 100 KP_2 KP_Add KP_3 KP_Multiply KP_4 KP_Enter ctrl+h
    shot history-window.png "${desktop_width}x$desktop_height"
    xdotool key Escape
    sleep 1
    wineserver -k >/dev/null 2>&1 || true  # whatever is still open goes too
    wineserver -w
}

OUT="$KELVANE_BUILD/screenshots"
log "Taking screenshots"
# Each set: the Wine locale (LANG[/LC_MESSAGES]), its folder, and whether
# it is taken at 144 DPI too.
for set in "ja_JP.UTF-8 cp932 144" "C.UTF-8/ja_JP.UTF-8 cp1252 -" "C.UTF-8 english 144"; do
    read -r locale name scaled <<<"$set"
    if [ -n "${KELVANE_SCREENSHOT_SETS:-}" ] && [[ " $KELVANE_SCREENSHOT_SETS " != *" $name "* ]]; then
        continue
    fi
    wine_env "$locale"
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-shots.XXXXXX")
    export WINEPREFIX
    prepare_wine_prefix
    take_set "$OUT/$name" 96
    if [ "$scaled" = 144 ]; then
        take_set "$OUT/$name-144dpi" 144
        take_set "$OUT/$name-192dpi" 192
    fi
    end_prefix
done
