// Turned and skewed ellipses and rectangles on a software canvas, pixel by pixel against the
// true shape: a pixel is the shape's when its centre lies inside it, the outline's when it lies
// between the shape and the one an outline's width inside it.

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
  Shape shape;
  int width, height;  // the output, in pixels
  Rect box;           // the ellipse's box in its own units
  double x, y, scaleX, scaleY, rotation;
  double parentScaleX = 1, parentScaleY = 1;  // a stretched parent makes a turn a skew
};

// Where a local point stands against the shape shrunk by `inset` stage units: below 1 inside,
// above 1 outside.
double shapeValue(Shape shape, const Rect& box, double inset, Point scale, Point local) {
  double rx = box.width / 2 - inset / scale.x, ry = box.height / 2 - inset / scale.y;
  double dx = (local.x - box.x - box.width / 2) / rx, dy = (local.y - box.y - box.height / 2) / ry;
  if (shape == Shape::Rect) return std::max(std::abs(dx), std::abs(dy));
  return dx * dx + dy * dy;
}

TEST(TurnedShapes, EveryPixelWhoseCentreLiesInsideAndNoneOutside) {
  constexpr Shape E = Shape::Ellipse, R = Shape::Rect;
  // clang-format off
  const std::vector<Case> cases = {
      {"a sixth of a turn", E, 800, 480, {-30, -17, 60, 34}, 200.3, 150.7, 1, 1, 30},
      {"stretched and turned", E, 800, 480, {-20, -25, 40, 50}, 400.25, 240.5, 1.7, 0.6, 75},
      {"a quarter turn", E, 800, 480, {-25, -10, 50, 20}, 100.6, 300.1, 1, 1, 90},
      {"turned in a stretched parent", E, 1000, 600, {-18, -12, 36, 24}, 150.37, 120.81, 1.3, 1, 40, 2, 0.7},
      {"mirrored past a half turn", E, 1024, 614, {-22, -14, 44, 28}, 500.9, 200.45, -1.3, 1.1, 200},
      {"on a small output", E, 413, 251, {-40, -30, 80, 60}, 333.3, 222.2, 1, 1, 17},
      {"too small for an outline", E, 800, 480, {-1.2, -1, 2.4, 2}, 50.5, 60.3, 1, 1, 10},
      {"thin", E, 800, 480, {-40, -2.2, 80, 4.4}, 600.2, 100.9, 1, 1, 123},
      {"cut by the top left corner", E, 800, 480, {-30, -20, 60, 40}, 4.6, -3.3, 1, 1, 35},
      {"cut by the bottom right corner", E, 800, 480, {-30, -20, 60, 40}, 796.2, 477.8, 1, 1, -50},
      {"wider than the output", E, 640, 384, {-500, -100, 1000, 200}, 400, 240, 1, 1, 5},
      {"a box turned a little", R, 800, 480, {-30, -17, 60, 34}, 200.3, 150.7, 1, 1, 3},
      {"a box stretched and turned", R, 1024, 614, {-20, -25, 40, 50}, 400.25, 240.5, 1.7, 0.6, 75},
      {"a box in a stretched parent", R, 1000, 600, {-18, -12, 36, 24}, 150.37, 120.81, 1.3, 1, 40, 2, 0.7},
      {"a box cut by the top left corner", R, 800, 480, {-30, -20, 60, 40}, 4.6, -3.3, 1, 1, 35},
      {"a box cut by the bottom right", R, 413, 251, {-30, -20, 60, 40}, 796.2, 477.8, 1, 1, -50},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto stage = std::make_shared<Stage>();
    auto parent = stage->addChild(make<Clip>("parent"));
    parent->scaleX = c.parentScaleX;
    parent->scaleY = c.parentScaleY;
    auto shape = parent->addChild(make<Clip>("shape"));
    shape->look = c.shape == E ? Look::ellipse(c.box, RED) : Look::rect(c.box, RED);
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
    ASSERT_EQ(b.width, c.width) << c.what;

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
        double outer = shapeValue(c.shape, c.box, 0, scale, local);
        double inner = outlined ? shapeValue(c.shape, c.box, OUTLINE, scale, local) : 0;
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
    EXPECT_GT(shapePixels, 0) << c.what;
    EXPECT_EQ(wrong, 0) << c.what << ": " << first;
  }
}

}  // namespace
