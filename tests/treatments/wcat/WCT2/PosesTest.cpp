// A swelling half cooled by the ice stays half cooled whatever pose the cat takes: the meow
// brings a fresh pose, and the swelling shows on it exactly as treated so far.

#include "PawsTest.hpp"
#include "treatments/wcat/WCT2/Layout_WCT2.hpp"

namespace wct2_testing {
namespace {

using namespace layout_wct2;

class PosesTest : public PawsTest {
 protected:
  void SetUp() override { showTreatment(); }
};

TEST_F(PosesTest, AHalfCooledSwellingStaysHalfCooledThroughTheMeowAndGoesWithTheNextRubs) {
  const Target& swelling = ICE_SPOTS[0];
  const std::string path = onPose(swelling);
  const auto alpha = [&] { return step()->child(path)->alpha; };
  waitUntil("cat", "sad", 60);
  pressOn("panel1.ice");
  moveTo(path, Step_WCT2::ICE_RUBS);
  releaseOn("room");
  ASSERT_EQ(alpha(), 0.5) << "cooled by half";
  auto before = step()->child(path);
  step()->responseTime = 0;
  waitUntil("cat", "meow", step()->settings.reactionPeriod + 2);
  ASSERT_NE(step()->child(path), before) << "the meow is a fresh pose";
  EXPECT_EQ(alpha(), 0.5) << "as treated so far, in the meow";
  waitUntil("cat", "sad", 30);
  EXPECT_EQ(alpha(), 0.5) << "and back at rest";
  pressOn("panel1.ice");
  moveTo(path, Step_WCT2::ICE_RUBS);
  EXPECT_EQ(label(path), "blank") << "the next rubs take it away";
  EXPECT_EQ(step()->icespotCount, 1);
}

}  // namespace
}  // namespace wct2_testing
