#!/usr/bin/env bash
# The web version's test, as the test suite runs it: builds the web version and plays it in
# headless Chromium (tools/web/browser_test.mjs). Skipped with exit code 77 where Chromium or
# emscripten is missing, except in CI (CI=true), where tools/web/setup.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/../.."
skip() {
  echo "skip: $1 is not installed (tools/web/setup.sh installs it)"
  exit 77
}
if [ "${CI:-}" != true ]; then
  command -v emcc > /dev/null 2>&1 || skip emscripten
  [ -n "${SPARKRUN_CHROMIUM:-}" ] || command -v chromium > /dev/null 2>&1 || skip chromium
fi
build=${SPARKRUN_WEB_BUILD_DIR:-build-web}
SPARKRUN_WEB_BUILD_DIR=$build tools/web/build.sh
node tools/web/browser_test.mjs "$build"
