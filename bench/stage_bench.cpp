// One tick plus one offscreen draw of a busy stage (300 nested clips moved by keyframes,
// with captions, glows and running tags), against the same drawing handed straight to
// SDL2 by a plain loop: the very calls the renderer made (the ratio: what the display
// tree, the timelines and the renderer's own work add), and the same shapes as
// SDL_RenderGeometry triangles with the same text textures. The same stage with 1,000 and
// 3,000 objects shows whether the ratio grows with the size of the tree, in two forms:
// - stacked: the figures beyond the first thirty stack over them on the same picture. Plain
//   SDL then pays less for each further figure (its pixels are still in the cache) and
//   nothing more for the clear and the background, so the ratio climbs even where the
//   game's own cost per object stays the same;
// - tiled: the scene is copied side by side, four or nine times, on a picture two or three
//   times as wide and as high, at the same pixels a unit. Every figure is drawn as on the
//   first stage, and the background grows with the figures, so plain SDL's cost grows in
//   step with the tree: a ratio that grows here is the game's own cost per object growing.
// Ratios of separate benchmarks, run seconds apart, drift with the machine's speed by more
// than the growth to be seen. The growth benchmarks take turns between the stage of 300 and
// a larger one, a loop pair of each at a time, and give the middle of the larger stage's
// figures over the smaller one's from the same turn: 1 is no growth.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "replay_fixture.hpp"
#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "rt/stage.hpp"

using namespace rt;

