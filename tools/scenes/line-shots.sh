#!/bin/sh
# Pictures of the production line at work, from a real window under Xvfb when it is installed
# (else headless, which draws the same pixels): a player who owns six vehicle kinds comes back,
# gathers, and the line runs for half a minute. Then a run of shots of the press and the
# crusher (whole vehicles in the press, thirds on the teeth, scrap falling out) and, scrolled
# up, the shelves the vehicles drop from.
#
#   tools/scenes/line-shots.sh [BUILD_DIR] [OUT_DIR] [KINDS]
set -eu
build=${1:-build}
out=${2:-line-shots}
kinds=${3:-6}
mkdir -p "$out"
data=$(mktemp -d)
"$build/tools/ui/gather_shots" save --data-dir "$data" --kinds "$kinds" --away 60 > /dev/null 2>&1
script="$data/line.script"
{
  echo "waitfor UI_Canvas/UI/UIGather/Panel_Gather/Button_Gather"
  echo "click UI_Canvas/UI/UIGather/Panel_Gather/Button_Gather"
  echo "wait 30"
  for i in 1 2 3 4 5 6; do
    echo "screenshot $out/line-press-$i.png"
    echo "wait 0.4"
  done
  echo "dragworld 0 3 0 -400 0.4"
  echo "wait 1"
  echo "screenshot $out/line-shelves-1.png"
  echo "dragworld 0 3 0 -400 0.4"
  echo "wait 1"
  echo "screenshot $out/line-shelves-2.png"
  echo "quit"
} > "$script"
export SDL_AUDIODRIVER=dummy
if command -v xvfb-run > /dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 540x960x24" "$build/scrapline" --data-dir "$data" --script "$script"
else
  SDL_VIDEODRIVER=dummy "$build/scrapline" --headless --data-dir "$data" --script "$script"
fi > "$out/line-shots.log" 2>&1
rm -rf "$data"
echo "line pictures in $out"
