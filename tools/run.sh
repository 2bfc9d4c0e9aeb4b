#!/usr/bin/env bash
# `make run`: the game in a window, or, where no display exists, a headless demo that says so:
# the automatic player plays ten minutes of game time as fast as it can (in its own data folder,
# so a real player's save is left alone) and leaves a screenshot.
set -euo pipefail
bin=${1:-build/scrapline}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
fi
shot=${SCRAPLINE_SHOT:-build/scrapline-demo.png}
data=${SCRAPLINE_DEMO_DATA:-build/demo-data}
echo "No display found: the automatic player plays 600 s of game time headless; screenshot in $shot"
exec "$bin" --headless --fast --autoplay --seconds 600 --progress --data-dir "$data" \
  --screenshot "$shot"
