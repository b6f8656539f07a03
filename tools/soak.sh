#!/usr/bin/env bash
# Random-input soak under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer:
# SOAK_JOBS runs side by side (default 4), SOAK_SECONDS of game time each (default 3600, one
# hour), seeded SOAK_SEED, SOAK_SEED+1, ... (default: the clock, printed). A failing run prints
# its seed and frame; `build-sanitize/sparkrun --soak S --seed N` repeats it exactly.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
build=${SPARKRUN_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPARKRUN_SANITIZE=ON -DSPARKRUN_BENCH=OFF \
  -DSPARKRUN_WERROR="${SPARKRUN_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target sparkrun
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
# Aborting on a report lets the run print its seed and frame on the way out.
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp

seconds=${SOAK_SECONDS:-3600}
jobs=${SOAK_JOBS:-4}
seed=${SOAK_SEED:-$(date +%s)}
echo "soak: ${jobs} runs of ${seconds} s of game time, seeds ${seed} to $((seed + jobs - 1))"

logs=$(mktemp -d)
pids=()
for ((i = 0; i < jobs; ++i)); do
  "$build/sparkrun" --soak "$seconds" --seed $((seed + i)) >"$logs/$i.log" 2>&1 &
  pids+=($!)
done
failed=0
start=$SECONDS
for ((i = 0; i < jobs; ++i)); do
  if wait "${pids[$i]}"; then
    grep '^soak: clean' "$logs/$i.log"
  else
    failed=1
    echo "soak: the run of seed $((seed + i)) failed:" >&2
    grep -v '^soak: frame ' "$logs/$i.log" | tail -n 60 >&2
  fi
done
echo "soak: $((SECONDS - start)) s of wall time"
rm -rf "$logs"
exit "$failed"
