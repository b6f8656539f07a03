#!/usr/bin/env bash
# Writes the picture set docs/screens/ (README's "Screens"): a frame of each season, a police
# chase, each boss's intro and fight, each panel (the ad's too), the credits and the moments
# between. Each picture is one run of the game, all at once: a level's own route cut at the
# line that leads up to the picture, with a few steps of its own; the death and the capture
# come from a replay whose presses run on past what a route allows (a route stops when the
# hacker dies or is caught). A run that saves a screenshot is not paced to the frame rate.
# SPARKRUN_BIN picks another binary (default build/sparkrun).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${SPARKRUN_BIN:-build/sparkrun}
out=docs/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
mkdir -p "$out"
rm -f "$out"/*.png

# cut NAME NN after|before LINE STEPS: assets/routes/NN.route up to its first line holding
# LINE, with that line or without it, then STEPS (lines apart by \n), as $work/NAME/route.
cut() {
    local name=$1 route="assets/routes/$2.route" with=$3 line=$4 steps=$5
    mkdir -p "$work/$name"
    if ! grep -qF -- "$line" "$route"; then
        echo "$name: no line with '$line' in $route" >&2
        return 1
    fi
    awk -v p="$line" -v with="$with" 'index($0, p) { if (with == "after") print; exit } { print }' "$route" \
        >"$work/$name/route"
    printf '%b\n' "$steps" >>"$work/$name/route"
}

# shot NAME ARGS...: runs the game with ARGS and keeps its last frame as NAME.png.
shot() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    if ! "$bin" --prefs "$work/$name" "$@" --screenshot "$out/$name.png" >"$work/$name/log" 2>&1 ||
        grep -q "^sparkrun error" "$work/$name/log"; then
        echo "$name: the run failed" >&2
        cat "$work/$name/log" >&2
        return 1
    fi
}

# route NAME NN after|before LINE STEPS: the picture at the end of a cut route.
route() {
    cut "$@"
    shot "$1" --route "$work/$1/route"
}

# held NAME FRAMES NN after|before LINE STEPS: records the cut route headless, then plays its
# presses on for FRAMES more frames, past whatever befalls the hacker.
held() {
    local name=$1 more=$2
    shift 2
    cut "$name" "$@"
    "$bin" --headless --prefs "$work/$name/record" --route "$work/$name/route" --record "$work/$name/replay" \
        >"$work/$name/log" 2>&1
    awk -v more="$more" '$2 == "end" { $1 += more } { print }' "$work/$name/replay" >"$work/$name/held"
    shot "$name" --replay "$work/$name/held"
}

pids=()
run() {
    "$@" &
    pids+=($!)
}

run shot spring --route assets/routes/05.route --frames 900
run shot autumn --route assets/routes/14.route --frames 900
run shot winter --route assets/routes/24.route --frames 900
run route chase 09 after "when x >= 129.24" "after 0.3: end"
run route shock 15 after "tap shock" "after 0.15: end"
run route landing 01 after "tap jump" "after 0.02\nwhen landed\nafter 0.05: end"
run route device 01 before "when completed" "after 0.6: end"
for boss in "goblin 10" "soldier 20" "knight 30"; do
    set -- $boss
    run route "$1" "$2" before "when button continue" "when button continue: release right\nafter 0.3: end"
    run route "$1_fight" "$2" after "tap continue" "after 0.6: end"
done
run route complete 01 after "when completed" "when button next\nafter 0.5: end"
# Every third level shows an interstitial ad with its completion panel.
run route ad 03 after "when completed" "when button next\nafter 0.5: end"
run route pause 01 after "tap jump" "after 0.3: tap pause\nafter 0.3: end"
run held death 200 03 after "press right" "after 0.1: end"
run held busted 400 09 after "# polis1" "when x >= 97.24: release right\nafter 0.1: end"
run route credits 30 after "when completed" "after 14: end"

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" = 0 ] || exit 1
python3 tools/png_compress.py "$out"/*.png
ls "$out"
