// Texts rendered ahead of their first draw (Renderer::prepareTexts): once a screen is prepared,
// drawing it, and showing what it hides, renders no new text; the prepare itself draws nothing
// and keeps to its budget.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"

using namespace rt;

namespace {

constexpr double PLENTY_MS = 60'000;

struct Screen {
  std::shared_ptr<Clip> root = make<Clip>("root");
  std::shared_ptr<Clip> popup;
  std::shared_ptr<TextField> message;
};

// A screen with the kinds of text the renderer draws, at more than one scale and opacity, and a
// popup it hides until later.
Screen screenWithAPopup() {
  Screen s;
  auto title = std::make_shared<TextField>("title", Rect{10, 10, 300, 40}, "Good morning");
  title->size = 22;
  s.root->addChild(title);
  auto door = s.root->addChild(make<Clip>("door"));
  door->look = Look::rect({400, 20, 120, 60}, 0x88CC88, "Waiting room");
  door->scaleX = door->scaleY = 1.5;
  // Too big for its box: drawn at a smaller size, which the prepare must find too.
  auto sign = s.root->addChild(make<Clip>("sign"));
  sign->look = Look::rect({20, 300, 60, 20}, 0xEEEE88, "Open every day of the week");
  sign->look.captionSize = 30;
  auto faded = s.root->addChild(make<Clip>("faded"));
  faded->look = Look::ellipse({600, 300, 120, 80}, 0xCC88CC, "Pet");
  faded->alpha = 0.5;
  s.root->addChild(std::make_shared<SimpleButton>(
      "btnPlay", Look::round({200, 400, 120, 50}, 0x8888EE, "Play")));

  s.popup = s.root->addChild(make<Clip>("popup"));
  s.popup->look = Look::round({200, 100, 400, 260}, 0xFFFFFF, "");
  s.popup->visible = false;
  s.message = std::make_shared<TextField>("message", Rect{220, 120, 360, 120},
                                          "Do you want to start a new day at the clinic?");
  s.message->wordWrap = s.message->multiline = true;
  s.popup->addChild(s.message);
  s.popup->addChild(
      std::make_shared<SimpleButton>("btnYes", Look::round({240, 280, 120, 50}, 0x88EE88, "Yes")));
  return s;
}

class PreparedTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!canvas.renderer().hasFont()) GTEST_SKIP() << "no font on this system";
  }
  int renders() { return canvas.renderer().stats().textRenders; }
  OffscreenCanvas canvas{800, 480};
};

TEST_F(PreparedTexts, APreparedScreenAndItsHiddenPopupDrawWithoutANewText) {
  Screen s = screenWithAPopup();
  EXPECT_TRUE(canvas.renderer().prepareTexts(*s.root, PLENTY_MS));
  const int prepared = renders();
  EXPECT_GE(prepared, 8) << "every text of the screen and of its popup";

  canvas.draw(*s.root);
  EXPECT_EQ(renders(), prepared) << "the screen's first frame";
  s.popup->visible = true;
  canvas.draw(*s.root);
  EXPECT_EQ(renders(), prepared) << "the popup shown";

  // A text the prepare could not know of is rendered when first drawn, as before.
  s.message->text = "See you tomorrow!";
  canvas.draw(*s.root);
  EXPECT_EQ(renders(), prepared + 1);
}

TEST_F(PreparedTexts, APrepareDrawsNothing) {
  auto empty = make<Clip>("empty");
  canvas.draw(*empty);
  const BitmapData before = canvas.pixels();
  Screen s = screenWithAPopup();
  canvas.renderer().prepareTexts(*s.root, PLENTY_MS);
  EXPECT_GT(renders(), 0);
  EXPECT_TRUE(canvas.pixels().pixels == before.pixels);
}

TEST_F(PreparedTexts, APrepareKeepsToItsBudgetAndTheNextGoesOn) {
  Screen s = screenWithAPopup();
  EXPECT_FALSE(canvas.renderer().prepareTexts(*s.root, 0));
  EXPECT_EQ(renders(), 0) << "no time for even one text";
  EXPECT_TRUE(canvas.renderer().prepareTexts(*s.root, PLENTY_MS));
  const int prepared = renders();
  EXPECT_TRUE(canvas.renderer().prepareTexts(*s.root, 0)) << "nothing left to render";
  EXPECT_EQ(renders(), prepared);
  s.popup->visible = true;
  canvas.draw(*s.root);
  EXPECT_EQ(renders(), prepared);
}

TEST_F(PreparedTexts, APrepareNeverPushesTextsOutOfAFullCache) {
  Screen s = screenWithAPopup();
  canvas.renderer().setTextCacheLimits(3, std::size_t(1) << 30);
  EXPECT_FALSE(canvas.renderer().prepareTexts(*s.root, PLENTY_MS));
  EXPECT_EQ(renders(), 3);
  EXPECT_EQ(canvas.renderer().stats().cachedTexts, 3u);
}

}  // namespace
