#!/usr/bin/env bash
# The long random-input soak for release checks: 20 seeds by 10,000 events from every starting
# point of tests/soak (the test suite plays a few seeds by a few thousand events).
#   scripts/soak_long.sh [BUILD_DIR] [SEEDS] [EVENTS]
# e.g. scripts/soak_long.sh build/sanitize 1-20 10000; a failure names its seed and entry, and
# CLINIC_SOAK_SEEDS=<seed> CLINIC_SOAK_ENTRY=<entry> on the same program replays it. With
# CLINIC_SOAK_ENTRY set the long soak plays that start alone (floor-5, dressup, ...), so that
# several starts can play side by side.
set -euo pipefail

build_dir=${1:-build/default}
seeds=${2:-1-20}
events=${3:-10000}
tests="$build_dir/bin/soak_tests"

if [ ! -x "$tests" ]; then
  echo "no $tests: build the soak_tests target (and the modules) first" >&2
  exit 1
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
CLINIC_SOAK_SEEDS=$seeds CLINIC_SOAK_EVENTS=$events "$tests"
