#!/usr/bin/env bash
# Shared by scripts/web_*.sh (sourced from the repo root): the toolchain for the browser build.
source scripts/deps.sh

# emscripten compiles; binaryen's wasm-opt is what its size optimisation runs; brotli and gzip
# make the precompressed copies the server sends; googletest brings GoogleTest's sources for the
# wasm unit tests; stb's header-only font rasteriser, fonttools to cut the label font down and
# the font itself go into the page; chromium runs the browser test. Node comes with emscripten
# (it depends on nodejs); node and npm are only asked for when missing, so a newer Node that is
# already there is kept.
BB_WEB_PACKAGES=(emscripten binaryen brotli gzip googletest nlohmann-json3-dev cmake ninja-build
  libstb-dev fonttools fonts-dejavu-core)
BB_WEB_TEST_PACKAGES=(chromium)

bb_web_ensure_toolchain() {
  local extra=()
  command -v node >/dev/null || extra+=(nodejs)
  command -v npm >/dev/null || extra+=(npm)
  bb_ensure_packages "${BB_WEB_PACKAGES[@]}" "${extra[@]}" "$@"
  # The wasm optimiser's parser, the script minifier and the browser driver, exactly as locked.
  if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
  fi
}
