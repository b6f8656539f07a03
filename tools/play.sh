#!/usr/bin/env bash
# Sets up what playing needs, builds the game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPARKRUN_TESTS=OFF -DSPARKRUN_BENCH=OFF \
  -DSPARKRUN_WERROR=OFF
cmake --build build --target sparkrun
exec ./build/sparkrun "$@"
