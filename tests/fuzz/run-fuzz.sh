#!/usr/bin/env bash
# Builds the number engine's libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs it for the given number of seconds.
# Usage: tests/fuzz/run-fuzz.sh [seconds] [extra libFuzzer flags...]
# Crash inputs land in the build folder; replay one with: number_fuzz FILE
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
shift || true
out=${KELVANE_BUILD:-$root/build}/fuzz
mkdir -p "$out/corpus"

clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/engine" -I"$root/engine/include" -I"$root/tests/fuzz" \
    "$root"/engine/*.cpp "$root/tests/fuzz/number_fuzz.cpp" -o "$out/number_fuzz"

# A few seeds in the forms the calculator holds: the first two bytes (low,
# high) give the length of the first text.
seed() { printf '%b' "$2" >"$out/corpus/$1"; }
seed point '\x03\x00.5.25'
seed negative '\x03\x00-12-0.5'
seed partial '\x02\x005.-.'
seed zeros '\x04\x00007.0.500'
seed letters '\x03\x001e52..3'
seed long "\xe8\x03$(printf '9%.0s' $(seq 1 1000))0.$(printf '0%.0s' $(seq 1 997))1"

cd "$out"
exec ./number_fuzz -max_len=2201 -max_total_time="$seconds" -print_final_stats=1 "$@" corpus
