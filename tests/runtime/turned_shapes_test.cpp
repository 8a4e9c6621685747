// Turned and skewed ellipses, rectangles and rounded boxes on a software canvas, pixel by pixel
// against the true shape: a pixel is the shape's when its centre lies inside it, the outline's when
// it lies between the shape and the one an outline's width inside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "rt/stage.hpp"

using namespace rt;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000, BLUE = 0x0000FF;
constexpr double OUTLINE = 1.0;  // stage units, the renderer's outline width

struct Case {
  const char* what;
  int width, height;  // the output, in pixels
  Rect box;           // the ellipse's box in its own units
  double x, y, scaleX, scaleY, rotation;
  double parentScaleX = 1, parentScaleY = 1;  // a stretched parent makes a turn a skew
};

Look lookOf(Shape shape, Rect box, std::uint32_t color) {
  return shape == Shape::Ellipse     ? Look::ellipse(box, color)
         : shape == Shape::RoundRect ? Look::round(box, color)
                                     : Look::rect(box, color);
}

// Where a local point stands against the shape shrunk by `inset` stage units: below 1 inside,
// above 1 outside.
double shapeValue(Shape shape, const Rect& box, double inset, Point scale, Point local) {
  double ix = inset / scale.x, iy = inset / scale.y;
  double hw = box.width / 2 - ix, hh = box.height / 2 - iy;
  double ax = std::abs(local.x - box.x - box.width / 2),
         ay = std::abs(local.y - box.y - box.height / 2);
  if (shape == Shape::Ellipse) return (ax / hw) * (ax / hw) + (ay / hh) * (ay / hh);
  double boxValue = std::max(ax / hw, ay / hh);
  if (shape == Shape::Rect) return boxValue;
  // Rounded corners: a quarter of the shorter side, at most 12 units, less the inset.
  double r = std::min(12.0, std::min(box.width, box.height) / 4);
  double rx = std::clamp(r - ix, 0.0, hw), ry = std::clamp(r - iy, 0.0, hh);
  double cx = ax - (hw - rx), cy = ay - (hh - ry);  // beyond where the corner's curve starts
  if (rx <= 0 || ry <= 0 || cx <= 0 || cy <= 0) return boxValue;
  return std::hypot(cx / rx, cy / ry);
}

