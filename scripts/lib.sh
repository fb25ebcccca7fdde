# Shared helpers of the build and test scripts. Source it; do not run it.

KELVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KELVANE_BUILD=${KELVANE_BUILD:-$KELVANE_ROOT/build}

# Debian packages each kind of build needs.
NATIVE_PACKAGES="cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev libmpfr-dev bc clang libclang-rt-14-dev"
WINDOWS_PACKAGES="g++-mingw-w64-x86-64 wine wine64 xvfb xauth xdotool fonts-ipafont-gothic imagemagick locales"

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

# Configures (once) and builds a CMake tree quietly; the log is shown only on
# failure. KELVANE_TARGET, when set, builds only that target.
# Usage: cmake_build DIR [cmake configure args...]
cmake_build() {
    local dir=$1
    shift
    mkdir -p "$dir"
    local logf="$dir/build.log"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        if ! cmake -S "$KELVANE_ROOT" -B "$dir" "$@" >"$logf" 2>&1; then
            cat "$logf" >&2
            return 1
        fi
    fi
    if ! cmake --build "$dir" -j "$(nproc)" ${KELVANE_TARGET:+--target "$KELVANE_TARGET"} >"$logf" 2>&1; then
        cat "$logf" >&2
        return 1
    fi
}

build_native() {
    ensure_packages $NATIVE_PACKAGES
    cmake_build "$KELVANE_BUILD/native" -DCMAKE_BUILD_TYPE=Release
}
