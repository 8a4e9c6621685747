// Visits to a module, each to its first drawn frame (the request, the tick that shows it, one
// offscreen draw): the hub's first load and a later visit, and every treatment's. A first load
// reads the module's file, which stays read for the rest of a run, so each first load is timed
// in a process of its own (this program started again with --first-load KEY), after the title
// menu (and for a treatment the hub) as a player comes to it. Later visits alternate the hub
// and a treatment in this process. A visit is asked for inside a tick, as a tap asks for it, and
// the tick ends as the window's loop ends it: after the frame, the saves it asked for are
// written (counter save_ms, not part of the visit's time). Saves go to a scratch folder on disk,
// synced as the game's are; before each later visit of the hub its save is made to look
// rewritten, so that the visit writes it once, as one after a cure does.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "ms_since.hpp"
#include "rt/renderer.hpp"
#include "rt/scratch_folder.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/stage.hpp"
#include "rt/store.hpp"
#include "rt/tick_end.hpp"
#include "shell/ModuleKeys.hpp"
#include "shell/SWCClass.hpp"
#include "shell/app/GameRun.hpp"
#include "support/BuiltTreatments.hpp"

extern char** environ;

namespace {

using bench::msSince;

constexpr const char* kHub = "GamePlay";
constexpr const char* kMenu = "ClinovaIAP";
constexpr int kMaxTicks = 25;  // a second of play for a module to come

// The game as the window runs it, drawn offscreen, saving to a folder of its own.
struct Game {
  rt::ScratchFolder saves{"visit-bench"};
  std::shared_ptr<rt::Stage> stage;
  rt::OffscreenCanvas canvas{800, 480};
  std::shared_ptr<SWCClass> shell;

  Game() {
    SWCClass::resetRunState();
    rt::Services services;
    services.store = std::make_unique<rt::Store>(saves.path());
    services.sound = std::make_unique<rt::SoundRecorder>(nullptr, /*keepLog=*/false);
    stage = std::make_shared<rt::Stage>(std::move(services));
    shell = startGame(*stage, CLINIC_MODULE_DIR, 1);
  }
  ~Game() {
    shell.reset();
    stage.reset();
    SWCClass::resetRunState();
  }

