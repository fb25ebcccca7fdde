#!/bin/sh
# One case of the command-line calculator's behaviour.
# Usage: cli_cases.sh PATH-TO-kelvane-cli CASE
set -u
cli=$1
case_name=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The messages and error texts follow the locale: the cases expect English
# unless they say otherwise.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8 LANG=C.UTF-8

# expect_out EXPECTED ARGS...: stdout must equal EXPECTED (plus its newline), exit 0.
expect_out() {
    expected=$1
    shift
    actual=$("$cli" "$@" </dev/null) || fail "exit $? for: $*"
    [ "$actual" = "$expected" ] || fail "for: $* expected [$expected] got [$actual]"
}

# line_of N FILE: line N of FILE.
line_of() { sed -n "$1p" "$2"; }

case $case_name in
digits)
    # The display, then M1 with its label; an empty M2 is left out (in
    # Japanese here; the words in English below).
    env -u COLUMNS "$cli" --lang ja --digits PI 'M1<' 1 / 7 = >"$tmp/out" </dev/null || fail "exit $?"
    [ "$(wc -l <"$tmp/out")" -eq 45 ] || fail "expected 45 lines, got: $(cat "$tmp/out")"
    [ "$(line_of 1 "$tmp/out")" = "整数 1 桁 / 小数 990 桁 / 有効 990 桁" ] || fail "summary: $(line_of 1 "$tmp/out")"
    [ "$(line_of 2 "$tmp/out")" = "   1  0." ] || fail "integer row: $(line_of 2 "$tmp/out")"
    [ "$(line_of 3 "$tmp/out")" = "   1  1428571428 5714285714 2857142857 1428571428 5714285714" ] ||
        fail "first decimals: $(line_of 3 "$tmp/out")"
    [ "$(line_of 13 "$tmp/out")" = " 501  2857142857 1428571428 5714285714 2857142857 1428571428" ] ||
        fail "the 501st decimal's row: $(line_of 13 "$tmp/out")"
    [ "$(line_of 22 "$tmp/out")" = " 951  2857142857 1428571428 5714285714 2857142857" ] ||
        fail "last decimals: $(line_of 22 "$tmp/out")"
    [ -z "$(line_of 23 "$tmp/out")" ] || fail "no empty line before M1"
    [ "$(line_of 24 "$tmp/out")" = "M1: 整数 1 桁 / 小数 998 桁 / 有効 999 桁" ] || fail "M1: $(line_of 24 "$tmp/out")"
    [ "$(line_of 26 "$tmp/out")" = "   1  1415926535 8979323846 2643383279 5028841971 6939937510" ] ||
        fail "pi: $(line_of 26 "$tmp/out")"
    # The rows' digits are the display's digits.
    [ "$(sed -n '2,22p' "$tmp/out" | cut -c6- | tr -d ' \n')" = "$("$cli" 1 / 7 =)" ] || fail "digits differ from the display"
    # A narrow terminal: three groups a row.
    COLUMNS=40 "$cli" --lang ja --digits 1 / 7 = >"$tmp/out" </dev/null || fail "exit $?"
    [ "$(line_of 3 "$tmp/out")" = "   1  1428571428 5714285714 2857142857" ] || fail "COLUMNS=40: $(line_of 3 "$tmp/out")"
    [ "$(line_of 4 "$tmp/out")" = "  31  1428571428 5714285714 2857142857" ] || fail "COLUMNS=40: $(line_of 4 "$tmp/out")"
    # Without COLUMNS, the width of the terminal (a pseudo-terminal from script(1)).
    env -u COLUMNS script -qc "stty cols 40; env -u COLUMNS '$cli' --digits 1 / 7 =" /dev/null </dev/null |
        tr -d '\r' >"$tmp/out"
    [ "$(line_of 3 "$tmp/out")" = "   1  1428571428 5714285714 2857142857" ] || fail "a 40-column terminal: $(cat "$tmp/out")"
    # Wide terminals keep rows of 50; an unreadable COLUMNS is ignored.
    for columns in 200 abc -3; do
        COLUMNS=$columns "$cli" --lang ja --digits 1 / 7 = >"$tmp/out" </dev/null || fail "exit $?"
        [ "$(wc -l <"$tmp/out")" -eq 22 ] || fail "COLUMNS=$columns: $(wc -l <"$tmp/out") lines"
    done
    # An error text stands as it is; -i lays out every line's display.
    expect_out "エラー" --lang ja --digits C log10
    actual=$(printf '5 M2<\n-\n' | "$cli" --lang ja -i --digits) || fail "exit $?"
    expected="整数 1 桁 / 小数 0 桁 / 有効 1 桁
   1  5

