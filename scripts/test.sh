#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build and the
# sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check_format.sh

jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
presets=("${@:-ci sanitize}")
read -r -a presets <<< "${presets[*]}"

for preset in "${presets[@]}"; do
  echo "== ${preset} build"
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  echo "== ${preset} tests"
  ctest --preset "${preset}" -j "${jobs}"
done
