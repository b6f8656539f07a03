#!/usr/bin/env bash
# Builds with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer and runs the
# whole test suite under them; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
build=${SPARKRUN_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPARKRUN_SANITIZE=ON -DSPARKRUN_BENCH=OFF -DSPARKRUN_WEB_TEST=OFF \
  -DSPARKRUN_WERROR="${SPARKRUN_WERROR:-OFF}"
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
