// The props Tolly may ask for react to every tap; a tap answers her wish only when it is that
// prop's own, but the desk phone answers any wish.

#include <gtest/gtest.h>

#include <string>

#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

class PropTapsTest : public TollyFloorTest {
 protected:
  // Shows the floor afresh with this wish pending. A failed ASSERT here leaves only this helper,
  // and the calling test carries on. The level is set before the floor is shown, because the props
  // on it depend on the level.
  void showWish(const std::string& wish) {
    GamePlay::statics.currentLevel = 8;
    showTollyAtDesk();
    floor->isHint = true;
    floor->tolly().showHint(wish);
    driver.wait(3);
    ASSERT_EQ(wishShown(), wish);
  }
};

TEST_F(PropTapsTest, TheDeskPropsStandClearOfTollyAndAPressOnHerIsHers) {
  GamePlay::statics.currentLevel = 8;  // every desk prop is out
  showTollyAtDesk();
  floor->canClick = true;
  // A missing object or one without bounds gives an empty rectangle instead of a crash, so callers
  // have to rule that out before trusting a result of "no overlap".
  auto boundsOf = [&](const std::string& name) {
    auto obj = floor->child(name);
    return obj ? obj->getBounds(stage.get()).value_or(rt::Rect{}) : rt::Rect{};
  };
  const rt::Rect figure = boundsOf("tolly1.tollyhit");
  // An empty figure would make the overlap checks below meaningless.
  ASSERT_GT(figure.width, 0);
  for (const char* prop :
       {"calender", "calender1", "juice", "coffeemachine", "coffeebox", "phone"}) {
    ASSERT_TRUE(floor->child(prop)->visible) << prop;
    const rt::Rect r = boundsOf(prop);
    EXPECT_FALSE(r.intersects(figure))
        << prop << " at " << r.left() << ".." << r.right() << " x " << r.top() << ".." << r.bottom()
        << " covers Tolly at " << figure.left() << ".." << figure.right() << " x " << figure.top()
        << ".." << figure.bottom();
  }
  // Noted before the press, so that a tap reaching the calendar instead of Tolly would show as a
  // turned page.
  const int calendarPage = frameOf("calender");
  driver.tapAt(figure.center());
  EXPECT_EQ(pose(), "laugh") << "the press reached Tolly";
  EXPECT_EQ(frameOf("calender"), calendarPage) << "the calendar did not turn";
}

TEST_F(PropTapsTest, ATapEndsOnlyThePropsOwnWishButThePropPlaysAlways) {
  struct Case {
    const char* wish;
    const char* tapped;
    bool answered;
  };
  // Each wish that names a prop is tried with its own prop and with another one. The phone is
  // tapped for wishes that are not its own as well, and still answers them.
  const Case cases[]{
      {"h_horse", "horse", true},
      {"h_dressup", "horse", false},
      {"h_salinebottle", "salinebottle", true},
      {"h_horse", "salinebottle", false},
      {"h_plane", "plane", true},
      {"h_calender", "plane", false},
      {"h_calender", "calender", true},
      {"h_plane", "calender", false},
      {"h_dressup", "phone", true},
      {"h_calender", "phone", true},  // she takes any call
      {"h_phone", "phone", true},
  };
  for (const Case& c : cases) {
    showWish(c.wish);
    const int before = frameOf(c.tapped);
    tap(c.tapped);
    const std::string what = std::string(c.tapped) + " for " + c.wish;
    // The frame must change in every case, including those where the wish stays.
    EXPECT_NE(frameOf(c.tapped), before) << what << ": the prop plays";
    EXPECT_EQ(floor->isHint, !c.answered) << what;
    EXPECT_EQ(wishShown(), c.answered ? "" : c.wish) << what;
  }
}

TEST_F(PropTapsTest, ThePhoneAtTheDeskIsAnsweredAndHungUpAgain) {
  // The upgrade selects both the pose during the call and the label the phone returns to: "phone"
  // and "free" without it, "phone1" and "updated" with it.
  for (bool upgraded : {false, true}) {
    *hub->isFreePer.find("phone") = upgraded;
    showWish("h_phone");
    tap("phone");
    EXPECT_EQ(pose(), upgraded ? "phone1" : "phone");
    EXPECT_TRUE(floor->busy);
    EXPECT_FALSE(floor->child("phone")->visible) << "the phone is in her hand";
    ASSERT_TRUE(waitUntil([&] { return pose() == "normal"; }, 120));
    EXPECT_TRUE(floor->child("phone")->visible);
    EXPECT_EQ(labelOf("phone"), upgraded ? "updated" : "free");
    EXPECT_TRUE(floor->child("tollytable")->visible);
  }
}