M2: 整数 1 桁 / 小数 0 桁 / 有効 1 桁
   1  5
負の数 / 整数 1 桁 / 小数 0 桁 / 有効 1 桁
   1 -0

M2: 整数 1 桁 / 小数 0 桁 / 有効 1 桁
   1  5"
    [ "$actual" = "$expected" ] || fail "-i --digits: [$actual]"
    actual=$("$cli" --lang en --digits 5 M1'<' C - 5 </dev/null) || fail "exit $?"
    expected="negative / digits: 1 integer / 0 decimal / 1 significant
   1 -5

M1: digits: 1 integer / 0 decimal / 1 significant
   1  5"
    [ "$actual" = "$expected" ] || fail "--lang en --digits: [$actual]"
    ;;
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
    expect_out "エラー: 定義域外" --lang ja 2 'arcsin()'
    expect_out "Error: out of domain" 2 'arcsin()'
    expect_out "エラー" --lang ja C log10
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
paste_refused)
    expect_out 1001.5 'paste:1,000.5' + 1 =
    expect_out 100001 paste:1e5 + 1 =
    expect_out 12.5 paste:１２．５
    # an argument is one paste, blanks and all
    expect_out 12.5 'paste: 12.5 '
    expect_out 13.5 'paste:	12.5
' + 1 =
    for text in + 'a1' '1,00' '1e999' '' '1 + 1 ='; do
        "$cli" 2 + "paste:$text" >"$tmp/out" 2>"$tmp/err" </dev/null
        rc=$?
        [ "$rc" -eq 2 ] || fail "exit $rc for paste:$text, expected 2"
        [ ! -s "$tmp/out" ] || fail "stdout not empty for paste:$text: $(cat "$tmp/out")"
        grep -qF -- "'$text'" "$tmp/err" || fail "stderr does not name paste:$text: $(cat "$tmp/err")"
    done
    # grouping spaces; a number the display cannot hold is refused as too long
    expect_out 1234568 'paste:1 234 567' + 1 =
    expect_out 1234567 "paste:1$(printf '\302\240')234$(printf '\302\240')567"
    for text in 1e999 "1$(printf '%999s' '' | tr ' ' 0)" 1e-99999999999999999999; do
        "$cli" "paste:$text" >"$tmp/out" 2>"$tmp/err" </dev/null
        rc=$?
        [ "$rc" -eq 2 ] || fail "exit $rc for paste:$(echo "$text" | cut -c1-20), expected 2"
        grep -qF "too long" "$tmp/err" || fail "not refused as too long: $(cut -c1-200 "$tmp/err")"
    done
    "$cli" "paste:1$(printf '\342\200\211')23" >"$tmp/out" 2>"$tmp/err" </dev/null
    grep -qF "'1\u200923': not a number" "$tmp/err" || fail "thin space not shown escaped: $(cat "$tmp/err")"
    # -i reports it, presses nothing after it on that line, and goes on
    printf '2 + 3\npaste:x1 =\n=\n' | "$cli" -i >"$tmp/out" 2>"$tmp/err" || fail "exit $? with -i"
    printf '3\n3\n5\n' >"$tmp/expected"
    cmp -s "$tmp/out" "$tmp/expected" || fail "-i after a refused paste: $(cat "$tmp/out")"
    grep -qF "'x1'" "$tmp/err" || fail "-i did not report the refused paste"
    ;;
trace)
    "$cli" --trace 12 + 3 = >"$tmp/out" </dev/null || fail "exit $?"
    printf '12\t12\n+\t12\n3\t3\n=\t15\n' >"$tmp/expected"
    cmp -s "$tmp/out" "$tmp/expected" || fail "trace: $(cat "$tmp/out")"
    ;;
