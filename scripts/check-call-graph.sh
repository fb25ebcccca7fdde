#!/usr/bin/env bash
# Checks that the files of a static library call one another one way: an
# edge runs from each object file to every other one that defines (not as
# an inline copy) a symbol it uses, and the graph must have no loop. Prints
# the graph. Usage: check-call-graph.sh LIBRARY.a... Run by ctest (test
# "engine_call_graph").
set -euo pipefail
status=0
for lib in "$@"; do
    # "member symbol" lines: strong definitions, and uses.
    defs=$(nm -A --defined-only "$lib" 2>/dev/null | awk '$(NF-1) ~ /^[TDBR]$/ { split($1, a, ":"); print a[2], $NF }')
    uses=$(nm -A --undefined-only "$lib" 2>/dev/null | awk '{ split($1, a, ":"); print a[2], $NF }')
    edges=$(join -1 2 -2 2 <(sort -k2 <<<"$uses") <(sort -k2 <<<"$defs") | awk '$2 != $3 { print $2, $3 }' | sort -u)
    echo "$(basename "$lib"): file -> files it calls"
    for from in $(awk '{ print $1 }' <<<"$defs" | sort -u); do
        echo "  ${from%.o} -> $(awk -v f="$from" '$1 == f { sub(/\.o$/, "", $2); printf "%s ", $2 }' <<<"$edges")"
    done
    # tsort fails on a loop and names its members.
    if [ -n "$edges" ] && ! tsort <<<"$edges" >/dev/null 2>/tmp/call-graph.$$; then
        echo "$(basename "$lib"): the files call one another in a loop:" >&2
        grep -v '^tsort: -:' /tmp/call-graph.$$ | sed 's/^tsort: /  /' >&2 || true
        status=1
    fi
    rm -f /tmp/call-graph.$$
done
exit $status
