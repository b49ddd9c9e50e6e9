#!/bin/sh
# The bot plays every stage of one world headless; the world fails on any stage the bot cannot win
# and on any stage whose gold it cannot reach. A stage a good player cannot win is a content fault.
# Usage: play_world.sh DARKFLOCK WORLD
program=$1
world=$2
failed=0
for stage in $(seq 1 20); do
  line=$("$program" --headless --autoplay --stage "$world.$stage" 2>/dev/null)
  code=$?
  echo "$line"
  if [ $code -ne 0 ]; then
    echo "stage $world.$stage: darkflock exited with $code"
    failed=1
  elif ! echo "$line" | grep -q "^stage $world\.$stage end won medal gold ticks [0-9]* hash [0-9a-f]*$"; then
    echo "stage $world.$stage: the bot did not win its gold"
    failed=1
  fi
done
exit $failed
