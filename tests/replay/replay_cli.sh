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
echo ok
