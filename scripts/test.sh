#!/usr/bin/env bash
# Builds and runs every test. The argument picks the CMake preset: dev (default) or asan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
