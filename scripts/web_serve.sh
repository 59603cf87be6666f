#!/usr/bin/env bash
# Serves the browser build at http://127.0.0.1:8080/ (or $BB_WEB_PORT) until stopped. Build it
# first with scripts/web_build.sh. --host ADDR listens on another address (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/web/app/web
if [ ! -f "$dir/block-bastion.html" ]; then
  echo "No browser build in $dir: run scripts/web_build.sh first." >&2
  exit 1
fi
exec node app/web/serve.mjs "$dir" "${BB_WEB_PORT:-8080}" "$@"