namespace {

constexpr int GROUPS = 30;  // 1 + 30 + 270 clips on the stage
constexpr int PARTS = 9;    // per group
constexpr int SLOTS = 30;   // places for figures; more stack over them, or fill further copies
constexpr int CYCLE = 50;   // frames of the whole scene's loop
// A larger stage's loop takes most of a second: enough of them for a middle ratio.
constexpr double LARGER_SECONDS = 4;
// Turns of the growth benchmarks: one to two seconds each.
constexpr int GROWTH_TURNS = 15;

// A small figure: nine parts that sway, turn and fade through a 25-frame loop.
class Group : public Clip {
 public:
  Group(int id, int fadeEvery) {
    frames(25);
    look = Look::round({-30, -52, 60, 16}, 0xFFFFFF, "group " + std::to_string(id));
    look.captionSize = 10;
    for (int i = 0; i < PARTS; ++i) {
      int n = id * PARTS + i;
      Shape shape = n % 3 == 0 ? Shape::Ellipse : n % 3 == 1 ? Shape::Rect : Shape::RoundRect;
      double w = 22 + n % 4 * 4, h = 18 + n % 5 * 3;
      Look l;
      l.shape = shape;
      l.box = Look::centered(w, h);
      l.fill = 0x3366CC + std::uint32_t(n * 0x10305) % 0x808080;
      if (n % 3 == 0) l.caption = "p" + std::to_string(i);
      l.captionSize = 9;
      bool glows = n % 10 == 0;
      double px = (i % 3 - 1) * 32.0, py = (i / 3 - 1) * 28.0;
      bool turns = n % 4 == 0;
      double fade = n % fadeEvery == 0 ? 0.8 : 1.0;
      place("part" + std::to_string(i), Factory([l, glows] {
              auto c = make<Clip>();
              c->look = l;
              if (glows) {
                GlowFilter g;
                g.color = 0xFFDD00;
                g.blurX = g.blurY = 8;
                c->filters.push_back(g);
              }
              return std::shared_ptr<DisplayObject>(c);
            }))
          .at(1, Pose{px, py})
          .at(13, Pose{px + 6, py - 4, 1.15, 0.9, turns ? 25.0 : 0.0, fade})
          .at(25, Pose{px, py});
    }
  }
};

// The whole scene: a background and thirty figures drifting across a 50-frame loop. Beyond
// thirty, figures stack over the first ones, a little offset (`copies` 1), or fill further
// copies of the scene, `copies` across and as many down.
class Scene : public Clip {
 public:
  Scene(int fadeEvery, int groups, int copies) {
    frames(CYCLE);
    look = Look::rect({0, 0, 800.0 * copies, 480.0 * copies}, 0xE8F0D8);
    for (int g = 0; g < groups; ++g) {
      int slot = g % SLOTS, copy = g / SLOTS;
      double x = 70 + (slot % 6) * 132.0, y = 70 + (slot / 6) * 88.0;
      if (copies == 1) {
        x += copy * 4;
        y += copy * 3;
      } else {
        x += copy % copies * 800.0;
        y += copy / copies * 480.0;
      }
      place("group" + std::to_string(g), Factory([g, fadeEvery] {
              return std::shared_ptr<DisplayObject>(make<Group>(g, fadeEvery));
            }))
          .at(1, Pose{x, y})
          .at(25, Pose{x + 10, y + 6})
          .at(50, Pose{x, y});
    }
  }
};

// The busy stage against its plain replay (bench/replay_fixture.hpp).
struct Fixture : bench::ReplayFixture {
  // One part in `fadeEvery` fades in and out; the others stay opaque.
  explicit Fixture(int fadeEvery, int groups = GROUPS, int copies = 1)
      : ReplayFixture(
            CYCLE,
            [fadeEvery, groups, copies](Stage& s) {
              s.addChild(make<Scene>(fadeEvery, groups, copies));
            },
            800 * copies, 480 * copies) {}
};

// A larger stage made when its benchmark first runs and dropped when another one's is
// needed: their recorded loops are large.
struct Larger {
  int groups = 0, copies = 0;
  std::unique_ptr<Fixture> fixture;
  Fixture& of(int g, int c = 1) {
    if (groups != g || copies != c) {
      fixture.reset();
      fixture = std::make_unique<Fixture>(5, g, c);
      groups = g;
      copies = c;
    }
    return *fixture;
  }
};

void tickAndDraw(benchmark::State& state, Fixture& f) { bench::tickAndDrawAgainstReplay(state, f); }

void plainSdl(benchmark::State& state, Fixture& f, const bench::Loop& loop) {
  bench::replayOnly(state, f, loop);
}

// Each turn: two loop pairs of the small stage (the first warms it again after the large one
// has gone through the cache; the second is the one kept), then one of the large stage. Beside
// the growth of the ratio, the growth of its two sides per object: what the game adds to SDL's
// time, and SDL's own time.
void growth(benchmark::State& state, Fixture& small, Fixture& large) {
  if (!small.replayable(state) || !large.replayable(state)) return;
  std::vector<double> ratios, added, plain, smallRatios, largeRatios;
  for (auto _ : state) {
    bench::timeLoopPair(small);
    const bench::LoopPair s = bench::timeLoopPair(small), l = bench::timeLoopPair(large);
    ratios.push_back(l.ratio() / s.ratio());
    added.push_back(l.addedPerObject() / s.addedPerObject());
    plain.push_back(l.plainPerObject() / s.plainPerObject());
    smallRatios.push_back(s.ratio());
    largeRatios.push_back(l.ratio());
  }
  if (ratios.empty()) return;
  state.counters["growth"] = bench::middleOf(ratios);
  state.counters["added_per_object_growth"] = bench::middleOf(added);
  state.counters["plain_per_object_growth"] = bench::middleOf(plain);
  state.counters["ratio_300"] = bench::middleOf(smallRatios);
  state.counters["ratio_larger"] = bench::middleOf(largeRatios);
}

void tickOnly(benchmark::State& state, Fixture& f) {
  for (auto _ : state) f.stage.tick();
}

void drawOnly(benchmark::State& state, Fixture& f) {
  for (auto _ : state) f.canvas.draw(f.stage);
}

void drawAfterTick(benchmark::State& state, Fixture& f) {
  int renders = f.canvas.renderer().stats().textRenders;
  for (auto _ : state) {
    state.PauseTiming();
    f.stage.tick();
    state.ResumeTiming();
    f.canvas.draw(f.stage);
  }
  state.counters["renders"] = f.canvas.renderer().stats().textRenders - renders;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Fixture fixture(5);  // a typical screen: most things opaque
  Fixture fading(1);   // the worst case: every part fades, so every pixel of it blends
  benchmark::RegisterBenchmark("StageTickAndDraw", [&](benchmark::State& s) {
    tickAndDraw(s, fixture);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StageTickAndDrawAllFading", [&](benchmark::State& s) {
    tickAndDraw(s, fading);
  })->Unit(benchmark::kMillisecond);
  Larger larger;
  for (int groups : {100, 300}) {
    std::string name = "StageTickAndDraw" + std::to_string(1 + groups * (1 + PARTS)) + "Objects";
    benchmark::RegisterBenchmark(
        name.c_str(), [&larger, groups](benchmark::State& s) { tickAndDraw(s, larger.of(groups)); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(LARGER_SECONDS);
  }
  for (int copies : {2, 3}) {
    int groups = GROUPS * copies * copies;
    std::string name =
        "StageTiledTickAndDraw" + std::to_string(1 + groups * (1 + PARTS)) + "Objects";
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&larger, groups, copies](benchmark::State& s) {
                                   tickAndDraw(s, larger.of(groups, copies));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(LARGER_SECONDS);
  }
  // The growth from 300 objects: to the tiled stage of 2,701 and to the stacked one of 3,001.
  for (int copies : {3, 1}) {
    const int groups = copies == 1 ? 300 : GROUPS * copies * copies;
    std::string name = std::string(copies == 1 ? "StageGrowthStacked" : "StageGrowthTiled") +
                       std::to_string(1 + groups * (1 + PARTS)) + "Objects";
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&fixture, &larger, groups, copies](benchmark::State& s) {
                                   growth(s, fixture, larger.of(groups, copies));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(GROWTH_TURNS);
  }
  benchmark::RegisterBenchmark("PlainSdlSameCalls", [&](benchmark::State& s) {
    plainSdl(s, fixture, fixture.sameCalls);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PlainSdlTriangles", [&](benchmark::State& s) {
    plainSdl(s, fixture, fixture.triangles);
  })->Unit(benchmark::kMillisecond);
  // Where SDL's time goes: the shapes' rectangles alone, the text blits alone.
  auto only = [&](Fixture::Only part) {
    return [&fixture, part](benchmark::State& s) {
      fixture.only = part;
      plainSdl(s, fixture, fixture.sameCalls);
      fixture.only = Fixture::Only::Everything;
    };
  };
  benchmark::RegisterBenchmark("PlainSdlShapesOnly", only(Fixture::Only::Shapes))
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PlainSdlTextOnly", only(Fixture::Only::Text))
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StageTickOnly", [&](benchmark::State& s) {
    tickOnly(s, fixture);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("StageDrawOnly", [&](benchmark::State& s) {
    drawOnly(s, fixture);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StageDrawAfterTick", [&](benchmark::State& s) {
    drawAfterTick(s, fixture);
  })->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
