// The treatment's sound table and its cue words.

#include <gtest/gtest.h>

#include "treatments/ycat/YCT1/YCT1Test.hpp"
#include "treatments/ycat/YCT1/sound/Cues_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

namespace yct1_testing {
namespace {

using S = SoundController_YCT1;
using Kind = rt::SoundLogEntry::Kind;

TEST_F(YCT1Test, TheControllerBuildsOneMusicAndThirtySixEffects) {
  S sounds;
  ASSERT_EQ(sounds.sounds.size(), 36u);
  struct Row {
    int id;
    const char* asset;
    double gain;
    bool loops;
  };
  const Row rows[] = {
      {S::SOUND_CATPOS, "CatPositive_YCT1", 1, false},
      {S::SOUND_SCAN, "ScanSound_YCT1", 1, true},
      {S::SOUND_ULTRA, "Ultramachine_YCT1", 1, true},
      {S::SOUND_DROP, "DropSound_YCT1", 0.5, false},
      {S::SOUND_SIP, "SipSound_YCT1", 1, true},
      {S::SOUND_EAT, "EatSound_YCT1", 1, true},
      {S::SOUND_TOLLYST2, "TollyGoodWorkSound_YCT1", 1, false},
      {S::SOUND_TOLLYST1, "TryOnceMoreSound_YCT1", 1, false},
      {S::SOUND_LEVELUP, "LevelUp_YCT1", 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asset);
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_EQ(S::SOUND_TOLLYST2, 30);
  EXPECT_EQ(S::SOUND_TOLLYST1, 31);
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_YCT1");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
}

TEST_F(YCT1Test, CueWordsPlayOrStopTheirEffectAndAreMatchedExactly) {
  showTreatment();
  recorder().clear();
  step()->playEffects("scan");
  EXPECT_TRUE(recorder().isPlaying(kScan));
  step()->playEffects("scanstop");
  EXPECT_FALSE(recorder().isPlaying(kScan));
  for (const char* word : {"Scan", "scan ", "levelup", ""}) step()->playEffects(word);
  EXPECT_EQ(plays(kScan), 1) << "a near miss plays nothing";
  EXPECT_EQ(plays(kLevelUp), 0) << "no word names the end jingle";
  // Every word of the table names an id of the controller.
  for (const CueRow& row : cues_yct1::table) EXPECT_LT(row.id, S::SOUND_COUNT) << row.word;
}

TEST_F(YCT1Test, OnceTheReportIsUpCueWordsAreSilentButTheButtonsStillClick) {
  showTreatment();
  cureAll();
  waitUntil("completePopup", "end", 60);
  recorder().clear();
  for (const char* word : {"smily", "star", "tollys1", "tollyh1", "scanstop", "catlaugh"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  EXPECT_EQ(recorder().count(Kind::Stop), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays(kClick), 1);
}

TEST_F(YCT1Test, ThePlainReportPlaysItsSmileAndPraise) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("SmilySound_YCT1"), 1);
  EXPECT_EQ(plays("GreatJobSound_YCT1"), 1);
}

}  // namespace
}  // namespace yct1_testing
