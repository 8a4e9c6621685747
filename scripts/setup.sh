#!/usr/bin/env bash
# Installs every Debian package the game needs to build, run and test; with --game, only
# those it needs to build and run (scripts/play.sh).
# Only missing packages are installed; sudo is used when not root.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev fonts-dejavu-core
)
if [ "${1:-}" != "--game" ]; then
  packages+=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth clang-format)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
