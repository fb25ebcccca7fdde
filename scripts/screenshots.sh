#!/usr/bin/env bash
# Screenshots of the calculator window and of its options dialog, taken
# under Wine on a private X server with the Japanese font, into
# build/screenshots/ (main-window.png, error-text.png, options-dialog.png,
# system-menu.png, about-box.png).
# Wine runs a virtual desktop here, so it draws the windows' captions itself.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

if [ "${1:-}" != --inside-x ]; then
    build_windows
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" --inside-x
fi

OUT="$KELVANE_BUILD/screenshots"
mkdir -p "$OUT"
japanese_wine_env
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-shots.XXXXXX")
export WINEPREFIX
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-shots-run.XXXXXX")
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX" "$WORK"
}
trap cleanup EXIT
prepare_wine_prefix

# A copy of its own, so that the run leaves no settings file in the build.
cp "$KELVANE_EXE" "$WORK/Kelvane.exe"
DESKTOP_SIZE=600x360
wine explorer /desktop=Kelvane,$DESKTOP_SIZE "$(windows_path "$WORK/Kelvane.exe")" >/dev/null 2>&1 &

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
wait_for_x_window "Wine"
desktop=$(xdotool search --name "Wine" | head -1)
sleep 3  # the calculator opens inside the desktop
xdotool mousemove --window "$desktop" 400 300
shot() {
    sleep 1
    import -window root -crop "$DESKTOP_SIZE+0+0" "$OUT/$1"
    log "  $OUT/$1"
}

log "Taking screenshots"
xdotool key --delay 100 KP_1 KP_Divide KP_3 KP_Enter  # the keypad through the hot keys
shot main-window.png
# "C" and then "log10" on the empty display: the error text in Japanese.
xdotool mousemove 488 100 click 1 sleep 0.3 mousemove 200 101 click 1
shot error-text.png
xdotool key --delay 200 alt+o p                       # オプション(&O) → オプション設定(&P)
shot options-dialog.png
xdotool key Escape
sleep 0.5
xdotool key --delay 200 alt+space End              # the system menu's last entry
shot system-menu.png
# Enter is one of the calculator's hot keys while it is active, so the menu
# item is clicked instead.
xdotool mousemove 90 190 click 1
shot about-box.png
xdotool key Return
sleep 0.5
xdotool key Escape
