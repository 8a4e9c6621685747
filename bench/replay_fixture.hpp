#pragma once
// A stage drawn offscreen, tick by tick, against a plain SDL2 loop that replays the very calls
// the renderer made for the same frames: the ratio of the two is what the display tree, the
// timelines and the renderer's own work add to SDL's. Shared by the scene benchmarks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "ms_since.hpp"
#include "rt/renderer.hpp"
#include "rt/stage.hpp"

namespace bench {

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
struct ReplayFixture {
  // Held as the game holds it, so that what needs the stage's own pointer (the driver's
  // lookups by path) finds it.
  std::shared_ptr<rt::Stage> stageHolder = std::make_shared<rt::Stage>();
  rt::Stage& stage = *stageHolder;
  rt::OffscreenCanvas canvas;
  int cycle;
  Loop sameCalls;
  Loop triangles;

  // `build` lays the scene on the stage; `cycle` is the length of its loop in ticks. A scene
  // larger than the stage (`width` by `height` units) is drawn at one pixel a unit; the stage's
  // own size is stretched over 800 by 480 pixels, as the game's window does.
  ReplayFixture(int cycleTicks, const std::function<void(rt::Stage&)>& build, int width = 800,
                int height = 480)
      : canvas(width, height), cycle(cycleTicks) {
    if (width != 800 || height != 480) canvas.renderer().setUnitPixels(1);
    build(stage);
    for (int i = 0; i < 2 * cycle; ++i) tickAndDraw();  // every text of the loop is cached
    rt::Renderer& r = canvas.renderer();
    const auto& stats = r.stats();
    const int renders = stats.textRenders;
    const std::size_t cached = stats.cachedTexts;
    rt::Renderer::FillMethod usual = r.fillMethod();
    record(sameCalls);
    r.setFillMethod(rt::Renderer::FillMethod::Triangles);
    record(triangles);
    r.setFillMethod(usual);
    textsKept = std::size_t(stats.textRenders - renders) == stats.cachedTexts - cached;
  }

  // Whether the text cache let nothing go while the loop was recorded (every text it rendered
  // meanwhile is still there). The recorded calls name the cache's textures: a replay would
  // otherwise hand SDL textures that no longer exist.
  bool textsKept = false;
  bool replayable(benchmark::State& state) const {
    if (!textsKept)
      state.SkipWithError("the loop's texts do not stay in the text cache: nothing to replay");
    return textsKept;
  }

  void record(Loop& loop) {
    std::vector<Call>* frame = nullptr;
    canvas.renderer().setSubmitObserver([&frame](const rt::Renderer::DrawCall& c) {
      frame->push_back({c.texture,
                        c.blend,
                        {c.vertices.begin(), c.vertices.end()},
                        {c.indices.begin(), c.indices.end()},
                        {c.rects.begin(), c.rects.end()},
                        c.rectColor});
    });
    for (int i = 0; i < cycle; ++i) {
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

  // Every `step`th frame of a recorded loop by plain SDL2 calls: the time taken, in ms.
  double timedReplay(const Loop& loop, int step = 1) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < cycle; i += step) plainDraw(loop, i);
    return msSince(start);
  }
};

// The middle of some figures (one per pair of loops, say), which one slow loop of either side
// does not move. `v` must not be empty; its order changes.
inline double middleOf(std::vector<double>& v) {
  auto at = v.begin() + std::ptrdiff_t(v.size() / 2);
  std::nth_element(v.begin(), at, v.end());
  return *at;
}

// Ours and the plain replay take turns a whole loop at a time, so that both meet the same
// machine load, and each runs with its own data warm in the caches as it would alone.
inline void tickAndDrawAgainstReplay(benchmark::State& state, ReplayFixture& f) {
  if (!f.replayable(state)) return;
  using clock = std::chrono::steady_clock;
  const int cycle = f.cycle;
  double ours = 0, plain = 0, triangles = 0, oursLoop = 0;
  std::int64_t n = 0, plainFrames = 0, triangleFrames = 0;
  // Ours over plain, loop by loop: the machine's load drifts over seconds, and a pair of
  // loops run one right after the other meets the same load.
  std::vector<double> pairs;
  for (auto _ : state) {
    auto t0 = clock::now();
    f.tickAndDraw();
    double frameMs = msSince(t0);
    ours += frameMs;
    oursLoop += frameMs;
    if (++n % cycle == 0) {
      state.PauseTiming();
      const double plainLoop = f.timedReplay(f.sameCalls);
      plain += plainLoop;
      plainFrames += cycle;
      pairs.push_back(oursLoop / plainLoop);
      oursLoop = 0;
      if (n % (4 * cycle) == 0) {
        triangles += f.timedReplay(f.triangles, 5);
        triangleFrames += cycle / 5;
      }
      state.ResumeTiming();
    }
  }
  if (n == 0) return;
  if (plainFrames == 0) {  // too short a run for a whole loop: measure one now
    plain += f.timedReplay(f.sameCalls);
    plainFrames = cycle;
  }
  if (triangleFrames == 0) {
    triangles += f.timedReplay(f.triangles, 5);
    triangleFrames = cycle / 5;
  }
  double oursMs = ours / double(n), plainMs = plain / double(plainFrames);
  double trianglesMs = triangles / double(triangleFrames);
  const auto& s = f.canvas.renderer().stats();
  state.counters["ms_per_tick"] = oursMs;
  state.counters["plain_same_calls_ms"] = plainMs;
  // The middle pair's ratio; a run too short for a pair takes the ratio of the means.
  state.counters["ratio"] = pairs.empty() ? oursMs / plainMs : middleOf(pairs);
  state.counters["plain_triangles_ms"] = trianglesMs;
  state.counters["ratio_to_triangles"] = oursMs / trianglesMs;
  state.counters["objects"] = s.objects;
  state.counters["sdl_calls"] = s.sdlCalls;
  state.counters["rects"] = s.rects;
}

// One whole loop of the game's frames, then the same loop replayed by plain SDL right after it.
struct LoopPair {
  double oursMs = 0, plainMs = 0;
  int frames = 0;
  int objects = 0;  // drawn in the loop's last frame
  double ratio() const { return oursMs / plainMs; }
  // What the game adds to SDL's time, and SDL's own time, per object and frame.
  double addedPerObject() const { return (oursMs - plainMs) / (double(frames) * objects); }
  double plainPerObject() const { return plainMs / (double(frames) * objects); }
};
inline LoopPair timeLoopPair(ReplayFixture& f) {
  LoopPair p;
  p.frames = f.cycle;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < f.cycle; ++i) f.tickAndDraw();
  p.oursMs = msSince(start);
  p.objects = f.canvas.renderer().stats().objects;
  p.plainMs = f.timedReplay(f.sameCalls);
  return p;
}

// The recorded loop alone, frame after frame.
inline void replayOnly(benchmark::State& state, ReplayFixture& f, const Loop& loop) {
  if (!f.replayable(state)) return;
  int i = 0;
  for (auto _ : state) {
    f.plainDraw(loop, i);
    i = (i + 1) % f.cycle;
  }
}

}  // namespace bench
