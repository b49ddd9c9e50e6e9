#!/usr/bin/env bash
# Regenerates the README's pictures (docs/screenshots/) with the program's own --screenshot, drawn
# headless by SDL's software renderer: each at a phone's (540x960), a tall phone's (1080x2340)
# and a tablet's (768x1024) shape. Builds the release program first.
#   scripts/screenshots.sh            every picture the program can draw
#   scripts/screenshots.sh stage      only those whose name starts with "stage"
#   DARKFLOCK_BIN=build/dev/src/app/darkflock scripts/screenshots.sh   with a program already built
set -euo pipefail
cd "$(dirname "$0")/.."
# DARKFLOCK_BIN names a program already built instead (a developer's own build).
bin=${DARKFLOCK_BIN:-build/release/src/app/darkflock}
if [[ -z ${DARKFLOCK_BIN:-} ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j5 --target darkflock >/dev/null
fi
out=docs/screenshots
mkdir -p "$out"
only=${1:-}

shapes=(540x960 1080x2340 768x1024)

# The map's pictures are of a player who has played before: the first three stages won (gold,
# silver, gold), so the map opens (not the first run) and shows medals and the next stage.
saved=$(mktemp -d)
trap 'rm -rf "$saved"' EXIT
cat >"$saved/prefs.seed" <<'JSON'
{
  "FirstRun": 1,
  "SelectedLang": 0,
  "W0S0": 0,
  "W0S1": 1,
  "W0S2": 0
}
JSON

# name | arguments (the same seed every time, so a picture changes only when the game does)
shots=(
  "stage-plague|--stage 1.10 --autoplay --at 14"   # world 1, stage 10, under the flies: the bot plays, cursed worshippers count down
  # the plagues that are only seen, each at its first stage: the fog over the ground, the
  # blossoms falling, the heat shimmering with embers
  "stage-fog|--stage 2.3 --autoplay --at 14"
  "stage-boon|--stage 2.4 --autoplay --at 14"
  "stage-heat|--stage 3.2 --autoplay --at 14"
  "map|--data-dir SAVED --at 6"       # the map of world 1 with its ambience, after the intro
  # the bot wins stage 1.1 and stays on its results: the victory with its gold medal, 2 s after
  # they open (the medal has landed, its rays turn)
  "results|--stage 1.1 --autoplay --hold-results --at 2"
  # the end of the campaign: the victory of the last world's last stage, with its closing line
  "results-finale|--stage 4.20 --autoplay --hold-results --at 2"
)

for entry in "${shots[@]}"; do
  name=${entry%%|*}
  args=${entry#*|}
  [[ -n $only && $name != "$only"* ]] && continue
  args=${args//SAVED/$saved}
  for shape in "${shapes[@]}"; do
    # The saved game afresh for each picture: a run writes its preferences back.
    cp "$saved/prefs.seed" "$saved/prefs.json"
    # shellcheck disable=SC2086 # the arguments are words
    "$bin" --seed 1 $args --window "$shape" --screenshot "$out/$name-$shape.png" >/dev/null 2> >(grep -v "^\[info\]" >&2)
    echo "$out/$name-$shape.png"
  done
done
