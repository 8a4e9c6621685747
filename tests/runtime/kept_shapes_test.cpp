// The renderer keeps what shapes became and draws them again while nothing they were made
// from changed. Whatever changes, the next frame must be the very picture a fresh renderer
// draws of the same tree.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"

using namespace rt;

namespace {

// Asks a small throwaway canvas, so that cases which show in text alone can be skipped on a
// machine without a font.
bool fontAvailable() {
  OffscreenCanvas probe(8, 8);
  return probe.renderer().hasFont();
}

// Shows frame 1 or 2; each frame places a shape of its own.
class TwoFrames : public Clip {
 public:
  TwoFrames() {
    frames(2);
    place("first", Look::rect({0, 0, 50, 30}, 0x3355AA), 1, 1);
    place("second", Look::ellipse({0, 0, 60, 40}, 0xAA5533), 2, 2);
    // Holds the clip on frame 1, so that the picture changes frame when a case calls
    // gotoAndStop(2) and not before.
    stop();
  }
};

// The blur is the same both ways and the rest of the filter keeps its defaults; a case that needs
// another width sets it afterwards.
GlowFilter glow(std::uint32_t color, bool inner = false) {
  GlowFilter g;
  g.color = color;
  g.blurX = g.blurY = 10;
  g.inner = inner;
  return g;
}

// A small screen with every kind of thing the renderer keeps: nested and turned shapes,
// outlines, glows in and out, a mask, a two-frame clip, a text, a button.
struct Scene {
  // The parts are kept as members so that a change can reach any one of them directly after the
  // tree is built.
  std::shared_ptr<Clip> root = make<Clip>("root");
  std::shared_ptr<Clip> group, ball, tilted, wide, glowing, inner, speck, cover, masked, maskBox;
  std::shared_ptr<TwoFrames> flip;
  std::shared_ptr<TextField> label;
  std::shared_ptr<SimpleButton> button;

  // Static, because the case that adds a child builds it with this too, long after the scene was
  // made.
  static std::shared_ptr<Clip> clip(const std::string& name, Look look, double x, double y) {
    auto c = make<Clip>(name);
    c->look = std::move(look);
    c->x = x;
    c->y = y;
    return c;
  }

  Scene() {
    root->addChild(clip("bg", Look::rect({0, 0, 800, 480}, 0xF4F0E0), 0, 0));
    group =
        root->addChild(clip("group", Look::round({0, 0, 300, 200}, 0xDDEEFF, "group"), 100, 40));
    // The parts of the group must overlap for a change of order to show. The ball covers x 40..100
    // and y 120..160, and wide starts at (60, 140) and is added later, so it hides the ball's
    // lower right part until the ball moves to index 2.
    ball = group->addChild(clip("ball", Look::ellipse(Look::centered(60, 40), 0xCC3322), 70, 140));
    tilted =
        group->addChild(clip("tilted", Look::round(Look::centered(80, 50), 0x22AA44), 200, 70));
    tilted->rotation = 20;
    wide = group->addChild(clip("wide", Look::rect({0, 0, 120, 30}, 0x8844CC), 60, 140));
    wide->scaleX = 1.3;
    glowing = root->addChild(clip("glowing", Look::round({0, 0, 100, 60}, 0xFFCC66), 520, 60));
    glowing->filters.push_back(glow(0xFFDD00));
    inner = root->addChild(clip("inner", Look::ellipse({0, 0, 120, 80}, 0xEEEEEE), 540, 200));
    inner->filters.push_back(glow(0x0033FF, true));
    // A shape too small for an outline (the rows of its fill stay with the painter for the
    // edge of its inner glow), and a child drawn between the two.
    speck = root->addChild(clip("speck", Look::ellipse({0, 0, 3, 3}, 0x000000), 330, 300));
    speck->filters.push_back(glow(0x00AA00, true));
    speck->filters.back().blurX = speck->filters.back().blurY = 2;
    cover = speck->addChild(clip("cover", Look::ellipse({0, 0, 40, 40}, 0x6688AA), 10, 10));
    // The mask covers x 80..180 and y 350..410, inside the masked box at 40..240 and 330..430.
    // Moved by 30 it is still inside, so another part of the box shows and the picture differs.
    masked = root->addChild(clip("masked", Look::rect({0, 0, 200, 100}, 0x44AA88), 40, 330));
    maskBox = root->addChild(clip("maskBox", Look::rect({0, 0, 100, 60}, 0x000000), 80, 350));
    masked->setMask(maskBox);
    flip = root->addChild(make<TwoFrames>());
    flip->x = 420;
    flip->y = 320;
    label = root->addChild(make<TextField>());
    label->box = {0, 0, 160, 30};
    label->text = "hello";
    label->x = 600;
    label->y = 400;
    button = root->addChild(make<SimpleButton>());
    // Both states carry the same caption and differ in fill, so the change of state shows even
    // without a font.
    button->upState = Look::round({0, 0, 80, 40}, 0x99CC00, "go");
    button->overState = Look::round({0, 0, 80, 40}, 0xCC9900, "go");
    button->x = 480;
    button->y = 420;
  }
};

// One step of change to a finished scene. Set needsFont when the change shows in drawn text alone;
// without a font such a case would fail the check that the change can be seen.
struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
  bool needsFont = false;
};

