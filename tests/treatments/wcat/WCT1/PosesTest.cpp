// A burn half faded by the burn cream stays half faded whatever pose the cat takes: the meow
// brings a fresh pose, and the burn shows on it exactly as treated so far.

#include "BurnsTest.hpp"

namespace wct1_testing {
namespace {

class PosesTest : public BurnsTest {
 protected:
  void SetUp() override { showTreatment(); }
  double alphaOf(const std::string& burn) { return step()->child(onCat(burn))->alpha; }
};

TEST_F(PosesTest, AHalfFadedBurnStaysHalfFadedThroughTheMeowAndFadesOutWithTheNextRubs) {
  fan();
  injections();
  ASSERT_FALSE(HasFatalFailure());
  waitUntil("cat", "sad", 60);
  pressOn("panel1.ointment");
  moveTo(onCat("spot2"), Step_WCT1::CREAM_RUBS);
  releaseOn("room");
  ASSERT_EQ(alphaOf("spot2"), 0.5) << "faded by half";
  auto before = step()->child(onCat("spot2"));
  step()->responseTime = 0;
  waitUntil("cat", "meow", step()->settings.reactionPeriod + 2);
  ASSERT_NE(step()->child(onCat("spot2")), before) << "the meow is a fresh pose";
  EXPECT_EQ(alphaOf("spot2"), 0.5) << "as treated so far, in the meow";
  waitUntil("cat", "sad", 30);
  EXPECT_EQ(alphaOf("spot2"), 0.5) << "and back at rest";
  pressOn("panel1.ointment");
  moveTo(onCat("spot2"), Step_WCT1::CREAM_RUBS);
  EXPECT_TRUE(step()->flag("isspot2")) << "the next rubs fade it out";
  EXPECT_EQ(step()->spotCount, 1);
}

}  // namespace
}  // namespace wct1_testing
