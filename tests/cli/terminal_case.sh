#!/bin/sh
# kelvane -i on a terminal: line editing and the history kept between
# sessions, typed through a pseudo-terminal that tmux provides.
# Usage: terminal_case.sh PATH-TO-kelvane-cli
set -u
cli=$1
command -v tmux >/dev/null || { echo "FAIL: tmux is missing (Debian: tmux)" >&2; exit 1; }
tmp=$(mktemp -d)
socket=none
unset TMUX
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen:" >&2
    tmux -L "$socket" capture-pane -p >&2 2>/dev/null
    exit 1
}

# Starts a session of the calculator in a fresh terminal (a server of its own).
sessions=0
start() {
    tmux -L "$socket" kill-server 2>/dev/null
    sessions=$((sessions + 1))
    socket="kelvane-test-$$-$sessions"
    seen=0
    tmux -L "$socket" -f /dev/null new-session -d -x 100 -y 30 \
        "env XDG_DATA_HOME='$tmp/data' LANG=C.UTF-8 LC_ALL=C.UTF-8 '$cli' -i; echo 'session ended'; sleep 60"
}

# Waits (at most 20 s, for a hung program) until the screen has a line
# equal to $1 after the lines seen so far; $2 says what was typed.
seen=0
expect_line() {
    i=0
    while [ $i -lt 200 ]; do
        tmux -L "$socket" capture-pane -p -S 0 >"$tmp/screen" 2>/dev/null
        line=$(awk -v want="$1" -v after="$seen" 'NR > after && $0 == want { print NR; exit }' "$tmp/screen")
        if [ -n "$line" ]; then
            seen=$line
            return 0
        fi
        sleep 0.1
        i=$((i + 1))
    done
    fail "after $2 the screen has no line [$1]"
}

type_keys() { tmux -L "$socket" send-keys "$@"; }

start
expect_line ">" "starting"
type_keys 7 Enter
expect_line 7 "7"
type_keys '+1=' Enter
expect_line 8 "+1="
type_keys Up Enter                      # the previous line again: 8 + 1
expect_line 9 "Up"
type_keys '2+3=' Home 1 Enter           # 12+3=
expect_line 15 "Home"
type_keys '5*3=' Left 0 Enter           # 5*30=
expect_line 150 "Left"
type_keys '7÷2＝' Enter
expect_line 3.5 "a line with captions"
type_keys C-d
expect_line "session ended" "Ctrl-D"

[ -s "$tmp/data/kelvane/history" ] || fail "no history file under XDG_DATA_HOME"

start
expect_line ">" "starting again"
type_keys Up Up Enter                   # two lines back in the kept history: 5*30=
expect_line 150 "Up Up in a new session"
type_keys quit Enter
expect_line "session ended" "quit"

# The history file stays capped: a long one is cut to its last lines.
{
    echo _HiStOrY_V2_
    i=1
    while [ $i -le 1500 ]; do
        echo "$i+1="
        i=$((i + 1))
    done
} >"$tmp/data/kelvane/history"
start
expect_line ">" "starting with a long history"
type_keys Up Enter                      # the newest of the old lines
expect_line 1501 "Up after a long history"
type_keys '2*3=' Enter
expect_line 6 "2*3="
type_keys C-d
expect_line "session ended" "Ctrl-D"
lines=$(wc -l <"$tmp/data/kelvane/history")
[ "$lines" -le 1001 ] || fail "the history file has $lines lines"
[ "$(tail -n 1 "$tmp/data/kelvane/history")" = '2*3=' ] || fail "the last line is not the newest"
grep -qx '1500+1=' "$tmp/data/kelvane/history" || fail "recent old lines were dropped"
echo "ok: terminal"
