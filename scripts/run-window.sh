#!/usr/bin/env bash
# Opens the calculator window. On Windows (MSYS, Cygwin) it runs Kelvane.exe;
# on Linux it builds Kelvane.exe with MinGW-w64 when it is missing or a
# source changed since the last build (installing MinGW-w64 and Wine with apt-get on first use) and runs it
# under Wine with the Japanese code page and the user's language (Japanese
# or English, from the message locale), with a Wine prefix of its own under
# ~/.local/share/kelvane. The settings file Kelvane.dat is kept there too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

case "$(uname -s)" in
    MINGW* | MSYS* | CYGWIN*)
        if [ ! -f "$KELVANE_EXE" ]; then
            cmake_build "$KELVANE_WIN_BUILD" -DCMAKE_BUILD_TYPE=Release
        fi
        exec "$KELVANE_EXE"
        ;;
esac

if [ -z "${DISPLAY:-}" ]; then
    log "There is no display to open the window on (DISPLAY is not set)."
    log "Run it on a virtual X server instead:   xvfb-run -a ./kelvane"
    log "or press keys on the command line:      ./kelvane 1 / 3 ="
    exit 2
fi

# Only the program: the Wine tests are the test command's to build.
if [ -f "$KELVANE_EXE" ] && build_is_current "$KELVANE_WIN_BUILD" Kelvane; then
    ensure_japanese_locale
else
    KELVANE_TARGET=Kelvane build_windows
fi
japanese_wine_env
HOME_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/kelvane"
export WINEPREFIX="${KELVANE_WINEPREFIX:-$HOME_DIR/wine}"
prepare_wine_prefix

# The program keeps its settings beside itself: run a copy from our folder.
mkdir -p "$HOME_DIR"
if [ ! -f "$HOME_DIR/Kelvane.exe" ] || [ "$KELVANE_EXE" -nt "$HOME_DIR/Kelvane.exe" ]; then
    cp "$KELVANE_EXE" "$HOME_DIR/Kelvane.exe"
fi
exec wine "$(windows_path "$HOME_DIR/Kelvane.exe")"
