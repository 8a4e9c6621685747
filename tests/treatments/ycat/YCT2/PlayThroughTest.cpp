// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the cold treatment's differ in, and a last
// star just before the first heart goes.

#include "ColdTest.hpp"
#include "support/treatment_play_through_test.hpp"

namespace yct2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(ColdTest);

ColdTestPlayThrough::Table ColdTestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.tissue(); },
      .atStart =
          [](auto& t) {
            EXPECT_EQ(t.label("cat"), "sneeze1") << "the curtain opens on the opening sneeze";
          },
  };
}

// The clock stands still from the last star: the end delay's 30 frames after a star in the
// 49th second do not carry the bar to the lost first heart.
TEST_F(ColdTest, LastStarInTheFortyNinthSecondKeepsThreeHearts) {
  showTreatment(true);
  tissue();
  nasalSpray();
  pills();
  blanket();
  waitWhileBusy();
  thermometer();
  earZoom();
  waitWhileBusy();
  soup();
  // The ear drops last: placed, squeezed twice, the third squeeze in the 49th second.
  dropOn("panel2.eardrop", "hitear");
  for (int i = 0; i < Step_YCT2::DROPS - 1; ++i) {
    driver.until("step.eardrop1", "frame", "1", 20);
    moveTo("eardrop1");
  }
  driver.until("step.eardrop1", "frame", "1", 20);
  ASSERT_EQ(step()->toolCount, 7);
  ASSERT_LT(step()->levelTime, 48) << "the other seven took too long for this test";
  while (step()->levelTime < 48) driver.wait();
  moveTo("eardrop1");
  while (!step()->endGame) driver.wait();
  ASSERT_EQ(step()->levelTime, 48) << "the last star came in the 49th second";
  driver.until("step.clockcompletePopup", "label", "end", 60);
  EXPECT_LT(frame("gameBar"), 50);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
}

}  // namespace
}  // namespace yct2_testing
