// The upgrade screen's cue table as data, and its words played on the hub's controller.

#include <gtest/gtest.h>

#include <string>

#include "hub/HubTest.hpp"
#include "hub/upgrade/UpgradeCues.hpp"
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"

namespace hub_testing {
namespace {

// Rows are compared by position, so reordering the table fails too. The size is asserted first
// because the loop indexes the table by the expected count.
TEST(UpgradeCues, FourWordsEachPlayingItsLine) {
  struct Row {
    std::string_view word;
    int sound;
  };
  const Row expected[]{{"lotsofstuff", Sounds::SOUND_LOTSOFSTUFF},
                       {"iwantthis", Sounds::SOUND_IWANTTHIS},
                       {"giggle", Sounds::SOUND_GIGGLE},
                       {"updiag1", Sounds::SOUND_UPDIAG1}};
  ASSERT_EQ(upgrade::UPGRADE_CUES.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(upgrade::UPGRADE_CUES[i].word, expected[i].word);
    EXPECT_EQ(upgrade::UPGRADE_CUES[i].id, expected[i].sound) << expected[i].word;
  }
}

class UpgradeCueTest : public HubTest {};

// The screen is made on its own and not entered through the hub, so the words are handed to it
// directly.
TEST_F(UpgradeCueTest, TheScreenPlaysEachWordsSoundAndNothingForOtherWords) {
  openHub();
  auto screen = rt::make<UpgradeScreen_GamePlay>();
  for (const auto& cue : upgrade::UPGRADE_CUES) {
    // Cleared for each cue, so the comparison demands exactly one sound: the asset that the cue's
    // id picks from SOUND_TABLE.
    recorder().clear();
    screen->playEffects(std::string(cue.word));
    EXPECT_EQ(
        recorder().playedNames(),
        std::vector<std::string>{std::string(Sounds::SOUND_TABLE[std::size_t(cue.id)].assetClass)})
        << cue.word;
  }
  // One check covers all six words, so a sound from any of them fails it; they include a wrong
  // capital, a trailing space and an empty word.
  recorder().clear();
  // The floor's words are not this screen's; matching is exact.
  for (const char* word : {"click", "thunder", "Giggle", "updiag1 ", "", "SOUND_GIGGLE"})
    screen->playEffects(word);
  EXPECT_TRUE(recorder().playedNames().empty());
}

}  // namespace
}  // namespace hub_testing
