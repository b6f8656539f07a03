#!/usr/bin/env bash
# The web version's test, as the test suite runs it: builds the web version
# (tools/web/build.sh) and plays it in headless Chromium (tools/web/browser_test.mjs).
# Where emscripten, Chromium, Node.js or playwright-core is missing it is skipped with exit
# code 77, unless SPARKRUN_REQUIRE_WEB_TEST=1 (.ci/run sets it): then it fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
missing=()
for tool in emcc chromium node; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ -d tools/web/node_modules/playwright-core ] || missing+=(playwright-core)
if [ ${#missing[@]} -gt 0 ]; then
  echo "web test: ${missing[*]} not installed (tools/setup.sh installs them)"
  [ "${SPARKRUN_REQUIRE_WEB_TEST:-}" = 1 ] && exit 1
  exit 77
fi
build=${SPARKRUN_WEB_BUILD_DIR:-build-web}
SPARKRUN_WEB_BUILD_DIR=$build tools/web/build.sh
node tools/web/browser_test.mjs "$build"
