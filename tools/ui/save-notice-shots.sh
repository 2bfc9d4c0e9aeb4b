#!/usr/bin/env bash
# Screenshots of the save notice on the main screen, in English, Chinese and Arabic: a data
# folder that cannot be written, a save file overwritten with noise, and one damaged key. A
# player is first made by two minutes of autoplay. Root writes through a read-only folder, so
# as root that run gives up root for "nobody" (setpriv) to see what a player sees.
#
#   tools/ui/save-notice-shots.sh [OUT_DIR]      (default build/screenshots/save-notice)
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$(realpath "${SCRAPLINE_BIN:-build/scrapline}")
out=$(realpath -m "${1:-build/screenshots/save-notice}")
mkdir -p "$out"

shot() {  # shot PNG DATA_DIR LANG [as-user-prefix...]
  local png=$1 data=$2 lang=$3
  shift 3
  local args=(--data-dir "$data" --language "$lang" --seconds 4 --screenshot "$png")
  if command -v xvfb-run >/dev/null 2>&1; then
    "$@" env HOME=/tmp xvfb-run -a -s "-screen 0 540x960x24" "$bin" "${args[@]}"
  else
    "$@" "$bin" --headless --fast "${args[@]}"
  fi
}

player() {  # player DATA_DIR LANG
  "$bin" --headless --fast --autoplay --seed 3 --seconds 120 --data-dir "$1" --language "$2" \
    >/dev/null
}

for lang in EN CN AR; do
  work=$(mktemp -d)
  chmod 755 "$work"

  player "$work/readonly" "$lang"
  chmod 555 "$work/readonly"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$work/readonly"
    tmp_png=$(mktemp -d)
    chown nobody "$tmp_png"
    shot "$tmp_png/shot.png" "$work/readonly" "$lang" \
      setpriv --reuid=nobody --regid=nogroup --clear-groups
    cp "$tmp_png/shot.png" "$out/$lang-read-only-folder.png"
    rm -rf "$tmp_png"
  else
    shot "$out/$lang-read-only-folder.png" "$work/readonly" "$lang"
  fi

  player "$work/file" "$lang"
  head -c 8192 /dev/urandom >"$work/file/scrapline.db"
  shot "$out/$lang-damaged-file.png" "$work/file" "$lang"

  player "$work/key" "$lang"
  sqlite3 "$work/key/scrapline.db" "UPDATE settings SET text_value = '' WHERE key = 'UserData'"
  shot "$out/$lang-damaged-key.png" "$work/key" "$lang"

  chmod -R u+w "$work"
  rm -rf "$work"
done
echo "screenshots in $out"
