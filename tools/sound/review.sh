#!/usr/bin/env bash
# Renders every effect and music piece alone and the whole mix of a playthrough to WAV files,
# with their levels and a spectrogram of each, for listening and review (docs/sound.md).
#   tools/sound/review.sh [OUT_FOLDER] [LEVEL]      (default: build/sound-review, level 05)
# OUT/sounds/NAME.wav     each sound as synthesised (looping music twice through)
# OUT/levels.md           their length, peak and RMS
# OUT/mixNN.wav           level NN's playthrough as the game's mixer plays it (sparkrun --mix)
# OUT/spectrograms/*.png  a spectrogram of each of these
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/sound-review}
level=${2:-05}
command -v sox >/dev/null || { echo "review: sox is missing; tools/setup.sh installs it" >&2; exit 1; }
cmake --build build --target sparkrun sparkrun_sounds
mkdir -p "$out/spectrograms"
build/sparkrun_sounds "$out/sounds" >"$out/levels.md"
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
build/sparkrun --prefs "$prefs" --replay "assets/replays/$level.replay" --mix "$out/mix$level.wav"
for wav in "$out"/sounds/*.wav "$out/mix$level.wav"; do
  name=$(basename "$wav" .wav)
  sox "$wav" -n spectrogram -x 1000 -y 257 -t "$name" -o "$out/spectrograms/$name.png"
done
echo "level $level's mix:"
sox "$out/mix$level.wav" -n stats 2>&1 | grep -E 'Pk lev dB|RMS lev dB|RMS Pk dB|Pk count'
echo "the sounds alone: $out/levels.md"
