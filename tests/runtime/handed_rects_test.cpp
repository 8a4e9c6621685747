// The rectangles a software canvas hands to SDL for shapes: on whole pixels, none of one call
// over another (a translucent pixel blends once), opaque ones either narrow or wide (SDL fills
// rows of 16 pixels or more slowly unless they are long), and a shape recorded or drawn as
// kept hands the very calls it handed when it was made afresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/renderer.hpp"

using namespace rt;

namespace {

constexpr int WIDTH = 400, HEIGHT = 240;

struct Call {
  SDL_BlendMode blend;
  SDL_Color color;
  std::vector<SDL_FRect> rects;
};

bool sameCalls(const std::vector<Call>& a, const std::vector<Call>& b) {
  auto sameRect = [](const SDL_FRect& p, const SDL_FRect& q) {
    return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
  };
  auto same = [&](const Call& p, const Call& q) {
    return p.blend == q.blend && p.color.r == q.color.r && p.color.g == q.color.g &&
           p.color.b == q.color.b && p.color.a == q.color.a &&
           std::equal(p.rects.begin(), p.rects.end(), q.rects.begin(), q.rects.end(), sameRect);
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

struct Case {
  const char* what;
  Shape shape;
  Rect box;
  double alpha, rotation, scaleX, scaleY;
  int glows;  // 0 none, 1 outer, 2 inner
};

std::shared_ptr<Clip> figureOf(const Case& c) {
  auto root = make<Clip>("root");
  auto part = make<Clip>("part");
  part->look.shape = c.shape;
  part->look.box = c.box;
  part->look.fill = 0x3366CC;
  part->x = 200.3;
  part->y = 120.6;
  part->alpha = c.alpha;
  part->rotation = c.rotation;
  part->scaleX = c.scaleX;
  part->scaleY = c.scaleY;
  if (c.glows) {
    GlowFilter g;
    g.color = 0xFFDD00;
    g.blurX = g.blurY = 10;
    g.inner = c.glows == 2;
    part->filters.push_back(g);
  }
  root->addChild(part);
  return root;
}

const Case CASES[] = {
    {"an upright ellipse", Shape::Ellipse, {-40, -30, 80, 60}, 1, 0, 1, 1, 0},
    {"a see-through upright ellipse", Shape::Ellipse, {-40, -30, 80, 60}, 0.6, 0, 1, 1, 0},
    {"an upright rounded box", Shape::RoundRect, {-50, -20, 100, 40}, 1, 0, 1.3, 0.8, 0},
    {"a turned rounded box", Shape::RoundRect, {-50, -20, 100, 40}, 1, 21, 1, 1, 0},
    {"a see-through turned box", Shape::Rect, {-30, -25, 60, 50}, 0.5, 33, 1, 1, 0},
    {"a wide box turned a little", Shape::Rect, {-120, -20, 240, 40}, 1, 3, 1, 1, 0},
    {"a glowing ellipse", Shape::Ellipse, {-30, -20, 60, 40}, 1, 0, 1, 1, 1},
    {"a glowing turned box", Shape::Rect, {-30, -20, 60, 40}, 1, 17, 1, 1, 1},
    {"a rounded box glowing inside", Shape::RoundRect, {-45, -30, 90, 60}, 1, 0, 1, 1, 2},
    {"a see-through glowing ellipse", Shape::Ellipse, {-30, -20, 60, 40}, 0.7, 40, 1, 1, 1},
};

// A case's figure on a canvas that hands shapes to SDL as rectangles.
struct Drawing {
  explicit Drawing(const Case& c) : root(figureOf(c)) {
    canvas.renderer().setFillMethod(Renderer::FillMethod::Spans);
  }
  // The rectangle calls of one frame.
  std::vector<Call> calls() {
    std::vector<Call> seen;
    canvas.renderer().setSubmitObserver([&seen](const Renderer::DrawCall& c) {
      if (!c.rects.empty())
        seen.push_back({c.blend, c.rectColor, {c.rects.begin(), c.rects.end()}});
    });
    canvas.draw(*root);
    canvas.renderer().setSubmitObserver(nullptr);
    return seen;
  }
  OffscreenCanvas canvas{WIDTH, HEIGHT};
  std::shared_ptr<Clip> root;
};

TEST(HandedRects, WholePixelsNoneOverAnotherOfItsCallAndOpaqueOnesNarrowOrWide) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    std::vector<Call> calls = Drawing(c).calls();
    ASSERT_FALSE(calls.empty());
    for (std::size_t k = 0; k < calls.size(); ++k) {
      const Call& call = calls[k];
      std::vector<int> cover(std::size_t(WIDTH * HEIGHT), 0);
      for (const SDL_FRect& r : call.rects) {
        ASSERT_TRUE(r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
                    r.h == std::floor(r.h))
            << "call " << k << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        ASSERT_GT(r.w, 0) << "call " << k;
        ASSERT_GT(r.h, 0) << "call " << k;
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= WIDTH && r.y + r.h <= HEIGHT)
            << "call " << k << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        if (call.blend == SDL_BLENDMODE_NONE) {
          EXPECT_TRUE(r.w <= 15 || r.w >= 160) << "call " << k << ": an opaque width of " << r.w;
        }
        for (int y = int(r.y); y < int(r.y + r.h); ++y) {
          for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            ASSERT_EQ(++cover[std::size_t(y * WIDTH + x)], 1)
                << "call " << k << ": pixel " << x << "," << y << " twice";
          }
        }
      }
    }
  }
}

// Alike a second time, a shape is recorded as it is made; from the third on it is drawn as kept.
TEST(HandedRects, RecordedAndKeptShapesHandTheCallsTheyHandedWhenMadeAfresh) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    Drawing d(c);
    std::vector<Call> fresh = d.calls();
    std::vector<Call> recorded = d.calls();
    EXPECT_EQ(d.canvas.renderer().stats().shapesKept, 0);
    std::vector<Call> kept = d.calls();
    EXPECT_GT(d.canvas.renderer().stats().shapesKept, 0);
    EXPECT_TRUE(sameCalls(recorded, fresh))
        << "recorded: " << recorded.size() << " calls of " << fresh.size();
    EXPECT_TRUE(sameCalls(kept, fresh)) << "kept: " << kept.size() << " calls of " << fresh.size();
  }
}

}  // namespace
