# What the measuring scripts share; sourced, not run.

# Prints "min A  median B  max C" of the numbers on standard input (blank- or line-separated),
# each with the printf format $1 (default %.3f) and followed by $2.
min_median_max() {
  local format=${1:-%.3f} unit=${2:-}
  tr ' ' '\n' | sed '/^$/d' | sort -g | awk -v f="$format" -v u="$unit" '{v[NR] = $1} END {
    printf "min " f "  median " f "  max " f u, v[1],
      (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR]}'
}

# Starts Xvfb at a display number nobody uses, with a 540 x 960 screen, and waits until it
# listens; sets $xvfb to its process and exports DISPLAY. The caller kills it.
start_xvfb() {
  local display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$display"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
}
