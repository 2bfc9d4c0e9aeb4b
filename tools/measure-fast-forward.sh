#!/usr/bin/env bash
# Headless fast-forward of a real process from the late-game save
# (build/bench/make_late_game_save: every vehicle kind owned, every part at its top): the game
# run with --headless --fast for a stretch of game time, timed as a whole process from before
# it starts to its exit (start-up, the quit and its save included). Prints game seconds per
# wall second of each run and their min, median and max. The runs are seeded 1, 2, 3, ... so
# that a figure can be run again.
#
#   tools/measure-fast-forward.sh [RUNS] [GAME_SECONDS] [BUILD_DIR]   (default 3 runs of 300 s)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/measure/common.sh
runs=${1:-3}
seconds=${2:-300}
build=${3:-build}
bin="$build/scrapline"
[ -x "$bin" ] && [ -x "$build/bench/make_late_game_save" ] ||
  { echo "build the game and its benchmarks first ($bin, $build/bench/make_late_game_save)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_late_game_save" "$work/save" >/dev/null

rates=""
for run in $(seq "$runs"); do
  rm -rf "$work/data"
  cp -r "$work/save" "$work/data"
  t0=$(date +%s.%N)
  "$bin" --headless --fast --seconds "$seconds" --seed "$run" --data-dir "$work/data" \
    >"$work/out" 2>&1 || { echo "run $run failed:" >&2; cat "$work/out" >&2; exit 1; }
  t1=$(date +%s.%N)
  rate=$(awk -v a="$t0" -v b="$t1" -v s="$seconds" 'BEGIN {printf "%.1f", s / (b - a)}')
  echo "run $run (seed $run): $seconds game s in $(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.2f", b - a}') wall s: $rate game s per wall s"
  rates="$rates $rate"
done
echo "game seconds per wall second: $(echo "$rates" | min_median_max %.1f)"
