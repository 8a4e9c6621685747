// The pet fight: which neighbours fight and where the cloud stands, once a visit; and the
// whole chain from Tolly's shock to her return to the desk, driven by ticks and taps.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hub/tolly/FightCloud.hpp"
#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

// Drives the fight straight from its counter instead of waiting for the ticks to add up, then
// follows it through the cloud's position, Tolly's pose and the wishes she shows.
class PetFightTest : public TollyFloorTest {
 protected:
  // The seats are filled (by pet clips in turn) and the fight's tick comes.
  void fightTickWith(const std::vector<int>& seats) {
    // One name per seat taken, in order, so seats may hold at most six numbers.
    const char* pets[]{"patientbird",   "patientdog",    "patientparrot",
                       "patientrabbit", "patientturtle", "patientwcat"};
    for (std::size_t i = 0; i < seats.size(); ++i) seat(pets[i], seats[i]);
    // 250 is the count at which the fight is decided; the call below moves it on to 251, whether
    // or not a pair is found.
    floor->tolly().fightCount = 250;
    floor->tolly().petFighting();
  }
  rt::Point cloudAt() const {
    return {floor->child("fightCloud")->x, floor->child("fightCloud")->y};
  }
};

TEST_F(PetFightTest, TheFirstPairOfNeighboursFightsAndTheCloudStandsOverThem) {
  struct Case {
    std::vector<int> seats;
    std::optional<rt::Point> cloud;  // none: no fight
  };
  // Seats up to 4 form the back row (y 230.05) and those from 5 the front row (y 361.05), so 4 and
  // 5 are consecutive numbers but not neighbours. With several pairs the lowest wins: 2, 3, 6, 7
  // puts the cloud over 2 and 3, and 5, 6, 7 puts it over 5 and 6.
  const Case cases[]{
      {{4, 5}, std::nullopt},  // different rows
      {{1, 5}, std::nullopt},
      {{1, 3, 6, 8}, std::nullopt},
      {{2, 3, 6, 7}, rt::Point{595.3, 230.05}},
      {{3, 4}, rt::Point{685.3, 230.05}},
      {{7, 8}, rt::Point{640.3, 361.05}},
      {{5, 6, 7}, rt::Point{457.3, 361.05}},
  };
  for (const Case& c : cases) {
    showTollyAtDesk();
    fightTickWith(c.seats);
    ASSERT_EQ(floor->isFight, c.cloud.has_value())
        << "seats " << c.seats.front() << ", " << c.seats.back();
    EXPECT_EQ(floor->tolly().fightCount, 251);
    if (!c.cloud) {
      EXPECT_EQ(cloudAt().x, Step_GamePlay::PARKED_X);
      continue;
    }
    EXPECT_DOUBLE_EQ(cloudAt().x, c.cloud->x);
    EXPECT_DOUBLE_EQ(cloudAt().y, c.cloud->y);
    EXPECT_EQ(pose(), "lookpet1");
    // A higher child index is drawn later, hence on top.
    const int cloud = floor->getChildIndex(floor->child("fightCloud").get());
    const int bench = floor->getChildIndex(floor->child("chair2").get());
    if (c.cloud->y > 300) {
      EXPECT_GT(cloud, bench) << "a front-row fight shows over the front bench";
    }
  }
}

TEST_F(PetFightTest, OnceAVisitAndOnlyWhileTollyIsFree) {
  showTollyAtDesk();
  floor->busy = true;
  fightTickWith({1, 2});
  EXPECT_FALSE(floor->isFight);
  EXPECT_EQ(floor->tolly().fightCount, 250) << "a busy Tolly counts nothing";
  floor->busy = false;
  // Seats 1 and 2 are still filled from above, so a fight would be possible; only the count having
  // passed 250 prevents it.
  floor->tolly().fightCount = 251;  // neighbours seated after the fight's tick
  floor->tolly().petFighting();
  EXPECT_FALSE(floor->isFight);
}

TEST(FightCloudStacking, NeverPastTheLastChild) {
  struct Case {
    int bench, children, expected;
  };
  // With the bench at 3 the cloud goes to index 14. A list of 15 just allows that, a list of 10
  // cuts it to its last index, 9, and an empty list gives 0 rather than -1.
  for (const Case& c :
       {Case{3, 30, 14}, Case{3, 15, 14}, Case{3, 10, 9}, Case{0, 1, 0}, Case{0, 0, 0}})
    EXPECT_EQ(tolly::frontRowCloudIndex(c.bench, c.children), c.expected)
        << c.bench << " of " << c.children;
}

TEST_F(PetFightTest, TollyCalmsTheFightAndGoesBackToHerDesk) {
  struct Case {
    const char* where;
    bool atDesk;
  };
  for (const Case& c : {Case{"from the desk", true}, Case{"by the pets", false}}) {
    showTollyAtDesk();
    // Moves Tolly to the pets by hand: her desk figure is blanked first, then currentVezu is
    // switched, so that the pose set next lands on the figure by the pets.
    if (!c.atDesk) {
      floor->gotoStop("tolly1", "blank");
      floor->tolly().currentVezu = clip("tolly2");
      floor->tollyTo("normal");
    }
    fightTickWith({5, 6});
    ASSERT_TRUE(floor->isFight) << c.where;
    // From the desk the chain has one more leg: she must be brought to the pets before she can ask
    // for the fight to be stopped. By the pets she starts at that second wish.
    if (c.atDesk) {
      ASSERT_TRUE(waitUntil([&] { return wishShown() == "h_fightpet"; }))
          << "she asks to go to the pets";
      tap("droptolly1");
      EXPECT_EQ(floor->tolly().currentVezu, clip("tolly2"));
    }
    ASSERT_TRUE(waitUntil([&] { return wishShown() == "h_fight"; }))
        << c.where << ": she asks to stop the fight";
    // Asking changes nothing by itself; the fight lasts until the cloud is tapped.
    EXPECT_TRUE(floor->isFight);
    tap("fightCloud");
    EXPECT_FALSE(floor->isFight) << c.where;
    EXPECT_EQ(cloudAt().x, Step_GamePlay::PARKED_X);
    ASSERT_TRUE(waitUntil([&] { return wishShown() == "h_seat"; }))
        << c.where << ": she asks to go back";
    tap("droptolly2");
    EXPECT_EQ(floor->tolly().currentVezu, clip("tolly1")) << c.where;
    EXPECT_EQ(pose(), "normal");
  }
}

}  // namespace
}  // namespace floor_testing
