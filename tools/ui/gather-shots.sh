#!/bin/sh
# Screenshots of the gather panel in every mode, in English, Chinese and Arabic, to look at.
#
#   tools/ui/gather-shots.sh [BUILD_DIR] [OUT_DIR] [RESOURCES]
#
# 1. The game itself (BUILD_DIR/scrapline, headless): a player who owns three vehicle kinds
#    comes back after an hour, so the offline panel opens; the desktop host has a video ready
#    five seconds after start. Pictures while the video loads, once it is offered, while it plays
#    after the player pressed "Watch 5X", and after the reward; then the collect mode from the
#    main screen's collect button, and the coins flying to the cash counter after "Collect";
#    plus the UI and game dumps.
# 2. Every mode, fast cash included (the boost list that opens it is not there yet), taken by
#    BUILD_DIR/tools/ui/gather_shots from the whole game booted headless, with a moment of
#    the coin flight.
#
# RESOURCES is passed to both (default: the resources the build was made from).
set -eu
build=${1:-build}
out=${2:-gather-shots}
res=${3:-}
langs=${GATHER_LANGUAGES:-"EN CN AR"}
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
resopt=""
[ -n "$res" ] && resopt="--resources $res"

for lang in $langs; do
  data=$(mktemp -d)
  "$build/tools/ui/gather_shots" save --data-dir "$data" --language "$lang" --away 3600 > /dev/null 2>&1
  script="$data/gather.script"
  panel=UI_Canvas/UI/UIGather
  collect=UI_Canvas/UI/UIMainFactory/UITop/TopPanle/Button_Collect
  cat > "$script" <<SCRIPT
waitfor $panel 20
wait 1.2
screenshot $out/game-offline-loading-$lang.png
dumpui $out/game-offline-loading-$lang.json
wait 4.5
screenshot $out/game-offline-offered-$lang.png
click $panel/Panel_Gather/Button_Double
wait 1
screenshot $out/game-offline-video-$lang.png
wait 7
screenshot $out/game-offline-after-$lang.png
dumpstate $out/game-offline-after-$lang-state.json
wait 3
click $collect
wait 0.8
screenshot $out/game-collect-loading-$lang.png
wait 5
screenshot $out/game-collect-offered-$lang.png
dumpui $out/game-collect-offered-$lang.json
click $panel/Panel_Gather/Button_Gather
wait 0.45
screenshot $out/game-collect-flight-$lang.png
wait 2
screenshot $out/game-collect-after-$lang.png
dumpstate $out/game-collect-after-$lang-state.json
quit
SCRIPT
  # shellcheck disable=SC2086
  "$build/scrapline" --headless --fast --seed 7 --data-dir "$data" --script "$script" \
    --host-video delay --host-video-delay 5 --host-video-length 5 $resopt \
    > "$out/game-$lang.log" 2>&1 || { echo "the $lang run failed; see $out/game-$lang.log"; exit 1; }
  rm -rf "$data"
  echo "the game, offline and collect modes, $lang: $out/game-*-$lang.png"
done

# shellcheck disable=SC2086
"$build/tools/ui/gather_shots" shots --out "$out" --languages "$(echo $langs | tr ' ' ',')" $resopt \
  > "$out/gather-shots.log" 2>&1 || { echo "gather_shots failed; see $out/gather-shots.log"; exit 1; }
echo "collect, offline and fast-cash modes: $out/gather-*.png"
