#!/usr/bin/env bash
# Builds the bench preset and prints the goal table with today's figures (bench/report.py says
# how each is measured): the game's start-up in a window under an Xvfb of its own, to the present
# of the frame asked for, beside a blank SDL2 window; its headless screenshot beside a program
# that writes one PNG; the peak memory of each (the driver's copies of the textures apart); every
# stage played whole by the bot, headless; and the busy stage's steady frames (stage_bench).
#   RUNS (default 8) pairs of start-ups are run in turn.
#   BEFORE=DIR adds the game of another build (DIR/src/app/darkflock, e.g. an older checkout's
#   build/bench) to the same turns, for a table before and after; BEFORE_WEB=DIR adds the page of
#   another web build (e.g. an older checkout's build/web/page).
# With the web toolchain installed (scripts/web_deps.sh) the browser's rows follow: the page is
# built (scripts/web.sh --build-only) and its first frame timed in headless Chromium
# (bench/browser_first_frame.mjs), its download measured as gzip makes it; last, the page's frame
# rate at a phone's density and its first frame on a 4G-like link (web_rows).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-8}
jobs=${JOBS:-8}
bin=build/bench
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cmake --preset bench >"$work/build.log" 2>&1 &&
  cmake --build --preset bench -j "$jobs" --target darkflock stage_bench bench_blank_window bench_one_png \
    bench_present_stamp bench_pack_formats >>"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
before=()
if [ -n "${BEFORE:-}" ]; then before=("$(realpath "$BEFORE/src/app/darkflock")"); fi

# An X server of our own, so the window start-ups do not depend on the desktop.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

"$bin/bench/stage_bench" >"$work/stage"
"$bin/bench/bench_pack_formats" "$bin/data/pictures.pack" >"$work/formats"

# The browser: the first frame of a fresh visit, and the download.
browser_rows() {  # PAGE_DIR OUT_FILE
  node bench/browser_first_frame.mjs "$runs" "$1" >"$2"
  # The program's files, named darkflock.HASH.EXT by a build that hashes them, darkflock.EXT before.
  for f in wasm data js; do
    file=$(ls "$1"/darkflock*."$f" | head -1)
    echo "gzip_$f=$(gzip -6 -c "$file" | wc -c)" >>"$2"
  done
}
if scripts/web_deps.sh --check >/dev/null 2>&1; then
  scripts/web.sh --build-only >"$work/web.log" 2>&1 || { cat "$work/web.log"; exit 1; }
  browser_rows build/web/page "$work/browser"
  export DARKFLOCK_BENCH_BROWSER=$work/browser
  if [ -n "${BEFORE_WEB:-}" ]; then
    browser_rows "$BEFORE_WEB" "$work/browser_before"
    export DARKFLOCK_BENCH_BROWSER_BEFORE=$work/browser_before
  fi
else
  echo "(The browser's rows need the web toolchain: scripts/web_deps.sh installs it.)"
fi
DISPLAY=$display python3 bench/report.py "$work" "$(realpath "$bin/src/app/darkflock")" "$bin/bench/bench_blank_window" \
  "$bin/bench/bench_one_png" "$(realpath "$bin/bench/libbench_present_stamp.so")" "$runs" "$work/stage" "${before[@]}"
python3 - "$work/formats" <<'PY'
import sys
f = dict(kv.split("=") for line in open(sys.argv[1]) for kv in line.split())
print(f"\nThe picture pack's format, on the game's {f['pictures']} pictures (bench_pack_formats, median of five): "
      f"raw and mapped {f['raw_mb']} MB on disk ({f['raw_zipped_mb']} MB gzipped), every picture's bytes ready in "
      f"{f['raw_all_ms']} ms, a fifth of them in {f['raw_first_ms']} ms; as PNG files {f['png_mb']} MB "
      f"({f['png_zipped_mb']} MB gzipped), decoded in {f['png_all_ms']} ms and {f['png_first_ms']} ms.")
PY

# The browser build's figures (tests/web/web_bench.mjs): the page's frame rate at a phone's size
# and density, with the drawing buffer's density capped as the page caps it and uncapped, and its
# first frame on a 4G-like link, compressed and not. Skipped without the web toolchain.
web_rows() {
  if ! scripts/web_deps.sh --check; then
    echo "(The page's frame rate and 4G rows need the web toolchain: scripts/web_deps.sh installs it.)"
    return 0
  fi
  scripts/web.sh --build-only >/dev/null
  echo
  node tests/web/web_bench.mjs
}
web_rows
