#!/bin/sh
# Screenshots of the luck panel (each event, video loading and offered), the special-event
# panel (free, for a video), the main screen's status widgets (nothing running, every buff
# running with the line blocked, the truck arrived, the special-event offer) and level mode
# (the question, the level-mode top bar), in English, Chinese and Arabic, to look at.
#
#   tools/ui/reward-shots.sh [BUILD_DIR] [OUT_DIR] [RESOURCES]
set -eu
build=${1:-build}
out=${2:-reward-shots}
res=${3:-}
langs=${REWARD_LANGUAGES:-"EN,CN,AR"}
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
resopt=""
[ -n "$res" ] && resopt="--resources $res"
# shellcheck disable=SC2086
"$build/tools/ui/reward_shots" --out "$out" --languages "$langs" $resopt \
  > "$out/reward-shots.log" 2>&1 || { echo "reward_shots failed; see $out/reward-shots.log"; exit 1; }
echo "reward panels and status widgets: $out/*.png"
