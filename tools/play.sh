#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target sparkrun
exec ./build/sparkrun "$@"
