#!/bin/sh
# The bot plays from the start on, headless, through the screens: on a first run the first-run
# screen, the stages 1.1 to 1.3 (each next one from the results); on the next run, with the same
# saved progress, the map, where it taps the next stage, 1.4, and goes on to 1.6. Each run prints
# one result line a stage, won, and exits 0.
# Usage: play_from_start.sh DARKFLOCK WORKDIR
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
check() {
  echo "$out" | grep '^stage ' > "$work/lines"
  [ "$(wc -l < "$work/lines")" -eq $# ] || { echo "not $# result lines"; exit 1; }
  i=1
  for s in "$@"; do
    sed -n "${i}p" "$work/lines" | grep -qx "stage 1\.$s end won medal [a-z]* ticks [0-9]* hash [0-9a-f]*" ||
      { echo "line $i is not a win of stage 1.$s"; exit 1; }
    i=$((i + 1))
  done
}
out=$("$program" --headless --autoplay --data-dir "$work/save" 2>/dev/null) || { echo "the first run failed"; exit 1; }
echo "$out"
check 1 2 3
out=$("$program" --headless --autoplay --data-dir "$work/save" 2>/dev/null) || { echo "the run from the map failed"; exit 1; }
echo "$out"
check 4 5 6
