#!/usr/bin/env bash
# Long random play: the monkey drives the whole game from seed SEED for HOURS hours of simulated
# play (fractions allowed, e.g. 0.5), checking the game's invariants before every frame, then one
# stage is loaded LOADS times (default 1000) in one process with its memory checked flat. Builds
# the preset first (default asan, so the leak checker and the address checks watch the run).
# A broken invariant prints the seed and the frame, writes the run's replay to
# $TMPDIR/darkflock-monkey-SEED.dfr and exits 1.
#   scripts/monkey.sh SEED HOURS [PRESET]
#   MONKEY_LOADS=N   stage loads of the memory check (0: skip it)
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# < 2)) || ! [[ $1 =~ ^[0-9]+$ ]] || ! [[ $2 =~ ^[0-9]*\.?[0-9]+$ ]]; then
  echo "Usage: scripts/monkey.sh SEED HOURS [PRESET]" >&2
  exit 2
fi
seed=$1
hours=$2
preset=${3:-asan}
loads=${MONKEY_LOADS:-1000}
scripts/deps.sh test
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(($(nproc) < 8 ? $(nproc) : 8))" --target monkey_tests >/dev/null
program=build/$preset/tests/monkey/monkey_tests
seconds=$(python3 -c "print(max(1.0, float('$hours') * 3600.0))")
MONKEY_SEED=$seed MONKEY_SECONDS=$seconds "$program" --gtest_filter='Monkey.RandomPlayKeepsTheInvariants'
if ((loads > 0)); then
  MONKEY_LOADS=$loads "$program" --gtest_filter='StageLoads.MemoryStaysFlat'
fi
