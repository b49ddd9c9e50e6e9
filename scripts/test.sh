#!/usr/bin/env bash
# Builds and runs every test, after the layer check. The argument picks the CMake preset: dev
# (default) or asan. Installs the packages building and testing need (scripts/deps.sh test).
# With the dev preset the Debian package is built and checked when the packaging tools are
# installed, and the browser test follows when the web toolchain is (each skipped with a note
# otherwise; scripts/package.sh and scripts/web_test.sh run them alone). DARKFLOCK_WEB_TEST=always
# (as .ci/run sets it) runs the browser test whatever is installed, installing and building the
# toolchain when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
scripts/deps.sh test
python3 scripts/check_layers.py
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
if [[ $preset == dev ]]; then
  # The Debian package, where the packaging tools are installed (scripts/deps.sh package).
  scripts/package.sh --if-ready
  if [[ ${DARKFLOCK_WEB_TEST:-} == always ]]; then
    scripts/web_test.sh
  else
    scripts/web_test.sh --if-ready
  fi
fi
