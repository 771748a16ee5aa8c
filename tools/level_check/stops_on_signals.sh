#!/bin/bash
# level_check --play stopped by each quit signal (a test runner's timeout,
# Ctrl+C, a closed terminal) while it plays: within seconds, with exit 3 and
# a line naming the level. Usage: stops_on_signals.sh <level_check> <scratch>
tool=$1
work=$2
mkdir -p "$work" || exit 1
failed=0
for sig in TERM INT HUP; do
    out=$work/$sig.txt
    "$tool" --play --only level_1_ --seeds 5 >"$out" 2>&1 &
    pid=$!
    # Once the first play is reported, the next one is under way.
    for _ in $(seq 1500); do
        grep -q '^play:' "$out" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if ! grep -q '^play:' "$out"; then
        echo "SIG$sig: no play reported"; cat "$out"
        kill -KILL "$pid" 2>/dev/null; failed=1; continue
    fi
    kill -s "$sig" "$pid"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "SIG$sig: still playing 30 s after the signal"
        kill -KILL "$pid"; wait "$pid"; failed=1; continue
    fi
    wait "$pid"
    rc=$?
    if [ "$rc" != 3 ] || ! grep -q 'stopped by a signal in the play of level_1_' "$out"; then
        echo "SIG$sig: exit $rc, expected 3 and the level named"; tail -5 "$out"; failed=1
    else
        echo "SIG$sig: stopped, $(grep -c '^play:' "$out") plays reported"
    fi
done
exit $failed
