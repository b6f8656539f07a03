#!/usr/bin/env bash
# Builds the web version into build-web/ (or SPARKRUN_WEB_BUILD_DIR): index.html, index.js,
# index.wasm and index.data (the packed assets), each also as .br and .gz, with Debian's
# emscripten and Debian's own SDL2, SDL2_mixer and Box2D sources (tools/web/deps.sh), offline
# once the machine is set up.
# Serve the folder over http: node tools/web/serve_folder.mjs build-web
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh web
prefix=$(tools/web/deps.sh | tail -n 1)
build=${SPARKRUN_WEB_BUILD_DIR:-build-web}
mkdir -p "$build"
# A build configured against an older prefix would keep finding its libraries there.
if [ -f "$build/CMakeCache.txt" ] && grep -v -F "$prefix" "$build/CMakeCache.txt" | grep -q -F "$(dirname "$prefix")/"; then
  rm "$build/CMakeCache.txt"
fi
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DSPARKRUN_TESTS=OFF -DSPARKRUN_BENCH=OFF -DSPARKRUN_WERROR="${SPARKRUN_WERROR:-OFF}" \
  > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target sparkrun sparkrun_offline_files sparkrun_precompressed
echo "web build: $build/index.html"
