// The waiting room at its busiest: every prop of the clinic shown and upgraded, the rain, the
// lightning and the snow window running, eight pets seated, the heart reward rising, the
// street passing. One tick plus one offscreen draw, against the same drawing handed straight
// to SDL2 by a plain loop of the very calls the renderer made (the ratio).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "hub/GamePlay.hpp"
#include "hub/GamePlaySymbols.hpp"
#include "hub/floor/SeatTable.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "replay_fixture.hpp"
#include "rt/png.hpp"
#include "rt/stage.hpp"

namespace {

constexpr int CYCLE = 50;

// The floor as a player sees it late in a game.
void busiestFloor(rt::Stage& stage) {
  registerGamePlaySymbols(stage.classes());  // the floor's curtain is one of the hub's symbols
  auto& s = GamePlay::statics;
  s = GamePlay::Statics{};
  s.soundController = std::make_shared<SoundController_GamePlay>();
  s.currentLevel = 9;
  s.isAllObjectAppear = true;
  s.heartCollected = 150;
  s.currentBarFrame = 150;
  s.currentDress = "fancyDress8";
  s.currentCap = "cap4";
  auto hub = rt::make<GamePlay>();
  for (std::string_view item : hub::IMPROVEMENT_KEYS) hub->isFreePer[item] = true;
  hub->clockheartCollected = 3;
  stage.addChild(hub);
  auto floor = rt::make<Step_GamePlay>();
  floor->init();
  hub->addChild(floor);
  stage.tick();  // the first tick's work: the props and the improvements
  floor->tolly().currentVezu = floor->childAs<rt::Clip>("tolly1");
  floor->tolly().currentVezu->gotoAndStop("normal");
  int seat = 1;
  for (std::string_view pet : hub::PET_KEYS) {
    auto p = floor->childAs<Patients>("patient" + std::string(pet));
    const rt::Point& at = SEAT_TABLE[std::size_t(seat - 1)];
    p->init(seat, at.x, at.y);
    p->gotoAndStop(seat % 2 ? "treatment1" : "treatment2");
    floor->childAs<rt::Clip>("hint" + std::to_string(seat) + ".hint")
        ->gotoAndStop("patient" + std::string(pet));
    ++seat;
  }
  floor->childAs<rt::Clip>("bg.rainMc")->gotoAndPlay(2);
  floor->childAs<rt::Clip>("bg.thunder")->gotoAndPlay(2);
  floor->childAs<rt::Clip>("bg.car1")->gotoAndPlay(2);
  floor->childAs<rt::Clip>("snowAnim")->gotoAndStop(10);  // the new day's snow intro, midway
  floor->childAs<rt::Clip>("phone")->gotoAndStop("shake");
  floor->childAs<rt::Clip>("heartAnim")->gotoAndStop(3);
  // The reward rises again and again, one pass per loop of the benchmark.
  floor->addEventListener(
      rt::Event::ENTER_FRAME, floor.get(), "busy", [f = floor.get()](rt::Event&) {
        auto heart = f->childAs<rt::Clip>("heartAnim.inheart");
        if (heart && !heart->isPlaying()) heart->gotoAndPlay(2);
        if (auto bubble = f->childAs<rt::Clip>("hint1"); bubble && bubble->currentFrame() == 1)
          bubble->gotoAndPlay(2);
      });
  floor->day().goingPatient.reset();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::ReplayFixture fixture(CYCLE, busiestFloor);
  // FLOOR_BENCH_SHOT=file.png keeps a picture of the scene measured.
  if (const char* shot = std::getenv("FLOOR_BENCH_SHOT"))
    rt::savePng(fixture.canvas.pixels(), shot);
  benchmark::RegisterBenchmark("FloorBusiestTickAndDraw", [&](benchmark::State& s) {
    bench::tickAndDrawAgainstReplay(s, fixture);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FloorBusiestPlainSdlSameCalls", [&](benchmark::State& s) {
    bench::replayOnly(s, fixture, fixture.sameCalls);
  })->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
