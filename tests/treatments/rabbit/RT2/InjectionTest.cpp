// The injection: the rabbit refuses the syringe passed over it before the injection, and the
// swipe from the arrow's start to its end gives it.

#include <string>
#include <vector>

#include "TeethTest.hpp"

namespace rt2_testing {
namespace {

TEST_F(TeethTest, SyringeOverTheBodyIsRefusedFourPassesLongAndNeverAfterTheInjection) {
  showTreatment();
  pressOn("panel1.injection");
  moveTo("bodyhit");
  EXPECT_EQ(label("rabbit"), "no");
  EXPECT_EQ(plays("RabbitNo_RT2"), 1);
  // Moving on while it refuses does not start the refusal again.
  moveTo("bodyhit", 3);
  EXPECT_EQ(plays("RabbitNo_RT2"), 1);
  for (int i = 0; i < 60 && label("rabbit") == "no"; ++i) driver.wait();
  EXPECT_EQ(label("rabbit"), "shaking") << "after four passes";
  EXPECT_EQ(step()->noCount, 0);
  EXPECT_FALSE(step()->isNoPlay);
  releaseOn("room");
  ASSERT_NO_FATAL_FAILURE(injection());
  driver.until("step.rabbit", "label", "normal", 20);
  const int refusals = plays("RabbitNo_RT2");
  pressOn("panel1.injection");
  moveTo("bodyhit", 2);
  EXPECT_EQ(label("rabbit"), "normal") << "no refusal once the injection is given";
  EXPECT_EQ(plays("RabbitNo_RT2"), refusals);
}

// The swipe: the pointer passes h1 and then h2; a release in between means starting at h1.
TEST_F(TeethTest, TheSwipeGivesTheInjectionOnlyFromItsStartToItsEnd) {
  struct Row {
    const char* name;
    std::vector<std::string> moves;  // "h1", "h2", or "up" for a release
    bool given;
  };
  const Row rows[] = {
      {"end before start", {"h2", "h1"}, false},
      {"start then end", {"h1", "h2"}, true},
      {"released between", {"h1", "up", "h2"}, false},
      {"released, then again from the start", {"h1", "up", "h1", "h2"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    showTreatment();
    dropOn("panel1.injection", "injectionhit");
    ASSERT_TRUE(step()->trace.shown);
    EXPECT_TRUE(step()->busy);
    for (const std::string& m : row.moves)
      if (m == "up")
        releaseOn("arr");
      else
        moveTo("arr." + m);
    EXPECT_EQ(step()->trace.shown, !row.given);
    EXPECT_EQ(label("rabbit") == "pain", row.given);
    if (row.given) {
      driver.until("step.panel1.injectionChk", "label", "check", 20);
      EXPECT_EQ(step()->toolCount, 1);
      EXPECT_EQ(label("panel1.magnifierChk"), "blank");
      EXPECT_EQ(label("panel1.needleremoverChk"), "blank");
      EXPECT_FALSE(step()->busy);
    }
    shell->loadRequiredGame("GamePlay");  // the next row starts on a fresh visit
  }
}

}  // namespace
}  // namespace rt2_testing
