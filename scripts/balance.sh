#!/usr/bin/env bash
# Plays every stage with the three players (idle, expert, human) on SEEDS seeds (default 10), and
# the expert once more for each machine and the statues left alone; prints one row a stage, the
# balance goals met or broken, and draws docs/balance.png (kept with its data, docs/balance.json).
# The runs go side by side on every core; BALANCE_JOBS=N (or --jobs N) caps them on a shared
# machine. Exits 1 when a goal is broken.
#   scripts/balance.sh [SEEDS] [--jobs N]
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=10
jobs=${BALANCE_JOBS:-$(nproc)}
while [[ $# -gt 0 ]]; do
  case $1 in
    --jobs) jobs=$2; shift 2 ;;
    [0-9]*) seeds=$1; shift ;;
    *) echo "Usage: scripts/balance.sh [SEEDS] [--jobs N]" >&2; exit 2 ;;
  esac
done
scripts/deps.sh test >/dev/null
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" --target darkflock >/dev/null
# Debian's own Python, where Debian's matplotlib is installed.
status=0
/usr/bin/python3 scripts/balance.py build/dev/src/app/darkflock --seeds "$seeds" --jobs "$jobs" || status=$?
/usr/bin/python3 scripts/balance_chart.py
exit $status
