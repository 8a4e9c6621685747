// Start to first frame of the game's window, against a plain SDL2 program's window measured
// alternately in the same run (bench/plain_window): each start is a new process, timed from
// just before it is spawned to the steady clock it prints once its first frame is shown. With
// a sound device (SDL's dummy driver, which opens and plays into nothing) and without one (no
// sound server, and an ALSA without a single device: the open fails as on a machine without a
// sound card). The plain window draws with the renderer the game chose (which each start
// names), and also with an accelerated one, as it would where nothing were chosen: under Xvfb
// the game takes SDL's software renderer, and an accelerated one is Mesa's GL in software.
// Needs a display: scripts/bench.sh starts a virtual one (Xvfb) when there is none.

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

struct Start {
  double ms = 0;         // from the spawn to the first frame
  std::string renderer;  // what drew it, as SDL names it
};

// The start of `command`; nullopt, with the reason in `error`, when it shows no frame within
// ten seconds.
std::optional<Start> timeStart(const std::vector<std::string>& command, const Env& changes,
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
  if (!run.answered) {
    error = !run.error.empty() ? run.error : command[0] + " showed no frame (is there a display?)";
    return std::nullopt;
  }
  Start start{double(at - run.spawnedNs) / 1e6, "?"};
  if (const auto named = run.said.find("window renderer: "); named != std::string::npos) {
    const auto from = named + std::string("window renderer: ").size();
    start.renderer = run.said.substr(from, run.said.find('\n', from) - from);
  }
  return start;
}

struct Programs {
  std::vector<std::string> plainAccelerated{PLAIN_WINDOW};
  std::vector<std::string> plainSoftware{PLAIN_WINDOW, "software"};
  rt::ScratchFolder saves{"window-start-bench"};
  std::vector<std::string> clinic{CLINIC_EXECUTABLE, "--time-start", "--data-dir",
                                  saves.path().string()};
  // The plain window that draws as the game did.
  const std::vector<std::string>& plainLike(const std::string& renderer) const {
    return renderer == "software" ? plainSoftware : plainAccelerated;
  }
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

void PlainWindowStart(benchmark::State& state, bool software) {
  if (!displayOrSkip(state)) return;
  const auto& plain = software ? programs().plainSoftware : programs().plainAccelerated;
  std::string renderer;
  for (auto _ : state) {
    std::string error;
    const auto start = timeStart(plain, {}, error);
    if (!start) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(start->ms / 1000);
    renderer = start->renderer;
  }
  state.SetLabel(renderer);
}

// Each game start is followed by a plain one with the game's renderer and a plain accelerated
// one, so that all three see the same machine.
void GameWindowStart(benchmark::State& state, const Env& sound) {
  if (!displayOrSkip(state)) return;
  double gameMs = 0, plainMs = 0, acceleratedMs = 0;
  std::string renderer;
  for (auto _ : state) {
    std::string error;
    const auto game = timeStart(programs().clinic, sound, error);
    const auto plain =
        game ? timeStart(programs().plainLike(game->renderer), {}, error) : std::nullopt;
    const auto accelerated =
        plain ? timeStart(programs().plainAccelerated, {}, error) : std::nullopt;
    if (!accelerated) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(game->ms / 1000);
    gameMs += game->ms;
    plainMs += plain->ms;
    acceleratedMs += accelerated->ms;
    renderer = game->renderer;
  }
  state.SetLabel(renderer);
  state.counters["plain_ms"] = plainMs / double(state.iterations());
  state.counters["x_plain"] = gameMs / plainMs;
  state.counters["accel_plain_ms"] = acceleratedMs / double(state.iterations());
  state.counters["x_accel_plain"] = gameMs / acceleratedMs;
}

// Twenty starts each: every one is a process of its own, timed by hand.
void twentyStarts(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
}

}  // namespace

BENCHMARK_CAPTURE(PlainWindowStart, Accelerated, false)->Apply(twentyStarts);
BENCHMARK_CAPTURE(PlainWindowStart, Software, true)->Apply(twentyStarts);
BENCHMARK_CAPTURE(GameWindowStart, WithSoundDevice, kWithSound)->Apply(twentyStarts);
BENCHMARK_CAPTURE(GameWindowStart, WithoutSoundDevice, kWithoutSound)->Apply(twentyStarts);

BENCHMARK_MAIN();
