#!/usr/bin/env bash
# Runs the store's kill test for many more rounds than the test suite does.
#   scripts/store_kill_soak.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail

build_dir=${1:-build/default}
rounds=${2:-5000}
tests="$build_dir/bin/runtime_tests"

if [ ! -x "$tests" ]; then
  echo "no $tests: build the runtime_tests target first" >&2
  exit 1
fi

CLINIC_STORE_KILL_ITERATIONS=$rounds "$tests" --gtest_filter='StoreKillTest.*'
