// The hint hand: where each label points (by name at any depth, or by the path its label
// names), above the overlays and close-ups, and moved by a pick and a put-back themselves.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

// The centre of a clip's bounds in the scene's space.
rt::Point centreIn(const rt::DisplayObject& scene, const rt::DisplayObject& o) {
  const auto b = o.getBounds(&scene);
  return b ? rt::Point{b->x + b->width / 2, b->y + b->height / 2} : rt::Point{-1, -1};
}

// Each label's pointer stands on its target or just beside it (clear of the words the target
// shows), wherever the target lies.
TEST_F(TreatmentTest, EachLabelPointsAtItsTargetWhereverItLies) {
  showTreatment();
  auto s = step();
  dropOnPatient("panel1.towel");
  openLens();
  struct Case {
    const char* label;
    const char* target;  // path from the scene
  };
  const Case cases[] = {
      {"h_hitbody", "hitbody"},        // a child of the scene, by name
      {"h_germ2", "zoomPanel.germ2"},  // by name inside the close-up
      {"h_nose", "dog.look"},          // the path its label names, inside the patient's pose
  };
  for (const Case& c : cases) {
    s->handTo(c.label);
    ASSERT_EQ(label("hand"), c.label);
    const auto got = s->hand()->child("pointer")->getBounds(nullptr);
    const auto want = s->child(c.target)->getBounds(nullptr);
    ASSERT_TRUE(got && want) << c.label;
    constexpr double beside = 5;
    EXPECT_TRUE(got->x < want->x + want->width + beside && want->x < got->x + got->width + beside &&
                got->y < want->y + want->height + beside && want->y < got->y + got->height + beside)
        << c.label;
  }
  // A target that moves is followed by the next SetHand.
  s->handTo("h_hitbody");
  s->child("hitbody")->x += 50;
  driver.wait(1);
  EXPECT_NEAR(s->hand()->child("pointer")->x, centreIn(*s, *s->child("hitbody")).x, 0.5);
}

// A label aimed below its target puts the pointer's top on the target's bottom edge, under its
// middle, so what the target shows stays readable.
TEST_F(TreatmentTest, ALabelAimedBelowPointsUpFromUnderItsTarget) {
  showTreatment();
  auto s = step();
  s->settings.handLabels.push_back({"h_germ2", "hitbody", HandLabel::Aim::Below});
  s->settings.handLabels.erase(s->settings.handLabels.begin() + 1);  // the plain "h_germ2"
  s->handTo("h_germ2");
  auto pointer = s->hand()->child("pointer");
  const auto target = s->child("hitbody")->getBounds(nullptr);
  const auto got = pointer->getBounds(nullptr);
  ASSERT_TRUE(target && got);
  EXPECT_NEAR(got->x + got->width / 2, target->x + target->width / 2, 0.5);
  EXPECT_GT(got->y, target->y + target->height) << "under the target, not touching it";
  EXPECT_LT(got->y, target->y + target->height + 5) << "just under it";
}

TEST_F(TreatmentTest, TheHandsStayAboveAnOpenCloseUp) {
  showTreatment();
  auto s = step();
  dropOnPatient("panel1.towel");
  openLens();
  const int zoom = s->getChildIndex(s->child("zoomPanel").get());
  EXPECT_GT(s->getChildIndex(s->hand().get()), zoom);
  EXPECT_GT(s->getChildIndex(s->bighand().get()), zoom);
  EXPECT_EQ(s->getChildIndex(s->child("curtain").get()), s->numChildren() - 1)
      << "the curtain stays over everything";
}

TEST_F(TreatmentTest, TheHandFollowsAPickAndAPutBackByThemselves) {
  for (const bool keep : {false, true}) {
    showTreatment();
    auto s = step();
    s->settings.putBackKeepsHand = keep;
    // Without its loop block the hand can only follow by the pick's and the put-back's own call.
    std::erase_if(s->loop, [](const LoopBlock& b) { return b.block == Block::SetHand; });
    pressOn("panel1.towel");
    ASSERT_TRUE(s->holding("Dtowel"));
    EXPECT_EQ(label("hand"), "h_hitbody") << "the pick shows the hand";
    releaseOn("writingPad");
    ASSERT_FALSE(s->dragObject);
    if (keep)
      EXPECT_EQ(label("hand"), "h_hitbody") << "a put-back that keeps the hand's label";
    else
      EXPECT_EQ(frame("hand"), 1) << "the put-back takes the hand away";
    openModule();
  }
}

}  // namespace
}  // namespace treatment_testing
