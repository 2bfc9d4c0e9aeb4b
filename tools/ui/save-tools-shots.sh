#!/usr/bin/env bash
# Screenshots of the save tools in English, Chinese and Arabic (or the languages given): the
# settings list with its rows, the statistics page, the save-code panel refusing a damaged
# code and then exporting, and the backups list. A player is made first by a minute of the
# automatic player (which leaves a backup of its start); the game then starts again from that
# folder in a real window under Xvfb when it is installed (else headless, the same frames).
#
#   tools/ui/save-tools-shots.sh [BUILD_DIR] [OUT_DIR] [LANGUAGES...]
#                                           (default build, build/save-tools-shots, EN CN AR)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=${2:-$build/save-tools-shots}
shift 2 || shift $# || true
languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(EN CN AR)
bin=${SCRAPLINE_BIN:-$build/scrapline}
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

run() {
  if [ "${SCRAPLINE_SHOTS_FAST:-0}" != 1 ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 540x960x24" "$bin" "$@"
  else
    SDL_VIDEODRIVER=dummy "$bin" --headless "$@"
  fi
}

ui=UI_Canvas/UI
tab=$ui/UIMainFactory/UIRL/CommodityPanelGroup/Settings
rows=$tab/Panel_Settings/Content
for lang in "${languages[@]}"; do
  dir="$out/$lang"
  mkdir -p "$dir"
  data=$(mktemp -d)
  SDL_VIDEODRIVER=dummy "$bin" --headless --fast --autoplay --seconds 120 --seed 7 \
    --data-dir "$data" --language "$lang" > /dev/null 2>&1
  # A code with one character changed, where the panel's file import looks for it.
  "$bin" --export-save "$data/save-code.txt" --data-dir "$data" > /dev/null
  sed -i 's/:\(.\)/:\1\1/2' "$data/save-code.txt"
  # The list recycles its cells: scrolled to its end, the fifth cell shows the statistics row
  # and the first the save-code row.
  cat > "$data/shots.script" <<SCRIPT
wait 3
click $tab/Button_Settings
wait 1
screenshot $dir/settings-list.png
click $rows/SettingsItemCell/Button_Buy
wait 1
screenshot $dir/backups.png
key escape
wait 1
drag $tab/Panel_Settings 0 600 0.6
wait 1
screenshot $dir/settings-list-end.png
click $rows/SettingsItemCell[4]/Button_Buy
wait 1
screenshot $dir/statistics.png
key escape
wait 1
click $rows/SettingsItemCell[0]/Button_Buy
wait 1
screenshot $dir/save-code.png
click $ui/UISaveCode/Panel_SaveCode/Button_ImportFile
wait 1
screenshot $dir/save-code-refused.png
click $ui/UISaveCode/Panel_SaveCode/Button_Export
wait 1
screenshot $dir/save-code-exported.png
key escape
wait 1
quit
SCRIPT
  run --data-dir "$data" --script "$data/shots.script" --seconds 60 > "$dir/run.log" 2>&1 ||
    echo "the save tools' run in $lang did not go as scripted; see $dir/run.log" >&2
  rm -rf "$data"
  echo "screenshots in $dir"
done
