#!/usr/bin/env bash
# Builds the game for the browser into one folder, build/web/page (the page, the web app's
# manifest, worker and icons, the program under names made of its content's hash, and brotli and
# gzip copies beside them), and serves it for a person to open (scripts/web_server.py: the
# compressed copies to a browser that takes them, with the cache headers and ETags an update
# needs):
#   scripts/web.sh [PORT]        serves on http://localhost:PORT/ (default 8080) until Ctrl-C
#   scripts/web.sh --build-only  builds the folder and stops
# The page's query is the game's command line: http://localhost:8080/?stage=1.1&lang=fr.
# To try it on a phone on the same network, serve on every interface with
# DARKFLOCK_WEB_BIND=0.0.0.0 and open http://<this machine>:PORT/ there.
# Installs and builds the web toolchain first (scripts/web_deps.sh; the first time takes minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web_deps.sh
scripts/deps.sh web >/dev/null
export NODE_PATH=/usr/share/nodejs  # emcc's JavaScript optimiser needs Debian's acorn
cmake --preset web >/dev/null
cmake --build --preset web -j "$(($(nproc) < 5 ? $(nproc) : 5))"
page=build/web/page
echo "The page is in $page ($(du -sh "$page" | cut -f1))."
[[ ${1:-} == --build-only ]] && exit 0
port=${1:-8080}
bind=${DARKFLOCK_WEB_BIND:-127.0.0.1}
echo "Serving Dark Flock on http://localhost:$port/ (Ctrl-C stops)"
exec python3 scripts/web_server.py --root "$page" --port "$port" --bind "$bind"
