#!/usr/bin/env bash
# Installs the Debian packages that are missing (with apt, through sudo when not root).
#   scripts/deps.sh play   what building and playing the game need: compiler, CMake, SDL2 with
#                          its text and image libraries, the JSON library and the font
#   scripts/deps.sh [test] that, and the test and benchmark tools: GoogleTest, Google Benchmark,
#                          Python with matplotlib (the layer check, the balance chart), and Xvfb, xdotool and X11 for the window test
#   scripts/deps.sh fuzz   what building the game needs, and clang with its libFuzzer and
#                          sanitizer runtimes and the LLVM symbolizer (scripts/fuzz.sh)
#   scripts/deps.sh package
#                          what building the game needs, and the packaging tools: the Debian
#                          package's tools and checker (dpkg-dev, lintian), the desktop entry's and
#                          the metainfo's validators, and debootstrap for the fresh-system check
#                          (scripts/package.sh)
#   scripts/deps.sh web    what the web page's build adds to the web toolchain: brotli, which
#                          compresses its files beside the originals
set -euo pipefail

play=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev nlohmann-json3-dev
      fonts-dejavu-core)
tools=(libgtest-dev libbenchmark-dev python3 python3-matplotlib xvfb xauth xdotool x11-apps libx11-dev)
fuzz=(clang libclang-rt-dev llvm)
packaging=(dpkg-dev lintian desktop-file-utils appstream debootstrap)
web=(brotli python3)

case "${1:-test}" in
  play) packages=("${play[@]}"); purpose="building and playing" ;;
  test) packages=("${play[@]}" "${tools[@]}"); purpose="building, testing and benchmarking" ;;
  fuzz) packages=("${play[@]}" "${fuzz[@]}"); purpose="fuzzing" ;;
  package) packages=("${play[@]}" "${packaging[@]}"); purpose="packaging" ;;
  web) packages=("${web[@]}"); purpose="the web page" ;;
  *) echo "Usage: scripts/deps.sh [play|test|fuzz|package|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "Packages for $purpose: all installed."
  exit 0
fi

echo "Installing the packages for $purpose that are missing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
else
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
