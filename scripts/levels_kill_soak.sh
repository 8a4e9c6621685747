#!/usr/bin/env bash
# The run through every level (levels_tests, tests/road/levels/) killed at random moments: each
# round starts one band of levels on the saved game the band before left, kills it with SIGKILL
# somewhere in its play, and starts the real game again on the save folder it left. The restart
# must read the save whole (no damaged key, no file set aside) and come to the waiting room.
#   scripts/levels_kill_soak.sh [BUILD_DIR] [ROUNDS] [SEED]
# e.g. scripts/levels_kill_soak.sh build/ci 60; the bands' saved games come from a whole run
# first (ctest -R road_levels), which this script plays when they are missing. Each round plays
# on a copy of them, so a band killed while it writes its own saved game for the next band spoils
# only that copy. A failure names its round, band and kill moment; the same SEED picks the same
# bands and moments.
set -euo pipefail

build_dir=${1:-build/ci}
rounds=${2:-60}
seed=${3:-1}
tests="$build_dir/bin/levels_tests"
game="$build_dir/bin/clinic"
saves="$build_dir/tests/levels"
bands=(1To4 5To11 12To18 19To24 25To30 31To31)

if [ ! -x "$tests" ] || [ ! -x "$game" ]; then
  echo "no $tests or $game: build the levels_tests target (the game and its modules with it) first" >&2
  exit 1
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ ! -d "$saves/after-level-30" ]; then
  (cd "$build_dir" && ctest -R road_levels --output-on-failure >/dev/null) ||
    { echo "the whole run through the levels failed; run ctest -R road_levels" >&2; exit 1; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/restart.script" <<'EOF'
until mc2.bar frame 50 max 400
tap start2
wait 2
tap btn_Skip
until BtnPlay exists true max 200
tap BtnPlay
until step exists true max 600
wait 100
EOF

RANDOM=$seed
killed=0
ended=0
for round in $(seq 1 "$rounds"); do
  band=$((RANDOM % ${#bands[@]}))
  # A band plays in one to five seconds on a quiet machine: the kill falls within 0 to 3 s.
  moment=$(printf '%d.%03d' $((RANDOM % 3)) $((RANDOM % 1000)))
  what="round $round (levels ${bands[$band]}, killed at ${moment} s)"
  rm -rf "$work/saves"
  cp -r "$saves" "$work/saves"
  CLINIC_LEVELS_SAVES="$work/saves" "$tests" --gtest_filter="Bands/LevelRun.EveryPetTreatedEveryDaySaved/Levels${bands[$band]}" \
    >"$work/band.log" 2>&1 &
  pid=$!
  sleep "$moment"
  if kill -KILL "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
    killed=$((killed + 1))
  else
    wait "$pid" || { echo "$what: the band failed before its kill:" >&2; cat "$work/band.log" >&2; exit 1; }
    ended=$((ended + 1))
    continue
  fi
  store="/tmp/road-$pid-0/store"
  if [ ! -d "$store" ]; then
    rm -rf "/tmp/road-$pid-0"
    continue  # killed before the game made its save folder
  fi
  if ! "$game" --headless --seed "$round" --data-dir "$store" --script "$work/restart.script" \
      >"$work/restart.out" 2>"$work/restart.err"; then
    echo "$what: the restart did not reach the waiting room:" >&2
    cat "$work/restart.out" "$work/restart.err" >&2
    exit 1
  fi
  if grep -q -e 'not valid' -e 'store: ' "$work/restart.err"; then
    echo "$what: the restart found the save damaged:" >&2
    cat "$work/restart.err" >&2
    exit 1
  fi
  rm -rf "/tmp/road-$pid-0"
done
echo "levels kill soak: $rounds rounds, $killed kills, $ended bands ended before their kill, no failure"
