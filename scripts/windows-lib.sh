# Shared by run-window.sh, test-windows.sh and screenshots.sh: building the
# Windows program with MinGW-w64 and running it under Wine in Japanese.
# Source it after lib.sh; do not run it.

KELVANE_WIN_BUILD=${KELVANE_WIN_BUILD:-$KELVANE_BUILD/windows}
KELVANE_EXE="$KELVANE_WIN_BUILD/Kelvane.exe"
KELVANE_WINE_TESTS="$KELVANE_WIN_BUILD/tests/wine/KelvaneWineTests.exe"

# Wine shows code page 932 texts only when the C library knows a Japanese
# locale (with LANG alone the ANSI code page stays 1252).
ensure_japanese_locale() {
    if locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
        return 0
    fi
    log "Generating the ja_JP.UTF-8 locale"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo sed -i 's/^# *ja_JP.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >&2
}

# Installs the cross compiler, Wine and the X tools, then builds Kelvane.exe
# and its Wine tests (incrementally).
build_windows() {
    ensure_packages $WINDOWS_PACKAGES cmake make googletest
    ensure_japanese_locale
    cmake_build "$KELVANE_WIN_BUILD" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$KELVANE_ROOT/cmake/mingw-w64-x86_64.cmake"
}

# A Wine locale is LANG[/LC_MESSAGES]. Wine takes the system's ANSI code
# page from LANG (ja_JP.UTF-8 gives code page 932, a Japanese Windows;
# C.UTF-8 gives 1252, most others) and the user's UI language from
# LC_MESSAGES when it names a language, else from LANG: C.UTF-8/ja_JP.UTF-8
# is code page 1252 with a Japanese UI (0x0411), ja_JP.UTF-8/en_US.UTF-8
# code page 932 with an English one (0x0409).
wine_env() {
    local name
    for name in $(env | sed -n 's/^\(LC_[A-Z]*\|LANGUAGE\)=.*/\1/p'); do
        unset "$name"
    done
    export LANG=${1%%/*}
    if [[ $1 == */* ]]; then
        export LC_MESSAGES=${1#*/}
    fi
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEARCH=win64
}

# The Japanese code page, with the UI language of the user's message locale
# (the first of LC_ALL, LC_MESSAGES and LANG that is set): the window reads
# Japanese for a Japanese user and English for any other.
japanese_wine_env() {
    local messages=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
    case "$messages" in
        ja | ja_* | ja.* | ja@*) wine_env ja_JP.UTF-8 ;;
        *) wine_env ja_JP.UTF-8/en_US.UTF-8 ;;
    esac
}

# The locales the Windows program is tested under: Japanese and Western
# code pages, each with a Japanese and an English UI language.
KELVANE_WINE_LOCALES=${KELVANE_WINE_LOCALES:-ja_JP.UTF-8 C.UTF-8/ja_JP.UTF-8 C.UTF-8 ja_JP.UTF-8/en_US.UTF-8}

# The ANSI code page Wine uses under a locale, for the logs.
code_page_of() {
    case "${1%%/*}" in
        ja_JP*) echo 932 ;;
        *) echo 1252 ;;
    esac
}

# The user's UI language Wine reports under a locale, for the logs.
ui_language_of() {
    local messages=${1#*/}
    case "$messages" in
        C | C.* | POSIX) messages=${1%%/*} ;;
    esac
    case "$messages" in
        ja_JP*) echo Japanese ;;
        *) echo English ;;
    esac
}

# A Unix path as Wine's drive Z: sees it.
windows_path() {
    local path
    path=$(readlink -f "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# Creates a Wine prefix (WINEPREFIX must be set) once: boots it without the
# Mono and Gecko installers, and maps the dialogs' font "ＭＳ Ｐゴシック" to the
# IPA Gothic fonts. With "unmanaged", windows are not handed to a window
# manager: under a bare Xvfb that spares Wine its wait for one at every
# window that closes.
prepare_wine_prefix() {
    local managed=${1:-managed}
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        log "Preparing the Wine prefix $WINEPREFIX (once)"
        mkdir -p "$WINEPREFIX"
        WINEDLLOVERRIDES="mscoree=;mshtml=" wineboot -i >/dev/null 2>&1 || true
        local key='HKCU\Software\Wine\Fonts\Replacements'
        wine reg add "$key" /v "ＭＳ Ｐゴシック" /d "IPAPGothic" /f >/dev/null 2>&1 || true
        wine reg add "$key" /v "ＭＳ ゴシック" /d "IPAGothic" /f >/dev/null 2>&1 || true
        wine reg add "$key" /v "MS UI Gothic" /d "IPAPGothic" /f >/dev/null 2>&1 || true
    fi
    if [ "$managed" = unmanaged ]; then
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    fi
    wineserver -w
}