TEST_F(PropTapsTest, ThePhoneIsNotTakenByThePetsNorWhileTollyIsBusy) {
  showWish("h_phone");
  floor->busy = true;
  tap("phone");
  EXPECT_EQ(pose(), "normal") << "busy";
  floor->busy = false;
  // The order matters: tollyTo acts on the current figure, so the one at the desk is blanked
  // before currentVezu is switched, and "normal" then goes to the one by the pets.
  floor->tollyTo("blank");
  floor->tolly().currentVezu = clip("tolly2");
  floor->tollyTo("normal");
  tap("phone");
  EXPECT_EQ(pose(), "normal") << "by the pets";
  EXPECT_EQ(labelOf("phone"), "free");
}

TEST_F(PropTapsTest, ThePlaneMakesTollyLaughOnlyWhenSheIsFree) {
  for (bool busy : {false, true}) {
    showWish("h_dressup");
    floor->busy = busy;
    // The busy round puts her in the writing pose with the letter pad hidden, as it is in her
    // hands; a landing that took her out of that pose would show at once.
    floor->tollyTo(busy ? "write" : "normal");
    clip("letterpad")->visible = !busy;
    tap("plane");
    // The label "updated" marks that the plane has finished its flight; her pose means nothing for
    // this test before then.
    ASSERT_TRUE(waitUntil([&] { return labelOf("plane") == "updated"; }, 60));
    if (busy) {
      EXPECT_EQ(pose(), "write") << "the landing leaves her pose alone";
    } else {
      EXPECT_EQ(pose(), "normal") << "she laughed and is back";
      EXPECT_FALSE(floor->busy);
    }
  }
}

TEST_F(PropTapsTest, HerLaughAtThePlanePutsWhatSheHeldBack) {
  // Builds the state of a call cut short: phone picked up and hidden, table hidden, coffee machine
  // on its end label. planeLaugh() has to undo each of these itself, because the pose it
  // interrupts will not get to its own ending.
  showWish("h_dressup");
  floor->tollyTo("phone");
  clip("phone")->gotoAndStop("pick");
  floor->child("phone")->visible = false;
  floor->child("tollytable")->visible = false;
  clip("coffeemachine")->gotoAndStop("end");
  floor->planeLaugh();
  EXPECT_TRUE(floor->busy);
  EXPECT_EQ(labelOf("phone"), "free");
  EXPECT_TRUE(floor->child("phone")->visible);
  EXPECT_TRUE(floor->child("tollytable")->visible);
  EXPECT_EQ(frameOf("coffeemachine"), 1);
}

TEST_F(PropTapsTest, TheAirConditionerSwitchesOnAndOff) {
  *hub->isFreePer.find("ac") = true;
  // The flag is set before the floor is shown, so the unit starts out as "updated". The first tap
  // takes it to frame 1 and the second brings it back.
  showWish("h_dressup");
  ASSERT_EQ(labelOf("ac"), "updated");
  tap("ac");
  EXPECT_EQ(frameOf("ac"), 1);
  tap("ac");
  EXPECT_EQ(labelOf("ac"), "updated");
}

// Two props that answer taps never share a patch of the room: a tap in the shared patch would
// go to the one drawn later, whatever the child meant. (Tolly's own press against the desk
// props is the test above.)
TEST_F(PropTapsTest, ThePropsThatAnswerTapsLieClearOfOneAnother) {
  showBusiestFloor();
  const char* props[]{"photoframe", "ac",         "salinebottle", "horse",
                      "plane",      "calender",   "juice",        "coffeemachine",
                      "coffeebox",  "phone",      "mobile",       "burger",
                      "letterpad",  "writingpad", "stethoscope",  "bg.dustbin"};
  // Starting j after i compares each pair once and no prop with itself: 16 props make 120 pairs.
  for (std::size_t i = 0; i < std::size(props); ++i)
    for (std::size_t j = i + 1; j < std::size(props); ++j) {
      auto a = floor->child(props[i]);
      auto b = floor->child(props[j]);
      // A name that finds nothing fails the test, so a renamed prop cannot drop out of the
      // comparison unnoticed. A prop that is merely hidden is skipped below.
      ASSERT_TRUE(a && b) << props[i] << " " << props[j];
      if (!a->visible || !b->visible) continue;
      const rt::Rect ra = a->getBounds(stage.get()).value_or(rt::Rect{});
      const rt::Rect rb = b->getBounds(stage.get()).value_or(rt::Rect{});
      EXPECT_FALSE(ra.intersects(rb))
          << props[i] << " at " << ra.left() << ".." << ra.right() << " x " << ra.top() << ".."
          << ra.bottom() << " meets " << props[j] << " at " << rb.left() << ".." << rb.right()
          << " x " << rb.top() << ".." << rb.bottom();
    }
}

}  // namespace
}  // namespace floor_testing
