# Sourced by the program tests: starts a headless party run that would last 100 days of game
# time (headless frames run many times faster than real time: an hour of them took seconds), on
# the data folder $work/data, logging to the file given, and waits until its scene has started.
# Sets $started to its process id.
start_long_run() {
    local log=$1
    for _ in $(seq 100); do printf 'wait 86400\n'; done >"$work/long.txt"
    "$game" --headless --scene party --seed 3 --script "$work/long.txt" --data-dir "$work/data" \
        --cache-dir "$work/cache" --log "$log" --offline >/dev/null 2>&1 &
    started=$!
    for _ in $(seq 100); do
        grep -q "starting scene" "$log" 2>/dev/null && break
        sleep 0.1
    done
    sleep 0.5
}
