#!/usr/bin/env bash
# Regenerates the README's pictures (docs/screenshots/) with the program's own --screenshot, drawn
# headless by SDL's software renderer: each at a phone's (540x960), a tall phone's (1080x2340)
# and a tablet's (768x1024) shape. Builds the release program first.
#   scripts/screenshots.sh            every picture the program can draw
#   scripts/screenshots.sh stage      only those whose name starts with "stage"
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j8 --target darkflock >/dev/null
bin=build/release/src/app/darkflock
out=docs/screenshots
mkdir -p "$out"
only=${1:-}

shapes=(540x960 1080x2340 768x1024)

# name | arguments (the same seed every time, so a picture changes only when the game does)
shots=(
  "stage-plague|--stage 1.4 --at 9"   # world 1, stage 4, under the flies, the altar filling up
)
# The map and the results come with the application flow (the program opening at the intro and
# the map): add them here as "map|--at 6" and "results|..." once it can draw them.

for entry in "${shots[@]}"; do
  name=${entry%%|*}
  args=${entry#*|}
  [[ -n $only && $name != "$only"* ]] && continue
  for shape in "${shapes[@]}"; do
    # shellcheck disable=SC2086 # the arguments are words
    "$bin" --seed 1 $args --window "$shape" --screenshot "$out/$name-$shape.png" >/dev/null 2> >(grep -v "^\[info\]" >&2)
    echo "$out/$name-$shape.png"
  done
done
