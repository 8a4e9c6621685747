#!/usr/bin/env bash
# The game started in a real window (under a virtual display) shows its first frame and, asked
# by --time-start, says so and leaves: with a sound device (SDL's dummy driver) in silence on
# stderr, and without one (no sound server, ALSA without a device) with the one line that says
# the game plays silently. The virtual display has no direct rendering, so the game draws with
# SDL's software renderer. Skipped (77) where there is no xvfb-run.
#   window_first_frame.sh CLINIC
set -euo pipefail
clinic=$1
command -v xvfb-run >/dev/null || { echo "no xvfb-run here"; exit 77; }
saves=$(mktemp -d "${TMPDIR:-/tmp}/window-first-frame.XXXXXX")
trap 'rm -rf "$saves"' EXIT

# Under the sanitizers the leak check stays off for the real window: the display's own libraries
# (D-Bus, the GL driver under the virtual display) keep allocations past exit that are not ours.
# Memory errors are still caught; the headless tests check our leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

start() {  # start NAME ENV...: runs the game once, its output in $saves/NAME.out and .err
  local name=$1; shift
  local code
  # The virtual X server now and then resets a new connection; the game then finds no display
  # (exit 2). A few tries tell that from a game that cannot start.
  for _ in 1 2 3; do
    set +e
    env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER "$@" timeout 60 xvfb-run -a "$clinic" \
      --time-start --data-dir "$saves/data" >"$saves/$name.out" 2>"$saves/$name.err"
    code=$?
    set -e
    [ "$code" -eq 2 ] && grep -q "^clinic: no display" "$saves/$name.err" || break
  done
  [ "$code" -eq 0 ] || { echo "$name: ended with $code"; cat "$saves/$name.err"; exit 1; }
  grep -q "^first frame at [0-9]* ns$" "$saves/$name.out" ||
    { echo "$name: no first frame said"; cat "$saves/$name.out"; exit 1; }
  grep -q "^window renderer: software$" "$saves/$name.out" ||
    { echo "$name: not drawn by the software renderer"; cat "$saves/$name.out"; exit 1; }
}
ours() { grep -c -E "^(clinic|sound|store): " "$1" || true; }

start with_sound SDL_AUDIODRIVER=dummy
[ "$(ours "$saves/with_sound.err")" -eq 0 ] ||
  { echo "with a sound device the start said:"; cat "$saves/with_sound.err"; exit 1; }

start without_sound -u SDL_AUDIODRIVER PULSE_SERVER=unix:/nonexistent/pulse ALSA_CONFIG_PATH=/dev/null
err="$saves/without_sound.err"
[ "$(ours "$err")" -eq 1 ] && grep -q "^sound: .*the game plays silently$" "$err" ||
  { echo "without a sound device the start said:"; cat "$err"; exit 1; }
echo "the window's first frame came, with and without a sound device"
