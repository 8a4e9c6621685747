// Where the hint hand points as a child takes the tools: at every pick the glow cue shows the
// spot or the eye still to treat, and between two shocks it stays on the shock machine whatever
// is picked and put back meanwhile.

#include "PT1Test.hpp"

namespace pt1_testing {
namespace {

class HintsTest : public PT1Test {
 protected:
  void SetUp() override { showTreatment(); }
  // The hand's labels over a few frames, from the pick on.
  std::string handAfterAPick(const std::string& icon) {
    pressOn(icon);
    for (int t = 0; t < 10 && label("hand").rfind("h_", 0) != 0; ++t) driver.wait(1);
    return label("hand");
  }
};

TEST_F(HintsTest, ThePickedIceAndEyeDropBottlePointAtWhatIsStillToTreat) {
  heartMonitor();
  shocks();
  settle();
  const std::string atIce = handAfterAPick("panel2.ice");
  EXPECT_TRUE(atIce == "h_sp1" || atIce == "h_sp2" || atIce == "h_sp3") << atIce;
  driver.release(stage->pointer());
  tapOn("panel2.eyedrop");
  waitUntil("dropPanel", "end", 10);
  mixing();
  settle();
  eyeDrop(1);
  settle();
  EXPECT_EQ(handAfterAPick("panel2.eyedrop"), "h_eye22");
  driver.release(stage->pointer());
}

TEST_F(HintsTest, AToolPutBackBetweenTwoShocksLeavesTheHandOnTheShockMachine) {
  heartMonitor();
  settle();
  dropOn("panel1.shockmachine", "hitheart");
  tapOn("shockmachine1");
  for (int t = 0; t < 40 && !step()->isShock; ++t) driver.wait(1);
  ASSERT_EQ(label("hand"), "h_shockmachine");
  pressOn("panel2.heartmachine");
  ASSERT_TRUE(step()->dragObject) << "a tool on the finger";
  releaseOn("panel2.heartmachine");
  ASSERT_FALSE(step()->dragObject) << "put back";
  for (int t = 0; t < 12; ++t) {
    EXPECT_EQ(label("hand"), "h_shockmachine") << "frame " << t;
    driver.wait(1);
  }
}

}  // namespace
}  // namespace pt1_testing