tape)
    # Each calculation as it completes, then the display.
    # Each expression reads under the usual precedence as the keys computed it.
    expect_out "(2 + 3) × 4 = 20
sin(30°) = 0.5
0.5" --tape 2 + 3 '*' 4 = 30 'sin()'
    expect_out "2 × 3 + 4 = 10
10" --tape 2 '*' 3 + 4 =                       # no parentheses where none are needed
    expect_out "((1 + 2) × 3 − 4) ÷ 5 = 1
1" --tape 1 + 2 '*' 3 - 4 / 5 =
    expect_out "(2 + 3) ^ 2 = 25
(-2) ^ 2 = 4
4" --tape 2 + 3 'pow(^)' 2 = C - 2 'pow(^)' 2 =
    expect_out "-0 − (-3) = 3
3" --tape 5 - - 3 =
    expect_out "" --tape 5 '*' =                  # the display shows no result: none is recorded
    expect_out 0.5 2 + 3 '*' 4 = 30 'sin()'   # without the option, the display alone
    expect_out "6 ÷ 3 = 2
2" --tape 1 / 0 = C 6 / 3 =                   # an undone key records nothing
    expect_out "2 ^ 3 + 1 = 9
9 × 2 = 18
18" --tape 2 'pow(^)' 3 + 1 = '*' 2 =
    expect_out "3 × 1000.5 = 3001.5
