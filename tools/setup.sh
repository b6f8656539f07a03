#!/usr/bin/env bash
# Installs what one command needs, and nothing it does not:
#   tools/setup.sh play   building and starting the game (tools/play.sh)
#   tools/setup.sh web    the web version (tools/web/build.sh): play's, emscripten, the
#                         source packages its apt-get source reads, Chromium, Node.js and the
#                         browser test's npm package
#   tools/setup.sh test   the whole test suite (tools/test.sh): web's, GoogleTest, benchmark,
#                         clang, Xvfb, Tiled and the desktop package's checkers
set -euo pipefail
cd "$(dirname "$0")/.."

play_packages=(build-essential cmake pkg-config ninja-build libsdl2-dev libsdl2-mixer-dev libbox2d-dev nlohmann-json3-dev)
# The compiler, what apt-get source unpacks with, and the browser and Node.js its test runs on.
web_packages=(emscripten dpkg-dev xz-utils chromium nodejs npm)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb zlib1g-dev
  # Levels and spectrograms of the rendered sounds (tools/sound/review.sh).
  sox
  # The level editor, which tools/levels writes its maps through so that saving them in Tiled
  # changes nothing.
  tiled
  # The checkers of the desktop package's menu entry and metainfo.
  desktop-file-utils appstream
)

case ${1:-} in
  play) packages=("${play_packages[@]}") ;;
  web) packages=("${play_packages[@]}" "${web_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: tools/setup.sh play|web|test" >&2
    exit 2 ;;
esac

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "setup: '$*' needs root or sudo" >&2
    exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
  # Node.js from another source than Debian brings its own npm.
  [ "$p" = npm ] && command -v npm >/dev/null 2>&1 && continue
  missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

[ "$1" = play ] && exit 0

# The web build takes SDL2, SDL2_mixer and Box2D from Debian's source packages (apt-get
# source), which needs the deb-src type beside deb in the apt sources.
apt_sources() {
  find /etc/apt/sources.list /etc/apt/sources.list.d -maxdepth 1 -type f \( -name '*.list' -o -name '*.sources' \) 2>/dev/null || true
}
if ! apt_sources | xargs -r grep -qsE '^(Types:.*deb-src|deb-src[[:space:]])'; then
  enabled=0
  while read -r f; do
    case $f in
      *.sources)
        grep -q '^Types: deb$' "$f" && grep -qi '^URIs:.*debian' "$f" || continue
        echo "setup: adding the deb-src type to $f (as root), for the web build's apt-get source"
        as_root sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
        enabled=1 ;;
      *.list)
        grep -qE '^deb [^ ]*debian' "$f" || continue
        echo "setup: adding deb-src lines to $f (as root), for the web build's apt-get source"
        sed -n 's/^deb \([^ ]*debian.*\)$/deb-src \1/p' "$f" | as_root tee -a "$f" >/dev/null
        enabled=1 ;;
    esac
  done < <(apt_sources)
  if [ "$enabled" -eq 0 ]; then
    echo "setup: found no Debian entry in the apt sources to add deb-src to" >&2
    exit 1
  fi
  as_root apt-get update -q
fi

# The browser test's playwright-core, at the version in tools/web/package-lock.json, into
# tools/web/node_modules (ignored by git). It never downloads a browser: the test drives
# Debian's chromium.
web=tools/web
if [ ! -f $web/node_modules/.package-lock.json ] || [ $web/package-lock.json -nt $web/node_modules/.package-lock.json ]; then
  echo "setup: installing the browser test's npm packages into $web/node_modules"
  (cd $web && npm ci --no-audit --no-fund)
fi
