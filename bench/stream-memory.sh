#!/usr/bin/env bash
# Peak memory of the command-line calculator on a long stream of keys:
# MB megabytes of "12 + 3 =" lines piped in, against the same program given
# one line, both measured with /usr/bin/time -v. Keys are pressed as they
# are read, so the two peaks should be a buffer's size apart, whatever MB.
#
# Usage: bench/stream-memory.sh [MB, default 100]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

MB=${1:-100}
[ -x /usr/bin/time ] || ensure_packages time
"$KELVANE_ROOT/kelvane" --version >/dev/null  # builds when needed
cli="$KELVANE_BUILD/native/cli/kelvane-cli"

# Prints "peak-kB wall-time display" of the program on its standard input.
measure() {
    local report
    report=$(mktemp)
    local display
    display=$(/usr/bin/time -v -o "$report" "$cli")
    awk -v shown="$display" '/Maximum resident set size/ { kb = $NF } /Elapsed \(wall clock\)/ { wall = $NF }
        END { printf "%8s kB peak  %10s wall  display %s\n", kb, wall, shown }' "$report"
    rm -f "$report"
}

lines=$((MB * 1000000 / 9))  # "12 + 3 =\n" is 9 bytes
printf '%-14s' "one line:"
printf '12 + 3 =\n' | measure
printf '%-14s' "${MB} MB:"
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) print "12 + 3 =" }' | measure