2 + 7 = 9
9" --lang ja --tape 3 '*' paste:1,000.5 = 7 'M1<' C 2 + 'M1>' =   # pastes and recalls as numbers
    # Every digit of a long result.
    "$cli" --tape PI >"$tmp/out" </dev/null || fail "exit $?"
    [ "$(LC_ALL=C awk 'NR == 1 { print length($0) }' "$tmp/out")" -eq 1005 ] || fail "π line: $(cut -c1-40 "$tmp/out")"
    [ "$(line_of 1 "$tmp/out")" = "π = $(line_of 2 "$tmp/out")" ] || fail "π line differs from the display"
    # Keys from standard input, and -i: entries as the lines are pressed.
    actual=$(echo '1+1=2*3=' | "$cli" --tape) || fail "exit $?"
    [ "$actual" = "1 + 1 = 2
2 × 3 = 6
6" ] || fail "stdin --tape: [$actual]"
    actual=$(printf '2 + 3\n=\n30 sin()\n=\n' | "$cli" -i --tape) || fail "exit $?"
    [ "$actual" = "3
2 + 3 = 5
5
sin(30°) = 0.5
0.5
0.5" ] || fail "-i --tape: [$actual]"
    # --digits lays out the display after the entries.
    actual=$("$cli" --lang en --tape --digits 7 - 2 = </dev/null) || fail "exit $?"
    [ "$actual" = "7 − 2 = 5
digits: 1 integer / 0 decimal / 1 significant
   1  5" ] || fail "--tape --digits: [$actual]"
    # With --trace an entry comes before the line of the key that made it.
    "$cli" --tape --trace 1 + 1 = >"$tmp/out" </dev/null || fail "exit $?"
    printf '1\t1\n+\t1\n1\t1\n1 + 1 = 2\n=\t2\n' | cmp -s - "$tmp/out" || fail "--tape --trace: $(cat "$tmp/out")"
    # A key that is no key presses nothing and prints nothing.
    "$cli" --tape 1 + 1 = banana >"$tmp/out" 2>/dev/null </dev/null
    [ $? -eq 2 ] || fail "--tape with an unknown key: not refused"
    [ ! -s "$tmp/out" ] || fail "--tape printed before refusing: $(cat "$tmp/out")"
    if [ -w /dev/full ]; then
        "$cli" --tape 1 + 1 = >/dev/full 2>"$tmp/err" </dev/null
        [ $? -eq 1 ] || fail "--tape to a full disk: exit 0"
        grep -q "cannot write" "$tmp/err" || fail "--tape to a full disk: no message"
    fi
    ;;
interactive)
    printf '2 + 3\n=\nbanana\n* 2 =\n  quit \n9\n' | "$cli" -i >"$tmp/out" 2>"$tmp/err" || fail "exit $?"
    printf '3\n5\n10\n' >"$tmp/expected"
    cmp -s "$tmp/out" "$tmp/expected" || fail "interactive: $(cat "$tmp/out")"
    grep -q banana "$tmp/err" || fail "unknown token not reported"
    ;;
help)
    "$cli" --help >"$tmp/out" </dev/null || fail "exit $?"
    for token in KEY- M1'<' 'pow(^)' 'paste:TEXT' BS "'2+3*4='" 'Exit status' --digits --tape --web COLUMNS; do
        grep -qF -- "$token" "$tmp/out" || fail "--help does not list $token"
    done
    grep -qF 'factorial' "$tmp/out" && grep -qF 'of the integer part (2.5 n! shows 2)' "$tmp/out" ||
        fail "--help does not say the factorial takes the integer part"
    grep -qF 'Older names still press their keys:' "$tmp/out" && grep -qF 'route (sqrt) log2 (n!)' "$tmp/out" ||
        fail "--help does not list the older names"
    for token in sqrt 'n!' ln deg rad '√ (sqrt)' 'RAD (rad)'; do
        grep -qF -- "$token" "$tmp/out" || fail "--help does not list $token"
    done
    "$cli" --lang ja --help </dev/null | grep -qF '整数部の階乗' || fail "--help in Japanese does not say it"
    ;;
function_names)
    # The captions that say what the keys do, their tokens and the older names.
    expect_out 3 9 √
    expect_out 3 9 sqrt
    expect_out 3 9 route
    expect_out 3 '9√'
    expect_out 120 5 'n!'
    expect_out 120 5 log2
    expect_out 2 2.5 'n!'
    expect_out 0 1 ln
    expect_out "Error: out of domain" 0 . ln
    expect_out "Error: out of domain" - 2 ln
    expect_out "エラー: 定義域外" --lang ja - 2 ln
    expect_out 0.5 30 'sin()'
    expect_out 0.5 deg 30 'sin()'
    expect_out 0.5 rad deg 30 'sin()'
    expect_out 1 rad 0 'cos()'
    actual=$("$cli" 2 ln </dev/null) || fail "exit $?"
    case $actual in 0.693147180559945309417232121458*) ;; *) fail "2 ln: [$actual]" ;; esac
    actual=$("$cli" rad 1 'sin()' </dev/null) || fail "exit $?"
    case $actual in 0.841470984807896506652502321630*) ;; *) fail "rad 1 sin(): [$actual]" ;; esac
    actual=$("$cli" 'rad1sin()' </dev/null) || fail "exit $?"
    case $actual in 0.841470984807896506652502321630*) ;; *) fail "compact rad1sin(): [$actual]" ;; esac
    # The tape names the function and the unit.
    "$cli" --tape 2 ln C 1 ln C 30 'sin()' rad C 1 'sin()' >"$tmp/out" </dev/null || fail "exit $?"
    line_of 1 "$tmp/out" | grep -q '^ln(2) = 0\.693147180559945309' || fail "tape ln(2): $(line_of 1 "$tmp/out")"
    [ "$(line_of 2 "$tmp/out")" = "ln(1) = 0" ] || fail "tape ln(1): $(line_of 2 "$tmp/out")"
    [ "$(line_of 3 "$tmp/out")" = "sin(30°) = 0.5" ] || fail "tape sin(30°): $(line_of 3 "$tmp/out")"
    line_of 4 "$tmp/out" | grep -q '^sin(1 rad) = 0\.841470984807896506' || fail "tape sin(1 rad): $(line_of 4 "$tmp/out")"
    ;;
compact_strings)
    # Each compact string shows what its spaced form shows.
    set -f
    while IFS='|' read -r compact spaced; do
        # shellcheck disable=SC2086 # the spaced form is split on purpose
        expected=$("$cli" $spaced </dev/null) || fail "exit $? for the spaced form $spaced"
        expect_out "$expected" "$compact"
        expected_stdin=$(printf '%s\n' "$compact" | "$cli") || fail "exit $? for $compact on stdin"
        [ "$expected_stdin" = "$expected" ] || fail "stdin $compact gave [$expected_stdin]"
    done <<'CASES'
