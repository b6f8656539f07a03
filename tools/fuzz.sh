#!/usr/bin/env bash
# Builds the fuzz targets with clang, replays the committed corpus, then fuzzes each target
# for FUZZ_SECONDS each (30 by default; CI gives each a few minutes). New crashes land in
# fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
build=${SPARKRUN_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPARKRUN_FUZZ=ON \
  -DSPARKRUN_TESTS=OFF -DSPARKRUN_BENCH=OFF -DSPARKRUN_WERROR="${SPARKRUN_WERROR:-OFF}"
cmake --build "$build" --target prefs_fuzz level_fuzz
mkdir -p fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# A shipped level (18, built as scene 1) now and then takes up to about 20 s for its 120
# frames in this build, most of it in Box2D's time-of-impact solver; the limit stays above that.
limits=(-rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=60 -artifact_prefix=fuzz/crashes/)

run() {
  local name=$1 dict=$2; shift 2
  local work
  work=$(mktemp -d)
  echo "fuzz: $name: replaying the corpus"
  "$build/${name}_fuzz" "${limits[@]}" -runs=0 "$@"
  echo "fuzz: $name: fuzzing for ${seconds}s"
  "$build/${name}_fuzz" "${limits[@]}" -dict="$dict" -max_total_time="$seconds" -print_final_stats=1 "$work" "$@" 2>&1 \
    | grep -E 'stat::|Done|ERROR|SUMMARY|crash-' || true
  rm -rf "$work"
  if ls fuzz/crashes/crash-* fuzz/crashes/leak-* fuzz/crashes/timeout-* fuzz/crashes/oom-* >/dev/null 2>&1; then
    echo "fuzz: $name found a failing input in fuzz/crashes/" >&2
    exit 1
  fi
}

run prefs fuzz/prefs.dict fuzz/corpus/prefs
run level fuzz/levels.dict fuzz/corpus/levels assets/levels
