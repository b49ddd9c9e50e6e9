#!/usr/bin/env bash
# Builds the bench preset and prints the goal table with today's figures: the game's start-up
# (in a window under Xvfb, and to a headless screenshot) beside the blank SDL2 window and the
# one-PNG baselines, measured side by side in this one run (alternating, median of RUNS), and the
# busy stage's frame costs and heap calls. RUNS (default 7) sets the number of start-ups timed.
# Last, the browser build's figures (web_rows).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-7}
jobs=${JOBS:-8}
bin=build/bench
blank=$bin/bench/bench_blank_window
png=$bin/bench/bench_one_png
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cmake --preset bench >"$work/build.log" 2>&1 &&
  cmake --build --preset bench -j "$jobs" --target darkflock stage_bench bench_blank_window bench_one_png \
    >>"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
game=$(find "$bin" -type f -name darkflock -perm -u+x | head -1)

# An X server of our own, so the window start-ups do not depend on the desktop.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

# One timed run: prints "milliseconds peak-kilobytes" (wall time of the whole process).
measure() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000)) $(cat "$work/rss")"
}

for ((i = 0; i < runs; ++i)); do
  DISPLAY=$display measure "$blank" >>"$work/blank"
  DISPLAY=$display DARKFLOCK_QUIT_AFTER_FRAMES=1 measure "$game" --data-dir "$work/save" >>"$work/win_demo"
  DISPLAY=$display DARKFLOCK_QUIT_AFTER_FRAMES=1 measure "$game" --data-dir "$work/save" --stage 1.7 >>"$work/win_stage"
  measure "$png" "$work/one.png" >>"$work/png"
  measure "$game" --screenshot "$work/demo.png" --at 0 >>"$work/shot_demo"
  measure "$game" --screenshot "$work/stage.png" --at 0 --stage 1.7 >>"$work/shot_stage"
done
"$bin/bench/stage_bench" >"$work/stage"

python3 - "$work" <<'PY'
import statistics, sys, pathlib
w = pathlib.Path(sys.argv[1])
def runs(name):
    rows = [list(map(int, l.split())) for l in (w / name).read_text().split("\n") if l.strip()]
    return statistics.median(r[0] for r in rows) / 1000.0, max(r[1] for r in rows) / 1024.0
stage = dict(l.split("=", 1) for l in (w / "stage").read_text().split() if "=" in l)
f = lambda k: float(stage[k])
blank, blank_mb = runs("blank"); png, png_mb = runs("png")
wd, wd_mb = runs("win_demo"); ws, ws_mb = runs("win_stage")
sd, sd_mb = runs("shot_demo"); ss, ss_mb = runs("shot_stage")
def mark(ok): return "met" if ok else "NOT met"
rows = [
    ("start-up to first frame, window (demo)", f"{wd:.0f} ms, {wd/blank:.1f} x blank window ({blank:.0f} ms)", "<= 1.5 x", mark(wd <= 1.5 * blank)),
    ("start-up to first frame, window (stage 1.7)", f"{ws:.0f} ms, {ws/blank:.1f} x blank window", "<= 1.5 x", mark(ws <= 1.5 * blank)),
    ("start-up, headless screenshot (demo)", f"{sd:.0f} ms, {sd/png:.1f} x one-PNG program ({png:.0f} ms)", "<= 2 x", mark(sd <= 2 * png)),
    ("start-up, headless screenshot (stage 1.7)", f"{ss:.0f} ms, {ss/png:.1f} x one-PNG program", "<= 2 x", mark(ss <= 2 * png)),
    ("draw-list frame, busy stage", f"{f('draw_us'):.0f} us, {f('draw_heap_per_frame'):.1f} heap calls", "<= 500 us, 0 heap calls", mark(f('draw_us') <= 500 and f('draw_heap_per_frame') == 0)),
    ("game logic per frame, busy stage", f"{f('logic_us'):.1f} us, {f('logic_heap_per_frame'):.1f} heap calls", "<= 100 us, 0 heap calls", mark(f('logic_us') <= 100 and f('logic_heap_per_frame') == 0)),
    ("headless simulation, logic only, busy stage", f"{f('sim_ratio'):.0f} x real time", ">= 5,000 x", mark(f('sim_ratio') >= 5000)),
    ("peak memory, window (demo / stage 1.7)", f"{wd_mb:.0f} / {ws_mb:.0f} MB vs {blank_mb:.0f} MB blank window", "<= blank + 20 MB", mark(max(wd_mb, ws_mb) <= blank_mb + 20)),
    ("peak memory, headless screenshot (demo / stage 1.7)", f"{sd_mb:.0f} / {ss_mb:.0f} MB vs {png_mb:.0f} MB one-PNG program", "<= minimal + 20 MB", mark(max(sd_mb, ss_mb) <= png_mb + 20)),
]
print("| What | Now | Goal | |")
print("|---|---|---|---|")
for r in rows: print("| " + " | ".join(r) + " |")
print()
print(f"Busy stage: {stage['busy_slots']} altar slots, {stage['busy_working']} worshippers at work, "
      f"{stage['busy_pool']} in the guillotine's pool, seer searching: {stage['busy_seer_searching']}, "
      f"plague running: {stage['busy_plague']}; {stage['draw_commands']} draw commands a frame, "
      f"{stage['frames']} steady frames measured.")
PY

# The browser build's figures (tests/web/web_bench.mjs): the page's frame rate at a phone's size
# and density, with the drawing buffer's density capped as the page caps it and uncapped, and its
# first frame on a 4G-like link, compressed and not. Skipped without the web toolchain.
web_rows() {
  if ! scripts/web_deps.sh --check; then
    echo "Web figures skipped: the web toolchain is not installed (scripts/web_deps.sh installs it)."
    return 0
  fi
  scripts/web.sh --build-only >/dev/null
  echo
  node tests/web/web_bench.mjs
}
web_rows
