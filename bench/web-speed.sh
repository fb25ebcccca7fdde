#!/usr/bin/env bash
# The page's speed against the native command-line program's, in one run:
# each key of bench/KeySpeed.h (sin, exp, log10, pow, route on 999-digit
# operands, a 999-digit quotient) timed in process natively
# (build/native/bench/key_speed) and in WebAssembly by the speed page in
# headless Chromium, with the ratio; then the page's load time.
# Usage: bench/web-speed.sh [MS]   (least milliseconds timed per key, 1000)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"
minimum_ms=${1:-1000}

ensure_packages $WEB_TEST_PACKAGES
build_is_current "$KELVANE_BUILD/native" key_speed || KELVANE_TARGET=key_speed build_native
build_is_current "$KELVANE_BUILD/wasm" key_speed_page || KELVANE_TARGET=key_speed_page build_web
build_is_current "$KELVANE_BUILD/wasm" web_page || KELVANE_TARGET=web_page build_web
native=$(mktemp)
trap 'rm -f "$native"' EXIT
"$KELVANE_BUILD/native/bench/key_speed" "$minimum_ms" >"$native"
KELVANE_BUILD=$KELVANE_BUILD /usr/bin/python3 "$KELVANE_ROOT/bench/web_speed.py" "$native" "$minimum_ms"
