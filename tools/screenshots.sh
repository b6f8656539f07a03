#!/usr/bin/env bash
# Takes the README's screenshots: docs/level1.png (level 1 on its playthrough's way, the first
# walker ahead) and docs/menu.png (the spring page of the level select with some progress).
# SPARKRUN_BIN picks another binary (default build/sparkrun).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${SPARKRUN_BIN:-build/sparkrun}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}

"$bin" --prefs "$work/level" --route assets/routes/01.route --frames 885 --screenshot docs/level1.png

mkdir -p "$work/menu"
printf '# sparkrun preferences 1\nilkmi 1\nlevelsayisi 4\nyildiz1 3\nyildiz2 2\nyildiz3 3\naltin 120\n# end\n' >"$work/menu/prefs.txt"
printf 'level 0\nwhen button start: tap start\nafter 1.5: end\n' >"$work/menu.route"
"$bin" --prefs "$work/menu" --route "$work/menu.route" --screenshot docs/menu.png
python3 tools/png_compress.py docs/level1.png docs/menu.png
