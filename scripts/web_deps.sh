#!/usr/bin/env bash
# The web build's tools and libraries, all from Debian:
#   scripts/web_deps.sh           installs emscripten, node's acorn module, Chromium and node/npm
#                                 (with apt, through sudo when not root), fetches the source
#                                 packages of SDL2, FreeType and SDL2_ttf (adding a deb-src line
#                                 for Debian's archive when there is none), builds them with emcc,
#                                 and installs puppeteer-core (the browser test's DevTools client).
#   scripts/web_deps.sh --check   exits 0 when all of that is in place, 1 otherwise (nothing is
#                                 installed or built).
# The built libraries and puppeteer-core live in a cache outside the checkout, so a clean checkout
# (a CI run) reuses them: ${DARKFLOCK_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/darkflock/web-deps}/KEY,
# where KEY is a hash of this script, emscripten's version and puppeteer-core's; a change in any of
# them builds afresh into a new KEY (keys unused for two weeks are dropped). build/web-deps links
# to it, for the web preset and the browser test. Emscripten has no network here, so it cannot
# fetch its own SDL2 port; the libraries are the same versions the desktop build uses.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
packages=(emscripten node-acorn chromium dpkg-dev)
puppeteer_version=24.43.1
cache=${DARKFLOCK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/darkflock/web-deps}
link=$root/build/web-deps

# The cache's key: what the built libraries came from (a change rebuilds them).
cache_key() {
  { sha256sum <"$root/scripts/web_deps.sh"
    dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo none
    echo "puppeteer-core $puppeteer_version"; } | sha256sum | cut -c1-16
}

have_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || return 1
  done
  command -v node >/dev/null && command -v npm >/dev/null
}

if [[ ${1:-} == --check ]]; then
  have_packages || exit 1
  deps=$cache/$(cache_key)
  [[ -f $deps/prefix/.built && -d $deps/node/node_modules/puppeteer-core ]]
  exit $?
fi

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
apt_updated=false
apt_update() {
  if ! $apt_updated; then
    "${sudo[@]}" apt-get update -qq
    apt_updated=true
  fi
}

if ! have_packages; then
  missing=("${packages[@]}")
  command -v npm >/dev/null || missing+=(nodejs npm)
  echo "Installing the web build's packages: ${missing[*]}"
  apt_update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# emcc's JavaScript optimiser needs acorn, which Debian installs where a newer node does not look.
export NODE_PATH=/usr/share/nodejs
jobs=$(($(nproc) < 5 ? $(nproc) : 5))

deps=$cache/$(cache_key)
prefix=$deps/prefix
stamp=$prefix/.built
mkdir -p "$deps" "$root/build"
# The checkout's way to the libraries (a folder left there by an older script is replaced).
if [[ -e $link && ! -L $link ]]; then rm -rf "$link"; fi
ln -sfn "$deps" "$link"

if [[ ! -f $stamp ]]; then
  start=$SECONDS
  mkdir -p "$deps/src"
  if ! ls "$deps"/src/libsdl2-2.* "$deps"/src/libsdl2-ttf-2.* "$deps"/src/freetype-2.* >/dev/null 2>&1; then
    # apt-get source needs the archive's source index.
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      echo "Adding Debian's source archive (deb-src) to apt's sources"
      codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$codename" "$codename" | "${sudo[@]}" tee /etc/apt/sources.list.d/darkflock-deb-src.sources >/dev/null
      apt_updated=false
    fi
    apt_update
    (cd "$deps/src" && apt-get source -qq libsdl2 libsdl2-ttf freetype)
  fi
  sdl_src=$(ls -d "$deps"/src/libsdl2-2.*/ | head -1)
  ttf_src=$(ls -d "$deps"/src/libsdl2-ttf-2.*/ | head -1)
  ft_src=$(ls -d "$deps"/src/freetype-2.*/ | head -1)
  # Our prefix is searched like a sysroot, beside emscripten's own.
  common=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
          -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
  # SDL2 (whose configuring is the slow part) and FreeType build side by side; SDL2_ttf needs both.
  build() {  # name, source, options...: configure, build and install one library, its log in deps/
    local name=$1 src=$2
    shift 2
    echo "Building $name for the web from $src (log: $deps/$name.log)"
    if ! { emcmake cmake -S "$src" -B "$deps/build/$name" "${common[@]}" "$@" &&
           cmake --build "$deps/build/$name" -j "$jobs" && cmake --install "$deps/build/$name"; } >"$deps/$name.log" 2>&1; then
      tail -20 "$deps/$name.log" >&2
      echo "Building $name for the web failed (see $deps/$name.log)" >&2
      return 1
    fi
  }
  build sdl2 "$sdl_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
  sdl_job=$!
  build freetype "$ft_src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON &
  ft_job=$!
  ok=true
  wait "$sdl_job" || ok=false
  wait "$ft_job" || ok=false
  $ok
  build sdl2ttf "$ttf_src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
  # The JSON library is header-only: the web build takes Debian's header from here.
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
  # What they were built from, for a person reading the cache.
  (cd "$deps/src" && ls -d */) >"$stamp"
  rm -rf "$deps/build"  # the libraries are installed in the prefix; their build trees are not needed
  echo "Web libraries built in $((SECONDS - start)) s into $prefix"
fi

if [[ ! -d $deps/node/node_modules/puppeteer-core ]]; then
  echo "Installing puppeteer-core $puppeteer_version (the browser test drives Debian's Chromium with it)"
  mkdir -p "$deps/node"
  # puppeteer-core never downloads a browser; the variable says so to anything that might.
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --silent --no-audit --no-fund --prefix "$deps/node" \
    "puppeteer-core@$puppeteer_version" >/dev/null
fi
# Builds for other keys unused for two weeks are dropped (another checkout with another version
# of this script may still use one; only folders named as keys are touched).
touch "$deps/.used"
for old in "$cache"/*/; do
  old=${old%/}
  if [[ $old != "$deps" && $(basename "$old") =~ ^[0-9a-f]{16}$ && -d $old/prefix ]] &&
     [[ -z $(find "$old/.used" -mtime -14 2>/dev/null) ]]; then
    rm -rf "$old"
  fi
done
echo "Web toolchain: emcc $(emcc --version | sed -nE '1s/.* ([0-9]+[.][0-9]+[.][0-9]+).*/\1/p'), $(chromium --version 2>/dev/null | sed -n 1p)."
