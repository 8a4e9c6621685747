// The cold treatment's glow cue at every pick, its cat laughing at the end whatever step gave the
// eighth star, and its screen where nothing that can be pressed lies under the cat or its props.

#include <gtest/gtest.h>

#include <algorithm>

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

TEST_F(ColdTest, EveryPickArmsTheGlowCueForFiveFrames) {
  showTreatment();
  auto s = step();
  pressOn("panel2.tissue");
  ASSERT_TRUE(s->holding("Dtissue"));
  EXPECT_TRUE(s->canGlow);
  EXPECT_LE(s->glowCount, 5);
  EXPECT_GE(s->glowCount, 4) << "armed at the pick, counting down since";
}

TEST_F(ColdTest, AnEighthStarByTheThermometerLeavesTheCatLaughingUpToTheReport) {
  showTreatment();
  auto steps = cureSteps();
  const auto thermometerStep = std::find_if(
      steps.begin(), steps.end(), [](const CureStep& c) { return c.tool == "thermometer"; });
  ASSERT_NE(thermometerStep, steps.end());
  CureStep last = *thermometerStep;
  steps.erase(thermometerStep);
  steps.push_back(last);
  for (const CureStep& c : steps) {
    SCOPED_TRACE("cure step: " + c.tool);
    c.play();
    if (HasFatalFailure()) return;
  }
  auto s = step();
  ASSERT_TRUE(s->endGame);
  EXPECT_EQ(label("cat"), "laugh");
  // The laugh goes on through the whole end delay, over its own loops.
  for (int i = 0; i < 28 && label("cat") == "laugh"; ++i) driver.wait(1);
  EXPECT_EQ(label("cat"), "laugh") << "the cured cat stopped laughing before the report";
}

TEST_F(ColdTest, NothingThatCanBePressedLiesUnderTheCatOrItsProps) {
  showTreatment();
  auto s = step();
  std::vector<std::string> pressable = {"writingPad", "btn_Back"};
  for (const char* tray : {"panel1", "panel2"})
    for (const auto& kid : s->childAs<rt::Container>(tray)->children())
      if (kid->mouseEnabled && kid->name.find("Chk") == std::string::npos && kid->name != "tray")
        pressable.push_back(std::string(tray) + "." + kid->name);
  for (const std::string& path : pressable) {
    auto o = s->child(path);
    ASSERT_TRUE(o) << path;
    const auto b = o->getBounds(nullptr);
    ASSERT_TRUE(b) << path;
    const double inset = 6;
    const rt::Point points[] = {{b->x + b->width / 2, b->y + b->height / 2},
                                {b->x + inset, b->y + inset},
                                {b->x + b->width - inset, b->y + inset},
                                {b->x + inset, b->y + b->height - inset},
                                {b->x + b->width - inset, b->y + b->height - inset}};
    for (const rt::Point& p : points) {
      auto hit = stage->targetAt(p);
      bool reached = false;
      for (auto* at = hit.get(); at; at = at->parent())
        if (at == o.get()) reached = true;
      EXPECT_TRUE(reached) << path << " at " << p.x << "," << p.y << " is under "
                           << (hit ? hit->name : "nothing");
    }
  }
}

}  // namespace
}  // namespace yct2_testing
