#!/usr/bin/env bash
# Every benchmark in one run, on a release build (the "bench" preset, build/bench): the
# renderer's scenes against plain SDL2 (floor, stage, snow, heroine, every treatment), the visits
# to the hub and the treatments, and the window's start against a plain SDL2 window's, under a
# virtual display (Xvfb) when there is no display. The machine's cores and load are printed
# first, as docs/performance.md's figures give them. A benchmark that fails or reports an error
# in place of a figure fails the run.
#
#   scripts/bench.sh [--benchmark_filter=REGEX ...]   extra arguments go to every benchmark
#   JOBS=N          build jobs (default 3)
#   BENCH_CPU=N     pin the renderer benchmarks to core N (taskset), as docs/performance.md's figures are
#   BENCH_OUT=DIR   also keep each benchmark's results as DIR/<name>.json
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench -j "${JOBS:-3}"

bin=build/bench/bin
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

xvfb_pid=""
stop_xvfb() { if [[ -n "${xvfb_pid}" ]]; then kill "${xvfb_pid}" 2>/dev/null || true; fi; }
trap stop_xvfb EXIT
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  command -v Xvfb >/dev/null || { echo "bench.sh: Xvfb is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  for n in $(seq 90 130); do
    [[ -e "/tmp/.X${n}-lock" || -e "/tmp/.X11-unix/X${n}" ]] && continue
    Xvfb ":${n}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X${n}" ]] && break; sleep 0.1; done
    export DISPLAY=":${n}"
    break
  done
  [[ -n "${xvfb_pid}" ]] || { echo "bench.sh: no free display number for Xvfb" >&2; exit 1; }
fi

status=0
run() {
  local name=$1; shift
  local out=()
  if [[ -n "${BENCH_OUT:-}" ]]; then
    mkdir -p "${BENCH_OUT}"
    out=(--benchmark_out="${BENCH_OUT}/${name}.json" --benchmark_out_format=json)
  fi
  echo "== ${name}"
  # A benchmark that skips with an error still exits with 0: its "ERROR OCCURRED" line fails the
  # run, since it stands where a figure should.
  local log
  log=$(mktemp)
  "$@" "${out[@]}" | tee "${log}" || { echo "bench.sh: ${name} failed" >&2; status=1; }
  if grep -q "ERROR OCCURRED" "${log}" ||
    { [[ -n "${BENCH_OUT:-}" ]] && grep -qs '"error_occurred": true' "${BENCH_OUT}/${name}.json"; }; then
    echo "bench.sh: ${name} reported an error in place of a figure" >&2
    status=1
  fi
  rm -f "${log}"
}

pin=()
[[ -n "${BENCH_CPU:-}" ]] && pin=(taskset -c "${BENCH_CPU}")
for bench in "${bin}"/*_bench; do
  name=$(basename "${bench}")
  case "${name}" in
    window_start_bench) run "${name}" "${bench}" "$@" ;;  # on the display, unpinned: a start uses every core
    visit_bench) run "${name}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "${bench}" "$@" ;;
    *) run "${name}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "${pin[@]}" "${bench}" "$@" ;;
  esac
done
exit "${status}"
