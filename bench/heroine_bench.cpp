// Tolly's figures: making one (its 293 wardrobe pieces and its first pose, dressed), and a
// full re-dress of the pose shown, as the floor does on every tick; one figure against three
// on one screen.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "hub/GamePlay.hpp"
#include "rt/stage.hpp"

namespace {

void wearEverything() {
  auto& s = GamePlay::statics;
  s.currentDress = "fancyDress8";
  s.currentCap = "cap4";
  s.currentMask = "mask8";
  s.currentTool = "tool2";
}

// Figures made on a screen of the stage.
void FigureCreation(benchmark::State& state) {
  rt::Stage stage;
  auto screen = rt::make<rt::Clip>();
  stage.addChild(screen);
  wearEverything();
  const int figures = int(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < figures; ++i) screen->addChild(rt::make<Mc_TYstandinggameplay>());
    screen->removeChildren();
    stage.collect();
  }
  state.SetItemsProcessed(state.iterations() * figures);
}

// A re-dress of every figure of a screen, in a full outfit; each tick's freeing included.
void Redress(benchmark::State& state) {
  rt::Stage stage;
  auto screen = rt::make<rt::Clip>();
  stage.addChild(screen);
  wearEverything();
  std::vector<std::shared_ptr<Mc_TYstandinggameplay>> figures;
  for (int i = 0; i < state.range(0); ++i)
    figures.push_back(screen->addChild(rt::make<Mc_TYstandinggameplay>()));
  bool other = false;
  for (auto _ : state) {
    // Every other re-dress changes the dress and the mask's anchor, as a dress-up drop does.
    GamePlay::statics.currentDress = other ? "docDress3" : "fancyDress8";
    GamePlay::statics.currentMask = other ? "mask2" : "mask8";
    other = !other;
    for (auto& f : figures) f->addNewDress();
    stage.collect();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(FigureCreation)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(Redress)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
