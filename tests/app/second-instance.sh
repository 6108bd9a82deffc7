#!/bin/bash
# A second game on the same data folder says on screen that the game is already running and
# stops with status 3, leaving the first one and its store alone.
set -u
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/long-run.sh"
printf 'wait 1\nexpect-text SystemNoticeText The game is already running in another window.\n' \
    >"$work/second.txt"

fail() {
    echo "FAIL: $*"
    [ -n "${first:-}" ] && kill -KILL "$first" 2>/dev/null
    exit 1
}

start_long_run "$work/first.log"
first=$started

"$game" --headless --script "$work/second.txt" --data-dir "$work/data" --cache-dir "$work/cache2" \
    --device-lang en-US --log "$work/second.log" >"$work/second.out" 2>&1
status=$?
[ "$status" -eq 3 ] || fail "the second game ended with status $status, not 3: $(tail -3 "$work/second.out")"
grep -q "partygame is already running on the data folder" "$work/second.log" ||
    fail "the second game does not say why it stops"
grep -q "prefs:" "$work/second.log" && fail "the second game touched the store"
kill -0 "$first" 2>/dev/null || fail "the first game stopped"

kill -TERM "$first"
wait "$first"
status=$?
[ "$status" -eq 143 ] || fail "the first game ended with status $status"
grep -q "prefs:" "$work/first.log" && fail "the first game had trouble with its store"
echo "second instance: refused with status 3; the first ran on"
