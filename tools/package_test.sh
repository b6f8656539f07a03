#!/usr/bin/env bash
# The desktop package's test, as the test suite runs it: makes the .deb of the build tree
# BUILD (cpack), unpacks it into a scratch root with dpkg -x, validates its menu entry and
# metainfo, and plays level 1's replay with the installed game, headless and in a dummy
# window, from the installed assets alone.
# Usage: tools/package_test.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
for tool in dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 || { echo "package test: $tool is missing (tools/setup.sh test installs it)" >&2; exit 1; }
done
work=$(mktemp -d "${TEST_TMPDIR:-/tmp}/package.XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/sparkrun_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package test: $(basename "$deb"), Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libbox2d2; do
  [[ $depends == *"$lib"* ]] || { echo "package test: Depends lacks $lib" >&2; exit 1; }
done

# Every dependency resolves from the machine's apt sources (a dry run: nothing is installed).
apt-get install -s -q "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }

root=$work/root
dpkg -x "$deb" "$root"
app=org.sparkrun.Sparkrun
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
for size in 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png" ] || { echo "package test: no ${size}px icon" >&2; exit 1; }
done

game=$root/usr/bin/sparkrun
replay=assets/replays/01.replay
summary=$("$game" --headless --prefs "$work/prefs" --replay "$replay")
echo "$summary"
[[ $summary == *"scene 1 outcome completed"* ]] || { echo "package test: the installed game did not complete level 1" >&2; exit 1; }
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --prefs "$work/prefs-window" --replay "$replay" --frames 120 \
  --screenshot "$work/shot.png" >/dev/null
[ -s "$work/shot.png" ] || { echo "package test: the installed game drew no frame" >&2; exit 1; }

# The installed game reads its own copy of the levels, not the source tree's: break that copy.
echo '{}' >"$root/usr/share/sparkrun/levels/01.tmj"
if "$game" --headless --prefs "$work/prefs-broken" --replay "$replay" >"$work/broken.log" 2>&1; then
  echo "package test: the game played level 1 from somewhere else than its installed copy" >&2
  exit 1
fi
grep -q "$root/usr/share/sparkrun/levels/01.tmj" "$work/broken.log" || { cat "$work/broken.log" >&2; exit 1; }
echo "package test: passed"
