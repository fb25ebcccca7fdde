#!/usr/bin/env bash
# Times each function key beside `bc -l` at scale=1000 computing the same
# function of the same argument, in the same run, and prints a table: the
# key in-process (bench/elementary_bench) and as a whole process (the
# command-line calculator pressing it), bc's whole process, and how many
# times faster we are either way. Times are processor time (user + system),
# which a busy machine disturbs less than wall time. A whole-process row
# meets the aim when it is at least TARGET_RATIO times faster than bc, or
# when bc itself needs under FAST_BC_MS and we stay within that too.
#
# No whole process costs less than starting one: the first rows time that
# floor, /bin/true and the calculator pressing one digit (its own start-up
# and output). "over floor" is a row's process time minus the calculator's
# floor: what the key itself adds. A few ms of either floor is the machine,
# not the key; bc pays the same start-up.
#
# Usage: bench/compare-bc.sh [path/to/elementary_bench] [runs per whole-process row, default 3]
# Without a path it builds the native tree (scripts/lib.sh) and uses its
# bench; the command-line calculator is taken from beside it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

BENCH=${1:-}
RUNS=${2:-3}
TARGET_RATIO=40
FAST_BC_MS=15
if [ -z "$BENCH" ]; then
    build_native
    BENCH=$KELVANE_BUILD/native/bench/elementary_bench
fi
[ -x "$BENCH" ] || { log "no benchmark at $BENCH"; exit 1; }
CLI=$(dirname "$BENCH")/../cli/kelvane-cli
[ -x "$CLI" ] || { log "no command-line calculator at $CLI"; exit 1; }
command -v bc >/dev/null || ensure_packages bc

# The calculator's pi (998 decimals) as a bc literal, from our own constant.
PI=$(sed -n '/kPi =/,/;/p' "$KELVANE_ROOT/elementary/Constants.cpp" | grep -o '"[0-9.]*"' | tr -d '"\n')

# Benchmark name | bc program (after "scale=1000; p=<pi>;"). The degree
# conversions are the keys' own; bc has no arcsine, so it takes
# a(x / sqrt(1 - x^2)); power is e(y * l(x)) as in our general route.
# A row without a program is timed for us only (bc cannot finish it).
ROWS=(
    "sin/30|s(30*p/180)"
    "cos/30|c(30*p/180)"
    "tan/30|x=30*p/180; s(x)/c(x)"
    "sin/31|s(31*p/180)"
    "cos/31|c(31*p/180)"
    "tan/31|x=31*p/180; s(x)/c(x)"
    "arcsin/0.5|x=0.5; a(x/sqrt(1-x^2))*180/p"
    "arccos/0.5|x=0.5; (p/2-a(x/sqrt(1-x^2)))*180/p"
    "arctan/0.5|a(0.5)*180/p"
    "arctan/1|a(1)*180/p"
    "exp/1|e(1)"
    "exp/-1000|e(-1000)"
    "exp/2000|e(2000)"
    "log10/2|l(2)/l(10)"
    "sqrt/2|sqrt(2)"
    "pow/2^0.5|e(0.5*l(2))"
    "pow/2^101|e(101*l(2))"
    "factorial/449|f=1; for(i=2;i<=449;i++) f*=i; f"
    "arcsin/0.7|x=0.7; a(x/sqrt(1-x^2))*180/p"
    "arcsin/0.7000001|x=0.7000001; a(x/sqrt(1-x^2))*180/p"
    "arctan/0.7|a(0.7)*180/p"
    "exp/2300|e(2300)"
    "exp/1e998|"
    "log10/1e998|l(10^998)/l(10)"
    "sqrt/1e998|sqrt(10^998)"
    "sqrt/99999999999999999999|sqrt(99999999999999999999)"
    "sin/1e998|s(10^998*p/180)"
    "pow/1.5^-100|e(-100*l(1.5))"
    "factorial/1000|f=1; for(i=2;i<=1000;i++) f*=i; f"
)

# Prints "wall_ms cpu_ms" of one benchmark, averaged over its iterations.
time_ours() {
    local filter="^$(printf '%s' "$1" | sed 's/[.^]/\\&/g')\$"
    "$BENCH" --benchmark_filter="$filter" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$1\"" '$1 == name { printf "%.3f %.3f\n", $3, $4 }'
}

