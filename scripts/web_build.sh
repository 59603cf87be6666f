#!/usr/bin/env bash
# Builds the game for browsers: build/web/app/web/block-bastion.{html,js,wasm}.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web_common.sh
bb_web_ensure_toolchain

cmake --preset web >/dev/null
cmake --build --preset web --target block-bastion -j "$(nproc 2>/dev/null || echo 2)"
echo "Built build/web/app/web/block-bastion.html"
