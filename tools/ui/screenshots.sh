#!/usr/bin/env bash
# Screenshots of the main screen, each of its tabs, the gather panel in its modes and every
# tutorial step, in all nine languages, in a portrait and a landscape window. Taken from a real
# window under Xvfb when it is installed (else headless, which draws the same frames); with
# SCRAPLINE_SHOTS_FAST=1 headless and as fast as the machine allows, for a quick look.
# A new player is walked through the tutorial first; a second start of the same data folder
# after some time away then opens each tab and the dashboard. Then the reward panels and
# status widgets (tools/ui/reward-shots.sh, in OUT_DIR/rewards), the boost and shop lists and
# their panels (tools/ui/lists-shots.sh, in OUT_DIR/lists), and the truck, achievements,
# settings, rating and agreement panels with the main screen in each of the nine languages
# (tools/ui/slow-track-shots.sh, in OUT_DIR/slow-tracks), the lists' batch switch, the
# notation and keys rows and the key list (tools/ui/idle-shots.sh, in OUT_DIR/idle), and the
# statistics page, save-code panel and backups list (tools/ui/save-tools-shots.sh, in
# OUT_DIR/save-tools).
#
#   tools/ui/screenshots.sh [OUT_DIR] [LANGUAGES...]   (default build/screenshots, all nine)
#
# Pictures land in OUT_DIR/<language>/<shape>/.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${SCRAPLINE_BIN:-build/scrapline}  # a copy lets the build go on meanwhile
out=${1:-build/screenshots}
shift || true
languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(EN CN JP KR DE FR RU AR NED)
mkdir -p "$out"

shapes=("portrait 540 960" "landscape 1280 720")

run() {
  local w=$1 h=$2
  shift 2
  if [ "${SCRAPLINE_SHOTS_FAST:-0}" = 1 ]; then
    "$bin" --headless --fast --width "$w" --height "$h" "$@"
  elif command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$bin" --width "$w" --height "$h" "$@"
  else
    "$bin" --headless --width "$w" --height "$h" "$@"
  fi
}

screens="UI_Canvas/UI/UIMainFactory"
tabs="$screens/UIRL/CommodityPanelGroup"
gather="UI_Canvas/UI/UIGather/Panel_Gather"

for lang in "${languages[@]}"; do
  for shape in "${shapes[@]}"; do
    read -r name w h <<<"$shape"
    data=$(mktemp -d)
    dir="$out/$lang/$name"
    mkdir -p "$dir"
    cat > "$data/host.json" <<'EOF'
{"video": "always", "videoLength": 2}
EOF

    # A new player through the tutorial.
    cat > "$data/tutorial.script" <<EOF
wait 4
screenshot $dir/tutorial-1-vehicle-tab.png
click $tabs/Vehicle/Button_Settings
wait 1.5
screenshot $dir/tutorial-2-first-vehicle.png
click $tabs/Vehicle/Panel_Settings/Content/ItemCell/Button_Buy
waitfor MapRoot/shouzhi 20
wait 4
screenshot $dir/tutorial-3-tap-the-vehicle.png
click MapRoot/shouzhi
wait 3
screenshot $dir/tutorial-4-collect.png
click $screens/UITop/TopPanle/Button_Collect
waitfor UI_Canvas/UI/UIGather 10
wait 2
screenshot $dir/tutorial-5-gather.png
click $gather/Button_Gather
wait 2
screenshot $dir/tutorial-6-done.png
quit
EOF
    run "$w" "$h" --data-dir "$data" --language "$lang" --script "$data/tutorial.script" \
      --seconds 60 >/dev/null ||
      echo "the tutorial run in $lang ($name) did not go as scripted; see $data/scrapline.log" >&2

    # Away for more than ten seconds: the same player comes back to the offline income, then
    # opens each tab, and collects with a video ready.
    sleep 12
    cat > "$data/tabs.script" <<EOF
wait 3
screenshot $dir/gather-offline.png
click $gather/Button_Gather
wait 2
screenshot $dir/main.png
EOF
    for tab in Settings Shop Boost Upgrades Vehicle; do
      cat >> "$data/tabs.script" <<EOF
click $tabs/$tab/Button_Settings
wait 1
screenshot $dir/tab-$tab.png
click $tabs/$tab/Button_TurnBack
wait 1
EOF
    done
    cat >> "$data/tabs.script" <<EOF
click $screens/Dashboard
wait 1
screenshot $dir/dashboard.png
click UI_Canvas/UI/UIDashboard/Panel/CloseButton
wait 1
wait 20
click $screens/UITop/TopPanle/Button_Collect
wait 2
screenshot $dir/gather-collect.png
click $gather/Button_Gather
wait 1
quit
EOF
    run "$w" "$h" --data-dir "$data" --script "$data/tabs.script" --seconds 90 >/dev/null ||
      echo "the second run in $lang ($name) did not go as scripted; see $data/scrapline.log" >&2
    rm -rf "$data"
    echo "screenshots in $dir"
  done
done

# The reward panels and the main screen's status widgets in each of their states.
tools/ui/reward-shots.sh "$(dirname "$bin")" "$out/rewards"
# The boost and shop lists, the dashboard and the level-up panel in each of their states.
tools/ui/lists-shots.sh "$(dirname "$bin")" "$out/lists" || echo "the lists' pictures failed" >&2
tools/ui/slow-track-shots.sh build "$out/slow-tracks"
# The lists' batch switch, the notation and keys rows, the lists in each notation, the key list.
tools/ui/idle-shots.sh "$(dirname "$bin")" "$out/idle" || echo "the batch and key pictures failed" >&2
# The statistics page, the save-code panel and the backups list.
tools/ui/save-tools-shots.sh build "$out/save-tools" || echo "the save tools' pictures failed" >&2
