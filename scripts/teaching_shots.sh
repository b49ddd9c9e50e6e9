#!/usr/bin/env bash
# Draws what the teaching tests bring to the screen (the in-stage pointers, the tutorial pages
# shown once, the descents, the map's counts) at 540x960, in English, Spanish and French, into
# build/teaching-shots/ (or the folder given), for a look at each. Builds the tests first.
#   scripts/teaching_shots.sh                 every picture, in the three languages
#   scripts/teaching_shots.sh OUT 'StagePointers*'   only the pointers, into OUT
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/teaching-shots}")
filter=${2:-'StagePointers*:TeachingTest*'}
cmake --preset dev >/dev/null
cmake --build --preset dev -j6 --target flow_tests >/dev/null
mkdir -p "$out"
for lang in en es fr; do
  dir=$(mktemp -d)
  DARKFLOCK_SHOT_DIR=$dir DARKFLOCK_SHOT_LANG=$lang build/dev/tests/flow/flow_tests --gtest_filter="$filter" \
    --gtest_brief=1 2> >(grep -v "^\[info\]" >&2)
  # darkflock-look-NAME-PID.png -> NAME-LANG.png
  for shot in "$dir"/darkflock-look-*.png; do
    [[ -e $shot ]] || continue
    name=$(basename "$shot" .png)
    name=${name#darkflock-look-}
    name=${name%-*}
    mv "$shot" "$out/$name-$lang.png"
    echo "$out/$name-$lang.png"
  done
  rm -rf "$dir"
done
