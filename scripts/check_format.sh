#!/usr/bin/env bash
# Fails when a tracked C++ file drifts from the layout in .clang-format.
# Fix the drift with: git ls-files '*.cpp' '*.hpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
if clang-format --dry-run --Werror "${files[@]}"; then
  echo "format: ${#files[@]} files laid out as .clang-format says"
else
  echo "format: the files above drift from .clang-format (see the fix at the top of $0)" >&2
  exit 1
fi
