#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
build=${SPARKRUN_BUILD_DIR:-build}
# Tests and benchmarks on, also where tools/play.sh configured this tree without them.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPARKRUN_TESTS=ON -DSPARKRUN_BENCH=ON \
  -DSPARKRUN_WERROR="${SPARKRUN_WERROR:-OFF}"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
