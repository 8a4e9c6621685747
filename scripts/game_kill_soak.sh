#!/usr/bin/env bash
# The saved game's kill test for many more rounds than the test suite plays: the real game
# plays a clinic day again and again and is killed at random moments and inside its saves.
#   scripts/game_kill_soak.sh [BUILD_DIR] [ROUNDS] [SEED]
# e.g. scripts/game_kill_soak.sh build/ci 250; a failure names its round, and the same SEED
# replays the same kills (their moments follow the machine's speed).
set -euo pipefail

build_dir=${1:-build/default}
rounds=${2:-250}
seed=${3:-1}
tests="$build_dir/bin/hub_tests"

if [ ! -x "$tests" ]; then
  echo "no $tests: build the hub_tests target (the game and its modules with it) first" >&2
  exit 1
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
CLINIC_GAME_KILL_ROUNDS=$rounds CLINIC_GAME_KILL_SEED=$seed "$tests" \
  --gtest_filter='GameKillTest.*'
