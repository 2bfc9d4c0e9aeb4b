#!/usr/bin/env bash
# `make run`: the game in a window, or, where no display exists, a headless demo that says so,
# plays two minutes of game time as fast as it can and leaves a screenshot.
set -euo pipefail
bin=${1:-build/scrapline}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
fi
shot=${SCRAPLINE_SHOT:-build/scrapline-demo.png}
echo "No display found: running the headless demo for 120 s of game time; screenshot in $shot"
exec "$bin" --headless --fast --seconds 120 --progress --screenshot "$shot"
