// The framework's placeholder art as a player reads it: the popups' titles clear of what the
// popups show, captions that never break inside a word, the pad's pen writing clear of its
// caption, and tray marks that let presses through to their icons.

#include <gtest/gtest.h>

#include "support/captions_clear.hpp"
#include "treatments/framework/TreatmentTest.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/framework/art/PatientPoses.hpp"

namespace treatment_testing {
namespace {

bool overlap(const rt::DisplayObject& a, const rt::DisplayObject& b) {
  const auto x = a.getBounds(nullptr), y = b.getBounds(nullptr);
  return x && y && x->x < y->x + y->width && y->x < x->x + x->width && x->y < y->y + y->height &&
         y->y < x->y + x->height;
}

TEST_F(TreatmentTest, NoPopupsTitleLiesUnderWhatThePopupShows) {
  showTreatment(true);
  auto s = step();
  driver.tap("step.writingPad");
  driver.until("step.checklistPanel", "label", "end", 20);
  auto list = s->childAs<rt::Container>("checklistPanel");
  EXPECT_FALSE(overlap(*list->child("bg.title"), *list->child("inchkpanel.towelChkText")))
      << "the title clear of the first tool's name";
  s->closeChecklist();
  s->ShowLevelUp();
  driver.until("step.clockcompletePopup", "label", "end", 20);
  auto report = s->childAs<rt::Container>("clockcompletePopup");
  for (const char* shown : {"lHeart1", "lHeart2", "lHeart3", "levelTxt", "txtTime1", "btnNext"})
    EXPECT_FALSE(overlap(*report->child("bg.title"), *report->child(shown))) << shown;
  auto plain = rt::make<CompletePopup>();
  plain->gotoAndStop("end");
  EXPECT_FALSE(overlap(*plain->child("bg.title"), *plain->child("hearts")));
}

TEST(WritingPad, ThePenWritesUnderThePadsCaption) {
  auto pad = rt::make<WritingPad>(EndingFrames{});
  pad->gotoAndStop(2);
  auto pen = pad->childAs<rt::Clip>("pen");
  ASSERT_TRUE(pen);
  for (int f = 1; f <= pen->totalFrames(); f += 5) {
    pen->gotoAndStop(f);
    EXPECT_EQ(testing_support::coveredCaptions(*pad, *pad), std::vector<std::string>{})
        << "the pen at its frame " << f;
  }
}

TEST(Captions, AWordTooLongForItsBoxGetsASizeAtWhichItFits) {
  struct Case {
    const char* caption;
    double width;
    double size;
    bool smaller;
  };
  const Case cases[] = {
      {"thermometer", 64, 14, true},   {"ultrasound", 64, 14, true},
      {"empty bottle", 34, 11, true},  {"pad", 96, 14, false},
      {"massage hand", 64, 11, false},  // two short words wrap between them
  };
  for (const Case& c : cases) {
    const double size = wordFittingSize(c.caption, c.width, c.size);
    EXPECT_EQ(size < c.size, c.smaller) << c.caption;
    EXPECT_GT(size, 6) << c.caption << ": still readable";
  }
}

// A twin with a tip touches with the tip under the finger (its registration point), the tool
// drawn beside it so that it does not hide what it touches; one look a frame.
TEST(ToolTwins, ATipLiesUnderTheFingerAndEachLookIsAFrame) {
  auto laser = rt::make<ToolTwin>(std::vector<std::string>{"laser"}, 0xFFCDD2, 56, 28, true);
  auto tip = laser->child("dghit");
  ASSERT_TRUE(tip);
  const auto at = tip->getBounds(laser.get());
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x + at->width / 2, 0, 0.5);
  EXPECT_NEAR(at->y + at->height / 2, 0, 0.5);
  EXPECT_GT(laser->child("look")->x, 0) << "the tool beside the finger";
  auto syringe = rt::make<ToolTwin>(std::vector<std::string>{"syringe", "used"}, 0xE1F5FE, 64, 24);
  EXPECT_EQ(syringe->totalFrames(), 2);
  EXPECT_FALSE(syringe->child("dghit"));
  EXPECT_EQ(syringe->child("look")->x, 0);
  auto tweezers = rt::make<ToolTwin>(std::vector<std::string>{"tweezers", "with a germ"}, 0xCFD8DC,
                                     30, 70, true, std::vector<std::string>{"empty", "germ"});
  tweezers->gotoAndStop("germ");
  EXPECT_EQ(tweezers->currentFrame(), 2) << "a look by its label";
}

// The patient's poses: a frame a pose by its label, each pose a fresh clip under one name, and
// each frame tells the scene as it stands still.
TEST_F(TreatmentTest, APoseHolderShowsEachPoseByItsLabelAndTellsTheScene) {
  showTreatment();
  auto pose = [](const char* caption) {
    return [caption] {
      auto c = rt::make<rt::Clip>();
      c->look = rt::Look::rect(rt::Look::centered(40, 40), 0x888888, caption);
      return std::shared_ptr<rt::DisplayObject>(c);
    };
  };
  const PatientPose poses[] = {{"sad", pose("sad")}, {"happy", pose("happy")}};
  auto holder = rt::make<rt::Clip>();
  std::vector<int> shown;
  placePoses(*holder, "inpet", poses, [&](TreatmentStep&, int f) { shown.push_back(f); });
  step()->addChild(holder);
  EXPECT_EQ(holder->totalFrames(), 2);
  holder->gotoAndPlay("happy");
  driver.wait(2);
  EXPECT_EQ(holder->currentLabel(), "happy") << "it stands still at its pose";
  auto first = holder->child("inpet");
  ASSERT_TRUE(first);
  holder->gotoAndPlay("sad");
  driver.wait(2);
  EXPECT_EQ(holder->currentLabel(), "sad");
  EXPECT_NE(holder->child("inpet"), first) << "a fresh pose clip";
  EXPECT_EQ(shown, (std::vector<int>{2, 1}));
}

TEST_F(TreatmentTest, APressOnAMarkCornerReachesItsIcon) {
  showTreatment();
  auto s = step();
  auto mark = s->child("panel1.towelChk");
  const auto b = mark->getBounds(nullptr);
  auto hit = stage->targetAt({b->x + b->width / 2, b->y + b->height - 2});
  ASSERT_TRUE(hit);
  bool icon = false;
  for (auto* at = hit.get(); at; at = at->parent())
    if (at->name == "towel") icon = true;
  EXPECT_TRUE(icon) << "reached " << hit->name;
}

// A lamp or a bin half: one look a frame, each frame standing still, and never pressed.
TEST(LookPerFrame, StandsStillAtEachLookAndTakesNoPress) {
  auto made = lookPerFrame({rt::Look::ellipse(art::box(20, 20), 0x000000),
                            rt::Look::ellipse(art::box(40, 40), 0xFF0000)})();
  auto lamp = std::dynamic_pointer_cast<rt::Clip>(made);
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->totalFrames(), 2);
  EXPECT_FALSE(lamp->mouseEnabled);
  EXPECT_FALSE(lamp->mouseChildren);
  lamp->gotoAndPlay(2);
  lamp->advance();
  EXPECT_EQ(lamp->currentFrame(), 2) << "it stands at the frame it was sent to";
  EXPECT_NEAR(lamp->width(), 40, 1);
}

}  // namespace
}  // namespace treatment_testing
