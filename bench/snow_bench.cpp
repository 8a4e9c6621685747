// The snowfall's per-frame step: one stage tick with the floor's snowfall of 120 flakes (its
// frame handler moves every flake and starts again those past the bottom), beside the same
// tick of an empty stage, so the difference is the snow's own work.

#include <benchmark/benchmark.h>

#include <memory>

#include "hub/floor/clips/weather/Snow.hpp"
#include "rt/stage.hpp"

namespace {

void TickWithSnowfall(benchmark::State& state) {
  auto stage = std::make_shared<rt::Stage>();
  auto snow = rt::make<Snow>(8, int(state.range(0)));
  for (auto _ : state) stage->tick();
  benchmark::DoNotOptimize(snow->flakes().front()->y);
}
BENCHMARK(TickWithSnowfall)->Arg(120)->Arg(1200);

void TickEmptyStage(benchmark::State& state) {
  auto stage = std::make_shared<rt::Stage>();
  for (auto _ : state) stage->tick();
}
BENCHMARK(TickEmptyStage);

}  // namespace

BENCHMARK_MAIN();
