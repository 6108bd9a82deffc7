#!/bin/bash
# A headless run that would go on for an hour ends within a frame on SIGTERM or SIGINT: exit
# status 128 + the signal, the log says so, and the store is closed (its write-ahead log folded
# in and gone).
set -u
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/long-run.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

for signal in TERM INT; do
    log="$work/$signal.log"
    start_long_run "$log"
    pid=$started
    kill -s "$signal" "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        fail "SIG$signal did not stop the run within 5 s"
    fi
    wait "$pid"
    status=$?
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$expected" ] || fail "SIG$signal: exit status $status, not $expected"
    grep -q "partygame stopped by SIG$signal" "$log" || fail "SIG$signal: the log does not say so"
    [ -e "$work/data/prefs.sqlite3" ] || fail "SIG$signal: no store"
    [ ! -s "$work/data/prefs.sqlite3-wal" ] || fail "SIG$signal: the store was not closed"
    echo "SIG$signal: stopped with status $status"
done
