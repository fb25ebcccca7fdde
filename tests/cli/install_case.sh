#!/bin/sh
# Installs the native build into a temporary prefix and runs what it put
# there: bin/kelvane and its manual page.
# Usage: install_case.sh PATH-TO-cmake BUILD-DIR
set -u
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"
kelvane=$prefix/bin/kelvane
page=$prefix/share/man/man1/kelvane.1
[ -x "$kelvane" ] || fail "no bin/kelvane"
[ -f "$page" ] || fail "no share/man/man1/kelvane.1"

[ "$("$kelvane" 1 + 1 = </dev/null)" = 2 ] || fail "the installed kelvane does not compute 1 + 1 ="
[ "$("$kelvane" '2+3*4=' </dev/null)" = 20 ] || fail "the installed kelvane does not split 2+3*4="
[ "$("$kelvane" --version </dev/null)" = "kelvane 0.2" ] || fail "--version"

command -v man >/dev/null || fail "man is missing (Debian: man-db)"
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" >"$prefix/page.txt" 2>"$prefix/warnings" ||
    fail "man -l failed: $(cat "$prefix/warnings")"
[ ! -s "$prefix/warnings" ] || fail "the page has roff warnings: $(cat "$prefix/warnings")"
for section in SYNOPSIS KEYS "Compact key strings" PASTE DISPLAY "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
    grep -q "^ *$section" "$prefix/page.txt" || fail "the page has no section $section"
done
# Every key the program knows is on the page.
tokens=$("$kelvane" --help </dev/null | sed -n '/^Keys:/,/^The window/p' | sed '1d;$d')
set -f
for token in $tokens; do
    grep -qF -- "$token" "$prefix/page.txt" || fail "the page does not name the key $token"
done
echo "ok: install"
