#!/usr/bin/env bash
# Start-up to the first frame of the game scene, from the late-game save
# (build/bench/make_late_game_save), headless and in a window under Xvfb: the program reports it
# with --report-start (from the kernel's record of the process start, and apart from the
# loading scene's climb, the frames that show the percentage rise one a frame); the wall clock
# from just before the program is started to that frame is taken here too. Several runs give
# min, median and max.
#
#   tools/measure-startup.sh [RUNS] [BUILD_DIR]      (default 5 runs, build/)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/measure/common.sh
runs=${1:-5}
build=${2:-build}
bin="$build/scrapline"
[ -x "$bin" ] && [ -x "$build/bench/make_late_game_save" ] ||
  { echo "build the game and its benchmarks first ($bin, $build/bench/make_late_game_save)" >&2; exit 1; }
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$build/bench/make_late_game_save" "$work/save" >/dev/null

stats() { min_median_max %.0f " ms"; }

# One start: prints "total apart outside" in ms.
start() {
  rm -rf "$work/data"
  cp -r "$work/save" "$work/data"
  local t0 line
  t0=$(date +%s.%N)
  line=$("$bin" "$@" --report-start --frames 200 --data-dir "$work/data" 2>/dev/null | grep '^start-up:')
  echo "$line" | awk -v t0="$t0" '{
    for (i = 1; i <= NF; ++i) {
      if ($i == "frame" && $(i + 2) == "ms") total = $(i + 1)
      if ($i == "apart") apart = $(i - 2)
      if ($i == "(at") { at = $(i + 1); sub(/\)$/, "", at) }
    }
    printf "%s %s %.0f\n", total, apart, (at - t0) * 1000
  }'
}

measure() {
  local name=$1; shift
  local total="" apart="" outside=""
  for _ in $(seq "$runs"); do
    read -r t a o < <(start "$@")
    total="$total $t" apart="$apart $a" outside="$outside $o"
  done
  echo "$name:"
  echo "  first game frame since the process began:  $(echo "$total" | stats)"
  echo "  the same apart from the loading climb:     $(echo "$apart" | stats)"
  echo "  from before the program was started:       $(echo "$outside" | stats)"
}

measure "headless" --headless --fast

if command -v Xvfb >/dev/null; then
  start_xvfb
  measure "in a window (Xvfb)" --width 540 --height 960
else
  echo "Xvfb is not installed: no window measured (tools/install-deps.sh)"
fi
