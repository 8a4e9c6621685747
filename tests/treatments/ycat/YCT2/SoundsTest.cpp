// The cold treatment's sound table and cue words.

#include "ColdTest.hpp"
#include "treatments/ycat/YCT2/sound/Cues_YCT2.hpp"

namespace yct2_testing {
namespace {

using S = SoundController_YCT2;

TEST(ColdSounds, EveryEffectButTheEndJingleHasItsLowerCaseCueWord) {
  SoundController_YCT2 controller;
  EXPECT_EQ(S::SOUND_COUNT, 39);
  const CuePlayer cues(cues_yct2::table);
  int stopWords = 0;
  for (const CueRow& row : cues_yct2::table)
    if (row.action == Cue::Stop) ++stopWords;
  EXPECT_EQ(stopWords, 6);
  for (const char* word : {"thermometer", "germ", "boil", "blender", "drinksoup", "shiver",
                           "tollys3", "comeon", "hurryup", "write", "injection", "funny"})
    EXPECT_TRUE(cues.knows(word)) << word;
  for (const char* word : {"levelup", "Germ", "germ ", "tollys1", "tollys2", "drinksoupstop"})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(ColdTest, CueWordsAreSilentAfterTheEndButButtonsStillClick) {
  showTreatment();
  cureAll();
  driver.until("step.completePopup", "label", "end", 60);
  const int stars = plays("StarSound_YCT2");
  const int germs = plays("GermsSound_YCT2");
  step()->playEffects("star");
  step()->playEffects("germ");
  EXPECT_EQ(plays("StarSound_YCT2"), stars);
  EXPECT_EQ(plays("GermsSound_YCT2"), germs);
  const int clicks = plays("ClickSound_YCT2");
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_YCT2"), clicks + 1);
}

TEST_F(ColdTest, IdlePromptCoaxesWithItsThreeVoicesInTurn) {
  showTreatment();
  step()->waitTime = 0;
  for (int i = 0; i < 3 * 151 + 5; ++i) driver.wait();
  const auto names = recorder().playedNames();
  std::vector<std::string> voices;
  for (const std::string& n : names)
    if (n == "ComeOn_YCT2" || n == "TollyHurryUp_YCT2" || n == "ohthatpatientlooksunhealthy_YCT2")
      voices.push_back(n);
  ASSERT_GE(voices.size(), 3u);
  EXPECT_EQ(voices[0], "ComeOn_YCT2");
  EXPECT_EQ(voices[1], "TollyHurryUp_YCT2");
  EXPECT_EQ(voices[2], "ohthatpatientlooksunhealthy_YCT2");
}

}  // namespace
}  // namespace yct2_testing
