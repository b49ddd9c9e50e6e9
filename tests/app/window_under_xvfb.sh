#!/usr/bin/env bash
# The desktop window under a virtual X server: it opens on the map (a later run: the first run is
# over) with the game's emblem as its icon, answers clicks (the options button, then the music toggle stores the player's choice),
# answers the toggle again at its place in the resized window, and closes with
# exit code 0 when asked to by the window manager.
# Skipped (77) where Xvfb or xdotool are missing.
set -u
game=$1
closer=$2
. "$(dirname "$0")/../support/xvfb_session.sh"

# Under the sanitizers, the X11 and D-Bus client libraries keep allocations to the end of the
# process, which the leak checker would report as the game's: leaks are checked by the unit tests.
mkdir -p "$work/data"
printf '{\n  "FirstRun": 1\n}\n' >"$work/data/prefs.json"
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$game" --data-dir "$work/data" >"$work/out.log" 2>&1 &
game_pid=$!

window=$(find_window) || { echo "no window opened"; cat "$work/out.log"; exit 1; }
# The window opens before the scene is built; the scene runs once its picture keeps changing.
if command -v xwd >/dev/null; then
  last=""
  for _ in $(seq 150); do
    now=$(xwd -id "$window" -silent 2>/dev/null | md5sum)
    [[ -n $last && $now != "$last" ]] && break
    last=$now
    sleep 0.1
  done
else
  sleep 3
fi

icon=$("$closer" --icon "$window") || { echo "the window has no icon"; exit 1; }
[[ $icon == 64x64 ]] || { echo "the window's icon is $icon, not the 64x64 emblem"; exit 1; }

# The map comes 2 s after the intro; the options button sits at the left edge under the map's
# header, and the options popup shows the music toggle above its centre once its dimmer has faded in.
# On a busy machine the map may come later: the clicks are repeated until the choice is stored
# (a repeated click on the options button falls on the dimmer once the popup is open).
sleep 2.5
for _ in $(seq 8); do
  xdotool mousemove --window "$window" 44 220 click 1
  sleep 1.0
  xdotool mousemove --window "$window" 270 222 click 1
  for _ in $(seq 10); do
    grep -q '"MutedMusic": 1' "$work/data/prefs.json" 2>/dev/null && break 2
    sleep 0.1
  done
done
grep -q '"MutedMusic": 1' "$work/data/prefs.json" 2>/dev/null || { echo "the click was not answered"; cat "$work/out.log"; exit 1; }

# Resized to half its size, the window keeps its picture letterboxed and its clicks in place: the
# resize and the click arrive together, so the click is read against the new height.
xdotool windowsize "$window" 270 480 mousemove --window "$window" 135 111 click 1
for _ in $(seq 50); do
  grep -q '"MutedMusic": 0' "$work/data/prefs.json" 2>/dev/null && break
  sleep 0.1
done
grep -q '"MutedMusic": 0' "$work/data/prefs.json" 2>/dev/null || { echo "the click after the resize was not answered"; cat "$work/out.log"; exit 1; }

"$closer" "$window"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then echo "the window did not close"; exit 1; fi
wait "$game_pid"
status=$?
game_pid=""
[[ $status -eq 0 ]] || { echo "exit code $status"; cat "$work/out.log"; exit 1; }
exit 0
