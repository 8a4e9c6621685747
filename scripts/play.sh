#!/usr/bin/env bash
# Installs what the game needs, builds the game alone (the executable, the runtime and the
# modules; no tests, no benchmarks) in build/play, and starts it in a window.
# Extra arguments go to the game (for example --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display no window can open: say so now rather than after the build.
headless=false
for arg in "$@"; do
  if [ "$arg" = "--headless" ]; then headless=true; fi
done
if ! $headless && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<'SAY'
play.sh: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game
cannot open its window. Play it without one instead (README.md, "Headless runs and scripts"),
for example:
  bash scripts/play.sh --headless --script scripts/smoke.script
SAY
  exit 2
fi

bash scripts/setup.sh --game
cmake --preset play >/dev/null
if [ ! -x build/play/bin/clinic ]; then
  echo "play.sh: building the game for the first time (a few minutes; later starts are quick)"
fi
cmake --build --preset play -j "$(( $(nproc) > 8 ? 8 : $(nproc) ))"
exec build/play/bin/clinic "$@"
