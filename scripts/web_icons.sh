#!/usr/bin/env bash
# Remakes the browser build's home-screen icons (app/web/icons/) from the game's own start scene:
# the native game renders it offscreen on a fresh data folder, scripts/web_icons.mjs cuts the
# icons out of that picture. Run it again whenever the look of the start scene changes, and
# commit the icons.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
# zopfli's zopflipng deflates the icons a sixth smaller than zlib can, the same pixels.
bb_ensure_packages "${BB_BASE_PACKAGES[@]}" zopfli
command -v node >/dev/null || bb_ensure_packages nodejs

cmake --preset default >/dev/null
cmake --build --preset default --target block-bastion
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A first run's start scene, after the window's fade-in: level 1, the towers, the empty field.
./build/default/app/block-bastion --frames 120 --screen 1080x1920 --data-dir "$scratch/data" \
  --screenshot "$scratch/start.png" >/dev/null
node scripts/web_icons.mjs "$scratch/start.png" app/web/icons
for icon in app/web/icons/*.png; do
  zopflipng -y -m "$icon" "$icon" >/dev/null
done
