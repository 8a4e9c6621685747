#!/usr/bin/env bash
# Installs a build into a scratch prefix and plays the headless smoke script with the installed
# game, from outside the build tree: its libraries and modules must be found in the prefix.
#   scripts/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(mktemp -d "${TMPDIR:-/tmp}/clinic-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/bin/clinic"
[[ -x "$game" ]] || { echo "no $game after the install"; exit 1; }
ls "$prefix/lib/clinic/modules/ClinovaIAP.so" >/dev/null

# Nothing of the build tree may be used by the installed game.
if ldd "$prefix/lib/clinic/clinic" | grep -F "$build"; then
  echo "the installed game uses libraries of the build tree"
  exit 1
fi

cd "$prefix"
out=$("$game" --headless --script "$source_dir/scripts/smoke.script")
echo "$out" | grep -q 'text="isandroid"' || {
  echo "the installed game did not reach its title menu:"
  echo "$out"
  exit 1
}
echo "installed into a scratch prefix and played the smoke script from there"
