# Shared helpers of the build and test scripts. Source it; do not run it.

# The repository's folder, found without starting a process: ./kelvane
# sources this before every command.
kelvane_lib_dir=${BASH_SOURCE[0]%/*}
[ "$kelvane_lib_dir" = "${BASH_SOURCE[0]}" ] && kelvane_lib_dir=.
kelvane_caller_dir=$PWD
CDPATH= builtin cd -P "$kelvane_lib_dir/.." >/dev/null && KELVANE_ROOT=$PWD
CDPATH= builtin cd "$kelvane_caller_dir" >/dev/null || exit 1
unset kelvane_lib_dir kelvane_caller_dir
KELVANE_BUILD=${KELVANE_BUILD:-$KELVANE_ROOT/build}
[[ $KELVANE_BUILD == /* ]] || KELVANE_BUILD=$PWD/$KELVANE_BUILD

# Debian packages each kind of build needs.
NATIVE_PACKAGES="cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev libmpfr-dev bc clang clang-format libclang-rt-14-dev libedit-dev tmux man-db"
WINDOWS_PACKAGES="g++-mingw-w64-x86-64 wine wine64 xvfb xauth xdotool fonts-ipafont-gothic imagemagick locales"
# The Windows installer (wixl, msiinfo) and the check of its winget manifest.
PACKAGING_PACKAGES="wixl msitools python3 python3-yaml"

log() { printf '%s\n' "$*" >&2; }

# Installs the packages that are missing (apt-get update first); quiet when all are there.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
}

# A successful build leaves a stamp in its tree, DIR/.built-TARGET
# ("all" when it built everything), dated when the build began.
# build_is_current DIR [TARGET] is true when such a stamp is newer than every
# file and folder of the repository (build folders, .git and documents
# aside): no
# source was edited, added, removed or renamed since. ./kelvane asks it
# before every command, so it starts no process at all (no dpkg, no CMake,
# not even find); a folder's time changes when an entry in it comes or goes,
# which covers new and removed files whatever the folders are called.
build_is_current() {
    local dir=$1 stamp
    for stamp in "$dir/.built-${2:-all}" "$dir/.built-all"; do
        [[ -f $stamp && ! $KELVANE_ROOT -nt $stamp ]] || continue
        newer_than_stamp "$KELVANE_ROOT" "$stamp" || return 0
    done
    return 1
}

# True when an entry under FOLDER, build folders, .git, *.md and docs/ left
# out, is newer than STAMP. Usage: newer_than_stamp FOLDER STAMP
newer_than_stamp() {
    local entry
    for entry in "$1"/* "$1"/.[!.]*; do
        [[ $entry == "$KELVANE_ROOT/build" || $entry == "$KELVANE_BUILD" || ${entry##*/} == .git ]] && continue
        [[ $entry == *.md || $entry == "$KELVANE_ROOT/docs" ]] && continue  # documents build nothing
        [[ -e $entry || -L $entry ]] || continue  # an unmatched pattern
        [[ $entry -nt $2 ]] && return 0
        [[ -d $entry && ! -L $entry ]] && newer_than_stamp "$entry" "$2" && return 0
    done
    return 1
}

# Configures and builds a CMake tree quietly; the log is shown only on
# failure. The tree is configured afresh when it has no cache yet or when
# the configure arguments differ from the ones it was configured with (kept
# in DIR/.configure-args). KELVANE_TARGET, when set, builds only that target.
# Usage: cmake_build DIR [cmake configure args...]
cmake_build() {
    local dir=$1
    shift
    mkdir -p "$dir"
    local logf="$dir/build.log"
    local stamp="$dir/.built-${KELVANE_TARGET:-all}"
    touch "$stamp.new"  # dated before the build reads any source
    local args_file="$dir/.configure-args" args
    args=$(printf '%s\n' "$@")
    if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$args_file" 2>/dev/null)" != "$args" ]; then
        # A fresh cache: a setting dropped from the arguments must not linger.
        rm -f "$dir/CMakeCache.txt" "$args_file"
        if ! cmake -S "$KELVANE_ROOT" -B "$dir" "$@" >"$logf" 2>&1; then
            cat "$logf" >&2
            return 1
        fi
        printf '%s\n' "$args" >"$args_file"
        # Parts left out for want of something (an error under CI) are told.
        sed -n '/Skipped:/,/^$/p' "$logf" >&2
    fi
    if ! cmake --build "$dir" -j "$(nproc)" ${KELVANE_TARGET:+--target "$KELVANE_TARGET"} >"$logf" 2>&1; then
        cat "$logf" >&2
        return 1
    fi
    mv -f "$stamp.new" "$stamp"
}

build_native() {
    ensure_packages $NATIVE_PACKAGES
    cmake_build "$KELVANE_BUILD/native" -DCMAKE_BUILD_TYPE=Release
}

# The page and the portable suites as WebAssembly: Debian's emscripten (its
# compiler runs on Node and needs acorn from Debian's Node modules) and
# GoogleTest from its sources. The CMake tree is build/wasm; the page, as
# it is put on a web server, is build/web.
WEB_PACKAGES="cmake make emscripten node-acorn googletest python3"
# What the page's tests drive it with.
WEB_TEST_PACKAGES="chromium chromium-driver python3-selenium"
# The accessibility checker they inject into it (ensure_axe).
AXE_CORE_VERSION=4.14.1

# axe-core from the npm registry, at the version pinned above, in
# build/npm (the page's tests read node_modules/axe-core/axe.min.js there).
ensure_axe() {
    local folder="$KELVANE_BUILD/npm"
    local installed
    installed=$(node -p "require('$folder/node_modules/axe-core/package.json').version" 2>/dev/null || true)
    [ "$installed" = "$AXE_CORE_VERSION" ] && return 0
    log "Installing axe-core $AXE_CORE_VERSION from npm"
    # Debian's npm, unless a Node.js of another source brought its own.
    command -v npm >/dev/null || ensure_packages npm
    mkdir -p "$folder"
    npm install --prefix "$folder" --no-audit --no-fund --save-exact "axe-core@$AXE_CORE_VERSION" >&2
}
EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

web_environment() {
    case ":${NODE_PATH:-}:" in
    *:/usr/share/nodejs:*) ;;
    *) export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} ;;
    esac
}

build_web() {
    ensure_packages $WEB_PACKAGES
    web_environment
    # -O2: the speed of -O3 here, in less build time.
    cmake_build "$KELVANE_BUILD/wasm" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
        -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" -DKELVANE_WEB_OUTPUT="$KELVANE_BUILD/web" \
        -DKELVANE_SPEED_OUTPUT="$KELVANE_BUILD/web-speed"
}
