#!/usr/bin/env bash
# Plays every route script (or the levels named, as "03 04") headless from a fresh preferences
# folder and records it into assets/replays/NN.replay. Refuses to write a replay whose run
# does not complete its level. SPARKRUN_BIN picks another binary (default build/sparkrun).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${SPARKRUN_BIN:-build/sparkrun}
[ -x "$bin" ] || { echo "no $bin: build the game first (cmake --build build)" >&2; exit 2; }
mkdir -p assets/replays

routes=()
if [ $# -eq 0 ]; then
    routes=(assets/routes/*.route)
else
    for level in "$@"; do routes+=("assets/routes/$level.route"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for route in "${routes[@]}"; do
    name=$(basename "$route" .route)
    out="assets/replays/$name.replay"
    rm -rf "$work/prefs"
    if ! summary=$("$bin" --headless --prefs "$work/prefs" --route "$route" --record "$work/$name.replay" 2>"$work/err"); then
        echo "$name: the route did not finish" >&2
        cat "$work/err" >&2
        failed=1
        continue
    fi
    summary=$(printf '%s\n' "$summary" | grep '^summary:')
    case "$summary" in
        *"outcome completed"*) mv "$work/$name.replay" "$out"; echo "$name: $summary" ;;
        *) echo "$name: not completed, $out kept as it was: $summary" >&2; failed=1 ;;
    esac
done
exit $failed
