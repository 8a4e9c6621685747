// The seated pets' reminder bubbles: one pops every 180 ticks, none while a popup or a fight is
// on, and the first pet's bubble rests while a popup is open.

#include <gtest/gtest.h>

#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

class RemindersTest : public TollyFloorTest {
 protected:
  // Two pets wait on seats 1 and 6 with their bubbles; Tolly is busy, so no wish or fight
  // comes in between.
  void seatTwoPets() {
    showTollyAtDesk();
    floor->busy = true;
    for (auto [pet, seatNo] : {std::pair{"patientycat", 1}, std::pair{"patientdog", 6}}) {
      floor->day().seatPet(*floor->childAs<Patients>(pet), seatNo, "treatment1");
      floor->day().counter[std::size_t(seatNo - 1)] = "busy";
    }
    ASSERT_EQ(floor->day().ordHudArray.size(), 2u);
    floor->day().waitTime = 0;
  }
  bool anyBubbleShows() { return frameOf("hint1") != 1 || frameOf("hint6") != 1; }
};

TEST_F(RemindersTest, ABubblePopsEvery180Ticks) {
  seatTwoPets();
  driver.wait(179);
  EXPECT_FALSE(anyBubbleShows());
  driver.wait(1);
  EXPECT_TRUE(anyBubbleShows());
  EXPECT_EQ(floor->day().waitTime, 0);
  // It plays its run and rests again before the next.
  ASSERT_TRUE(waitUntil([&] { return !anyBubbleShows(); }, 40));
  EXPECT_EQ(labelOf("hint1.hint"), "patientycat") << "each bubble shows its own pet";
  EXPECT_EQ(labelOf("hint6.hint"), "patientdog");
}

TEST_F(RemindersTest, NoBubbleWithoutPetsOrDuringAFightOrAPopup) {
  struct Case {
    const char* what;
    bool pets, fight, popup;
  };
  for (const Case& c : {Case{"no pets", false, false, false}, Case{"a fight", true, true, false},
                        Case{"a popup", true, false, true}}) {
    if (c.pets) {
      seatTwoPets();
    } else {
      showTollyAtDesk();
      floor->busy = true;
      floor->day().waitTime = 0;
    }
    floor->isFight = c.fight;
    if (c.popup) {
      GamePlay::statics.isPopUp = true;
      floor->GameState_Step = Step_GamePlay::PET_INFO;
    }
    for (int t = 0; t < 400; ++t) {
      floor->tolly().callHint();
      ASSERT_FALSE(c.pets && anyBubbleShows()) << c.what << " tick " << t;
    }
    if (!c.pets) {
      EXPECT_EQ(floor->day().waitTime, 400 % 180) << "the count runs, nothing pops";
    }
    GamePlay::statics.isPopUp = false;
  }
}

TEST_F(RemindersTest, APopupHoldsTheFirstPetsBubbleAtRest) {
  seatTwoPets();
  clip("hint1")->gotoAndPlay(2);
  driver.wait(3);
  ASSERT_NE(frameOf("hint1"), 1);
  GamePlay::statics.isPopUp = true;
  floor->tolly().callHint();
  EXPECT_EQ(frameOf("hint1"), 1);
  GamePlay::statics.isPopUp = false;
}

TEST_F(RemindersTest, APetGoneLeavesItsBubbleBlankAndItNeverPops) {
  seatTwoPets();
  clip("hint1")->gotoAndStop("blank");
  clip("hint6")->gotoAndStop("blank");
  for (int t = 0; t < 400; ++t) floor->tolly().callHint();
  EXPECT_EQ(labelOf("hint1"), "blank");
  EXPECT_EQ(labelOf("hint6"), "blank");
}

}  // namespace
}  // namespace floor_testing
