#!/usr/bin/env bash
# scripts/play.sh on a machine without a display: it says what to try instead and stops before
# it installs or builds anything (stand-ins for the tools it would run leave a mark if called).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
stubs=$(mktemp -d "${TMPDIR:-/tmp}/play-no-display.XXXXXX")
trap 'rm -rf "$stubs"' EXIT
for tool in cmake ninja dpkg-query apt-get sudo; do
  printf '#!/bin/sh\ntouch "%s/ran-%s"\nexit 1\n' "$stubs" "$tool" >"$stubs/$tool"
  chmod +x "$stubs/$tool"
done

set +e
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$stubs:$PATH" \
  bash "$source_dir/scripts/play.sh" 2>&1)
code=$?
set -e

fail() {
  echo "$1"
  echo "play.sh said: $said"
  exit 1
}
[ "$code" -eq 2 ] || fail "play.sh ended with $code, not 2"
grep -q "no display" <<<"$said" || fail "play.sh did not say there is no display"
grep -q -- "--headless --script" <<<"$said" || fail "play.sh gave no headless command to try"
ran=$(cd "$stubs" && ls ran-* 2>/dev/null || true)
[ -z "$ran" ] || fail "play.sh went on to run: $ran"
echo "without a display play.sh points to the headless run and builds nothing"
