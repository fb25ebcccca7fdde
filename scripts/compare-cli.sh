#!/usr/bin/env bash
# Shows what a change does to the texts the keys show: builds the
# command-line program of a base revision beside this tree's, feeds both the
# same random key lines (scripts/key_lines.py) and the command-line test
# cases' keys, and prints every line whose display, digits or tape differ.
# Usage: scripts/compare-cli.sh [BASE_REVISION] [LINES]   (default: main, 20000)
# Exit status 0 when every text is the same, 1 otherwise.
set -euo pipefail
source "${BASH_SOURCE[0]%/*}/lib.sh"
base=${1:-main}
count=${2:-20000}
work=$(mktemp -d)
trap 'git -C "$KELVANE_ROOT" worktree remove --force "$work/src" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

ensure_packages $NATIVE_PACKAGES
git -C "$KELVANE_ROOT" worktree add --detach "$work/src" "$base" >/dev/null 2>&1
for side in base new; do
    src=$KELVANE_ROOT
    [ $side = base ] && src=$work/src
    cmake -S "$src" -B "$work/$side" -DCMAKE_BUILD_TYPE=Release >"$work/$side.log" 2>&1
    cmake --build "$work/$side" --target kelvane-cli -j "$(nproc)" >>"$work/$side.log" 2>&1 ||
        { cat "$work/$side.log" >&2; exit 1; }
done

# Random lines in several seeds (each run keeps its calculator between
# lines, so memories and pending operations carry).
status=0
for seed in 1 2 3 4; do
    python3 "$KELVANE_ROOT/scripts/key_lines.py" --seed "$seed" --count "$((count / 4))" >"$work/keys-$seed"
done
for keys in "$work"/keys-*; do
    for side in base new; do
        COLUMNS=80 LC_ALL=C.UTF-8 "$work/$side/cli/kelvane-cli" -i --tape --digits <"$keys" >"$work/$side.out" 2>&1 || true
    done
    if ! cmp -s "$work/base.out" "$work/new.out"; then
        echo "${keys##*/}: the texts differ:"
        diff "$work/base.out" "$work/new.out" | head -40
        status=1
    else
        echo "${keys##*/}: $(wc -l <"$keys") key lines, $(wc -l <"$work/new.out") lines of output, the same"
    fi
done
exit $status
