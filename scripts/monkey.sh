#!/usr/bin/env bash
# The monkey's long run: random touches on every frame with the game's bookkeeping checked after
# each (the Monkey test, which ./test runs for 10^4 frames a seed).
#   scripts/monkey.sh [SEEDS [FRAMES]]   e.g. scripts/monkey.sh 1,2,3 1000000 (the defaults)
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-1,2,3}
frames=${2:-1000000}
cmake --preset default >/dev/null
cmake --build build/default --target app_tests -j "${BB_JOBS:-6}" >/dev/null
BB_MONKEY_SEEDS=$seeds BB_MONKEY_FRAMES=$frames \
  build/default/tests/app/app_tests --gtest_filter='Monkey.*'
