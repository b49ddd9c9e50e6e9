#!/usr/bin/env bash
# Builds the game (optimised) and starts it; installs only the packages building and playing
# need (scripts/deps.sh play). Arguments go to the game, e.g. --lang es.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/src/app/darkflock "$@"
