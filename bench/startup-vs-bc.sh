#!/usr/bin/env bash
# Whole-process time of `./kelvane 1 + 1 =` on a current build beside
# `echo 1+1 | bc -l`, measured side by side in one run with hyperfine, and
# the ratio between them (the aim: at most 4 times bc's).
#
# Usage: bench/startup-vs-bc.sh [runs, default 200]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

RUNS=${1:-200}
command -v hyperfine >/dev/null || ensure_packages hyperfine
command -v bc >/dev/null || ensure_packages bc
"$KELVANE_ROOT/kelvane" 1 + 1 = >/dev/null  # builds when needed, so only the start-up is timed

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
hyperfine --style basic --warmup 20 --runs "$RUNS" --export-csv "$csv" \
    -n kelvane "'$KELVANE_ROOT/kelvane' 1 + 1 =" \
    -n bc 'echo 1+1 | bc -l' >&2
awk -F, 'NR > 1 { mean[$1] = $2 * 1000; sd[$1] = $3 * 1000 }
    END {
        printf "kelvane  %.2f ms ± %.2f\nbc       %.2f ms ± %.2f\n", mean["kelvane"], sd["kelvane"], mean["bc"], sd["bc"]
        printf "ratio    %.2f x bc (aim: at most 4)\n", mean["kelvane"] / mean["bc"]
    }' "$csv"
