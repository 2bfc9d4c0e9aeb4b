#!/bin/sh
# Screenshots of the lists' batch switch, the settings list's notation and keys rows, the lists
# in each notation and the key list (BUILD_DIR/tools/ui/idle_shots, the whole game booted
# headless; see tools/ui/IdleShots.cpp for the list of pictures).
#
#   tools/ui/idle-shots.sh [BUILD_DIR] [OUT_DIR]    (IDLE_LANGUAGES="EN CN AR" by default)
set -eu
build=${1:-build}
out=${2:-idle-shots}
langs=${IDLE_LANGUAGES:-"EN CN AR"}
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# shellcheck disable=SC2086
"$build/tools/ui/idle_shots" --out "$out" --languages "$(echo $langs | tr ' ' ',')" \
  > "$out/idle-shots.log" 2>&1 || { echo "idle_shots failed; see $out/idle-shots.log"; exit 1; }
echo "batch switch, notation and keys rows, key list: $out/*.png"