# The command-line keys of a benchmark name: the argument pasted, then the
# key ("pow/B^E" pastes both around pow(^) and presses =).
keys_of() {
    local key=${1%%/*} argument=${1#*/}
    argument=${argument/1e998/1$(printf '%0998d' 0)}
    case $key in
        sqrt) echo "paste:$argument route" ;;
        factorial) echo "paste:$argument log2" ;;
        exp | log10) echo "paste:$argument $key" ;;
        pow) echo "paste:${argument%%^*} pow(^) paste:${argument#*^} =" ;;
        *) echo "paste:$argument $key()" ;;
    esac
}

# Prints "wall_ms cpu_ms" of the fastest of RUNS runs of a command.
time_process() {
    local best_wall="" best_cpu="" i line
    for ((i = 0; i < RUNS; i++)); do
        line=$( { TIMEFORMAT='%3R %3U %3S'; time "$@" >/dev/null; } 2>&1 )
        read -r wall user sys <<<"$line"
        local w c
        w=$(awk -v a="$wall" 'BEGIN { printf "%.1f", a * 1000 }')
        c=$(awk -v a="$user" -v b="$sys" 'BEGIN { printf "%.1f", (a + b) * 1000 }')
        if [ -z "$best_cpu" ] || awk -v a="$c" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
            best_cpu=$c
            best_wall=$w
        fi
    done
    echo "$best_wall $best_cpu"
}

run_bc() { BC_LINE_LENGTH=0 bc -l <<<"scale=1000; p=$PI; $1"; }

ratio_of() { awk -v b="$1" -v o="$2" 'BEGIN { r = b / o; printf(r < 10 ? "%.2f" : "%.0f", r) }'; }

printf '%-26s %10s %10s %10s %10s %8s %8s  %s\n' "key/argument" "in-process" "process" "over floor" "bc" "ratio" "ratio" \
    "(cpu ms; ratios = bc / in-process, bc / process)"
# The floors are the best of at least 10 runs: they are small and noisy.
floor_runs=$((RUNS > 10 ? RUNS : 10))
read -r _ true_cpu <<<"$(RUNS=$floor_runs time_process /bin/true)"
read -r _ floor_cpu <<<"$(RUNS=$floor_runs time_process "$CLI" 1)"
printf '%-26s %10s %10s %10s %10s\n' "floor: /bin/true" "-" "$true_cpu" "-" "-"
printf '%-26s %10s %10s %10s %10s\n' "floor: kelvane-cli 1" "-" "$floor_cpu" "0.0" "-"
over_floor() { awk -v p="$1" -v f="$floor_cpu" 'BEGIN { d = p - f; printf "%.1f", (d > 0 ? d : 0) }'; }
missed=0
for row in "${ROWS[@]}"; do
    name=${row%%|*}
    program=${row#*|}
    read -r _ our_cpu <<<"$(time_ours "$name")"
    read -r -a keys <<<"$(keys_of "$name")"
    read -r _ process_cpu <<<"$(time_process "$CLI" "${keys[@]}")"
    if [ -z "$program" ]; then
        printf '%-26s %10s %10s %10s %10s %8s %8s\n' "$name" "$our_cpu" "$process_cpu" "$(over_floor "$process_cpu")" "-" "-" "-"
        continue
    fi
    read -r _ bc_cpu <<<"$(time_process run_bc "$program")"
    mark=""
    if awk -v b="$bc_cpu" -v o="$process_cpu" -v t="$TARGET_RATIO" -v f="$FAST_BC_MS" \
        'BEGIN { exit !(b / o < t && !(b < f && o <= f)) }'; then
        mark="  below ${TARGET_RATIO}x"
        missed=$((missed + 1))
    fi
    printf '%-26s %10s %10s %10s %10s %8s %8s%s\n' "$name" "$our_cpu" "$process_cpu" "$(over_floor "$process_cpu")" "$bc_cpu" \
        "$(ratio_of "$bc_cpu" "$our_cpu")x" "$(ratio_of "$bc_cpu" "$process_cpu")x" "$mark"
done
echo "Whole-process rows below ${TARGET_RATIO}x bc (and not within ${FAST_BC_MS} ms where bc is faster than that): $missed"
