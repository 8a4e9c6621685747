// Offscreen drawing, checked by reading the pixels back.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rt/bitmap.hpp"
#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "rt/simple_button.hpp"
#include "rt/stage.hpp"
#include "rt/text_field.hpp"

using namespace rt;

namespace {

// Colors are 0xRRGGBB without alpha, the form rgbAt() returns.
constexpr std::uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000, BLUE = 0x0000FF, GREEN = 0x00FF00,
                        YELLOW = 0xFFFF00;

// The top byte of a pixel is its alpha and is masked off, so the result compares directly with the
// color constants.
std::uint32_t rgbAt(const BitmapData& b, int x, int y) { return b.at(x, y) & 0xFFFFFF; }

// A shift of 0 gives blue, 8 green and 16 red.
int channel(std::uint32_t c, int shift) { return int((c >> shift) & 0xFF); }

// Within `tolerance` on every channel.
bool near(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
  for (int s : {0, 8, 16}) {
    if (std::abs(channel(a, s) - channel(b, s)) > tolerance) return false;
  }
  return true;
}

std::string hex(std::uint32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", c);
  return buf;
}

// A solid rectangle whose outline has its fill color, so every pixel of it is that color.
std::shared_ptr<Clip> solid(const std::string& name, Rect box, std::uint32_t color, double x = 0,
                            double y = 0) {
  auto c = make<Clip>(name);
  c->look = Look::rect(box, color);
  c->look.line = color;
  c->x = x;
  c->y = y;
  return c;
}

// Counts the pixels of `area` that satisfy `pred`, leaving out the right and bottom edges. `pred`
// is a plain function pointer, so a lambda passed here cannot capture anything.
int countWhere(const BitmapData& b, Rect area, bool (*pred)(std::uint32_t)) {
  int n = 0;
  for (int y = int(area.y); y < int(area.bottom()); ++y) {
    for (int x = int(area.x); x < int(area.right()); ++x) n += pred(rgbAt(b, x, y)) ? 1 : 0;
  }
  return n;
}

// The tolerance of 8 keeps a faint trace of blending from counting as ink.
bool notWhite(std::uint32_t c) { return !near(c, WHITE, 8); }

// Asks a throwaway canvas whether its renderer found a font. Text tests skip themselves when it
// did not, since their pixel counts would be zero for the wrong reason.
bool fontAvailable() {
  OffscreenCanvas probe(8, 8);
  return probe.renderer().hasFont();
}

// Every drawing test runs with both ways of handing shapes to SDL.
class DrawTest : public ::testing::TestWithParam<Renderer::FillMethod> {
 protected:
  // GoogleTest builds a new fixture for each test and parameter, so the root starts without
  // children.
  std::shared_ptr<Clip> root = make<Clip>("root");
  // Each shot gets its own canvas, and the fill method has to be set before draw() for the
  // parameter to have any effect. The default size equals the stage's 800 by 480, so stage units
  // and pixels coincide.
  BitmapData shotOf(const DisplayObject& o, int width = 800, int height = 480) {
    OffscreenCanvas canvas(width, height);
    canvas.renderer().setFillMethod(GetParam());
    canvas.draw(o);
    return canvas.pixels();
  }
  BitmapData shot() { return shotOf(*root); }
};

INSTANTIATE_TEST_SUITE_P(FillMethods, DrawTest,
                         ::testing::Values(Renderer::FillMethod::Spans,
                                           Renderer::FillMethod::Triangles),
                         [](const auto& info) {
                           return info.param == Renderer::FillMethod::Spans ? "Spans" : "Triangles";
                         });

// The box covers columns 100 to 159 and rows 50 to 89. The points checked are the first and last
// pixels inside and their neighbours just outside, so an error of one pixel shows up.
TEST_P(DrawTest, ARectangleShowsWhereItIsAndTheBackgroundElsewhere) {
  root->addChild(solid("box", {0, 0, 60, 40}, RED, 100, 50));
  BitmapData b = shot();
  ASSERT_EQ(b.width, 800);
  ASSERT_EQ(b.height, 480);
  EXPECT_EQ(rgbAt(b, 100, 50), RED);
  EXPECT_EQ(rgbAt(b, 130, 70), RED);
  EXPECT_EQ(rgbAt(b, 159, 89), RED);
  EXPECT_EQ(rgbAt(b, 99, 50), WHITE);
  EXPECT_EQ(rgbAt(b, 160, 70), WHITE);
  EXPECT_EQ(rgbAt(b, 130, 90), WHITE);
  EXPECT_EQ(b.at(5, 5) >> 24, 0xFFu) << "the picture is opaque";
}

TEST_P(DrawTest, TheOutlineIsDrawnInTheLineColor) {
  auto c = root->addChild(make<Clip>("framed"));
  c->look = Look::rect({100, 100, 50, 50}, RED);
  c->look.line = BLUE;
  BitmapData b = shot();
  // The outline lies within the rectangle's own pixels: columns 100 and 149 are the first and last
  // of the 50, and both have the line color.
  EXPECT_EQ(rgbAt(b, 100, 125), BLUE);
  EXPECT_EQ(rgbAt(b, 149, 125), BLUE);
  EXPECT_EQ(rgbAt(b, 125, 125), RED);
}

TEST_P(DrawTest, TransformsMovePixelsWhereExpected) {
  // Each case names one point that must be red and one that must stay white. For the quarter and
  // half turns the white point is the one that is red in the plain case, so a rotation that was
  // ignored would fail.
  struct Case {
    const char* what;
    double scaleX, scaleY, rotation;
    Point inside, outside;
  };
  // A 40 by 10 box with its registration point at its top left, placed at (200, 200).
  const std::vector<Case> cases = {
      {"plain", 1, 1, 0, {235, 205}, {205, 215}},
      {"scaled wider", 2, 1, 0, {275, 205}, {285, 205}},
      {"scaled taller", 1, 3, 0, {205, 225}, {205, 235}},
      {"quarter turn clockwise", 1, 1, 90, {195, 235}, {235, 205}},
      {"half turn", 1, 1, 180, {170, 195}, {235, 205}},
      {"mirrored", -1, 1, 0, {170, 205}, {210, 205}},
      {"eighth turn",
       1,
       1,
       45,
       {200 + 20 * 0.7071 - 5 * 0.7071, 200 + 20 * 0.7071 + 5 * 0.7071},
       {230, 205}},
  };
  for (const auto& c : cases) {
    // The previous case's box has to go, or its pixels could make this case pass or fail.
    root->removeChildren();
    auto box = root->addChild(solid("box", {0, 0, 40, 10}, RED, 200, 200));
    box->scaleX = c.scaleX;
    box->scaleY = c.scaleY;
    // Positive angles turn clockwise because y grows downwards: (x, y) goes to (-y, x) at 90
    // degrees. The 40 by 10 box then covers x 190 to 200 and y 200 to 240, which contains (195,
    // 235).
    box->rotation = c.rotation;
    BitmapData b = shot();
    EXPECT_EQ(rgbAt(b, int(c.inside.x), int(c.inside.y)), RED) << c.what;
    EXPECT_EQ(rgbAt(b, int(c.outside.x), int(c.outside.y)), WHITE) << c.what;
  }
}

TEST_P(DrawTest, ChildrenFollowTheirParentsTransform) {
  auto parent = root->addChild(make<Clip>("parent"));
  parent->x = 100;
  parent->y = 100;
  parent->scaleX = parent->scaleY = 0.5;
  parent->addChild(solid("child", {0, 0, 40, 40}, BLUE, 200, 0));  // 100 + 200 * 0.5 = 200
  BitmapData b = shot();
  // The child's size is halved too, so it covers 200 to 219. (300, 110) would be blue if the
  // parent moved the child without scaling its offset.
  EXPECT_EQ(rgbAt(b, 210, 110), BLUE);
  EXPECT_EQ(rgbAt(b, 221, 110), WHITE);
  EXPECT_EQ(rgbAt(b, 300, 110), WHITE);
}

TEST_P(DrawTest, ChildrenAreDrawnInOrderOverTheirParent) {
  root->addChild(solid("under", {0, 0, 100, 100}, RED, 100, 100));
  root->addChild(solid("over", {0, 0, 50, 50}, BLUE, 120, 120));
  BitmapData b = shot();
  // (130, 130) lies in both boxes and shows the later child; (110, 110) lies only in the first.
  EXPECT_EQ(rgbAt(b, 130, 130), BLUE);
  EXPECT_EQ(rgbAt(b, 110, 110), RED);
}

TEST_P(DrawTest, AlphaMultipliesDownTheTreeAndBlends) {
  auto half = root->addChild(solid("half", {0, 0, 50, 50}, RED, 0, 0));
  half->alpha = 0.5;
  auto parent = root->addChild(make<Clip>("parent"));
  parent->alpha = 0.5;
  auto quarter = parent->addChild(solid("quarter", {0, 0, 50, 50}, RED, 100, 0));
  quarter->alpha = 0.5;
  auto faint = root->addChild(solid("faint", {0, 0, 50, 50}, RED, 200, 0));
  faint->look.fillAlpha = 0.5;
  BitmapData b = shot();
  // Red over white keeps the red channel full and lets white through in the other two: 255 * 0.5
  // is about 0x80. With 0.5 on both parent and child the opacity is 0.25, and 255 * 0.75 is about
  // 0xBF. The tolerance absorbs rounding.
  EXPECT_TRUE(near(rgbAt(b, 25, 25), 0xFF8080)) << hex(rgbAt(b, 25, 25));
  EXPECT_TRUE(near(rgbAt(b, 125, 25), 0xFFBFBF)) << hex(rgbAt(b, 125, 25));
  EXPECT_TRUE(near(rgbAt(b, 225, 25), 0xFF8080)) << hex(rgbAt(b, 225, 25));
}

TEST_P(DrawTest, HiddenObjectsMasksAndHitAreasAreNotDrawn) {
  auto hidden = root->addChild(solid("hidden", {0, 0, 50, 50}, RED, 0, 0));
  hidden->visible = false;
  // This child is itself visible; it must disappear because its parent is hidden.
  hidden->addChild(solid("insideHidden", {0, 0, 50, 50}, BLUE, 0, 60));
  auto transparent = root->addChild(solid("gone", {0, 0, 50, 50}, RED, 100, 0));
  transparent->alpha = 0;
  auto hit = root->addChild(make<Clip>("hitDoor"));
  // The look is chosen by name, and the one for this name must leave no pixels.
  hit->look = Look::forName("hitDoor", {200, 0, 50, 50});
  auto notDrawn = root->addChild(solid("ghost", {0, 0, 50, 50}, RED, 300, 0));
  notDrawn->look.drawn = false;
  auto masked = root->addChild(solid("masked", {0, 0, 50, 50}, BLUE, 400, 0));
  auto mask = root->addChild(solid("mask", {0, 0, 200, 200}, RED, 400, 0));
  masked->setMask(mask);

  BitmapData b = shot();
  // The last point, (500, 100), lies inside the mask's 200 by 200 area but outside the masked 50
  // by 50 object, so red there would mean the mask itself was drawn.
  for (Point p :
       std::vector<Point>{{25, 25}, {25, 85}, {125, 25}, {225, 25}, {325, 25}, {500, 100}}) {
    EXPECT_EQ(rgbAt(b, int(p.x), int(p.y)), WHITE) << p.x << "," << p.y;
  }
  EXPECT_EQ(rgbAt(b, 425, 25), BLUE) << "the masked object itself shows";
}

TEST_P(DrawTest, AMaskClipsToItsBoundingBox) {
  auto group = root->addChild(make<Clip>("group"));
  group->addChild(solid("big", {0, 0, 300, 300}, BLUE, 0, 0));
  auto mask = root->addChild(make<Clip>("window"));
  mask->x = 50;
  mask->y = 60;
  // The ellipse's box covers 50 to 90 across and 60 to 100 down. (51, 61) is in that box but
  // outside the ellipse, so it tells clipping to the box from clipping to the shape.
  mask->look = Look::ellipse({0, 0, 40, 40}, RED);
  group->setMask(mask);
  BitmapData b = shot();
  EXPECT_EQ(rgbAt(b, 70, 80), BLUE);
  EXPECT_EQ(rgbAt(b, 51, 61), BLUE) << "a mask clips to its box, corners included";
  EXPECT_EQ(rgbAt(b, 49, 80), WHITE);
  EXPECT_EQ(rgbAt(b, 70, 101), WHITE);
  EXPECT_EQ(rgbAt(b, 200, 200), WHITE);
}

TEST_P(DrawTest, NestedMasksClipToTheirOverlapAndAnEmptyMaskHidesAll) {
  auto outer = root->addChild(make<Clip>("outer"));
  auto inner = outer->addChild(solid("inner", {0, 0, 400, 400}, BLUE));
  auto outerMask = root->addChild(solid("outerMask", {0, 0, 100, 100}, RED, 0, 0));
  auto innerMask = root->addChild(solid("innerMask", {0, 0, 100, 100}, RED, 50, 50));
  outer->setMask(outerMask);
  inner->setMask(innerMask);
  auto lost = root->addChild(solid("lost", {0, 0, 50, 50}, GREEN, 600, 0));
  auto emptyMask = root->addChild(make<Clip>("emptyMask"));
  lost->setMask(emptyMask);
  BitmapData b = shot();
  // The masks span 0 to 100 and 50 to 150, so only 50 to 100 is left. (25, 25) is in the outer
  // mask alone and (125, 125) in the inner one alone. A mask without bounds hides its object
  // instead of being ignored.
  EXPECT_EQ(rgbAt(b, 75, 75), BLUE);
  EXPECT_EQ(rgbAt(b, 25, 25), WHITE);
  EXPECT_EQ(rgbAt(b, 125, 125), WHITE);
  EXPECT_EQ(rgbAt(b, 625, 25), WHITE);
}

TEST_P(DrawTest, DegenerateTransformsNeitherFailNorSpill) {
  // The values put into the tree are a zero scale, NaN as position and as alpha, coordinates of
  // 1e15 and a scale of 1e9. Drawing has to get through all of them in one pass.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto flat = root->addChild(solid("flat", {0, 0, 50, 50}, RED, 10, 10));
  flat->scaleX = 0;
  auto lost = root->addChild(solid("lost", {0, 0, 50, 50}, RED, nan, 10));
  auto faded = root->addChild(solid("faded", {0, 0, 50, 50}, RED, 100, 10));
  faded->alpha = nan;
  auto far = root->addChild(solid("far", {0, 0, 50, 50}, RED, 1e15, 1e15));
  far->rotation = 30;
  auto huge = root->addChild(make<Clip>("huge"));
  huge->look = Look::ellipse({-5, -5, 10, 10}, BLUE, "huge");
  huge->x = 400;
  huge->y = 240;
  // The ellipse's radius of 5 becomes 5e9 units around the stage's centre, so the whole picture
  // lies inside it.
  huge->scaleX = huge->scaleY = 1e9;
  GlowFilter glow;
  huge->filters.push_back(glow);
  BitmapData b = shot();
  // (20, 20) falls where flat would be at its normal width, (120, 20) inside faded.
  for (Point p : std::vector<Point>{{20, 20}, {120, 20}}) {
    std::uint32_t c = rgbAt(b, int(p.x), int(p.y));
    EXPECT_NE(c, RED) << "none of the degenerate ones shows";
    // SDL's software triangles lose shapes this far out of range; spans keep them.
    if (GetParam() == Renderer::FillMethod::Spans) {
      EXPECT_EQ(c, BLUE) << "the huge ellipse fills the screen";
    }
  }
}

TEST_P(DrawTest, AnEllipseFillsItsMiddleAndNotItsCorners) {
  auto e = root->addChild(make<Clip>("egg"));
  e->look = Look::ellipse({100, 100, 200, 100}, GREEN);
  e->look.line = GREEN;
  BitmapData b = shot();
  // The radii are 100 and 50 around (200, 150). (110, 150) is at 0.9 of the horizontal radius,
  // while (105, 105) gives 0.95² + 0.9², about 1.71, which is outside.
  EXPECT_EQ(rgbAt(b, 200, 150), GREEN);
  EXPECT_EQ(rgbAt(b, 110, 150), GREEN);
  EXPECT_EQ(rgbAt(b, 105, 105), WHITE);
  EXPECT_EQ(rgbAt(b, 295, 195), WHITE);
}

TEST_P(DrawTest, AGlowShowsItsColorOutsideTheShapeAndFades) {
  auto lit = root->addChild(solid("lit", {0, 0, 100, 100}, RED, 200, 200));
  GlowFilter glow;
  glow.color = YELLOW;
  glow.blurX = glow.blurY = 20;
  lit->filters.push_back(glow);
  BitmapData b = shot();
  // The two points lie 2 and 10 pixels left of the box. Yellow has no blue, so over a white
  // background a lower blue channel means a stronger glow, and the blue must rise again with
  // distance.
  std::uint32_t close = rgbAt(b, 198, 250), further = rgbAt(b, 190, 250);
  EXPECT_LT(channel(close, 0), 200) << "yellow near the edge: " << hex(close);
  EXPECT_GT(channel(close, 16), 200) << hex(close);
  EXPECT_GT(channel(further, 0), channel(close, 0)) << "fainter further out";
  // 50 pixels from the edge is well beyond the blur of 20.
  EXPECT_EQ(rgbAt(b, 150, 250), WHITE) << "the halo ends";
  EXPECT_EQ(rgbAt(b, 250, 250), RED) << "the object itself shows over its glow";
}

TEST_P(DrawTest, GlowKnockoutHidesTheObjectAndInnerGlowsStayInside) {
  GlowFilter knockout;
  knockout.color = YELLOW;
  knockout.blurX = knockout.blurY = 20;
  knockout.knockout = true;
  auto ghost = root->addChild(solid("ghost", {0, 0, 100, 100}, RED, 100, 100));
  ghost->filters.push_back(knockout);
  // The part covers 140 to 160 both ways, so the white pixel expected at (150, 150) proves that
  // knockout hides children along with their parent.
  ghost->addChild(solid("part", {0, 0, 20, 20}, BLUE, 40, 40));

  // Copied to keep the color and blur; only the two mode flags differ.
  GlowFilter inner = knockout;
  inner.knockout = false;
  inner.inner = true;
  auto lit = root->addChild(solid("lit", {0, 0, 100, 100}, RED, 400, 100));
  lit->filters.push_back(inner);

  BitmapData b = shot();
  EXPECT_EQ(rgbAt(b, 150, 150), WHITE) << "knocked out: neither the object nor its children";
  EXPECT_NE(rgbAt(b, 97, 150), WHITE) << "but its halo is there";
  EXPECT_EQ(rgbAt(b, 450, 150), RED) << "the middle keeps its color";
  // Red has no green in it, so a high green channel one pixel inside the edge must come from the
  // yellow glow.
  EXPECT_GT(channel(rgbAt(b, 401, 150), 8), 100) << "yellow along the inside of the edge";
  EXPECT_EQ(rgbAt(b, 397, 150), WHITE) << "an inner glow stays inside";
}

TEST_P(DrawTest, AGroupWithoutALookGlowsAroundItsChildren) {
  auto group = root->addChild(make<Clip>("group"));
  group->addChild(solid("a", {0, 0, 40, 40}, RED, 100, 100));
  GlowFilter glow;
  glow.color = BLUE;
  glow.blurX = glow.blurY = 15;
  group->filters.push_back(glow);
  BitmapData b = shot();
  // The point is 2 pixels left of the child. A blue glow over white lowers red and leaves blue
  // high, so blue above red shows that the halo follows the child's shape although the group has
  // none of its own.
  EXPECT_GT(channel(rgbAt(b, 98, 120), 0), channel(rgbAt(b, 98, 120), 16))
      << hex(rgbAt(b, 98, 120));
}

TEST_P(DrawTest, BitmapsShowTheirPixels) {
  // Pixels are stored as 0xAARRGGBB, row by row, so (x, y) is at y * 20 + x. The left half stays
  // opaque green; the right half gets alpha 0, and its blue must not show.
  auto data = std::make_shared<BitmapData>(20, 10, 0xFF00FF00);
  for (int x = 10; x < 20; ++x) {
    for (int y = 0; y < 10; ++y)
      data->pixels[std::size_t(y) * 20 + x] = 0x000000FF;  // fully transparent
  }
  auto pic = root->addChild(std::make_shared<Bitmap>(data));
  pic->x = 300;
  pic->y = 300;
  BitmapData b = shot();
  EXPECT_EQ(rgbAt(b, 305, 305), GREEN);
  EXPECT_EQ(rgbAt(b, 315, 305), WHITE) << "transparent pixels show what is behind";

  // A picture changed in place shows its new pixels once its version says so.
  std::fill(data->pixels.begin(), data->pixels.end(), 0xFFFF0000);
  ++data->version;
  b = shot();
  EXPECT_EQ(rgbAt(b, 315, 305), RED);
}

TEST_P(DrawTest, AButtonShowsTheLookOfItsState) {
  auto button = std::make_shared<SimpleButton>("btnGo", Look::rect({0, 0, 50, 50}, RED));
  // The outline takes the fill color here and in the down state below, so the whole button has one
  // color.
  button->upState.line = RED;
  button->downState = Look::rect({0, 0, 50, 50}, BLUE);
  button->downState.line = BLUE;
  button->x = 100;
  root->addChild(button);
  EXPECT_EQ(rgbAt(shot(), 125, 25), RED);
  // Setting the state directly is enough to change the look; no mouse event is involved.
  button->state = SimpleButton::State::Down;
  EXPECT_EQ(rgbAt(shot(), 125, 25), BLUE);
}

TEST_P(DrawTest, TheOutputStretchesTheStageWithSeparateFactors) {
  root->addChild(solid("box", {0, 0, 100, 100}, RED, 100, 100));
  // Twice the stage's width at the same height doubles x alone: the box covers 200 to 400 across
  // and 100 to 200 down. At 400 by 240 both factors are 0.5 and it covers 50 to 100 each way.
  BitmapData wide = shotOf(*root, 1600, 480);
  ASSERT_EQ(wide.width, 1600);
  EXPECT_EQ(rgbAt(wide, 250, 150), RED);
  EXPECT_EQ(rgbAt(wide, 390, 150), RED);
  EXPECT_EQ(rgbAt(wide, 410, 150), WHITE);
  EXPECT_EQ(rgbAt(wide, 250, 210), WHITE);
  BitmapData small = shotOf(*root, 400, 240);
  EXPECT_EQ(rgbAt(small, 75, 75), RED);
  EXPECT_EQ(rgbAt(small, 110, 75), WHITE);
}

TEST_P(DrawTest, AFixedScaleShowsThePlaneBeyondTheStageAtItsOwnSize) {
  root->addChild(solid("inside", {0, 0, 100, 100}, RED, 100, 100));
  root->addChild(solid("beyond", {0, 0, 100, 100}, BLUE, 1000, 600));
  OffscreenCanvas canvas(1600, 960);
  canvas.renderer().setFillMethod(GetParam());
  // One pixel per unit turns stretching off. The 1600 by 960 canvas then shows units beyond the
  // 800 by 480 stage, including the box at (1000, 600).
  canvas.renderer().setUnitPixels(1);
  canvas.draw(*root);
  BitmapData b = canvas.pixels();
  EXPECT_EQ(rgbAt(b, 150, 150), RED);
  EXPECT_EQ(rgbAt(b, 210, 150), WHITE);
  EXPECT_EQ(rgbAt(b, 1050, 650), BLUE);
  EXPECT_EQ(rgbAt(b, 1110, 650), WHITE);
  // Back to stretching, and a scale that is no number stretches too.
  for (double none : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
    // Zero, a negative number and NaN all return to stretching. The factor is then 1600 / 800 = 2,
    // so the first box covers 200 to 400 and the second one starts at x 2000, off the picture.
    canvas.renderer().setUnitPixels(none);
    canvas.draw(*root);
    b = canvas.pixels();
    EXPECT_EQ(rgbAt(b, 300, 300), RED) << none;
    EXPECT_EQ(rgbAt(b, 1050, 650), WHITE) << none;
  }
}

TEST(DrawToBitmap, APictureOfOneObjectUsesItsPlaceOnTheScreen) {
  auto root = make<Clip>("root");
  auto parent = root->addChild(make<Clip>("parent"));
  parent->x = 300;
  auto child = parent->addChild(solid("child", {0, 0, 50, 50}, BLUE, 0, 100));
  root->addChild(solid("other", {0, 0, 50, 50}, RED, 0, 0));
  BitmapData b = drawToBitmap(*child);
  // The parent's offset still counts although the parent is not what is drawn: 300 + 0 across and
  // 0 + 100 down place the child's corner.
  EXPECT_EQ(rgbAt(b, 325, 125), BLUE);
  EXPECT_EQ(rgbAt(b, 25, 25), WHITE) << "only the object asked for";
}

TEST(DrawToBitmap, SoftwareCanvasesFillWithSpans) {
  OffscreenCanvas canvas(80, 48);
  // No fill method was set here, so this pins the default of an offscreen canvas.
  EXPECT_EQ(canvas.renderer().fillMethod(), Renderer::FillMethod::Spans);
  EXPECT_EQ(canvas.pixels().width, 80);
}

TEST(DrawToBitmap, TheStageCanDrawItselfOnceDrawingIsInstalled) {
  Stage stage;
  // drawToBitmap is a callable member that stays empty until installDrawing() fills it, so it has
  // to be tested before it is called.
  EXPECT_FALSE(stage.drawToBitmap);
  installDrawing(stage);
  ASSERT_TRUE(stage.drawToBitmap);
  stage.addChild(solid("box", {0, 0, 50, 50}, RED, 10, 10));
  BitmapData b = stage.drawToBitmap(stage);
  EXPECT_EQ(b.width, 800);
  EXPECT_EQ(rgbAt(b, 30, 30), RED);
  // A second picture of an unchanged stage must match pixel for pixel, which shows that drawing
  // leaves nothing behind in the tree.
  BitmapData again = stage.drawToBitmap(stage);
  EXPECT_EQ(again.pixels, b.pixels) << "the same tree gives the same picture";
}

TEST_P(DrawTest, TextDrawsInsideItsField) {
  if (!fontAvailable()) GTEST_SKIP() << "no font on this system";
  auto field = std::make_shared<TextField>("label", Rect{0, 0, 200, 40}, "Hello");
  field->x = 100;
  field->y = 100;
  field->size = 24;
  field->textColor = BLUE;
  root->addChild(field);
  BitmapData b = shot();
  // Glyph shapes depend on the font found, so the tests ask for a minimum of ink in an area
  // instead of exact pixels.
  int inked = countWhere(b, {100, 100, 200, 40}, notWhite);
  EXPECT_GT(inked, 50);
  // This block touches the field at its top left corner, so text starting too far up and left
  // would put ink in it.
  EXPECT_EQ(countWhere(b, {0, 0, 100, 100}, notWhite), 0);
  EXPECT_GT(countWhere(b, {100, 100, 200, 40},
                       [](std::uint32_t c) { return channel(c, 0) > 200 && channel(c, 16) < 60; }),
            10)
      << "in its color";
}

TEST_P(DrawTest, TextAlignsAndWraps) {
  if (!fontAvailable()) GTEST_SKIP() << "no font on this system";
  auto field = std::make_shared<TextField>("label", Rect{0, 0, 400, 200}, "Hi");
  field->size = 20;
  root->addChild(field);
  // "Hi" at size 20 is far narrower than half the 400 wide field, so the alignment decides which
  // half stays blank.
  field->align = TextAlign::Right;
  EXPECT_EQ(countWhere(shot(), {0, 0, 200, 200}, notWhite), 0) << "right-aligned text stays right";
  field->align = TextAlign::Left;
  EXPECT_EQ(countWhere(shot(), {200, 0, 200, 200}, notWhite), 0);

  field->text = "one two three four five six seven eight nine ten eleven twelve";
  field->wordWrap = true;
  // The narrower box forces the long text to wrap. The strip checked from x 155 on would catch a
  // line running past the new width of 150.
  field->box.width = 150;
  BitmapData b = shot();
  EXPECT_GT(countWhere(b, {0, 60, 150, 60}, notWhite), 10) << "wrapped onto later lines";
  EXPECT_EQ(countWhere(b, {155, 0, 245, 200}, notWhite), 0) << "within its width";

  // With wrapping off, a line break in the text itself must still start a new line.
  field->wordWrap = false;
  field->text = "first\nsecond";
  EXPECT_GT(countWhere(shot(), {0, 26, 150, 24}, notWhite), 10) << "a new line starts below";
}

TEST_P(DrawTest, BordersAndBackgroundsOfTextFields) {
  auto field = std::make_shared<TextField>("label", Rect{10, 10, 100, 30});
  field->background = true;
  field->backgroundColor = YELLOW;
  field->border = true;
  root->addChild(field);
  BitmapData b = shot();
  // The field has no text, so this test needs no font. Column 10 is the field's left edge and
  // carries the border, which is black unless set otherwise.
  EXPECT_EQ(rgbAt(b, 50, 25), YELLOW);
  EXPECT_EQ(rgbAt(b, 10, 25), 0x000000u);
}

TEST_P(DrawTest, CaptionsDrawInsideTheirLook) {
  if (!fontAvailable()) GTEST_SKIP() << "no font on this system";
  auto c = root->addChild(make<Clip>("sign"));
  c->look = Look::rect({100, 100, 200, 60}, WHITE, "Open");
  // Fill and outline are both white, so whatever ink is found belongs to the caption.
  c->look.line = WHITE;
  BitmapData b = shot();
  EXPECT_GT(countWhere(b, {150, 110, 100, 40}, notWhite), 30);
  // The look spans x 100 to 300. Ink in the middle and none in the leftmost 40 pixels places the
  // caption at the centre.
  EXPECT_EQ(countWhere(b, {100, 100, 40, 60}, notWhite), 0) << "centred";
}

// The rows from the first to the last with ink in them, within `area`.
int inkedHeight(const BitmapData& b, Rect area) {
  // -1 means no ink found yet, so a blank area gives 0. Blank rows between the first and last
  // inked ones are counted too: ink in rows 110 and 120 gives 11.
  int top = -1, bottom = -1;
  for (int y = int(area.y); y < int(area.bottom()); ++y) {
    for (int x = int(area.x); x < int(area.right()); ++x) {
      if (notWhite(rgbAt(b, x, y))) {
        if (top < 0) top = y;
        bottom = y;
        // One inked pixel settles the row, so the rest of it need not be read.
        break;
      }
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

TEST_P(DrawTest, CaptionsBreakBetweenWordsNeverInsideOne) {
  if (!fontAvailable()) GTEST_SKIP() << "no font on this system";
  // A tall, narrow shape (an arm) whose one-word caption is wider than it: the word stays whole
  // on one line. Two words still wrap between them.
  auto c = root->addChild(make<Clip>("arm"));
  c->look = Look::rect({380, 100, 24, 120}, WHITE, "sleeve");
  c->look.line = WHITE;
  c->look.captionSize = 12;
  // Much wider than the 24 pixel shape, so a word that sticks out on both sides is measured as
  // well.
  Rect around{300, 80, 200, 160};
  int oneWord = inkedHeight(shot(), around);
  EXPECT_GT(oneWord, 4);
  EXPECT_LT(oneWord, 16) << "one line, not the word cut in two";

  c->look.caption = "left sleeve";
  // Both heights are compared within the same font: at size 12 a second line must add more than 6
  // rows.
  EXPECT_GT(inkedHeight(shot(), around), oneWord + 6) << "two words on two lines";
}

// A checklist mark with the three labels the game's trays use.
class Mark : public Clip {
 public:
  // The name is set before the look because forName() is given it. stop() keeps the clip on its
  // first frame, "blank", and also avoids the tag that a running clip shows, which could count as
  // ink.
  Mark() {
    name = "syrupChk";
    frames(3);
    label(1, "blank");
    label(2, "uncheck");
    label(3, "check");
    look = Look::forName(name, Look::centered(30, 30));
    x = 400;
    y = 240;
    stop();
  }
};

TEST_P(DrawTest, ChecklistMarksShowTheirLabel) {
  if (!fontAvailable()) GTEST_SKIP() << "no font on this system";
  auto mark = root->addChild(make<Mark>());
  // The mark's box is 30 by 30 around (400, 240), from 385 to 415 across. This area stays 5 pixels
  // inside it, so the outline is not counted.
  Rect inside{390, 230, 20, 20};
  // Draws a new picture on each call, so it follows the label the mark is on at that moment.
  auto inked = [&] { return countWhere(shot(), inside, notWhite); };
  EXPECT_EQ(inked(), 0) << "blank: an empty box";
  mark->gotoAndStop("uncheck");
  int dash = inked();
  EXPECT_GT(dash, 5);
  mark->gotoAndStop("check");
  int tick = inked();
  EXPECT_GT(tick, dash) << "a tick has more ink than a dash";
}

TEST_P(DrawTest, ARunningClipShowsATag) {
  if (!fontAvailable()) GTEST_SKIP() << "no font on this system";
  auto running = make<Clip>("runner");
  // With ten frames and no stop() the clip counts as running, which is what brings up the tag in
  // its top left corner.
  running->frames(10);
  running->look = Look::rect({0, 0, 200, 100}, WHITE);
  running->look.line = WHITE;
  running->x = 100;
  running->y = 100;
  root->addChild(running);
  Rect corner{100, 100, 60, 20};
  EXPECT_GT(countWhere(shot(), corner, notWhite), 50);
  // Nothing but the running state changes between the two counts, so the ink in the corner can
  // only be the tag.
  running->stop();
  EXPECT_EQ(countWhere(shot(), corner, notWhite), 0) << "a stopped clip has no tag";
}

TEST(MarkForLabel, MapsLabelsToMarks) {
  struct Case {
    const char* label;
    // An empty mark belongs to a known label that draws nothing, as for "blank"; nullopt says the
    // label is no checklist label at all, as for "end".
    std::optional<std::string_view> mark;
  };
  for (const Case& c : std::vector<Case>{{"check", "\u2713"},
                                         {"done", "\u2713"},
                                         {"uncheck", "\u2013"},
                                         {"half", "\u2013"},
                                         {"blank", ""},
                                         {"", ""},
                                         {"end", std::nullopt}}) {
    EXPECT_EQ(markForLabel(c.label), c.mark) << c.label;
  }
}

TEST(FontFallback, AMissingFontSkipsTextWithoutFailing) {
  OffscreenCanvas canvas(800, 480);
  // A path that does not exist leaves the renderer without a font, and drawing must then pass over
  // text and captions.
  canvas.renderer().setFontFiles("/nonexistent/font.ttf");
  EXPECT_FALSE(canvas.renderer().hasFont());
  auto root = make<Clip>("root");
  auto field = std::make_shared<TextField>("t", Rect{0, 0, 200, 40}, "Hello");
  root->addChild(field);
  auto c = root->addChild(make<Clip>("c"));
  c->look = Look::rect({0, 100, 100, 50}, WHITE, "Caption");
  // White on white again, so one inked pixel anywhere would come from text that should have been
  // skipped.
  c->look.line = WHITE;
  canvas.draw(*root);
  BitmapData b = canvas.pixels();
  EXPECT_EQ(countWhere(b, {0, 0, 800, 480}, notWhite), 0);
}

TEST(TextCacheBounds, ManyTextsStayWithinTheLimit) {
  if (!fontAvailable()) GTEST_SKIP() << "no font on this system";
  OffscreenCanvas canvas(800, 480);
  // The second limit is set very high so that the first one, 16, decides. The 50 different texts
  // drawn below cannot all stay in the cache.
  canvas.renderer().setTextCacheLimits(16, std::size_t(1) << 30);
  auto root = make<Clip>("root");
  auto field = std::make_shared<TextField>("t", Rect{0, 0, 200, 40}, "");
  root->addChild(field);
  for (int i = 0; i < 50; ++i) {
    field->text = "text " + std::to_string(i);
    canvas.draw(*root);
  }
  EXPECT_LE(canvas.renderer().stats().cachedTexts, 16u);
  int rendered = canvas.renderer().stats().textRenders;
  // The field still says "text 49". The text drawn last must have survived the evictions, so the
  // render count may not rise.
  canvas.draw(*root);
  EXPECT_EQ(canvas.renderer().stats().textRenders, rendered)
      << "a text shown again comes from the cache";
}

}  // namespace

namespace {

// Two half-transparent rectangles side by side without their edge lines: one even shade, no
// seam where they meet (a panel's shade laid round a gap).
TEST_P(DrawTest, LooksWithoutEdgeLinesMeetWithoutASeam) {
  // The pieces cover 0 to 100 and 100 to 200. Black at 0.35 over white leaves 255 * 0.65, about
  // 166. A column drawn by both would drop to about 108 and one drawn by neither would stay 255,
  // both far outside the tolerance of 3.
  for (double x : {0.0, 100.0}) {
    auto piece = make<Clip>();
    piece->look = Look::rect({x, 0, 100, 100}, 0x000000);
    piece->look.fillAlpha = 0.35;
    piece->look.outlined = false;
    root->addChild(piece);
  }
  BitmapData b = shot();
  // Taken from the middle of the first piece, away from its edges, as the shade the others must
  // match.
  const std::uint32_t inside = rgbAt(b, 50, 50);
  EXPECT_FALSE(near(inside, WHITE, 8)) << "the shade is drawn";
  // The points are the outer edges and both sides of the seam at x 100. The second loop checks the
  // top and bottom rows of the second piece.
  for (int x : {0, 1, 98, 99, 100, 101, 198, 199})
    EXPECT_TRUE(near(rgbAt(b, x, 50), inside)) << "x " << x << ": " << hex(rgbAt(b, x, 50));
  for (int y : {0, 1, 98, 99})
    EXPECT_TRUE(near(rgbAt(b, 150, y), inside)) << "y " << y << ": " << hex(rgbAt(b, 150, y));
}

}  // namespace
