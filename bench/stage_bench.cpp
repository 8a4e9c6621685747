// One tick plus one offscreen draw of a busy stage (300 nested clips moved by keyframes,
// with captions, glows and running tags), against the same drawing handed straight to
// SDL2 by a plain loop: the very calls the renderer made (the ratio: what the display
// tree, the timelines and the renderer's own work add), and the same shapes as
// SDL_RenderGeometry triangles with the same text textures.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "rt/stage.hpp"

using namespace rt;

namespace {

constexpr int GROUPS = 30;
constexpr int PARTS = 9;   // per group: 1 + 30 + 270 clips on the stage
constexpr int CYCLE = 50;  // frames of the whole scene's loop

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

// The whole scene: a background and thirty figures drifting across a 50-frame loop.
class Scene : public Clip {
 public:
  explicit Scene(int fadeEvery) {
    frames(CYCLE);
    look = Look::rect({0, 0, 800, 480}, 0xE8F0D8);
    for (int g = 0; g < GROUPS; ++g) {
      double x = 70 + (g % 6) * 132.0, y = 70 + (g / 6) * 88.0;
      place("group" + std::to_string(g), Factory([g, fadeEvery] {
              return std::shared_ptr<DisplayObject>(make<Group>(g, fadeEvery));
            }))
          .at(1, Pose{x, y})
          .at(25, Pose{x + 10, y + 6})
          .at(50, Pose{x, y});
    }
  }
};

// One recorded SDL call.
struct Call {
  SDL_Texture* texture;
  SDL_BlendMode blend;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<SDL_FRect> rects;
  SDL_Color color;
};
using Loop = std::vector<std::vector<Call>>;  // the calls of each frame of the loop

// The stage, its canvas, and one recorded loop of what the renderer hands to SDL: as it
// draws here (spans of rectangles on the software renderer) and as triangles.
struct Fixture {
  Stage stage;
  OffscreenCanvas canvas{800, 480};
  Loop sameCalls;
  Loop triangles;

  // One part in `fadeEvery` fades in and out; the others stay opaque.
  explicit Fixture(int fadeEvery) {
    stage.addChild(make<Scene>(fadeEvery));
    for (int i = 0; i < 2 * CYCLE; ++i) tickAndDraw();  // every text of the loop is cached
    Renderer& r = canvas.renderer();
    Renderer::FillMethod usual = r.fillMethod();
    record(sameCalls);
    r.setFillMethod(Renderer::FillMethod::Triangles);
    record(triangles);
    r.setFillMethod(usual);
  }

  void record(Loop& loop) {
    std::vector<Call>* frame = nullptr;
    canvas.renderer().setSubmitObserver([&frame](const Renderer::DrawCall& c) {
      frame->push_back({c.texture,
                        c.blend,
                        {c.vertices.begin(), c.vertices.end()},
                        {c.indices.begin(), c.indices.end()},
                        {c.rects.begin(), c.rects.end()},
                        c.rectColor});
    });
    for (int i = 0; i < CYCLE; ++i) {
      loop.emplace_back();
      frame = &loop.back();
      tickAndDraw();
    }
    canvas.renderer().setSubmitObserver(nullptr);
  }

  void tickAndDraw() {
    stage.tick();
    canvas.draw(stage);
  }

  // A recorded frame by plain SDL2 calls: clear, then every call as it was made.
  enum class Only { Everything, Shapes, Text } only = Only::Everything;
  void plainDraw(const Loop& loop, int index) {
    SDL_Renderer* r = canvas.sdlRenderer();
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    for (const Call& c : loop[std::size_t(index)]) {
      if (only == Only::Shapes && c.texture) continue;
      if (only == Only::Text && !c.texture) continue;
      if (!c.rects.empty()) {
        SDL_SetRenderDrawBlendMode(r, c.blend);
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectsF(r, c.rects.data(), int(c.rects.size()));
        continue;
      }
      if (c.texture) {
        SDL_SetTextureBlendMode(c.texture, c.blend);
      } else {
        SDL_SetRenderDrawBlendMode(r, c.blend);
      }
      SDL_RenderGeometry(r, c.texture, c.vertices.data(), int(c.vertices.size()), c.indices.data(),
                         int(c.indices.size()));
    }
    SDL_RenderFlush(r);
  }
};

// Ours and the plain replay take turns a whole loop at a time, so that both meet the same
// machine load, and each runs with its own data warm in the caches as it would alone.
void tickAndDraw(benchmark::State& state, Fixture& f) {
  using clock = std::chrono::steady_clock;
  auto msSince = [](clock::time_point t) {
    return std::chrono::duration<double, std::milli>(clock::now() - t).count();
  };
  double ours = 0, plain = 0, triangles = 0;
  std::int64_t n = 0, plainFrames = 0, triangleFrames = 0;
  for (auto _ : state) {
    auto t0 = clock::now();
    f.tickAndDraw();
    ours += msSince(t0);
    if (++n % CYCLE == 0) {
      state.PauseTiming();
      auto t1 = clock::now();
      for (int i = 0; i < CYCLE; ++i) f.plainDraw(f.sameCalls, i);
      plain += msSince(t1);
      plainFrames += CYCLE;
      if (n % (4 * CYCLE) == 0) {
        auto t2 = clock::now();
        for (int i = 0; i < CYCLE; i += 5) f.plainDraw(f.triangles, i);
        triangles += msSince(t2);
        triangleFrames += CYCLE / 5;
      }
      state.ResumeTiming();
    }
  }
  if (n == 0) return;
  if (plainFrames == 0) {  // too short a run for a whole loop: measure one now
    auto t1 = clock::now();
    for (int i = 0; i < CYCLE; ++i) f.plainDraw(f.sameCalls, i);
    plain += msSince(t1);
    plainFrames = CYCLE;
  }
  if (triangleFrames == 0) {
    auto t2 = clock::now();
    for (int i = 0; i < CYCLE; i += 5) f.plainDraw(f.triangles, i);
    triangles += msSince(t2);
    triangleFrames = CYCLE / 5;
  }
  double oursMs = ours / double(n), plainMs = plain / double(plainFrames);
  double trianglesMs = triangles / double(triangleFrames);
  const auto& s = f.canvas.renderer().stats();
  state.counters["ms_per_tick"] = oursMs;
  state.counters["plain_same_calls_ms"] = plainMs;
  state.counters["ratio"] = oursMs / plainMs;
  state.counters["plain_triangles_ms"] = trianglesMs;
  state.counters["ratio_to_triangles"] = oursMs / trianglesMs;
  state.counters["objects"] = s.objects;
  state.counters["sdl_calls"] = s.sdlCalls;
  state.counters["rects"] = s.rects;
}

void plainSdl(benchmark::State& state, Fixture& f, const Loop& loop) {
  int i = 0;
  for (auto _ : state) {
    f.plainDraw(loop, i);
    i = (i + 1) % CYCLE;
  }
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
