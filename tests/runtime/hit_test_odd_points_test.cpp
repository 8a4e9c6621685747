// Points no window gives: numbers that are not finite, and objects squashed to nothing. No hit
// test may find anything there, and none may turn such a number into a pixel index.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rt/bitmap.hpp"
#include "rt/clip.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

// An ordered comparison with NaN is false, so a bounds check written as a rejection would let it
// through, and turning NaN or an infinity into an int is undefined in C++.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One object of each kind that draws, all over the square 0..100, opaque.
struct EveryKind {
  std::vector<std::shared_ptr<DisplayObject>> objects;
  // Nothing here is moved or scaled, so stage point (50, 50) is also the middle of each object's
  // own square, inside the ellipse as well as the rectangles.
  explicit EveryKind(Stage& stage) {
    auto bitmap = make<Bitmap>(std::make_shared<BitmapData>(100, 100, 0xFF00FF00));
    bitmap->name = "picture";
    auto rect = make<Clip>("box");
    rect->look = Look::rect({0, 0, 100, 100}, 0x8888FF);
    auto ellipse = make<Clip>("ball");
    ellipse->look = Look::ellipse({0, 0, 100, 100}, 0x8888FF);
    auto button = make<SimpleButton>();
    button->name = "btnGo";
    button->upState = Look::rect({0, 0, 100, 100}, 0x8888FF);
    auto text = make<TextField>();
    text->name = "words";
    text->box = {0, 0, 100, 100};
    // The list's type is spelled out because the five pointers have different types; each one is
    // converted to the base pointer here.
    for (std::shared_ptr<DisplayObject> o :
         std::initializer_list<std::shared_ptr<DisplayObject>>{bitmap, rect, ellipse, button, text})
      objects.push_back(stage.addChild(o));
  }
};

using OddPointTest = StageTest;

TEST_F(OddPointTest, APointThatIsNoNumberHitsNothing) {
  EveryKind all(*stage);
  // NaN stands in x alone, in y alone and in both, and infinity comes with either sign, so a guard
  // that looks at a single coordinate is caught.
  const std::vector<Point> odd = {{kNaN, 2},    {2, kNaN},  {kNaN, kNaN},
                                  {kInf, kInf}, {-kInf, 2}, {2, -kInf}};
  for (const auto& o : all.objects) {
    // Proves the object can be hit at all; without it the misses below would also pass for an
    // object that was never set up rightly.
    ASSERT_TRUE(o->hitTestPoint(50, 50, true)) << o->name << " is hit at a plain point";
    for (Point p : odd) {
      EXPECT_FALSE(o->hitTestPoint(p.x, p.y, true)) << o->name << " at " << p.x << " " << p.y;
      EXPECT_FALSE(o->hitTestPoint(p.x, p.y, false)) << o->name << " at " << p.x << " " << p.y;
    }
  }
  // With no object hit, the answer is the stage itself and not null.
  for (Point p : odd) EXPECT_EQ(stage->targetAt(p), stage) << p.x << " " << p.y;
}

// The bitmap covers 800 by 480, so the good coordinate 240 lies inside it and the NaN beside it is
// what keeps the press off. Press and release both fall to the stage, which therefore also gets a
// click.
TEST_F(OddPointTest, PressMoveAndReleaseThereReachOnlyTheStage) {
  auto bitmap = stage->addChild(make<Bitmap>(std::make_shared<BitmapData>(800, 480, 0xFF00FF00)));
  bitmap->name = "snapshot";
  std::vector<std::string> seen;
  // Events bubble, so a wrong hit on the bitmap would be heard here too, and would show as
  // "mouseDown:snapshot".
  for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
    stage->addEventListener(type, stage.get(), "seen",
                            [&](Event& e) { seen.push_back(e.type + ":" + e.target->name); });
  driver.press({kNaN, 240});
  driver.move({kInf, kInf});
  driver.release({-kInf, kNaN});
  EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown:stage", "mouseUp:stage", "click:stage"}));
  EXPECT_TRUE(stage->errors().empty());
}

TEST_F(OddPointTest, AnObjectScaledToNothingIsHitNowhere) {
  // The stage itself squashed to nothing: no stage point maps back into the picture, whose
  // own corner would otherwise answer every press.
  auto clip = stage->addChild(make<Clip>("snapshot"));
  auto bitmap = clip->addChild(make<Bitmap>(std::make_shared<BitmapData>(4, 4, 0xFF00FF00)));
  bitmap->name = "picture";
  struct Case {
    const char* what;
    double stageScaleX, stageScaleY, clipScale;
  };
  // Each case sets all three scales, so nothing carries over from the case before. A single zero
  // is enough to lose the way back: with scaleY 0, every y in the picture lands on the same stage
  // line.
  for (const Case& c : {Case{"the stage at scale 0", 0, 0, 1}, Case{"the stage flat", 1, 0, 1},
                        Case{"the clip at scale 0", 1, 1, 0}}) {
    stage->scaleX = c.stageScaleX;
    stage->scaleY = c.stageScaleY;
    clip->scaleX = clip->scaleY = c.clipScale;
    for (Point p : {Point{0, 0}, Point{2, 2}, Point{400, 240}}) {
      EXPECT_FALSE(bitmap->hitTestPoint(p.x, p.y, true)) << c.what << " at " << p.x;
      EXPECT_TRUE(stage->targetAt(p) != bitmap) << c.what << " at " << p.x;
    }
    // Sends a whole tap through the dispatch as well, so that trouble there shows in the stage's
    // errors at the end.
    driver.tapAt({2, 2});
  }
  EXPECT_TRUE(stage->errors().empty());
}

}  // namespace
