// Each object remembers which cached texture its texts were last drawn with and takes it again
// while the text's key is unchanged. Whatever changes, the next frame is the picture a fresh
// renderer draws; and a texture the cache has freed is never drawn again: the text is rendered
// anew.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"
#include "support/pictures.hpp"

using namespace rt;

namespace {

constexpr Rect WHOLE_STAGE{0, 0, 800, 480};

bool fontAvailable() {
  OffscreenCanvas probe(8, 8);
  return probe.renderer().hasFont();
}

// Every kind of text the renderer draws: a caption, one shrunk to fit its box, a checklist
// mark, a text field, a button's caption and the tag of a running clip.
struct Screen {
  std::shared_ptr<Clip> root = make<Clip>("root");
  std::shared_ptr<Clip> sign, crowded, mark, runner;
  std::shared_ptr<TextField> field;
  std::shared_ptr<SimpleButton> button;

  Screen() {
    sign = root->addChild(make<Clip>("sign"));
    sign->look = Look::round({40, 40, 220, 80}, 0xDDEEFF, "Waiting room");
    sign->look.captionSize = 20;
    crowded = root->addChild(make<Clip>("crowded"));
    crowded->look = Look::rect({300, 40, 90, 30}, 0xEEEE88, "Open every day of the week");
    crowded->look.captionSize = 24;
    mark = root->addChild(make<Clip>("pillChk"));
    mark->frames(2);
    mark->label(1, "uncheck");
    mark->label(2, "check");
    mark->look = Look::forName("pillChk", {440, 40, 40, 40});
    mark->stop();
    field = root->addChild(
        std::make_shared<TextField>("field", Rect{40, 200, 300, 60}, "Feed the rabbit"));
    field->size = 18;
    button = root->addChild(
        std::make_shared<SimpleButton>("btnGo", Look::round({400, 200, 120, 50}, 0x88EE88, "Go")));
    button->overState = Look::round({400, 200, 120, 50}, 0xEE8888, "Go on");
    runner = root->addChild(make<Clip>("runner"));
    runner->frames(12);
    runner->look = Look::rect({560, 300, 200, 100}, 0xCCCCCC);
  }
};

BitmapData freshPicture(const DisplayObject& root) {
  OffscreenCanvas fresh;
  fresh.draw(root);
  return fresh.pixels();
}

struct Change {
  const char* name;
  std::function<void(Screen&)> apply;
};

void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

// One of each thing a text's key is made of.
const std::vector<Change>& changes() {
  static const std::vector<Change> all = {
      {"CaptionText", [](Screen& s) { s.sign->look.caption = "Back soon"; }},
      {"CaptionColor", [](Screen& s) { s.sign->look.captionColor = 0xCC0000; }},
      {"CaptionSize", [](Screen& s) { s.sign->look.captionSize = 14; }},
      {"ScaleChangesThePixelSize", [](Screen& s) { s.sign->scaleX = s.sign->scaleY = 1.4; }},
      {"FadeIsBakedIn", [](Screen& s) { s.sign->alpha = 0.5; }},
      {"ShrunkCaptionText", [](Screen& s) { s.crowded->look.caption = "Shut on every holiday"; }},
      {"MarkLabel", [](Screen& s) { s.mark->gotoAndStop("check"); }},
      {"FieldText", [](Screen& s) { s.field->text = "Feed the turtle"; }},
      {"FieldColor", [](Screen& s) { s.field->textColor = 0x0000CC; }},
      {"FieldBold", [](Screen& s) { s.field->bold = true; }},
      {"FieldAlign", [](Screen& s) { s.field->align = TextAlign::Right; }},
      {"FieldWraps",
       [](Screen& s) {
         s.field->text = "Feed the rabbit and then brush its long soft fur";
         s.field->wordWrap = s.field->multiline = true;
       }},
      {"ButtonState", [](Screen& s) { s.button->state = SimpleButton::State::Over; }},
      {"TagFrame", [](Screen& s) { s.runner->gotoAndPlay(7); }},
      {"TagFades", [](Screen& s) { s.runner->alpha = 0.6; }},
      {"TagNarrowsToItsSign", [](Screen& s) { s.runner->look.box.width = 24; }},
  };
  return all;
}

class TextMemoTest : public ::testing::TestWithParam<Change> {};

TEST_P(TextMemoTest, TheNextFrameIsWhatAFreshRendererDraws) {
  if (!fontAvailable()) GTEST_SKIP() << "no font to draw text with";
  Screen screen;
  OffscreenCanvas canvas;
  BitmapData before = freshPicture(*screen.root);
  for (int frame = 1; frame <= 3; ++frame) {
    canvas.draw(*screen.root);
    ASSERT_FALSE(testing_support::differsOver(canvas.pixels(), before, WHOLE_STAGE))
        << "unchanged frame " << frame;
  }
  const int rendered = canvas.renderer().stats().textRenders;

  GetParam().apply(screen);
  BitmapData fresh = freshPicture(*screen.root);
  ASSERT_TRUE(testing_support::differsOver(fresh, before, WHOLE_STAGE)) << "the change shows";
  for (int frame = 1; frame <= 3; ++frame) {
    canvas.draw(*screen.root);
    EXPECT_FALSE(testing_support::differsOver(canvas.pixels(), fresh, WHOLE_STAGE))
        << "frame " << frame << " of the change";
  }
  EXPECT_GT(canvas.renderer().stats().textRenders, rendered) << "the changed text is rendered";
}

INSTANTIATE_TEST_SUITE_P(EveryPartOfAKey, TextMemoTest, ::testing::ValuesIn(changes()),
                         [](const auto& info) { return std::string(info.param.name); });

// Two captions where the cache holds one text: each frame frees the one drawn first, which the
// next frame must render again rather than draw from what it remembers.
TEST(TextMemo, ATextTheCacheFreedIsRenderedAgain) {
  if (!fontAvailable()) GTEST_SKIP() << "no font to draw text with";
  Screen screen;
  OffscreenCanvas canvas;
  canvas.draw(*screen.root);
  canvas.renderer().setTextCacheLimits(1, std::size_t(1) << 30);
  BitmapData fresh = freshPicture(*screen.root);
  for (int frame = 1; frame <= 3; ++frame) {
    const int rendered = canvas.renderer().stats().textRenders;
    canvas.draw(*screen.root);
    EXPECT_GT(canvas.renderer().stats().textRenders, rendered) << "frame " << frame;
    EXPECT_FALSE(testing_support::differsOver(canvas.pixels(), fresh, WHOLE_STAGE))
        << "frame " << frame;
    EXPECT_EQ(canvas.renderer().stats().cachedTexts, 1u);
  }
}

// What an object remembers belongs to the renderer that drew it: another renderer, even one
// made where a gone one was, finds its own textures.
TEST(TextMemo, AnotherRendererDrawsWithItsOwnTextures) {
  if (!fontAvailable()) GTEST_SKIP() << "no font to draw text with";
  Screen screen;
  BitmapData fresh = freshPicture(*screen.root);
  for (int round = 1; round <= 3; ++round) {
    auto gone = std::make_unique<OffscreenCanvas>();
    gone->draw(*screen.root);
    gone.reset();
    OffscreenCanvas next;
    next.draw(*screen.root);
    EXPECT_FALSE(testing_support::differsOver(next.pixels(), fresh, WHOLE_STAGE))
        << "round " << round;
  }
  OffscreenCanvas first, second;
  for (int frame = 1; frame <= 2; ++frame) {
    first.draw(*screen.root);
    second.draw(*screen.root);
    EXPECT_FALSE(testing_support::differsOver(first.pixels(), fresh, WHOLE_STAGE));
    EXPECT_FALSE(testing_support::differsOver(second.pixels(), fresh, WHOLE_STAGE));
  }
}

// An unchanged screen renders no text again.
TEST(TextMemo, AnUnchangedScreenRendersNothingNew) {
  if (!fontAvailable()) GTEST_SKIP() << "no font to draw text with";
  Screen screen;
  OffscreenCanvas canvas;
  canvas.draw(*screen.root);
  const int rendered = canvas.renderer().stats().textRenders;
  for (int frame = 1; frame <= 3; ++frame) canvas.draw(*screen.root);
  EXPECT_EQ(canvas.renderer().stats().textRenders, rendered);
}

// A large screen whose captions fade: on the software renderer each opacity of a caption is a
// texture of its own, so a loop of them holds far more texts than the screen has objects. All
// of them stay cached: a cache that let some go would render again, in every loop, what it had
// let go of in the loop before.
TEST(TextMemo, ALargeScreenOfFadingCaptionsRendersEachTextOnce) {
  if (!fontAvailable()) GTEST_SKIP() << "no font to draw text with";
  auto root = make<Clip>("root");
  std::vector<std::shared_ptr<Clip>> beds;
  for (int i = 0; i < 300; ++i) {
    auto bed = root->addChild(make<Clip>("bed" + std::to_string(i)));
    bed->look =
        Look::rect({i % 20 * 40.0, i / 20 * 32.0, 38, 30}, 0xDDEEFF, "bed " + std::to_string(i));
    beds.push_back(bed);
  }
  OffscreenCanvas canvas;
  auto fadeOutAndIn = [&] {
    for (int step : {0, 1, 2, 3, 4, 5, 4, 3, 2, 1}) {
      for (auto& bed : beds) bed->alpha = 1 - 0.1 * step;
      canvas.draw(*root);
    }
  };
  fadeOutAndIn();
  const int rendered = canvas.renderer().stats().textRenders;
  ASSERT_GE(rendered, 6 * 300) << "each opacity of a caption should be a text of its own";
  fadeOutAndIn();
  EXPECT_EQ(canvas.renderer().stats().textRenders, rendered);
}

}  // namespace
