#!/bin/sh
# One case of the command-line calculator's behaviour.
# Usage: cli_cases.sh PATH-TO-kelvane-cli CASE
set -u
cli=$1
case_name=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_out EXPECTED ARGS...: stdout must equal EXPECTED (plus its newline), exit 0.
expect_out() {
    expected=$1
    shift
    actual=$("$cli" "$@" </dev/null) || fail "exit $? for: $*"
    [ "$actual" = "$expected" ] || fail "for: $* expected [$expected] got [$actual]"
}

case $case_name in
keys_to_stdout)
    expect_out 20 2 + 3 '*' 4 =
    expect_out 15 8 + 2 = + 5 =
    expect_out -3 5 + - 3 =
    expect_out 13.5 paste:12.5 + 1 =
    expect_out 0 0
    ;;
one_third)
    expected="0.$(printf '%990s' '' | tr ' ' 3)"
    expect_out "$expected" 1 / 3 =
    ;;
captions_and_errors)
    expect_out 20 2 ＋ 3 × 4 ＝
    expect_out "エラー: 定義域外" 2 'arcsin()'
    expect_out "エラー" C log10
    ;;
unknown_token)
    "$cli" 1 + banana 2 >"$tmp/out" 2>"$tmp/err" </dev/null
    rc=$?
    [ "$rc" -eq 2 ] || fail "exit $rc, expected 2"
    [ ! -s "$tmp/out" ] || fail "stdout not empty: $(cat "$tmp/out")"
    grep -q "banana" "$tmp/err" || fail "stderr does not name the token: $(cat "$tmp/err")"
    grep -q -- "--help" "$tmp/err" || fail "stderr does not point to --help: $(cat "$tmp/err")"
    ;;
stdin_tokens)
    actual=$(printf '2 +\n 3\t* 4\n=\n' | "$cli") || fail "exit $?"
    [ "$actual" = 20 ] || fail "expected 20 got [$actual]"
    printf '1 + x\n' | "$cli" >"$tmp/out" 2>/dev/null
    rc=$?
    [ "$rc" -eq 2 ] || fail "exit $rc for an unknown token on stdin"
    [ ! -s "$tmp/out" ] || fail "stdout not empty"
    ;;
trace)
    "$cli" --trace 12 + 3 = >"$tmp/out" </dev/null || fail "exit $?"
    printf '12\t12\n+\t12\n3\t3\n=\t15\n' >"$tmp/expected"
    cmp -s "$tmp/out" "$tmp/expected" || fail "trace: $(cat "$tmp/out")"
    ;;
interactive)
    printf '2 + 3\n=\nbanana\n* 2 =\nquit\n9\n' | "$cli" -i >"$tmp/out" 2>"$tmp/err" || fail "exit $?"
    printf '3\n5\n10\n' >"$tmp/expected"
    cmp -s "$tmp/out" "$tmp/expected" || fail "interactive: $(cat "$tmp/out")"
    grep -q banana "$tmp/err" || fail "unknown token not reported"
    ;;
help)
    "$cli" --help >"$tmp/out" </dev/null || fail "exit $?"
    for token in KEY- M1'<' 'pow(^)' 'paste:TEXT' BS; do
        grep -qF -- "$token" "$tmp/out" || fail "--help does not list $token"
    done
    ;;
*)
    fail "no case $case_name"
    ;;
esac
echo "ok: $case_name"
