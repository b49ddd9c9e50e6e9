#!/usr/bin/env bash
# The Debian package of the game: builds it and checks it.
#   scripts/package.sh [OUT_DIR]    builds the package preset (build/package: optimised, under /usr,
#                                   the program in /usr/games, with Debian's hardening flags), makes
#                                   darkflock_VERSION-1_ARCH.deb with cpack (its library dependencies
#                                   read from the program by dpkg-shlibdeps) into OUT_DIR (default
#                                   build/package/deb), and checks it: lintian reports no error, it
#                                   holds the files a desktop needs, and the program unpacked from it
#                                   draws a frame headless from the data beside it
#   scripts/package.sh --fresh-debian [OUT_DIR]
#                                   that, then installs the package with apt on a fresh minimal Debian
#                                   12 (debootstrap into build/debian-root, made once and copied for
#                                   each run) and runs the installed program there to a screenshot
#   scripts/package.sh --if-ready   as without options when the packaging tools are installed, else
#                                   says so and passes (scripts/test.sh uses this)
# Installs what it needs with apt (scripts/deps.sh package); --if-ready installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fresh=false
if [[ ${1:-} == --if-ready ]]; then
  shift
  for tool in dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
      echo "Package check skipped: $tool is not installed (scripts/deps.sh package installs the packaging tools)."
      exit 0
    fi
  done
else
  scripts/deps.sh package
fi
if [[ ${1:-} == --fresh-debian ]]; then
  fresh=true
  shift
fi
out=${1:-build/package/deb}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Debian's hardening flags for a package build (what dpkg-buildpackage would set), all of them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset package -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
mkdir -p build/package
cmake --build --preset package -j "$jobs" >build/package/build.log 2>&1 || { tail -40 build/package/build.log >&2; exit 1; }
(cd build/package && cpack -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
deb=$(ls -t "$out"/darkflock_*.deb | head -1)
echo "Package: $deb ($(du -h "$deb" | cut -f1))"

fail() { echo "package: $*" >&2; exit 1; }

# lintian: no error (its warnings and notes are printed for whoever reads on).
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors in $deb"

# What it holds and what it asks for.
listing=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for f in ./usr/games/darkflock ./usr/share/darkflock/data/stages.json ./usr/share/applications/darkflock.desktop \
         ./usr/share/metainfo/org.darkflock.DarkFlock.metainfo.xml ./usr/share/man/man6/darkflock.6.gz \
         ./usr/share/doc/darkflock/copyright ./usr/share/doc/darkflock/changelog.Debian.gz \
         ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/darkflock.png; do
  grep -qxF "$f" <<<"$listing" || fail "$deb has no $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libstdc++6 fonts-dejavu-core; do
  grep -q "\b$d\b" <<<"$depends" || fail "$deb does not depend on $d (Depends: $depends)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/darkflock-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
# A screenshot's picture: the stage's size and many colours (a blank frame has few).
check_shot() {
  local shot=$1 where=$2 size
  size=$(python3 tests/support/png_picture.py "$shot") || fail "$where wrote no picture"
  read -r width height colours <<<"$size"
  [[ $width == 540 && $height == 960 && $colours -gt 500 ]] || fail "$where drew a poor frame: $size (width height colours)"
}

# The program unpacked from the package draws a frame headless, from the data beside it.
dpkg-deb -x "$deb" "$work/unpacked"
(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/xdg DARKFLOCK_DATA_DIR= \
   "$work/unpacked/usr/games/darkflock" --headless --stage 1.1 --screenshot "$work/shot.png" --at 2 >"$work/run.log" 2>&1) ||
  { cat "$work/run.log" >&2; fail "the unpacked program failed"; }
grep -qF "Content from $work/unpacked/usr/share/darkflock/data" "$work/run.log" ||
  { cat "$work/run.log" >&2; fail "the unpacked program did not read the data beside it"; }
check_shot "$work/shot.png" "the unpacked program"
echo "Package checked: lintian has no error, the files are there, the unpacked program draws a frame."

$fresh || exit 0

# A fresh minimal Debian 12: made once with debootstrap (kept in build/debian-root), copied for
# each run so every run installs on an untouched system.
base=$root/build/debian-root
if [[ ! -f $base/.complete ]]; then
  rm -rf "$base"
  # The Debian mirror apt already uses (a folder ending in /debian), else Debian's own.
  mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null | grep -oE 'https?://[^ ]+/debian/?( |$)' |
           head -1 | tr -d ' ' || true)
  echo "Making a minimal Debian 12 in $base (from ${mirror:-http://deb.debian.org/debian})"
  debootstrap --variant=minbase bookworm "$base" "${mirror:-http://deb.debian.org/debian}" >"$root/build/debootstrap.log" 2>&1 ||
    { tail -20 "$root/build/debootstrap.log" >&2; fail "debootstrap failed (its log: build/debootstrap.log)"; }
  touch "$base/.complete"
fi
system=$work/system
cp -a "$base" "$system"
cp /etc/resolv.conf "$system/etc/resolv.conf"
cp "$deb" "$system/tmp/"
mounted=()
unmount() { for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done; rm -rf "$work"; }
trap unmount EXIT
for m in proc sys dev; do
  if mount --bind "/$m" "$system/$m" 2>/dev/null; then mounted=("$system/$m" "${mounted[@]}"); fi
done
in_system() { chroot "$system" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root "$@"; }
in_system apt-get update -qq
in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
  >"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log" >&2; fail "apt could not install the package on a fresh Debian"; }
in_system env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy darkflock --headless --stage 1.1 --screenshot /tmp/shot.png --at 2 \
  >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "the installed program failed on a fresh Debian"; }
grep -qF "Content from /usr/share/darkflock/data" "$work/run.log" || { cat "$work/run.log" >&2; fail "the installed program did not read /usr/share/darkflock/data"; }
check_shot "$system/tmp/shot.png" "the program installed on a fresh Debian"
cp "$system/tmp/shot.png" "$out/fresh-debian-shot.png"
echo "Fresh Debian: apt installed $(basename "$deb") with $(grep -c '^Setting up' "$work/apt.log") packages; the installed program drew $out/fresh-debian-shot.png."