  bool shows(const std::string& key) const {
    const auto row = findModuleKey(key);
    return row && shell->loadedObject && shell->classname == row->className;
  }
  // Asks for the module in a tick, ticks until it is shown and draws that frame, whose tick is
  // left for endTick(); false when it does not come or the game recorded a runtime error.
  bool visit(const std::string& key) {
    stage->post([this, key] { shell->loadRequiredGame(key); });
    int ticks = 0;
    stage->tick();
    while (!shows(key) && ++ticks < kMaxTicks) {
      endTick();
      stage->tick();
    }
    canvas.draw(*stage);
    return shows(key) && stage->errors().empty();
  }
  void endTick() { rt::endTick(*stage); }
  // A visit, then a few frames more, untimed: what was shown before the visit measured.
  bool settle(const std::string& key) {
    if (!visit(key)) return false;
    endTick();
    for (int i = 0; i < 10; ++i) {
      stage->tick();
      canvas.draw(*stage);
      endTick();
    }
    return stage->errors().empty();
  }
  void report(const std::string& what) const {
    std::fprintf(stderr, "%s: not shown\n", what.c_str());
    for (const auto& e : stage->errors()) std::fprintf(stderr, "  runtime error: %s\n", e.c_str());
  }
};

// The child's part: one first load, printed in milliseconds.
int firstLoad(const std::string& key) {
  Game game;
  const bool treatment = key != kHub;
  if (!game.settle(kMenu) || (treatment && !game.settle(kHub))) {
    game.report("the way to " + key);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const bool shown = game.visit(key);
  const double ms = msSince(start);
  game.endTick();
  if (!shown) {
    game.report(key);
    return 1;
  }
  std::printf("%.6f\n", ms);
  return 0;
}

std::optional<double> timeFirstLoadInAProcess(const std::string& key, std::string& error) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  const auto run = bench::runChild(
      {std::filesystem::read_symlink("/proc/self/exe").string(), "--first-load", key}, environment,
      nullptr, /*quiet=*/false, 60'000);
  if (run.answered && run.exitedWell && !run.said.empty()) return std::stod(run.said);
  error = "the first load of " + key + " failed (see above)";
  return std::nullopt;
}

void FirstLoad(benchmark::State& state, const std::string& key) {
  for (auto _ : state) {
    std::string error;
    const auto ms = timeFirstLoadInAProcess(key, error);
    if (!ms) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(*ms / 1000);
  }
}

Game& game() {
  static Game g;
  return g;
}

// Times visits of `key`, each after an untimed visit of `between`.
void LaterVisit(benchmark::State& state, const std::string& key, const std::string& between) {
  Game& g = game();
  if (!g.settle(key) || !g.settle(between)) {
    g.report(key + " or " + between);
    state.SkipWithError("not shown");
    return;
  }
  const auto save = g.saves.path() / rt::Store::fileNameFor("420");
  double savingMs = 0;
  for (auto _ : state) {
    // Another file time: the store takes the save for rewritten, and the hub writes it again.
    std::error_code ec;
    if (key == kHub)
      std::filesystem::last_write_time(save, std::filesystem::file_time_type::clock::now(), ec);
    const auto start = std::chrono::steady_clock::now();
    const bool shown = g.visit(key);
    state.SetIterationTime(msSince(start) / 1000);
    const auto frameShown = std::chrono::steady_clock::now();
    g.endTick();
    savingMs += msSince(frameShown);
    const bool back = shown && g.visit(between);
    g.endTick();
    if (!back) {
      g.report(key + " or " + between);
      state.SkipWithError("not shown");
      return;
    }
  }
  // What the visit's tick spends after its frame, on the saves it asked for.
  state.counters["save_ms"] = benchmark::Counter(savingMs / double(state.iterations()));
}

// The pass the window makes after each frame to render texts ahead of their first draw, on the
// hub's floor once every text is cached: what each frame pays for it from then on.
void PrepareTextsOnTheFloor(benchmark::State& state) {
  Game& g = game();
  if (!g.settle(kHub) || !g.canvas.renderer().prepareTexts(*g.stage, 10'000)) {
    g.report("the hub's texts");
    state.SkipWithError("not prepared");
    return;
  }
  const int rendered = g.canvas.renderer().stats().textRenders;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(g.canvas.renderer().prepareTexts(*g.stage, 3));
    state.SetIterationTime(msSince(start) / 1000);
  }
  if (g.canvas.renderer().stats().textRenders != rendered)
    state.SkipWithError("a prepared text was rendered again");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--first-load") == 0) return firstLoad(argv[2]);
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> treatments;
  for (const auto& t : support::BUILT_TREATMENTS)
    if (std::filesystem::exists(std::filesystem::path(CLINIC_MODULE_DIR) /
                                moduleFileOf(t.className)))
      treatments.emplace_back(t.key);
  auto registered = [](const std::string& name, auto fn) {
    return benchmark::RegisterBenchmark(name.c_str(), fn)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  registered("FirstLoad/hub", [](benchmark::State& s) { FirstLoad(s, kHub); })->Iterations(5);
  for (const auto& key : treatments)
    registered("FirstLoad/" + key, [key](benchmark::State& s) {
      FirstLoad(s, key);
    })->Iterations(3);
  const std::string someTreatment = treatments.empty() ? kMenu : treatments.front();
  registered("LaterVisit/hub",
             [someTreatment](benchmark::State& s) { LaterVisit(s, kHub, someTreatment); });
  for (const auto& key : treatments)
    registered("LaterVisit/" + key, [key](benchmark::State& s) { LaterVisit(s, key, kHub); });
  benchmark::RegisterBenchmark("PrepareTexts/hub", PrepareTextsOnTheFloor)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
