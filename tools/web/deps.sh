#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer (WAV only), Box2D and nlohmann-json for the browser from Debian's own
# source packages, as static libraries, into a prefix that later builds reuse. Prints the
# prefix on the last line of its output.
#
# The prefix lives outside the repository (SPARKRUN_WEB_DEPS, else ~/.cache/sparkrun-web) under
# a name made of the emscripten and package versions and of this script, so a newer toolchain,
# package or build switch builds a fresh one. SDL2's configure step alone takes minutes; with
# the prefix in place this is instant.
set -euo pipefail

say() { echo "web deps: $*" >&2; }

# The -dev packages whose versions name the prefix; their sources are fetched below.
packages=(libsdl2-dev libsdl2-mixer-dev libbox2d-dev nlohmann-json3-dev)

candidate() { apt-cache policy "$1" | awk '/Candidate:/ { print $2 }'; }

versions="emcc $(emcc -dumpversion)"
for binary in "${packages[@]}"; do
  version=$(candidate "$binary")
  [ -n "$version" ] && [ "$version" != "(none)" ] || { say "apt knows no package $binary (run apt-get update?)"; exit 1; }
  versions+=", $binary $version"
done
versions+=", recipe $(sha256sum "$0" | cut -c1-12)"
cache=${SPARKRUN_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/sparkrun-web}
prefix=$cache/emcc-$(emcc -dumpversion)-$(echo "$versions" | sha256sum | cut -c1-12)

# Several checkouts may build at once; one builds the prefix, the others wait and reuse it.
mkdir -p "$cache"
exec 9> "$cache/.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
  say "reusing $prefix"
  echo "$prefix"
  exit 0
fi

work=$prefix.src
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"

fetch() {
  local source=$1 dir=$work/$1
  say "fetching the source package $source"
  mkdir -p "$dir"
  # tools/setup.sh adds the deb-src type to the apt sources that this needs.
  (cd "$dir" && apt-get source -q "$source" > "$dir.log" 2>&1) || { cat "$dir.log" >&2; exit 1; }
  find "$dir" -maxdepth 1 -mindepth 1 -type d | head -n 1
}

build() {
  local name=$1 dir=$2; shift 2
  say "building $name"
  emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
    > "$work/build-$name.log" 2>&1 || { tail -n 40 "$work/build-$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" --target install >> "$work/build-$name.log" 2>&1 \
    || { tail -n 40 "$work/build-$name.log" >&2; exit 1; }
}

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# SDL and the mixer are built for size: the page's download, and nothing of theirs is hot in a
# frame. Left out of SDL: the C library's iconv, whose Asian code pages (140 KB) would come for
# SDL's own printf (SDL's built-in one does UTF-8, UTF-16/32 and Latin-1); YUV and run-length
# surfaces, which the game never makes; the software renderer, since every browser the page
# runs in draws through WebGL; disk audio and offscreen video; every surface blitter but the
# plain copies between formats that SDL_UpdateTexture converts pixels with (any other blit
# would fall back to SDL's slow generic one).
sdl=$(fetch libsdl2)
build SDL2 "$sdl" -DCMAKE_BUILD_TYPE=MinSizeRel -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_SYSTEM_ICONV=OFF -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF \
  "-DCMAKE_C_FLAGS=-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_VIDEO_RENDER_SW=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_N_RGB565=0 -DSDL_HAVE_BLIT_AUTO=0"

mixer=$(fetch libsdl2-mixer)
build SDL2_mixer "$mixer" -DCMAKE_BUILD_TYPE=MinSizeRel -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF

box2d=$(fetch box2d)
build box2d "$box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

json=$(fetch nlohmann-json3)
build nlohmann_json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON

echo "$versions" > "$prefix/versions.txt"
touch "$prefix/.complete"
rm -rf "$work"
say "built into $prefix"
echo "$prefix"
