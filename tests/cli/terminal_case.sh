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
# Whether the screen (wrapped lines joined) holds the text $1.
screen_has() {
    tmux -L "$socket" capture-pane -p -J -S 0 2>/dev/null | grep -qF -- "$1"
}

# One short session: it must start and answer at once, whatever stands in
# place of the history file.
short_session() {
    start
    expect_line ">" "starting with $1"
    type_keys '1+1=' Enter
    expect_line 2 "1+1= with $1"
    type_keys C-d
    expect_line "session ended" "Ctrl-D with $1"
}

history=$tmp/data/kelvane/history

# A FIFO would block an ordinary open for ever: it is neither read nor
# written, and stays a FIFO.
rm -f "$history"
mkfifo "$history"
short_session "a FIFO as history"
screen_has "is not a regular file" || fail "a FIFO as history is not reported"
[ -p "$history" ] || fail "the FIFO was replaced"

# A link to /dev/zero never ends: not read (no memory grows), the link stays.
rm -f "$history"
ln -s /dev/zero "$history"
short_session "a link to /dev/zero as history"
screen_has "is not a regular file" || fail "a link to /dev/zero is not reported"
[ "$(readlink "$history")" = /dev/zero ] || fail "the link to /dev/zero was replaced"

# A file larger than 16 MiB is not read, and left exactly as it was.
rm -f "$history"
{ echo _HiStOrY_V2_; yes '1+1=' | head -c $((17 * 1024 * 1024)); } >"$history"
sum_before=$(cksum <"$history")
short_session "a huge history"
screen_has "is larger than 16777216 bytes" || fail "a huge history is not reported"
[ "$(cksum <"$history")" = "$sum_before" ] || fail "the huge history was changed"

# A link to a regular file is written through: the link stays and its
# target gets the new line.
rm -f "$history"
printf '_HiStOrY_V2_\n7*6=\n' >"$tmp/elsewhere"
ln -s "$tmp/elsewhere" "$history"
start
expect_line ">" "starting with a linked history"
type_keys Up Enter
expect_line 42 "Up with a linked history"
type_keys '3*3=' Enter
expect_line 9 "3*3= with a linked history"
type_keys C-d
expect_line "session ended" "Ctrl-D with a linked history"
[ -L "$history" ] || fail "the link was replaced by a file"
[ "$(tail -n 1 "$tmp/elsewhere")" = '3*3=' ] || fail "the link's target did not get the new line"
ls "$tmp/data/kelvane" "$tmp" | grep -q 'XXXXXX\|history\.\|elsewhere\.' && fail "a fresh copy was left behind"

# A history in the editor's other forms: without its first line, with its
# escapes (a blank as \040). It is read, kept, and written back in the
# editor's form with the new line last.
rm -f "$history"
printf '1+1=\n6\\040*\\0407=\n' >"$history"
start
expect_line ">" "starting with a history without its first line"
type_keys Up Enter
expect_line 42 "Up with a history without its first line"
type_keys '1+2=' Enter
expect_line 3 "1+2= with a history without its first line"
type_keys C-d
expect_line "session ended" "Ctrl-D with a history without its first line"
[ "$(printf '_HiStOrY_V2_\n1+1=\n6\\040*\\0407=\n6\\040*\\0407=\n1+2=\n')" = "$(cat "$history")" ] ||
    fail "the history without its first line was not kept: $(od -c "$history")"

# Another session writes the file meanwhile: its line stays, and this
# session's comes after it.
start
expect_line ">" "starting before another session writes"
printf '_HiStOrY_V2_\n1+1=\n6\\040*\\0407=\n6\\040*\\0407=\n1+2=\n9-1=\n' >"$history"
type_keys '2+2=' Enter
expect_line 4 "2+2= after another session wrote"
type_keys C-d
expect_line "session ended" "Ctrl-D after another session wrote"
[ "$(printf '_HiStOrY_V2_\n1+1=\n6\\040*\\0407=\n6\\040*\\0407=\n1+2=\n9-1=\n2+2=\n')" = "$(cat "$history")" ] ||
    fail "the other session's line was lost: $(od -c "$history")"

# A history that cannot be read is not replaced (root reads any file).
if [ "$(id -u)" -ne 0 ]; then
    chmod 000 "$history"
    short_session "an unreadable history"
    screen_has "cannot be read" || fail "an unreadable history is not reported"
    chmod 600 "$history"
    [ "$(tail -n 1 "$history")" = '2+2=' ] || fail "the unreadable history was replaced"
fi

# A history that cannot be written (its folder is read-only) is reported,
# and the file stays as it was.
rm -f "$history"
printf '_HiStOrY_V2_\n5+5=\n' >"$history"
chmod a-w "$tmp/data/kelvane"
start
expect_line ">" "starting with a read-only folder"
type_keys '2*2=' Enter
expect_line 4 "2*2= with a read-only folder"
type_keys C-d
expect_line "session ended" "Ctrl-D with a read-only folder"
chmod u+w "$tmp/data/kelvane"
if [ "$(id -u)" -ne 0 ]; then
    screen_has "cannot keep the history" || fail "a failed write of the history is not reported"
fi
[ "$(printf '_HiStOrY_V2_\n5+5=\n')" = "$(cat "$history")" ] || [ "$(id -u)" -eq 0 ] || fail "the history was changed"

echo "ok: terminal"
