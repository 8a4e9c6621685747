// The Random button: its draws in their order (dress, cap, mask, tool, then the asking
// expression's label and line) under a fixed seed, and the rules it keeps whatever it draws.

#include <gtest/gtest.h>

#include "dressup/DressupItems.hpp"
#include "dressup/DressupTest.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "rt/services.hpp"

namespace dressup_testing {
namespace {

// The draws are checked against a model that repeats them from an equal seed, and the rules are
// checked over many seeds without a model. Both need the reseed directly before the draw, since
// one extra number taken in between would shift every later pick.
class DressupRandomTest : public DressupTest {
 protected:
  void pressRandom() {
    recorder().clear();
    driver.tap("btnRandom");
  }
};

// What Random must give for a seed, drawn in its own order from a source with that seed.
struct Expected {
  Outfit outfit;
  std::string pose;
  std::string line;  // the asking line, "" when a tool pose shows instead
};

// Takes numbers from its own source in the same order as the screen does. A change to the order or
// number of draws in the screen has to be repeated here, or the outfits part from the first
// changed pick onwards.
Expected expectedFor(std::uint64_t seed) {
  rt::Random r(seed);
  auto pick = [&r](const std::vector<std::string>& list) {
    // Scales the draw to the list and cuts off the fraction: 0.37 over the 20 dresses gives 7.4,
    // so index 7, which is docDress8.
    return list[int(r.next() * double(list.size()))];
  };
  auto dresses = dressup::numberedItems("docDress", 1, 10);
  // The fancy dresses go after the doctor's dresses, so indexes 0 to 9 are docDress and 10 to 19
  // are fancyDress. Swapping the two would change the dress for a given seed.
  for (auto& f : dressup::numberedItems("fancyDress", 1, 10)) dresses.push_back(f);
  const std::string dress = pick(dresses);
  // With a fancy dress no cap number is drawn at all, so the mask takes the second number of the
  // sequence instead of the third.
  const std::string cap =
      dress.starts_with("docDress") ? pick(dressup::numberedItems("cap", 1, 10)) : "null";
  // cap3 skips the mask draw in the same way, and the tool then takes the next number.
  const std::string mask = cap != "cap3" ? pick(dressup::numberedItems("mask", 1, 10)) : "null";
  const std::string tool = pick(dressup::numberedItems("tool", 1, 10));
  Expected e{wearing(dress, cap, mask, tool), tool, ""};
  if (tool != "tool6" && tool != "tool7" && tool != "tool8" && tool != "tool9") {
    // The list has one entry, yet the pick still uses up a number. Without it the asking line
    // would be chosen from the wrong draw.
    e.pose = pick({"talk1"});
    e.line = pick({"douthink", "notthat", "wow"});
  }
  return e;
}

TEST_F(DressupRandomTest, DrawsDressCapMaskToolThenTheExpressionInThatOrder) {
  showScreen();
  for (std::uint64_t seed : {1u, 7u, 42u, 2024u, 99991u}) {
    SCOPED_TRACE(seed);
    stage->services().random.reseed(seed);
    pressRandom();
    const Expected e = expectedFor(seed);
    EXPECT_EQ(currentOutfit(), e.outfit);
    EXPECT_EQ(screen->tolly()->currentLabel(), e.pose);
    if (!e.line.empty()) {
      EXPECT_EQ(screen->prevSound, e.line);
    }
  }
}

TEST_F(DressupRandomTest, KeepsItsRulesWhateverItDraws) {
  showScreen();
  bool sawFancy = false, sawCap3 = false, sawTool4or10 = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    stage->services().random.reseed(seed);
    screen->setRandomDress();
    const auto o = currentOutfit();
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " " << o);
    ASSERT_EQ(o, wearing(o.dress, o.cap, o.mask, o.tool))
        << "each previous item names the one worn";
    if (o.dress.starts_with("fancyDress")) {
      sawFancy = true;
      ASSERT_EQ(o.cap, "null") << "a fancy dress is worn without a cap";
    }
    if (o.cap == "cap3") {
      sawCap3 = true;
      ASSERT_EQ(o.mask, "null") << "no mask of either kind under cap3";
    }
    if (o.tool == "tool4" || o.tool == "tool10") {
      sawTool4or10 = true;
      ASSERT_EQ(screen->tolly()->currentLabel(), "talk1")
          << "Random shows no pose for tools 4 and 10";
    }
  }
  // The rule checks above sit inside conditions, so they would pass without running if no seed
  // drew such an item.
  EXPECT_TRUE(sawFancy && sawCap3 && sawTool4or10) << "the seeds cover the rules";
}

TEST_F(DressupRandomTest, MarksWhatItPutsOnInThePanelShown) {
  // Starts with tool1 worn and checked, so the test also sees the old mark go when another tool is
  // drawn. If tool1 is drawn again, the same expectations still hold.
  putOn(wearing("null", "null", "null", "tool1"));
  showScreen();
  openCategory("doctoolsIcon");
  ASSERT_EQ(screen->markOf("tool1")->currentLabel(), "check");
  stage->services().random.reseed(5);
  pressRandom();
  const std::string tool = GamePlay::statics.currentTool;
  for (const auto& t : dressup::numberedItems("tool", 1, 10)) {
    EXPECT_EQ(screen->markOf(t)->currentLabel(), t == tool ? "check" : "blank") << t;
    EXPECT_EQ(screen->iconOf(t)->currentFrame(), t == tool ? 2 : 1) << t;
  }
}

TEST_F(DressupRandomTest, PlaysNoStar) {
  showScreen();
  pressRandom();
  EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play, "StarSound_GamePlay"), 0);
  EXPECT_EQ(clip("starMc")->currentFrame(), 1);
}

}  // namespace
}  // namespace dressup_testing