TEST(TurnedShapes, EveryPixelWhoseCentreLiesInsideAndNoneOutside) {
  // clang-format off
  const std::vector<Case> cases = {
      {"a sixth of a turn", 800, 480, {-30, -17, 60, 34}, 200.3, 150.7, 1, 1, 30},
      {"turned a little", 800, 480, {-30, -17, 60, 34}, 200.3, 150.7, 1, 1, 3},
      {"stretched and turned", 1024, 614, {-20, -25, 40, 50}, 400.25, 240.5, 1.7, 0.6, 75},
      {"a quarter turn", 800, 480, {-25, -10, 50, 20}, 100.6, 300.1, 1, 1, 90},
      {"turned in a stretched parent", 1000, 600, {-18, -12, 36, 24}, 150.37, 120.81, 1.3, 1, 40, 2, 0.7},
      {"mirrored past a half turn", 1024, 614, {-22, -14, 44, 28}, 500.9, 200.45, -1.3, 1.1, 200},
      {"large on a large output", 1333, 800, {-90, -60, 180, 120}, 300.6, 200.2, 1, 1, 160},
      {"on a small output", 413, 251, {-40, -30, 80, 60}, 333.3, 222.2, 1, 1, 17},
      {"too small for an outline", 800, 480, {-1.2, -1, 2.4, 2}, 50.5, 60.3, 1, 1, 10},
      {"thin", 800, 480, {-40, -2.2, 80, 4.4}, 600.2, 100.9, 1, 1, 123},
      {"cut by the top left corner", 800, 480, {-30, -20, 60, 40}, 4.6, -3.3, 1, 1, 35},
      {"cut by the bottom right corner", 413, 251, {-30, -20, 60, 40}, 796.2, 477.8, 1, 1, -50},
      {"wider than the output", 640, 384, {-500, -100, 1000, 200}, 400, 240, 1, 1, 5},
  };
  // clang-format on
  for (Shape shapeKind : {Shape::Ellipse, Shape::Rect, Shape::RoundRect}) {
    for (const Case& c : cases) {
      auto stage = std::make_shared<Stage>();
      auto parent = stage->addChild(make<Clip>("parent"));
      parent->scaleX = c.parentScaleX;
      parent->scaleY = c.parentScaleY;
      auto shape = parent->addChild(make<Clip>("shape"));
      shape->look = lookOf(shapeKind, c.box, RED);
      shape->look.line = BLUE;
      shape->x = c.x / c.parentScaleX;
      shape->y = c.y / c.parentScaleY;
      shape->scaleX = c.scaleX;
      shape->scaleY = c.scaleY;
      shape->rotation = c.rotation;

      OffscreenCanvas canvas(c.width, c.height);
      canvas.renderer().setFillMethod(Renderer::FillMethod::Spans);
      canvas.draw(*stage);
      BitmapData b = canvas.pixels();
      ASSERT_EQ(b.width, c.width) << int(shapeKind) << " " << c.what;

      Matrix toStage = shape->concatenatedMatrix();
      Matrix toLocal = toStage.inverted();
      // What one own unit measures on the stage along each axis: the outline's width in own units.
      Point scale{std::hypot(toStage.a, toStage.b), std::hypot(toStage.c, toStage.d)};
      bool outlined = c.box.width > 3 * OUTLINE / scale.x && c.box.height > 3 * OUTLINE / scale.y;
      double outX = c.width / Stage::WIDTH, outY = c.height / Stage::HEIGHT;
      int wrong = 0, shapePixels = 0;
      std::string first;
      for (int py = 0; py < c.height; ++py) {
        for (int px = 0; px < c.width; ++px) {
          Point local = toLocal.apply({(px + 0.5) / outX, (py + 0.5) / outY});
          double outer = shapeValue(shapeKind, c.box, 0, scale, local);
          double inner = outlined ? shapeValue(shapeKind, c.box, OUTLINE, scale, local) : 0;
          // A centre a hair's breadth from either edge may fall on either side.
          if (std::abs(outer - 1) < 1e-4 || std::abs(inner - 1) < 1e-4) continue;
          std::uint32_t want = outer > 1 ? WHITE : inner > 1 ? BLUE : RED;
          std::uint32_t got = b.at(px, py) & 0xFFFFFF;
          shapePixels += want != WHITE ? 1 : 0;
          if (got != want && wrong++ == 0) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "first at (%d, %d): %06X, not %06X", px, py, got, want);
            first = buf;
          }
        }
      }
      EXPECT_GT(shapePixels, 0) << int(shapeKind) << " " << c.what;
      EXPECT_EQ(wrong, 0) << int(shapeKind) << " " << c.what << ": " << first;
    }
  }
}

// Shapes turned and scaled far beyond the output, or placed far off it: a huge one covers the
// whole output, a far one shows nowhere, and neither fails.
TEST(TurnedShapes, HugeOnesCoverTheOutputAndFarOnesShowNowhere) {
  for (Shape shape : {Shape::Ellipse, Shape::RoundRect, Shape::Rect}) {
    auto stage = std::make_shared<Stage>();
    auto huge = stage->addChild(make<Clip>("huge"));
    huge->look = lookOf(shape, {-5, -5, 10, 10}, RED);
    huge->look.line = RED;
    huge->x = 400;
    huge->y = 240;
    huge->scaleX = huge->scaleY = 1e9;
    huge->rotation = 30;
    huge->filters.push_back(GlowFilter{});
    for (double at : {1e15, -1e15}) {
      auto far = stage->addChild(make<Clip>("far"));
      far->look = lookOf(shape, {0, 0, 50, 50}, BLUE);
      far->x = far->y = at;
      far->rotation = 30;
      far->filters.push_back(GlowFilter{});
    }
    OffscreenCanvas canvas(800, 480);
    canvas.renderer().setFillMethod(Renderer::FillMethod::Spans);
    canvas.draw(*stage);
    BitmapData b = canvas.pixels();
    for (Point p : std::vector<Point>{{0, 0}, {400, 240}, {799, 479}, {799, 0}, {0, 479}}) {
      EXPECT_EQ(b.at(int(p.x), int(p.y)) & 0xFFFFFF, RED)
          << int(shape) << " at " << p.x << ", " << p.y;
    }
  }
}

}  // namespace
