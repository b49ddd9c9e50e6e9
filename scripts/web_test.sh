#!/usr/bin/env bash
# The browser test: builds the page (scripts/web.sh --build-only) and plays it in Debian's headless
# Chromium through puppeteer-core (tests/web/browser_test.mjs; arguments go to it, e.g.
# --only stage).
#   scripts/web_test.sh            installs and builds the web toolchain when it is missing
#   scripts/web_test.sh --if-ready runs only when the toolchain is in place, else says so and
#                                  passes (scripts/test.sh uses this)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} == --if-ready ]]; then
  shift
  if ! scripts/web_deps.sh --check; then
    echo "Browser test skipped: the web toolchain is not installed (scripts/web_deps.sh installs it;"
    echo ".ci/run always runs the browser test)."
    exit 0
  fi
fi
start=$SECONDS
scripts/web.sh --build-only
node tests/web/browser_test.mjs "$@"
echo "Browser test with its build: $((SECONDS - start)) s."
