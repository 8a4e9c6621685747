// Tolly's wishes: the lists by place and level, and a wish drawn on the floor after her idle
// wait, answered by the player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"
#include "hub/tolly/WishLists.hpp"

namespace floor_testing {
namespace {

using List = std::vector<std::string>;

TEST(WishLists, ByPlaceAndLevel) {
  struct Case {
    bool atDesk;
    int level;
    bool mobile;
    List wishes;
  };
  const Case cases[]{
      {true, 1, false, {"h_phone", "h_salinebottle", "h_dressup", "h_pets", "h_dressup", "h_dressup"}},
      {false, 1, false, {"h_dressup", "h_seat", "h_dressup", "h_dressup"}},
      {true, 3, false, {"h_phone", "h_salinebottle", "h_calender", "h_coffee", "h_dressup", "h_pets", "h_dressup",
                        "h_dressup"}},
      {true, 5, true, {"h_phone", "h_salinebottle", "h_calender", "h_coffee", "h_burger", "h_letterpad", "h_dressup",
                       "h_pets", "h_dressup", "h_dressup"}},  // the mobile rings from level 6
      {false, 6, true, {"h_calender", "h_coffee", "h_burger", "h_letterpad", "h_dressup", "h_seat", "h_dressup",
                        "h_dressup", "h_mobile"}},  // no juice by the pets
      {true, 8, true, {"h_phone", "h_salinebottle", "h_calender", "h_coffee", "h_burger", "h_letterpad", "h_juice",
                       "h_plane", "h_horse", "h_dressup", "h_pets", "h_dressup", "h_dressup", "h_mobile"}},
      {false, 31, false, {"h_calender", "h_coffee", "h_burger", "h_letterpad", "h_plane", "h_horse", "h_dressup",
                          "h_seat", "h_dressup", "h_dressup"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tolly::wishList(c.atDesk, c.level, c.mobile), c.wishes)
        << (c.atDesk ? "desk" : "pets") << " level " << c.level << (c.mobile ? " with the mobile" : "");
}

class WishesTest : public TollyFloorTest {};

TEST_F(WishesTest, AWishComesAfterTheIdleWaitAndTheTapOnItsZoneAnswersIt) {
  showTollyAtDesk();
  // Wishes are drawn until Tolly asks to go to the pets.
  for (int asked = 0; asked < 40 && wishShown() != "h_pets"; ++asked) {
    floor->resetTollyHint();
    floor->busy = false;
    floor->tollyTo("normal");
    ASSERT_TRUE(waitUntil([&] { return !wishShown().empty(); }, 120)) << "a wish within the idle wait";
    EXPECT_TRUE(floor->isHint);
  }
  ASSERT_EQ(wishShown(), "h_pets");
  EXPECT_TRUE(floor->isSeatHint) << "a wish to move refuses taps on Tolly";
  tap("droptolly1");
  EXPECT_EQ(floor->currentVezu, clip("tolly2")) << "Tolly went to the pets";
  EXPECT_FALSE(floor->isHint);
  EXPECT_EQ(labelOf("tollyhint"), "") << "the bubble is back at rest";
}

TEST_F(WishesTest, NoWishWhileTollyIsBusy) {
  showTollyAtDesk();
  floor->busy = true;
  driver.wait(150);
  EXPECT_EQ(wishShown(), "");
  EXPECT_FALSE(floor->isHint);
}

}  // namespace
}  // namespace floor_testing
