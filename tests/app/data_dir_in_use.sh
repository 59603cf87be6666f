#!/bin/sh
# Two copies of the game on one data folder: the second must say the folder is in use, naming
# it, and exit with status 1 without touching the first one's saved store; once the first has
# gone, the folder is free again.  usage: data_dir_in_use.sh <block-bastion> <content> <scratch>
set -u
game=$1 content=$2 scratch=$3
data=$scratch/data
rm -rf "$scratch" && mkdir -p "$data" || exit 1
printf '%s' '{"ints": {"Balance": 77}, "floats": {}, "strings": {"0EverPlayed": "0EverPlayed"}}' > "$data/prefs.json"

"$game" --headless --frames 100000000 --content "$content" --data-dir "$data" 2> "$scratch/first.err" &
first=$!
trap 'kill -CONT $first 2>/dev/null; kill $first 2>/dev/null' EXIT
# Wait (at most ten seconds) until the first copy has booted and reported its level start: it
# holds the folder then (it locks before reading anything). Probing the lock before that would
# race with its start.
tries=0
until grep -q '"status":"start"' "$data/analytics.jsonl" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || { echo "the first copy never started its level"; cat "$scratch/first.err"; exit 1; }
    kill -0 "$first" 2>/dev/null || { echo "the first copy ended early"; cat "$scratch/first.err"; exit 1; }
    sleep 0.05
done
flock -n "$data/instance.lock" true && { echo "the first copy does not hold the folder"; exit 1; }
# Frozen (it keeps its lock), so whatever changes in the folder from here on is the second copy's.
kill -STOP "$first"
cp "$data/prefs.json" "$scratch/held.json"
ls "$data" > "$scratch/held.list"

"$game" --headless --frames 1 --content "$content" --data-dir "$data" 2> "$scratch/second.err"
status=$?
cat "$scratch/second.err"
[ "$status" -eq 1 ] || { echo "second copy: exit status $status, expected 1"; exit 1; }
grep -q "data folder $data is in use" "$scratch/second.err" || { echo "no message naming the folder"; exit 1; }
[ "$(wc -l < "$scratch/second.err")" -eq 1 ] || { echo "expected one line only"; exit 1; }
cmp -s "$data/prefs.json" "$scratch/held.json" || { echo "the second copy touched prefs.json"; exit 1; }
ls "$data" | cmp -s - "$scratch/held.list" || { echo "the second copy touched the folder"; exit 1; }

kill -CONT "$first"
kill "$first" && wait "$first" 2>/dev/null
trap - EXIT
"$game" --headless --frames 1 --content "$content" --data-dir "$data" 2> "$scratch/third.err" || {
    echo "after the first copy ended: exit status $?"; cat "$scratch/third.err"; exit 1; }
grep -q '"Balance": 77' "$data/prefs.json" || { echo "progress lost"; cat "$data/prefs.json"; exit 1; }
