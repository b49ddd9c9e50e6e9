#!/bin/sh
# The expert plays every stage of one world headless; the world fails on any stage it cannot win.
# A stage a good player cannot win is a content fault.
# Usage: play_world.sh DARKFLOCK WORLD
program=$1
world=$2
failed=0
for stage in $(seq 1 20); do
  out=$("$program" --headless --autoplay expert --stage "$world.$stage" 2>/dev/null)
  code=$?
  line=$(echo "$out" | grep '^stage ')
  echo "$line"
  if [ $code -ne 0 ]; then
    echo "stage $world.$stage: darkflock exited with $code"
    failed=1
  elif ! echo "$line" | grep -q "^stage $world\.$stage end won medal [a-z]* ticks [0-9]* hash [0-9a-f]*$"; then
    echo "stage $world.$stage: the expert did not win"
    failed=1
  fi
done
exit $failed
