# Shared by the window tests (sourced, after `set -u`): a work folder that goes at the end with the
# game and the server, a virtual X server on a display number it picks itself, and the wait for
# the game's window. Skips the test (77) where Xvfb or xdotool are missing.
#   . xvfb_session.sh            # then $work and $DISPLAY are set
#   "$game" ... & game_pid=$!    # the game is killed at the end if it still runs
#   window=$(find_window) || fail "no window opened"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work=$(mktemp -d)
cleanup() {
  [[ -n ${game_pid:-} ]] && kill -9 "$game_pid" 2>/dev/null
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 800x1000x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

# Prints the id of the game's window once it is open; fails when none opens within 10 s.
# SDL may make the window again when its renderer starts (a window fit for OpenGL), so the first
# window of the name can be gone a moment later: the newest one is taken once it is still there,
# the same, a fifth of a second later.
find_window() {
  local window="" previous=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Dark Flock$' 2>/dev/null | tail -1)
    if [[ -n $window && $window == "$previous" ]] && xdotool getwindowname "$window" >/dev/null 2>&1; then
      echo "$window"
      return 0
    fi
    previous=$window
    sleep 0.2
  done
  return 1
}
