#!/usr/bin/env bash
# Runs a program under a virtual X display of its own (Xvfb, which draws without direct
# rendering), with SDL left to pick its video and render drivers, and CLINIC_VIRTUAL_DISPLAY
# set so that tests which need the display run instead of skipping. Skipped (77) where there is
# no xvfb-run.
#   on_virtual_display.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
command -v xvfb-run >/dev/null || { echo "no xvfb-run here"; exit 77; }
# Under the sanitizers the leak check stays off: the display's own libraries (the GL driver
# under the virtual display) keep allocations past exit that are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export CLINIC_VIRTUAL_DISPLAY=1
exec env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
