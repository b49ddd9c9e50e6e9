#!/bin/sh
# installed_program.sh BUILD-DIR SOURCE-DIR: installs the build into a temporary prefix, moves
# the prefix elsewhere and runs the installed program headless from there; it must read the data
# that was installed beside it, not the source tree's, and refuse to start without data.
set -eu
build=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/darkflock-install-XXXXXX")
work=$(cd "$work" && pwd -P)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed_program: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/darkflock share/darkflock/data/stages.json share/darkflock/data/pictures.pack \
         share/applications/darkflock.desktop share/metainfo/org.darkflock.DarkFlock.metainfo.xml \
         share/man/man6/darkflock.6.gz; do
  [ -f "$work/prefix/$f" ] || fail "the install has no $f"
done
grep -q '^Exec=darkflock$' "$work/prefix/share/applications/darkflock.desktop" || fail "the desktop entry runs no darkflock"
# The entry's icon at every size of the icon theme, each a PNG of its own size.
grep -q '^Icon=darkflock$' "$work/prefix/share/applications/darkflock.desktop" || fail "the desktop entry names no icon"
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$work/prefix/share/icons/hicolor/${size}x${size}/apps/darkflock.png
  [ -f "$icon" ] || fail "the install has no ${size}x${size} icon"
  header=$(od -An -tx1 -j12 -N12 "$icon" | tr -d ' \n')
  [ "$header" = "$(printf '49484452%08x%08x' "$size" "$size")" ] || fail "the ${size}x${size} icon is not a PNG of that size"
done

# The installed tree works wherever it is put.
mv "$work/prefix" "$work/moved"
moved=$(cd "$work/moved" && pwd -P)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg"
unset DARKFLOCK_DATA_DIR
run() { (cd "$work" && "$moved/bin/darkflock" --headless >"$work/out" 2>&1); }

run || { cat "$work/out" >&2; fail "the installed program failed"; }
grep -qF "Content from $moved/share/darkflock/data" "$work/out" || { cat "$work/out" >&2; fail "the installed program did not read its installed data"; }
grep -qF "Pictures from $moved/share/darkflock/data/pictures.pack" "$work/out" || { cat "$work/out" >&2; fail "the installed program did not read its installed pictures"; }

# The environment variable comes first.
mkdir "$work/packaged"
cp "$moved/share/darkflock/data/"*.json "$work/packaged/"
DARKFLOCK_DATA_DIR="$work/packaged" run || { cat "$work/out" >&2; fail "DARKFLOCK_DATA_DIR was refused"; }
grep -qF "Content from $(cd "$work/packaged" && pwd -P)" "$work/out" || fail "DARKFLOCK_DATA_DIR was not used"

# Without data beside it, the program falls back to the source tree it was built from...
rm -r "$moved/share/darkflock/data"
run || { cat "$work/out" >&2; fail "the program without installed data failed"; }
grep -qF "Content from $(cd "$source" && pwd -P)/assets/data" "$work/out" || { cat "$work/out" >&2; fail "no fall-back to the source tree"; }

# ...and a data folder that holds nothing is one clear error and a failing exit code.
if DARKFLOCK_DATA_DIR="$work/nowhere" run; then fail "the program started without data"; fi
grep -qF "darkflock: cannot start: the data folder $work/nowhere named by DARKFLOCK_DATA_DIR holds no stages.json" "$work/out" ||
  { cat "$work/out" >&2; fail "no clear error for a missing data folder"; }
echo "installed program: ran from $moved with its own data"
