#!/usr/bin/env bash
# A run recorded in the desktop window, with its real, varying frame time and real mouse drags,
# replays headless to the recorded state hash, and replays in the window too, which closes by
# itself after the last recorded frame and prints the same result line.
# Skipped (77) where Xvfb or xdotool are missing.
#   window_record_under_xvfb.sh DARKFLOCK WINDOW_CLOSE
set -u
game=$1
closer=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work=$(mktemp -d)
cleanup() {
  [[ -n ${game_pid:-} ]] && kill -9 "$game_pid" 2>/dev/null
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/out.log" 2>/dev/null; exit 1; }

Xvfb -displayfd 3 -screen 0 800x1000x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
# See tests/app/window_under_xvfb.sh: the X11 client libraries' allocations are not the game's.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy

SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/data" --stage 1.1 --seed 5 --record "$work/run.dfr" >"$work/recorded.txt" 2>"$work/out.log" &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Dark Flock$' 2>/dev/null | head -1)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || fail "no window opened"
# The camera glides down to the altar and the worshippers walk in; then the first one is dragged
# onto the fortune vault, and a second drag goes from the next one to the faith truck's place.
sleep 9
xdotool mousemove --window "$window" 62 460 mousedown 1 mousemove --window "$window" 70 560 \
  mousemove --window "$window" 80 700 mousemove --window "$window" 90 800 mouseup 1
sleep 1
xdotool mousemove --window "$window" 165 450 mousedown 1 mousemove --window "$window" 200 600 \
  mousemove --window "$window" 250 820 mouseup 1
sleep 2
"$closer" "$window"
# A loaded machine (a sanitizer build, two cores) may take a while to close the window.
for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the window did not close"
wait "$game_pid" || fail "the recording exited with $?"
game_pid=""

grep -q '^down ' "$work/run.dfr" || fail "the drags are not on the tape"
grep -q '^hash ' "$work/run.dfr" || fail "the recording has no hash"
grep -Eq '^stage 1\.1 end [a-z]+ medal [a-z]+ ticks [0-9]+ hash [0-9a-f]{16}$' "$work/recorded.txt" ||
  fail "unexpected result line: $(cat "$work/recorded.txt")"

# Headless: the program checks the end against the recorded hash (exit 3 when it differs).
SDL_VIDEODRIVER=dummy "$game" --headless --data-dir "$work/data2" --replay "$work/run.dfr" >"$work/headless.txt" 2>>"$work/out.log" ||
  fail "the headless replay exited with $?"
cmp -s "$work/recorded.txt" "$work/headless.txt" || fail "the headless replay ended elsewhere: $(cat "$work/headless.txt")"

# In the window, in another size: it ends by itself after the tape.
SDL_VIDEODRIVER=x11 timeout 120 "$game" --data-dir "$work/data3" --window 360x640 --replay "$work/run.dfr" >"$work/window.txt" 2>>"$work/out.log" ||
  fail "the window replay exited with $?"
cmp -s "$work/recorded.txt" "$work/window.txt" || fail "the window replay ended elsewhere: $(cat "$work/window.txt")"
echo "recorded and replayed: $(cat "$work/recorded.txt") ($(grep -c "^step " "$work/run.dfr") steps, $(grep -cE "^(down|move|up) " "$work/run.dfr") pointer events)"
exit 0
