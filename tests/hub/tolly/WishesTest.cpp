// Tolly's wishes: the lists by place and level, and a wish drawn on the floor after her idle
// wait, answered by the player.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"
#include "hub/tolly/WishLists.hpp"

namespace floor_testing {
namespace {

using List = std::vector<std::string>;

// Calls the list builder directly, with no floor. Vectors compare entry by entry, so order and
// repeats count: a list with one "h_dressup" fewer, or two wishes swapped, fails its row.
TEST(WishLists, ByPlaceAndLevel) {
  struct Case {
    bool atDesk;
    int level;
    bool mobile;
    List wishes;
  };
  const Case cases[]{
      {true,
       1,
       false,
       {"h_phone", "h_salinebottle", "h_dressup", "h_pets", "h_dressup", "h_dressup"}},
      {false, 1, false, {"h_dressup", "h_seat", "h_dressup", "h_dressup"}},
      {true,
       3,
       false,
       {"h_phone", "h_salinebottle", "h_calender", "h_coffee", "h_dressup", "h_pets", "h_dressup",
        "h_dressup"}},
      {true,
       5,
       true,
       {"h_phone", "h_salinebottle", "h_calender", "h_coffee", "h_burger", "h_letterpad",
        "h_dressup", "h_pets", "h_dressup", "h_dressup"}},  // the mobile rings from level 6
      {false,
       6,
       true,
       {"h_calender", "h_coffee", "h_burger", "h_letterpad", "h_dressup", "h_seat", "h_dressup",
        "h_dressup", "h_mobile"}},  // no juice by the pets
      {true,
       8,
       true,
       {"h_phone", "h_salinebottle", "h_calender", "h_coffee", "h_burger", "h_letterpad", "h_juice",
        "h_plane", "h_horse", "h_dressup", "h_pets", "h_dressup", "h_dressup", "h_mobile"}},
      {false,
       31,
       false,
       {"h_calender", "h_coffee", "h_burger", "h_letterpad", "h_plane", "h_horse", "h_dressup",
        "h_seat", "h_dressup", "h_dressup"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tolly::wishList(c.atDesk, c.level, c.mobile), c.wishes)
        << (c.atDesk ? "desk" : "pets") << " level " << c.level
        << (c.mobile ? " with the mobile" : "");
}

class WishesTest : public TollyFloorTest {};

// Each round asks for a fresh wish, and running out of the 40 rounds ends the loop as well as
// "h_pets" does, so the assertion after it tells the two apart.
TEST_F(WishesTest, AWishComesAfterTheIdleWaitAndTheTapOnItsZoneAnswersIt) {
  showTollyAtDesk();
  // Wishes are drawn until Tolly asks to go to the pets.
  for (int asked = 0; asked < 40 && wishShown() != "h_pets"; ++asked) {
    // The old wish has to go first: waitUntil looks before it passes a tick, so a wish still up
    // would count as the new one. Tolly must also be free, as no wish comes while she is busy.
    floor->tolly().resetTollyHint();
    floor->busy = false;
    floor->tollyTo("normal");
    ASSERT_TRUE(waitUntil([&] { return !wishShown().empty(); }, 120))
        << "a wish within the idle wait";
    EXPECT_TRUE(floor->isHint);
  }
  ASSERT_EQ(wishShown(), "h_pets");
  EXPECT_TRUE(floor->isSeatHint) << "a wish to move refuses taps on Tolly";
  tap("droptolly1");
  EXPECT_EQ(floor->tolly().currentVezu, clip("tolly2")) << "Tolly went to the pets";
  EXPECT_FALSE(floor->isHint);
  EXPECT_EQ(labelOf("tollyhint"), "") << "the bubble is back at rest";
}

TEST_F(WishesTest, EachWishStartsItsPropAndTollysPose) {
  GamePlay::statics.currentLevel = 8;
  *hub->isFreePer.find("mobile") = true;
  // Distinct wishes only, since a draw may repeat. At level 8 with the mobile, the desk list has
  // 14 entries but 12 different wishes ("h_dressup" stands in it three times); "h_seat", asked by
  // the pets, makes 13.
  std::set<std::string> seen;
  for (int draw = 0; draw < 200 && seen.size() < 13; ++draw) {
    showTollyAtDesk();
    // Even draws stay at the desk, odd ones move her. The desk clip is blanked while it is still
    // the current one; only then does currentVezu change, so that "normal" goes to tolly2.
    if (draw % 2) {  // by the pets, too
      floor->tollyTo("blank");
      floor->tolly().currentVezu = clip("tolly2");
      floor->tollyTo("normal");
    }
    // Draws at once instead of sitting out the idle wait. The three ticks let the bubble run to
    // its "end" label; before that wishShown() gives an empty string.
    floor->tolly().getOrder();
    driver.wait(3);
    const std::string wish = wishShown();
    ASSERT_FALSE(wish.empty());
    seen.insert(wish);
    EXPECT_TRUE(floor->isHint) << wish;
    EXPECT_EQ(floor->child("tollyhint")->x, draw % 2 ? 440 : 240)
        << wish << ": the bubble over her head";
    // Only these two wishes ask her to change place, so isSeatHint must be set for them and clear
    // for the other eleven.
    const bool move = wish == "h_pets" || wish == "h_seat";
    EXPECT_EQ(floor->isSeatHint, move) << wish;
    if (wish == "h_phone") {
      EXPECT_EQ(labelOf("phone"), "shake") << "the phone rings";
      EXPECT_EQ(pose(), "phonetalk");
    } else if (wish == "h_mobile") {
      EXPECT_EQ(labelOf("mobile"), "shake") << "the mobile rings";
      // The copy that is dragged changes frame along with the mobile on the floor, so the player
      // carries the one that rings.
      EXPECT_EQ(frameOf("Dmobile"), 2);
      EXPECT_EQ(pose(), "phonetalk");
    } else if (wish == "h_burger" || wish == "h_juice") {
      EXPECT_EQ(pose(), "talk");
    } else {
      EXPECT_EQ(pose(), "normal") << wish << ": the bubble only";
      EXPECT_EQ(labelOf("phone"), "free") << wish;
    }
  }
  EXPECT_EQ(seen.size(), 13u) << "every wish of the two lists came up";
}

// Both directions of the move in one run: the second half starts from the place and flags the
// first half left behind.
TEST_F(WishesTest, TollyGoesToThePetsAndBackWhenSheAsks) {
  showTollyAtDesk();
  floor->busy = true;  // as the still pose of a fight leaves her
  // The flags are set by hand because showHint is called directly here, without the draw that sets
  // them in play.
  floor->isHint = true;
  floor->isSeatHint = true;
  floor->tolly().showHint("h_pets");
  driver.wait(3);
  tap("droptolly1");
  EXPECT_EQ(floor->tolly().currentVezu, clip("tolly2"));
  // Position 1 is by the pets and 0 is at the desk; it has to change together with currentVezu.
  EXPECT_EQ(hub->currentVezuPos, 1);
  EXPECT_EQ(labelOf("tolly1"), "blank");
  EXPECT_EQ(pose(), "normal");
  EXPECT_FALSE(floor->busy) << "she is free by the pets";
  // The zone closes again once used, so a later tap there cannot move her a second time.
  EXPECT_FALSE(floor->child("droptolly1")->mouseEnabled);
  // A tap on the other zone without its wish does nothing.
  tap("droptolly2");
  EXPECT_EQ(floor->tolly().currentVezu, clip("tolly2"));

  // Answering the first wish cleared both flags, so they are raised again for the way back.
  floor->isHint = true;
  floor->isSeatHint = true;
  floor->tolly().showHint("h_seat");
  driver.wait(3);
  ASSERT_TRUE(floor->child("droptolly2")->mouseEnabled) << "the bubble's end opens the zone";
  tap("droptolly2");
  EXPECT_EQ(floor->tolly().currentVezu, clip("tolly1"));
  EXPECT_EQ(hub->currentVezuPos, 0);
  EXPECT_EQ(labelOf("tolly2"), "blank");
  EXPECT_FALSE(floor->isHint);
  EXPECT_FALSE(floor->isSeatHint);
}

// 150 ticks is longer than the 120 within which a free Tolly must have asked, so an empty bubble
// here comes from her being busy and not from too short a wait.
TEST_F(WishesTest, NoWishWhileTollyIsBusy) {
  showTollyAtDesk();
  floor->busy = true;
  driver.wait(150);
  EXPECT_EQ(wishShown(), "");
  EXPECT_FALSE(floor->isHint);
}

}  // namespace
}  // namespace floor_testing
