#!/bin/sh
# Screenshots of the boost and shop lists and the dashboard and level-up panels in each of their
# states, in English, Chinese and Arabic, to look at (BUILD_DIR/tools/ui/lists_shots, the whole
# game booted headless; see tools/ui/ListsShots.cpp for the list of pictures).
#
#   tools/ui/lists-shots.sh [BUILD_DIR] [OUT_DIR] [RESOURCES]
set -eu
build=${1:-build}
out=${2:-lists-shots}
res=${3:-}
langs=${LISTS_LANGUAGES:-"EN CN AR"}
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
resopt=""
[ -n "$res" ] && resopt="--resources $res"
# shellcheck disable=SC2086
"$build/tools/ui/lists_shots" --out "$out" --languages "$(echo $langs | tr ' ' ',')" $resopt \
  > "$out/lists-shots.log" 2>&1 || { echo "lists_shots failed; see $out/lists-shots.log"; exit 1; }
echo "boost and shop lists, dashboard and level-up panels: $out/*.png"
