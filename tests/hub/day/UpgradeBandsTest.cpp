// The heart bands of the improvements, at and around every threshold, and what a total earns
// on the floor.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/FloorTest.hpp"

namespace floor_testing {
namespace {

// Checks the improvement bands first as plain lookups from a heart total, then through the floor's
// calculateStar. The lookup tests need no floor. The floor tests set heartCollected, call
// calculateStar and read the result from the hub's flags, its list of pending stars and the
// weather clips. Several call it twice on one total, since a repeat must change nothing.
TEST(UpgradeBands, ATotalFallsInTheBandFromItsThresholdToTheNext) {
  struct Case {
    int hearts;
    std::optional<std::string_view> item;
  };
  // Each band is tried at its threshold and at the last total before the next one: 34 is still the
  // dustbin and 35 is already snow. The last band ends too, so 189 gives the chair and 190 gives
  // nothing.
  const Case cases[]{
      {0, std::nullopt},    {4, std::nullopt},    {5, "dustbin"},     {34, "dustbin"},
      {35, "snow"},         {49, "snow"},         {50, "mobile"},     {59, "mobile"},
      {60, "burger"},       {74, "burger"},       {75, "horse"},      {89, "horse"},
      {90, "salinebottle"}, {99, "salinebottle"}, {100, "phone"},     {119, "phone"},
      {120, "ac"},          {129, "ac"},          {130, "rain"},      {149, "rain"},
      {150, "floor"},       {179, "floor"},       {180, "chair"},     {189, "chair"},
      {190, std::nullopt},  {500, std::nullopt},  {-3, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto band = day::upgradeBand(c.hearts);
    std::optional<std::string_view> item;
    if (band) item = day::UPGRADE_TABLE[*band].item;
    EXPECT_EQ(item, c.item) << c.hearts << " hearts";
    // True only on the exact threshold: 35 lands on one, 49 is in the same band but does not.
    EXPECT_EQ(day::landsOnThreshold(c.hearts),
              c.item && day::UPGRADE_TABLE[*band].threshold == c.hearts)
        << c.hearts << " hearts";
  }
}

class EarningTest : public FloorTest {};

TEST_F(EarningTest, ATotalEarnsItsBandsImprovementOnceWithOneStar) {
  auto& st = GamePlay::statics;
  struct Case {
    int hearts;
    std::string item;  // earned, or empty
  };
  for (const auto& c :
       {Case{4, ""}, Case{5, "dustbin"}, Case{50, "mobile"}, Case{60, "burger"}, Case{190, ""}}) {
    SCOPED_TRACE(c.hearts);
    // The flags and the list are put back for each total, or an improvement earned by an earlier
    // case would still count.
    hub->isFreePer = {};
    hub->upgradeArray = hub::FIRST_UPGRADE_ARRAY;
    st.heartCollected = c.hearts;
    showFloor(2);
    floor->day().calculateStar();
    // Only the band's own item is earned, not those below it: 60 hearts free the burger but
    // neither the dustbin nor the mobile.
    for (auto item : hub::IMPROVEMENT_KEYS)
      EXPECT_EQ(hub->isFreePer[item], std::string(item) == c.item) << item;
    const auto pending = hub->upgradeArray.size();
    EXPECT_EQ(pending, hub::FIRST_UPGRADE_ARRAY.size() - (c.item.empty() ? 0 : 1))
        << "one star, for the new prop";
    floor->day().calculateStar();
    EXPECT_EQ(hub->upgradeArray.size(), pending) << "the star does not play again";
  }
}

TEST_F(EarningTest, TheSnowfallShowsInItsBandAndTheRainTakesItsPlace) {
  auto& st = GamePlay::statics;
  showFloor(2);
  auto holder = floor->childAs<rt::Clip>("bg.snowMC");
  ASSERT_TRUE(holder && floor->day().snow);
  st.heartCollected = 34;
  floor->day().calculateStar();
  EXPECT_EQ(floor->day().snow->parent(), nullptr);
  st.heartCollected = 35;
  floor->day().calculateStar();
  // The second call would show a snowfall added twice, as the holder must still have one child.
  floor->day().calculateStar();
  EXPECT_EQ(floor->day().snow->parent(), holder.get());
  EXPECT_EQ(holder->numChildren(), 1);
  st.heartCollected = 131;
  floor->day().calculateStar();
  EXPECT_EQ(floor->day().snow->parent(), nullptr);
  EXPECT_EQ(frameOf("bg.rainMc"), 2);
}

}  // namespace
}  // namespace floor_testing
