#!/usr/bin/env bash
# The engine in platform/ must not include anything from the game's folders.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
game='(app|screens|line|factory|services|data|presentation|framework)/'
hits=$(grep -rnE "#include[[:space:]]*[\"<](\.\./)*${game}" "$root/platform" || true)
if [ -n "$hits" ]; then
  echo "error: the engine includes game code:" >&2
  echo "$hits" >&2
  exit 1
fi
