#!/bin/sh
# The bot's stage, headless: one result line, exit 0; the same seed twice ends on the same hash;
# its recording replays headless to the same line and hash.
# Usage: record_replay.sh DARKFLOCK WORKDIR STAGE
program=$1
work=$2
stage=$3
mkdir -p "$work" || exit 1
tape="$work/bot-$stage.dfr"
rm -f "$tape"
first=$("$program" --headless --autoplay --stage "$stage" --seed 7 --record "$tape" 2>/dev/null) || { echo "the bot's run failed"; exit 1; }
echo "$first"
echo "$first" | grep -qx "stage $stage end won medal [a-z]* ticks [0-9]* hash [0-9a-f]*" || { echo "not a result line of a win"; exit 1; }
again=$("$program" --headless --autoplay --stage "$stage" --seed 7 2>/dev/null) || exit 1
[ "$again" = "$first" ] || { echo "the same seed ended elsewhere: $again"; exit 1; }
replayed=$("$program" --headless --replay "$tape" 2>/dev/null) || { echo "the replay failed"; exit 1; }
# The replay prints the result line alone (the player's book is the bot's).
result=$(echo "$first" | grep '^stage ')
[ "$replayed" = "$result" ] || { echo "the replay ended elsewhere: $replayed"; exit 1; }
