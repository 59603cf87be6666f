#!/usr/bin/env bash
# The browser build's tests: the engine's and the front end's unit tests as wasm under Node.js,
# then the page itself in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web_common.sh
bb_web_ensure_toolchain "${BB_WEB_TEST_PACKAGES[@]}"
jobs=$(nproc 2>/dev/null || echo 2)

echo "== web-tests (wasm under Node.js) =="
cmake --preset web-tests >/dev/null
cmake --build --preset web-tests -j "$jobs"
ctest --preset web-tests -j "$jobs"

# The web-tests build holds the same page as the web preset's, built the same way.
echo "== browser =="
BB_WEB_PAGE_DIR=build/web-tests/app/web node --test tests/web/