1/3=|1 / 3 =
2+3*4=|2 + 3 * 4 =
2pow(^)0.5=|2 pow(^) 0.5 =
30sin()|30 sin()
5M1<C2+M1>=|5 M1< C 2 + M1> =
1÷3＝|1 ÷ 3 ＝
5-3=|5 - 3 =
CASES
    expect_out 20 '2+' 3 '*4='
    printf '2+3*4=\n5*2=\n' | "$cli" -i >"$tmp/out" || fail "exit $? for compact -i lines"
    printf '20\n10\n' | cmp -s - "$tmp/out" || fail "-i compact: $(cat "$tmp/out")"
    "$cli" '1+banana2' >"$tmp/out" 2>"$tmp/err" </dev/null
    rc=$?
    [ "$rc" -eq 2 ] || fail "exit $rc for 1+banana2"
    [ ! -s "$tmp/out" ] || fail "stdout not empty for 1+banana2"
    grep -q "unknown key 'banana'" "$tmp/err" || fail "the unknown part is not named: $(cat "$tmp/err")"
    for option in --trce -x; do
        "$cli" "$option" 1 >"$tmp/out" 2>"$tmp/err" </dev/null
        [ $? -eq 2 ] || fail "$option: not refused"
        grep -q "unknown option '$option'" "$tmp/err" || fail "$option: $(cat "$tmp/err")"
    done
    expect_out -3 '-5+2='   # a compact string that begins with the minus button
    ;;
nul_and_escapes)
    printf '9\0xyz + 1 =' | "$cli" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "exit $rc for a NUL inside a key"
    [ ! -s "$tmp/out" ] || fail "stdout not empty: $(cat "$tmp/out")"
    grep -qF "'\x00xyz'" "$tmp/err" || fail "the NUL is not shown escaped: $(cat "$tmp/err")"
    printf '1 + \033[2J\377 =' | "$cli" >/dev/null 2>"$tmp/err"
    [ $? -eq 2 ] || fail "an escape sequence was taken as a key"
    if LC_ALL=C grep -q "$(printf '\033')" "$tmp/err" || LC_ALL=C grep -q "$(printf '\377')" "$tmp/err"; then
        fail "a raw control byte reached the message"
    fi
    grep -qF '\x1B[' "$tmp/err" || fail "the escape is not shown: $(cat "$tmp/err")"
    "$cli" "$(printf 'x\001z')" >/dev/null 2>"$tmp/err" </dev/null
    grep -qF "'x\x01z'" "$tmp/err" || fail "the control character is not shown escaped: $(cat "$tmp/err")"
    ;;
write_failure)
    if [ ! -w /dev/full ]; then
        [ -n "${CI:-}" ] && fail "no /dev/full to test write failures on"
        echo "skip: no /dev/full to test write failures on"
        exit 0
    fi
    for mode in args stdin interactive version; do
        case $mode in
        args) "$cli" 5 >/dev/full 2>"$tmp/err" </dev/null ;;
        stdin) echo 5 | "$cli" >/dev/full 2>"$tmp/err" ;;
        interactive) printf '5\n6\n' | "$cli" -i >/dev/full 2>"$tmp/err" ;;
        version) "$cli" --version >/dev/full 2>"$tmp/err" </dev/null ;;
        esac
        rc=$?
        [ "$rc" -ne 0 ] || fail "$mode: exit 0 although the result was not written"
        grep -q "cannot write" "$tmp/err" || fail "$mode: no message: $(cat "$tmp/err")"
    done
    ;;
version)
    expect_out "kelvane 0.2" --version
    ;;
