// Every treatment of the tree at its busiest screen: the module file opened by the real shell
// at once, the curtain open on the patient and both trays, then the treatment's own steps to
// its busiest close-up or panel (tests/<its folder>/play/busiest.steps, when it has one). One
// tick plus one offscreen draw, against the same drawing handed straight to SDL2 by a plain
// loop of the very calls the renderer made (the ratio), each treatment in this one run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "replay_fixture.hpp"
#include "rt/driver.hpp"
#include "rt/png.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"
#include "shell/app/GameRun.hpp"
#include "support/BuiltTreatments.hpp"

namespace {

constexpr int CYCLE = 50;
constexpr const char* kBusiestSteps = "busiest.steps";

struct TreatmentScene {
  std::shared_ptr<SWCClass> shell;
  std::unique_ptr<rt::Driver> driver;
};

// The treatment shown and brought to its busiest screen; false, with the reason on stderr,
// when it cannot be.
bool busiestScreen(rt::Stage& stage, const support::BuiltTreatment& treatment,
                   TreatmentScene& scene) {
  SWCClass::resetRunState();
  scene.shell = startGame(stage, CLINIC_MODULE_DIR, 1);
  scene.driver = std::make_unique<rt::Driver>(stage);
  scene.driver->setModuleRoot(
      [weak = std::weak_ptr<SWCClass>(scene.shell)]() -> std::shared_ptr<rt::DisplayObject> {
        auto s = weak.lock();
        if (!s) return nullptr;
        if (s->loadedObject) return s->loadedObject;
        return s;
      });
  openModule(*scene.shell, std::string(treatment.key), false);
  scene.driver->wait(30);  // the module read and the curtain open
  if (!scene.shell->loadedObject) {
    std::fprintf(stderr, "%s: not shown\n", std::string(treatment.className).c_str());
    return false;
  }
  std::ostringstream out;
  const auto play = std::filesystem::path(CLINIC_TESTS_SOURCE_DIR) / treatment.folder / "play";
  if (std::filesystem::exists(play / kBusiestSteps)) {
    scene.driver->setScriptFolder(play);
    try {
      scene.driver->play(kBusiestSteps, out);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", std::string(treatment.className).c_str(), e.what());
      return false;
    }
  }
  for (const auto& e : stage.errors())
    std::fprintf(stderr, "%s: runtime error: %s\n", std::string(treatment.className).c_str(),
                 e.c_str());
  return stage.errors().empty();
}

// One treatment on its stage at a time: the shell's class-wide state is one for the process, so
// the previous treatment's shell and stage go before the next one's are made.
struct Current {
  std::size_t index = support::BUILT_TREATMENTS.size();
  TreatmentScene scene;
  std::unique_ptr<bench::ReplayFixture> fixture;
  bool shown = false;

  void drop() {
    scene.driver.reset();
    fixture.reset();
    scene.shell.reset();
    SWCClass::resetRunState();
  }
  bench::ReplayFixture* at(std::size_t i) {
    if (index != i) {
      drop();
      index = i;
      const auto& treatment = support::BUILT_TREATMENTS[i];
      fixture = std::make_unique<bench::ReplayFixture>(
          CYCLE, [&](rt::Stage& stage) { shown = busiestScreen(stage, treatment, scene); });
      for (const auto& e : fixture->stage.errors())  // while its loop was recorded
        std::fprintf(stderr, "%s: runtime error: %s\n", std::string(treatment.className).c_str(),
                     e.c_str());
      shown = shown && fixture->stage.errors().empty();
      // TREATMENT_BENCH_SHOTS=folder keeps a picture of each scene measured.
      if (const char* shots = std::getenv("TREATMENT_BENCH_SHOTS"); shots && shown)
        rt::savePng(
            fixture->canvas.pixels(),
            (std::filesystem::path(shots) / (std::string(treatment.className) + ".png")).string());
    }
    return shown ? fixture.get() : nullptr;
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Current current;
  int failed = 0;
  for (std::size_t i = 0; i < support::BUILT_TREATMENTS.size(); ++i) {
    const std::string name(support::BUILT_TREATMENTS[i].className);
    if (!std::filesystem::exists(std::filesystem::path(CLINIC_MODULE_DIR) / (name + ".so"))) {
      std::fprintf(stderr, "%s: not built, left out\n", name.c_str());
      continue;
    }
    benchmark::RegisterBenchmark((name + "BusiestTickAndDraw").c_str(), [&current, &failed,
                                                                         i](benchmark::State& s) {
      if (auto* f = current.at(i)) {
        bench::tickAndDrawAgainstReplay(s, *f);
      } else {
        ++failed;
        s.SkipWithError("its busiest screen could not be shown");
      }
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  current.drop();
  return failed == 0 ? 0 : 1;
}
