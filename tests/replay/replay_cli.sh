#!/bin/sh
# The program's --record and --replay: a headless stage run is recorded and replays to the same
# result line; a foreign file, a version from the future, a clashing option and a replay whose
# end differs from its recorded hash are refused with a clear message and a failing exit code.
#   replay_cli.sh DARKFLOCK WORK_FOLDER
set -u
game=$1
dir=$2/replay_cli
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

"$game" --headless --stage 1.1 --seed 11 --record "$dir/run.dfr" > "$dir/recorded.txt" || fail "recording exited with $?"
grep -q '^darkflock-replay 1$' "$dir/run.dfr" || fail "the recording has no header"
grep -q '^seed 11$' "$dir/run.dfr" || fail "the recording lost the seed"
grep -Eq '^stage 1\.1 end running medal gold ticks [0-9]+ hash [0-9a-f]{16}$' "$dir/recorded.txt" ||
  fail "unexpected result line: $(cat "$dir/recorded.txt")"

"$game" --headless --replay "$dir/run.dfr" > "$dir/replayed.txt" || fail "the replay exited with $?"
cmp -s "$dir/recorded.txt" "$dir/replayed.txt" || fail "the replay ended elsewhere: $(cat "$dir/replayed.txt")"
"$game" --headless --stage 1.1 --seed 11 --replay "$dir/run.dfr" > /dev/null || fail "agreeing options were refused"

expect_refusal() {  # CODE MESSAGE ARGS...
  code=$1; message=$2; shift 2
  "$game" "$@" > /dev/null 2> "$dir/err.txt"; got=$?
  [ "$got" -eq "$code" ] || fail "$* exited with $got, not $code"
  grep -qF -e "$message" "$dir/err.txt" || fail "$* said: $(cat "$dir/err.txt")"
}
printf 'GIF89a' > "$dir/foreign.dfr"
expect_refusal 2 "replay $dir/foreign.dfr: not a Dark Flock replay" --headless --replay "$dir/foreign.dfr"
sed 's/^darkflock-replay 1$/darkflock-replay 7/' "$dir/run.dfr" > "$dir/future.dfr"
expect_refusal 2 "line 1: replay format version 7 cannot be read: this game reads version 1" --headless --replay "$dir/future.dfr"
expect_refusal 2 "cannot read the replay $dir/missing.dfr" --headless --replay "$dir/missing.dfr"
expect_refusal 2 "--seed 12 differs from the replay's seed 11" --headless --seed 12 --replay "$dir/run.dfr"
sed 's/^hash .*/hash 0000000000000000/' "$dir/run.dfr" > "$dir/changed.dfr"
expect_refusal 3 "ended on state hash" --headless --replay "$dir/changed.dfr"
expect_refusal 1 "cannot write the replay /nonexistent-folder/run.dfr" --headless --record /nonexistent-folder/run.dfr

# A replay plays on a save of its own that starts as the recorded run's did, and is thrown away:
# the bot, recorded on a save with three golds, goes from the map to stage 1.4; replayed, it does
# the same whatever the player's save holds, and that save is left as it was. --data-dir names a
# save to play it on instead (an empty one: the first run's stage, not the recorded course).
printf '{"FirstRun": 1, "W0S0": 0, "W0S1": 0, "W0S2": 0}' > "$dir/golds.json"
mkdir -p "$dir/recorded-save" "$dir/player/darkflock" "$dir/other-save"
cp "$dir/golds.json" "$dir/recorded-save/prefs.json"
"$game" --headless --autoplay --seed 4 --quit-after-frames 600 --data-dir "$dir/recorded-save" --record "$dir/game.dfr" \
  > /dev/null || fail "the bot's recording exited with $?"
grep -q '^save W0S2 0$' "$dir/game.dfr" || fail "the recording keeps no save it started on: $(grep '^save' "$dir/game.dfr")"
printf '{"FirstRun": 1}' > "$dir/player/darkflock/prefs.json"
XDG_DATA_HOME=$dir/player "$game" --headless --replay "$dir/game.dfr" > /dev/null 2> "$dir/err.txt" ||
  fail "the replay over the player's save exited with $?: $(cat "$dir/err.txt")"
[ "$(cat "$dir/player/darkflock/prefs.json")" = '{"FirstRun": 1}' ] ||
  fail "the replay wrote into the player's save: $(cat "$dir/player/darkflock/prefs.json")"
expect_refusal 3 "ended on state hash" --headless --replay "$dir/game.dfr" --data-dir "$dir/other-save"
echo ok
