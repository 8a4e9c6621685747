// The props that fulfil Tolly's wishes: the five she is given by a drag, and how each goes back
// to its place when it is dropped elsewhere, or on her while she cannot take it.

#include <gtest/gtest.h>

#include <string>

#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

class PropsTest : public TollyFloorTest {
 protected:
  // Every prop of the floor out (level 8) and the mobile earned; Tolly at her desk asks for a
  // change of clothes.
  void showEveryProp() {
    GamePlay::statics.currentLevel = 8;
    *hub->isFreePer.find("mobile") = true;
    showTollyAtDesk();
    floor->isHint = true;
    floor->tolly().showHint("h_dressup");
    driver.wait(3);
    ASSERT_EQ(wishShown(), "h_dressup");
  }
  // The coffee machine brews; its cup can be taken.
  void brewCoffee() {
    tap("coffeemachine");
    ASSERT_TRUE(waitUntil([&] { return frameOf("coffeemachine") == 35; }, 60));
  }
  bool shown(const std::string& name) { return floor->child(name)->visible; }
};

struct Carried {
  const char* pressed;  // what the player drags
  const char* copy;
  const char* source;
  const char* pose;  // what Tolly does with it
};
const Carried kCarried[]{
    {"burger", "Dburger", "burger", "eat"},
    {"juice", "Djuice", "juice", "drink"},
    {"letterpad", "Dletterpad", "letterpad", "write"},
    {"mobile", "Dmobile", "mobile", "mobile"},
    {"coffeemachine.hitcoffee", "Dcoffee", "coffeemachine", "drinkcoffee"},
};

TEST_F(PropsTest, EachPropGivenToTollyAnswersTheWishAndComesBackWhenHerPoseEnds) {
  for (const Carried& c : kCarried) {
    showEveryProp();
    const bool coffee = std::string(c.source) == "coffeemachine";
    if (coffee) brewCoffee();
    driver.drag(c.pressed, "tolly1.tollyhit");
    EXPECT_EQ(pose(), c.pose) << c.pressed;
    EXPECT_TRUE(floor->busy) << c.pressed;
    EXPECT_FALSE(floor->isHint) << c.pressed << ": the wish is answered";
    EXPECT_EQ(frameOf("tollyhint"), 1) << c.pressed;
    EXPECT_FALSE(floor->tolly().dragObject) << c.pressed;
    EXPECT_EQ(floor->child(c.copy)->x, Step_GamePlay::PARKED_X) << c.pressed;
    if (coffee) {
      EXPECT_EQ(labelOf("coffeemachine"), "end") << "the cup is in her hand";
    } else {
      EXPECT_FALSE(shown(c.source)) << c.pressed << " is in her hand";
    }
    // The pose runs to its end (the burger after two loops) and puts the prop back.
    ASSERT_TRUE(waitUntil([&] { return pose() == "normal"; }, 200)) << c.pressed;
    EXPECT_FALSE(floor->busy) << c.pressed;
    EXPECT_TRUE(shown(c.source)) << c.pressed;
    if (coffee) {
      EXPECT_EQ(frameOf("coffeemachine"), 1);
    }
    if (std::string(c.source) == "mobile") {
      EXPECT_EQ(labelOf("mobile"), "updated");
      EXPECT_EQ(frameOf("Dmobile"), 1);
    }
  }
}

TEST_F(PropsTest, APropNotTakenGoesBackToItsPlace) {
  struct Drop {
    const char* onto;
    bool busy;
    bool fight;
  };
  const Drop drops[]{{"photoframe", false, false},       // missed Tolly
                     {"tolly1.tollyhit", true, false},   // she is busy
                     {"tolly1.tollyhit", false, true}};  // a fight is on
  for (const Drop& d : drops) {
    for (const Carried& c : kCarried) {
      showEveryProp();
      const bool coffee = std::string(c.source) == "coffeemachine";
      if (coffee) brewCoffee();
      const int frameBefore = frameOf(c.source);
      floor->busy = d.busy;
      floor->isFight = d.fight;
      driver.drag(c.pressed, d.onto);
      const std::string what = std::string(c.pressed) + " onto " + d.onto +
                               (d.busy ? " (busy)" : "") + (d.fight ? " (fight)" : "");
      EXPECT_EQ(pose(), "normal") << what;
      EXPECT_TRUE(shown(c.source)) << what;
      EXPECT_EQ(frameOf(c.source), frameBefore) << what;
      EXPECT_TRUE(floor->child(c.source)->mouseEnabled) << what;
      EXPECT_FALSE(floor->tolly().dragObject) << what;
      EXPECT_EQ(floor->child(c.copy)->x, Step_GamePlay::PARKED_X) << what;
      EXPECT_EQ(wishShown(), "h_dressup") << what << ": the wish is still up";
      // It can be taken up again at once.
      floor->busy = false;
      floor->isFight = false;
      driver.press(floor
                       ->child(c.pressed == std::string("coffeemachine.hitcoffee") ? "coffeemachine"
                                                                                   : c.source)
                       ->localToGlobal({0, 0}));
      EXPECT_EQ(floor->tolly().dragObject, floor->child(c.copy)) << what << ": taken up again";
      driver.release({700, 60});
    }
  }
}

TEST_F(PropsTest, TheUpgradedBurgerIsTheOneCarried) {
  for (bool upgraded : {false, true}) {
    *hub->isFreePer.find("burger") = upgraded;
    showEveryProp();
    driver.press(floor->child("burger")->localToGlobal({0, 0}));
    ASSERT_EQ(floor->tolly().dragObject, floor->child("Dburger"));
    EXPECT_EQ(frameOf("Dburger"), upgraded ? 2 : 1);
    driver.release({700, 60});
  }
}

TEST_F(PropsTest, OnlyTheFiveCarriedPropsAndABrewedCupCanBeTakenUp) {
  showEveryProp();
  for (const char* other : {"phone", "plane", "calender", "photoframe", "coffeemachine"}) {
    driver.press(floor->child(other)->localToGlobal({0, 0}));
    EXPECT_FALSE(floor->tolly().dragObject) << other;
    driver.release({700, 60});
  }
  EXPECT_GT(frameOf("coffeemachine"), 1) << "the press on the machine brews";
  driver.press(floor->child("coffeemachine")->localToGlobal({0, -8}));
  EXPECT_FALSE(floor->tolly().dragObject) << "no cup to take while it brews";
  driver.release({700, 60});
  EXPECT_LT(frameOf("coffeemachine"), 35);
}

}  // namespace
}  // namespace floor_testing
