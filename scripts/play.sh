#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Arguments go to the game, e.g. --lang es.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/src/app/darkflock "$@"