language)
    # The message locale: the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    # that is set; --lang beats it. Exit codes and output do not change.
    unset LC_ALL LANG
    for setting in 'LANG=ja_JP.UTF-8|ja' 'LANG=C|en' 'LC_MESSAGES=ja_JP.UTF-8 LANG=C|ja' \
        'LC_ALL=C LC_MESSAGES=ja_JP.UTF-8|en' 'LANGUAGE=ja LC_ALL=C|ja' 'LANGUAGE=en:ja LANG=ja_JP.UTF-8|en' \
        'LANG=ja_JP.UTF-8 --lang en|en' 'LC_ALL=C --lang ja|ja' 'LANGUAGE=ja --lang=en|en' '|en'; do
        words=${setting%|*}
        language=${setting#*|}
        set -f
        # shellcheck disable=SC2086 # the assignments and options are split on purpose
        env $(printf '%s\n' $words | grep '^[A-Z_]*=') "$cli" $(printf '%s\n' $words | grep -v '^[A-Z_]*=') 1 + banana >"$tmp/out" 2>"$tmp/err" </dev/null
        rc=$?
        set +f
        [ "$rc" -eq 2 ] || fail "$words: exit $rc for an unknown key"
        [ ! -s "$tmp/out" ] || fail "$words: stdout not empty"
        grep -q "'banana'" "$tmp/err" || fail "$words: the key is not named: $(cat "$tmp/err")"
        if [ "$language" = ja ]; then
            grep -q 'キーではありません' "$tmp/err" || fail "$words: not Japanese: $(cat "$tmp/err")"
        else
            grep -q 'unknown key' "$tmp/err" || fail "$words: not English: $(cat "$tmp/err")"
        fi
    done
    # The same keys give the same numbers in both languages.
    for keys in '1 / 3 =' '2 pow(^) 0.5 =' '30 sin()' 'paste:1,234.5 M1< C M1> * 2 ='; do
        set -f
        # shellcheck disable=SC2086
        ja=$("$cli" --lang ja $keys </dev/null) || fail "exit $? for --lang ja $keys"
        # shellcheck disable=SC2086
        en=$("$cli" --lang en $keys </dev/null) || fail "exit $? for --lang en $keys"
        set +f
        [ "$ja" = "$en" ] || fail "$keys: [$ja] in Japanese, [$en] in English"
    done
    # Each error text in each language; the locale alone decides it too.
    while IFS='|' read -r keys ja en; do
        set -f
        # shellcheck disable=SC2086
        actual=$("$cli" --lang ja $keys </dev/null) || fail "exit $? for --lang ja $keys"
        [ "$actual" = "$ja" ] || fail "--lang ja $keys: [$actual]"
        # shellcheck disable=SC2086
        actual=$("$cli" --lang en $keys </dev/null) || fail "exit $? for --lang en $keys"
        [ "$actual" = "$en" ] || fail "--lang en $keys: [$actual]"
        set +f
    done <<'ERRORS'
1 / 0 =|エラー: 定義されません|Error: undefined
0 log10|エラー: 定義域外|Error: out of domain
450 log2|エラー: 桁あふれ|Error: overflow
C log10|エラー|Error
ERRORS
    [ "$(LANG=C "$cli" 0 log10 </dev/null)" = "Error: out of domain" ] || fail "LANG=C 0 log10"
    [ "$(LANG=ja_JP.UTF-8 "$cli" 0 log10 </dev/null)" = "エラー: 定義域外" ] || fail "LANG=ja_JP.UTF-8 0 log10"
    [ "$(LC_ALL=C "$cli" --lang ja 0 log10 </dev/null)" = "エラー: 定義域外" ] || fail "--lang ja under LC_ALL=C"
    # A refused paste keeps its exit code in either language.
    LANG=ja_JP.UTF-8 "$cli" paste:x1 >"$tmp/out" 2>"$tmp/err" </dev/null
    [ $? -eq 2 ] || fail "a refused paste in Japanese did not exit with 2"
    grep -qF "'x1'" "$tmp/err" || fail "the refused paste is not named: $(cat "$tmp/err")"
    # A --lang that names no language is refused before any key.
    for value in xx '' JA; do
        "$cli" --lang "$value" 1 >"$tmp/out" 2>"$tmp/err" </dev/null
        [ $? -eq 2 ] || fail "--lang '$value' was accepted"
        [ ! -s "$tmp/out" ] || fail "--lang '$value' printed a display"
    done
    "$cli" 1 --lang >/dev/null 2>&1 </dev/null
    [ $? -eq 2 ] || fail "--lang without a value was accepted"
    # --help in each language.
    "$cli" --lang ja --help </dev/null | grep -q '使い方' || fail "--help is not Japanese with --lang ja"
    LANG=ja_JP.UTF-8 "$cli" --help </dev/null | grep -q '使い方' || fail "--help is not Japanese under ja_JP"
    "$cli" --lang en --help </dev/null | grep -q '^Usage' || fail "--help is not English with --lang en"
    ;;
corners)
    # Results at the edges of the functions' domains and of the display.
    nines997=$(printf '%997s' '' | tr ' ' 9)
    zeros() { printf "%$1s" '' | tr ' ' 0; }
    actual=$("$cli" "paste:0.${nines997}7" 'arccos()' </dev/null) || fail "exit $?"
    case $actual in
    "0.$(zeros 496)14034542422206169942305624904918621696982405397597478087961728"*) ;;
    *) fail "arccos of 1 - 3e-998: $(printf '%s' "$actual" | cut -c1-40)..." ;;
    esac
    actual=$("$cli" "paste:0.${nines997}7" 'arcsin()' </dev/null) || fail "exit $?"
    case $actual in
    "89.$(printf '%496s' '' | tr ' ' 9)8596545757779383005769437509508137830301759460240252"*) ;;
    *) fail "arcsin of 1 - 3e-998: $(printf '%s' "$actual" | cut -c490-560)" ;;
    esac
    expect_out "Error: overflow" paste:1e-10 'pow(^)' paste:-100 =
    expect_out "Error: overflow" paste:1e-120 'pow(^)' paste:-9 =
    expect_out "Error: overflow" paste:1e-10 'pow(^)' paste:-100 = + 1 =
    actual=$("$cli" paste:0.000001234567 'pow(^)' paste:-100 = </dev/null) || fail "exit $?"
    case $actual in
    7055594148416976525742963636138736800786*) [ ${#actual} -ge 998 ] || fail "1.234567e-6 ^ -100: ${#actual} characters" ;;
    *) fail "1.234567e-6 ^ -100: $(printf '%s' "$actual" | cut -c1-40)" ;;
    esac
    actual=$("$cli" 2 'pow(^)' paste:1e-101 = </dev/null) || fail "exit $?"
    case $actual in
    "1.$(zeros 101)6931471805"*) ;;
    *) fail "2 ^ 1e-101: $(printf '%s' "$actual" | cut -c1-120)" ;;
    esac
    expect_out "0.$(zeros 997)1" 10 'pow(^)' paste:-998 =
    expect_out "0.$(zeros 996)1" 0.1 'pow(^)' 997 =
    # A computed zero is 0; a typed one keeps its sign.
    expect_out 0 paste:-0.0 'arctan()'
    expect_out 0 paste:-0 'arcsin()'
    expect_out 0 1.3 + paste:-1.30 =
    expect_out 0 paste:-1e-500 '*' paste:1e-500 =
    expect_out -0 KEY- 0
    # A superfluous leading zero costs no digit of a long paste.
    ones=$(printf '%500s' '' | tr ' ' 1)
    twos=$(printf '%600s' '' | tr ' ' 2)
    expect_out "$ones.$(printf '%498s' '' | tr ' ' 2)" "paste:0$ones.$twos"
    expect_out 2 2.5 log2
    ;;
stream)
    # Keys pressed as they are read: many lines through the fixed buffer,
    # a digit run and a paste word that straddle its refills.
    awk 'BEGIN { printf "0"; for (i = 0; i < 200000; i++) printf " + 1"; print " =" }' | "$cli" >"$tmp/out" ||
        fail "exit $?"
    [ "$(cat "$tmp/out")" = 200000 ] || fail "200000 additions gave $(cat "$tmp/out")"
    awk 'BEGIN { for (i = 0; i < 100000; i++) printf "1+"; printf "paste:7"; for (i = 0; i < 900; i++) printf "0"; print " =" }' |
        "$cli" >"$tmp/out" || fail "exit $?"
    expected="7$(printf '%894s' '' | tr ' ' 0)100000"
    [ "$(cat "$tmp/out")" = "$expected" ] || fail "long compact stream gave $(cut -c1-60 "$tmp/out")"
    ;;
*)
    fail "no case $case_name"
    ;;
esac
echo "ok: $case_name"
