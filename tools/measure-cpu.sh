#!/usr/bin/env bash
# The game's share of a core in a window, measured from outside: the late-game line
# (build/bench/make_late_game_save: every vehicle kind owned, every part at its top) in a
# 540 x 960 window under Xvfb, paced at 60 frames a second; user plus system time of the game's
# process (all its threads; the X server apart) over a stretch of wall time, read from
# /proc/PID/stat. Each run measures the window shown, then hidden (unmapped, as minimising
# does), then shown again, after a warm-up that lets the line fill; several runs give min,
# median and max.
#
#   tools/measure-cpu.sh [RUNS] [SECONDS] [BUILD_DIR]      (default 3 runs of 30 s, build/)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/measure/common.sh
runs=${1:-3}
seconds=${2:-30}
build=${3:-build}
warmup=${MEASURE_WARMUP:-20}
bin="$build/scrapline"
for need in Xvfb python3; do
  command -v "$need" >/dev/null || { echo "$need is needed (tools/install-deps.sh)" >&2; exit 1; }
done
[ -x "$bin" ] && [ -x "$build/bench/make_late_game_save" ] ||
  { echo "build the game and its benchmarks first ($bin, $build/bench/make_late_game_save)" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb

"$build/bench/make_late_game_save" "$work/save" >/dev/null
ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The share of a core over the next $seconds.
share() {
  local t0 t1
  t0=$(cpu_ticks "$game")
  sleep "$seconds"
  t1=$(cpu_ticks "$game")
  awk -v d=$((t1 - t0)) -v hz="$ticks" -v s="$seconds" 'BEGIN {printf "%.3f", d / hz / s}'
}

stats() { min_median_max %.3f; }

shown="" hidden="" again=""
for run in $(seq "$runs"); do
  rm -rf "$work/data"
  cp -r "$work/save" "$work/data"
  "$bin" --data-dir "$work/data" --width 540 --height 960 >"$work/game.out" 2>&1 &
  game=$!
  sleep "$warmup"
  kill -0 "$game" 2>/dev/null || { echo "the game stopped; see $work/game.out" >&2; cat "$work/game.out" >&2; exit 1; }
  s=$(share)
  python3 tools/measure/xwindow.py hide Scrapline
  sleep 2
  h=$(share)
  python3 tools/measure/xwindow.py show Scrapline
  sleep 2
  a=$(share)
  kill -TERM "$game"
  wait "$game" || true
  game=""
  echo "run $run: shown $s, hidden $h, shown again $a (cores)"
  shown="$shown $s" hidden="$hidden $h" again="$again $a"
done
echo "shown:        $(echo "$shown" | stats)"
echo "hidden:       $(echo "$hidden" | stats)"
echo "shown again:  $(echo "$again" | stats)"
