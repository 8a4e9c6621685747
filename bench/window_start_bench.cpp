// Start to first frame of the game's window, against a plain SDL2 program's window measured
// alternately in the same run (bench/plain_window): each start is a new process, timed from
// just before it is spawned to the steady clock it prints once its first frame is shown. With
// a sound device (SDL's dummy driver, which opens and plays into nothing) and without one (no
// sound server, and an ALSA without a single device: the open fails as on a machine without a
// sound card). Needs a display: scripts/bench.sh starts a virtual one (Xvfb) when there is none.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "rt/scratch_folder.hpp"

extern char** environ;

namespace {

using Env = std::map<std::string, std::optional<std::string>>;  // nullopt: left out

const Env kWithSound = {{"SDL_AUDIODRIVER", "dummy"}};
const Env kWithoutSound = {{"SDL_AUDIODRIVER", std::nullopt},
                           {"PULSE_SERVER", "unix:/nonexistent/pulse"},
                           {"ALSA_CONFIG_PATH", "/dev/null"}};

std::vector<std::string> environmentWith(const Env& changes) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!changes.count(entry.substr(0, entry.find('=')))) out.push_back(entry);
  }
  for (const auto& [name, value] : changes)
    if (value) out.push_back(name + "=" + *value);
  return out;
}

// Milliseconds from the spawn to the first frame the program says it showed; nullopt, with
// the reason in `error`, when it shows none within ten seconds.
std::optional<double> timeStart(const std::vector<std::string>& command, const Env& changes,
                                std::string& error) {
  long long at = 0;
  const auto run = bench::runChild(
      command, environmentWith(changes),
      [&at](const std::string& said) {
        const auto line = said.find("first frame at ");
        return line != std::string::npos && said.find('\n', line) != std::string::npos &&
               std::sscanf(said.c_str() + line, "first frame at %lld", &at) == 1;
      },
      /*quiet=*/true);
  if (run.answered) return double(at - run.spawnedNs) / 1e6;
  error = !run.error.empty() ? run.error : command[0] + " showed no frame (is there a display?)";
  return std::nullopt;
}

struct Programs {
  std::vector<std::string> plain{PLAIN_WINDOW};
  rt::ScratchFolder saves{"window-start-bench"};
  std::vector<std::string> clinic{CLINIC_EXECUTABLE, "--time-start", "--data-dir",
                                  saves.path().string()};
};

Programs& programs() {
  static Programs p;
  return p;
}

bool displayOrSkip(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display && *display) || (wayland && *wayland)) return true;
  state.SkipWithError("no display (run it under scripts/bench.sh, which starts Xvfb)");
  return false;
}

void PlainWindowStart(benchmark::State& state) {
  if (!displayOrSkip(state)) return;
  for (auto _ : state) {
    std::string error;
    const auto ms = timeStart(programs().plain, {}, error);
    if (!ms) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(*ms / 1000);
  }
}

// Each game start is followed by a plain one, so that both see the same machine.
void GameWindowStart(benchmark::State& state, const Env& sound) {
  if (!displayOrSkip(state)) return;
  double plainMs = 0, gameMs = 0;
  for (auto _ : state) {
    std::string error;
    const auto game = timeStart(programs().clinic, sound, error);
    const auto plain = game ? timeStart(programs().plain, {}, error) : std::nullopt;
    if (!game || !plain) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(*game / 1000);
    gameMs += *game;
    plainMs += *plain;
  }
  state.counters["plain_ms"] = plainMs / double(state.iterations());
  state.counters["x_plain"] = gameMs / plainMs;
}

}  // namespace

BENCHMARK(PlainWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(GameWindowStart, WithSoundDevice, kWithSound)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(GameWindowStart, WithoutSoundDevice, kWithoutSound)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_MAIN();
