#!/usr/bin/env bash
# The pictures of every screen for a look: each screen of the accessibility checks (map, stage,
# pause, contractor popup, options, credits, briefings, victories, defeat, tutorial page, exit
# question) in English, Spanish and French at the 540x960 reference, at the normal and the
# largest text size, the stage as a player with protanopia sees it; and in English the stage with
# its machines bought (statues with their prices) and the contractor popup with its summon button.
# Builds the dev preset's picture tool first.
#   scripts/screen_pictures.sh                 every picture, into build/screen-pictures/
#   scripts/screen_pictures.sh DIR             into DIR
#   scripts/screen_pictures.sh DIR 'options*'  only the options (the start of a case's name)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screen-pictures}
# Every case, or those whose name starts as the second argument says (the stage with its machines
# bought comes with "stage", the contractor popup's summon button with "contractor").
filter="*"
if [[ -n ${2:-} ]]; then
  filter="Screens/ScreenPictures.Shoot/$2"
  if [[ $2 == stage* ]]; then filter+=":StatePictures.StageBought"; fi
  if [[ $2 == contractor* ]]; then filter+=":StatePictures.ContractorSummon"; fi
fi
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target screen_pictures >/dev/null
mkdir -p "$out"
out=$(cd "$out" && pwd)
DARKFLOCK_PICTURES_DIR=$out build/dev/tests/access/screen_pictures --gtest_filter="$filter" \
  --gtest_brief=1 | grep '\.png$'
