#!/usr/bin/env bash
# Screenshots of the truck, achievements, settings, rating and agreement panels in English,
# Chinese and Arabic, and of the main screen after a switch to each of the nine languages.
#
#   tools/ui/slow-track-shots.sh [BUILD_DIR] [OUT_DIR]      (default build, build/slow-track-shots)
#
# 1. The game itself, in a real window under Xvfb when it is installed (else headless, which
#    draws the same frames): a new player's agreement (first page and the one after
#    declining), then a returning player's truck panel loading by video, the achievements,
#    the settings, the language page and the rating panel opened from the settings.
# 2. Every state a script cannot wait for (the truck full and arrived, achievements at MAX,
#    five stars against three, a web address no browser opened) and the main screen in each
#    of the nine languages chosen on the language page, by BUILD_DIR/tools/ui/slow_track_shots
#    from the whole game booted headless.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=${2:-$build/slow-track-shots}
bin=${SCRAPLINE_BIN:-$build/scrapline}
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

run() {
  if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 540x960x24" "$bin" "$@"
  else
    SDL_VIDEODRIVER=dummy "$bin" --headless "$@"
  fi
}

ui=UI_Canvas/UI
screen=$ui/UIMainFactory
for lang in EN CN AR; do
  dir="$out/game-$lang"
  mkdir -p "$dir"

  # A first start: the agreement, declined once.
  data=$(mktemp -d)
  cat > "$data/agreement.script" <<SCRIPT
waitfor $ui/EUAgreement 20
wait 1
screenshot $dir/agreement.png
click $ui/EUAgreement/Background_0/CloseButton
wait 1
screenshot $dir/agreement-decline.png
click $ui/EUAgreement/Background_1/AgreeBut
wait 1
quit
SCRIPT
  run --data-dir "$data" --language "$lang" --ask-agreement --script "$data/agreement.script" \
    --seconds 30 > "$dir/agreement.log" 2>&1 ||
    echo "the agreement run in $lang did not go as scripted; see $dir/agreement.log" >&2
  rm -rf "$data"

  # A returning player: the truck loading by video, the achievements, the settings.
  data=$(mktemp -d)
  SDL_VIDEODRIVER=dummy "$build/tools/ui/gather_shots" save --data-dir "$data" --language "$lang" \
    --away 0 > /dev/null 2>&1
  cat > "$data/host.json" <<'JSON'
{"video": "always", "videoLength": 2}
JSON
  cat > "$data/panels.script" <<SCRIPT
wait 3
click $screen/TruckButton
wait 1.5
screenshot $dir/truck-empty.png
click $ui/UITruckPanel/Panel_Truck/TruckButton
wait 3.5
click $ui/UITruckPanel/Panel_Truck/TruckButton
wait 3.5
screenshot $dir/truck-loading.png
click $ui/UITruckPanel/Panel_Truck/CloseButton/Image
wait 1
click $screen/Achievements
wait 1.5
screenshot $dir/achievements.png
click $ui/UIAchievements/Panel/Button_Close/Image
wait 1
click $screen/UITop/TopPanle/Button_Setting
wait 1
screenshot $dir/settings.png
click $ui/UI_SettingPlane/Panel_Setting/Button_Language
wait 1
screenshot $dir/settings-language.png
click $ui/UI_SettingPlane/Panel_Language/Button_Back
wait 0.5
click $ui/UI_SettingPlane/Panel_Setting/Button_Evaluate
wait 1
screenshot $dir/rating.png
dumpstate $dir/state.json
quit
SCRIPT
  run --data-dir "$data" --script "$data/panels.script" --seconds 60 > "$dir/panels.log" 2>&1 ||
    echo "the panels run in $lang did not go as scripted; see $dir/panels.log" >&2
  rm -rf "$data"
  echo "the game's panels, $lang: $dir"
done

SDL_VIDEODRIVER=dummy "$build/tools/ui/slow_track_shots" --out "$out" --languages EN,CN,AR \
  > "$out/slow-track-shots.log" 2>&1 || { echo "slow_track_shots failed; see $out/slow-track-shots.log"; exit 1; }
echo "every state, and the main screen in the nine languages: $out/*.png"