// One of each kind of property a frame can change.
const std::vector<Change>& changes() {
  // Built on the first call, so the list is ready whenever the test registration asks for it. The
  // names become parts of test names: keep them unique and made of letters, digits or underscores.
  static const std::vector<Change> all = {
      {"ChildMovesByPartOfAPixel", [](Scene& s) { s.ball->x += 0.4; }},
      {"ParentMoves", [](Scene& s) { s.group->y += 7; }},
      {"TheWholeTreeMoves", [](Scene& s) { s.root->x -= 3.5; }},
      {"ScaleChanges", [](Scene& s) { s.wide->scaleY = 1.6; }},
      {"RotationChanges", [](Scene& s) { s.tilted->rotation = 35; }},
      {"ParentAlphaChanges", [](Scene& s) { s.group->alpha = 0.5; }},
      {"ChildIsHidden", [](Scene& s) { s.ball->visible = false; }},
      {"FillColorChanges", [](Scene& s) { s.ball->look.fill = 0x2266DD; }},
      {"LineColorChanges", [](Scene& s) { s.group->look.line = 0xFF0000; }},
      {"LookBoxChanges", [](Scene& s) { s.wide->look.box.width = 80; }},
      {"LookShapeChanges", [](Scene& s) { s.ball->look.shape = Shape::RoundRect; }},
      {"LookFillAlphaChanges", [](Scene& s) { s.glowing->look.fillAlpha = 0.4; }},
      {"LookIsNoLongerDrawn", [](Scene& s) { s.wide->look.drawn = false; }},
      {"CaptionChanges", [](Scene& s) { s.group->look.caption = "another"; }, true},
      {"FrameChanges", [](Scene& s) { s.flip->gotoAndStop(2); }},
      {"ChildIsAdded",
       [](Scene& s) {
         s.group->addChild(Scene::clip("extra", Look::ellipse({0, 0, 30, 30}, 0x111111), 20, 20));
       }},
      {"ChildIsRemoved", [](Scene& s) { s.group->removeChild(s.tilted); }},
      {"ChildOrderChanges", [](Scene& s) { s.group->setChildIndex(s.ball.get(), 2); }},
      {"MaskMoves", [](Scene& s) { s.maskBox->x += 30; }},
      {"MaskIsTakenAway", [](Scene& s) { s.masked->setMask(nullptr); }},
      {"GlowColorChanges", [](Scene& s) { s.glowing->filters[0].color = 0xFF00FF; }},
      {"GlowWidens", [](Scene& s) { s.glowing->filters[0].blurX = 20; }},
      {"GlowIsAdded", [](Scene& s) { s.ball->filters.push_back(glow(0x00FFFF)); }},
      {"GlowIsRemoved", [](Scene& s) { s.inner->filters.clear(); }},
      {"GlowedObjectsChildMoves", [](Scene& s) { s.cover->x += 25; }},
      {"ShapeBetweenAFillAndItsInnerGlowIsHidden", [](Scene& s) { s.cover->visible = false; }},
      {"TextChanges", [](Scene& s) { s.label->text = "goodbye"; }, true},
      {"ButtonChangesState", [](Scene& s) { s.button->state = SimpleButton::State::Over; }},
  };
  return all;
}

// GoogleTest finds this by its name and argument type and prints the case's name in messages in
// place of its raw bytes.
void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

class KeptShapesTest : public ::testing::TestWithParam<Change> {};

// Gives an empty string for equal pictures, otherwise the number of differing pixels and the first
// of them, row by row from the top, as in "3 pixels differ, first at (10, 4): ...". It walks the
// size of the first picture, so the second must be at least as large.
std::string firstDifference(const BitmapData& a, const BitmapData& b) {
  int n = 0;
  std::string first;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.at(x, y) == b.at(x, y)) continue;
      if (n++ == 0) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "first at (%d, %d): %08X, fresh %08X", x, y, a.at(x, y),
                      b.at(x, y));
        first = buf;
      }
    }
  }
  return n == 0 ? std::string{} : std::to_string(n) + " pixels differ, " + first;
}

// A new canvas for each call has nothing kept from earlier frames, which makes its picture the
// measure for the other one. The pixels are returned by value and outlive the canvas.
BitmapData freshPicture(const DisplayObject& root) {
  OffscreenCanvas fresh;
  fresh.draw(root);
  return fresh.pixels();
}

TEST_P(KeptShapesTest, TheNextFrameIsWhatAFreshRendererDraws) {
  const Change& change = GetParam();
  if (change.needsFont && !fontAvailable()) GTEST_SKIP() << "no font to draw text with";
  Scene scene;
  // This one canvas draws all the frames of the test, before and after the change; what its
  // renderer carries from frame to frame is what is tested.
  OffscreenCanvas kept;
  // Stops the test if the renderer fills shapes in another way, since the checks below would then
  // speak of something else.
  ASSERT_EQ(kept.renderer().fillMethod(), Renderer::FillMethod::Spans);
  // Shapes are kept from the second frame that draws them alike, and drawn from then on.
  BitmapData before = freshPicture(*scene.root);
  for (int frame = 1; frame <= 3; ++frame) {
    kept.draw(*scene.root);
    ASSERT_EQ(firstDifference(kept.pixels(), before), "") << "unchanged frame " << frame;
  }
  // Without this, a renderer that kept nothing would pass the whole test.
  ASSERT_GT(kept.renderer().stats().shapesKept, 10) << "an unchanged frame draws what was kept";

  change.apply(scene);
  BitmapData fresh = freshPicture(*scene.root);
  // A change that leaves the picture as it was would prove nothing: a stale shape would then look
  // right too.
  ASSERT_NE(firstDifference(fresh, before), "") << "the change shows";
  // The first frame catches a shape kept too long; the later ones catch a changed shape that was
  // kept wrongly and then drawn again.
  for (int frame = 1; frame <= 3; ++frame) {
    kept.draw(*scene.root);
    EXPECT_EQ(firstDifference(kept.pixels(), fresh), "") << "frame " << frame << " of the change";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, KeptShapesTest, ::testing::ValuesIn(changes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
