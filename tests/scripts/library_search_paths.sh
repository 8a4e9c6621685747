#!/usr/bin/env bash
# Every program, library and module the build makes looks for libraries only beside itself
# ($ORIGIN...) or in a named folder: an empty or relative search path entry would make the loader
# look in whatever folder the game is started from, and load a stranger's library found there.
set -euo pipefail
build_dir=$1
checked=0
bad=0
while IFS= read -r -d '' file; do
  head -c 4 "$file" | grep -q $'\x7fELF' || continue
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
  checked=$((checked + 1))
  [[ -z "$paths" ]] && continue
  IFS=: read -r -a entries <<<"$paths:"
  for entry in "${entries[@]}"; do
    case "$entry" in
      '$ORIGIN' | '$ORIGIN/'* | /*) ;;
      *) echo "${file#"$build_dir"/}: search path entry '${entry}' in '${paths}'"; bad=1 ;;
    esac
  done
done < <(find "$build_dir/bin" "$build_dir/test-modules" "$build_dir/test-preload" -type f \
           \( -name '*.so' -o -perm -u+x \) -print0 2>/dev/null)
[[ "$checked" -gt 0 ]] || { echo "no built files found under $build_dir"; exit 1; }
[[ "$bad" -eq 0 ]] || exit 1
echo "$checked built files look for libraries only beside themselves or in named folders"
