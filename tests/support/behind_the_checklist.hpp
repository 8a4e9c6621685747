#pragma once
// A tray tool taken while the checklist is open and let go over the patient, as a child does
// beside the open panel: nothing starts behind it (no tool held, no step, no pose, no close-up,
// no star), and the checklist's own close button still answers.

#include <gtest/gtest.h>

#include <string>

#include "rt/driver.hpp"

namespace testing_support {

// `ticks`: long enough for the step the drop would start to have run.
template <class Fixture>
void letGoBehindTheChecklist(Fixture& t, rt::Driver& driver, const std::string& icon,
                             const std::string& target, int ticks) {
  auto s = t.step();
  ASSERT_TRUE(s);
  t.tapOn("writingPad");
  t.waitUntil("checklistPanel", "end", 20);
  ASSERT_EQ(s->GameState_T, "writingPad") << "the checklist is open";
  const std::string pose = s->patientPose();
  const int frame = s->currentFrame();
  const int stars = s->toolCount;
  t.dropOn(icon, target);
  driver.wait(ticks);
  EXPECT_FALSE(s->dragObject) << icon << " is held behind the checklist";
  EXPECT_EQ(s->GameState_T, "writingPad") << icon;
  EXPECT_EQ(s->currentFrame(), frame) << icon << " opened its close-up behind the checklist";
  EXPECT_EQ(s->patientPose(), pose) << icon << " posed the patient behind the checklist";
  EXPECT_EQ(s->toolCount, stars) << icon << " earned a star behind the checklist";
  EXPECT_FALSE(s->busy) << icon << " started its step behind the checklist";
  EXPECT_FALSE(s->isClickable) << icon;
  t.tapOn("checklistPanel." + s->settings.checklistClose);
  EXPECT_EQ(s->GameState_T, "menu") << "the checklist's close button answers";
}

}  // namespace testing_support
