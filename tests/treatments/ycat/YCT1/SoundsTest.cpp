// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); the words played through the scene.

#include <gtest/gtest.h>

#include "support/treatment_sounds_test.hpp"
#include "treatments/ycat/YCT1/YCT1Test.hpp"
#include "treatments/ycat/YCT1/sound/Cues_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

namespace yct1_testing {
namespace {

using S = SoundController_YCT1;

CLINIC_TREATMENT_SOUNDS_TEST(YCT1Test, SoundController_YCT1);

YCT1TestSounds::Table YCT1TestSounds::table() {
  return {
      .count = 36,
      .effects =
          {
              {S::SOUND_CATPOS, "CatPositive_YCT1", 1, false},
              {S::SOUND_SCAN, "ScanSound_YCT1", 1, true},
              {S::SOUND_ULTRA, "Ultramachine_YCT1", 1, true},
              {S::SOUND_DROP, "DropSound_YCT1", 0.5, false},
              {S::SOUND_SIP, "SipSound_YCT1", 1, true},
              {S::SOUND_EAT, "EatSound_YCT1", 1, true},
              {S::SOUND_TOLLYST2, "TollyGoodWorkSound_YCT1", 1, false},
              {S::SOUND_TOLLYST1, "TryOnceMoreSound_YCT1", 1, false},
              {S::SOUND_LEVELUP, "LevelUp_YCT1", 1, false},
          },
      .places = {{S::SOUND_TOLLYST2, 30}, {S::SOUND_TOLLYST1, 31}},
      .music = "IngameSound1_YCT1",
      .cues = cues_yct1::table,
      .report = {{"SmilySound_YCT1", 1}, {"GreatJobSound_YCT1", 1}},
      .afterTheEnd = {"tollys1", "tollyh1", "catlaugh"},
  };
}

// The scan cue is a pair: one word starts the sound and another stops it, so both halves are
// checked through the recorder's isPlaying state before the near misses are tried.
TEST_F(YCT1Test, CueWordsPlayOrStopTheirEffectAndAreMatchedExactly) {
  showTreatment();
  // Drops what opening the treatment logged, so that the counts below come from the cue words
  // alone.
  recorder().clear();
  step()->playEffects("scan");
  EXPECT_TRUE(recorder().isPlaying(kScan));
  step()->playEffects("scanstop");
  EXPECT_FALSE(recorder().isPlaying(kScan));
  // "Scan" differs from the real word in its capital and "scan " in its trailing space. If either
  // were matched loosely, the scan would have started twice and the count below would be 2.
  for (const char* word : {"Scan", "scan ", "levelup", ""}) step()->playEffects(word);
  // The count is of starts, not of sounds still running, so it stays at 1 although "scanstop" has
  // ended the scan.
  EXPECT_EQ(plays(kScan), 1) << "a near miss plays nothing";
  EXPECT_EQ(plays(kLevelUp), 0) << "no word names the end jingle";
  // Every word of the table names an id of the controller.
  for (const CueRow& row : cues_yct1::table) EXPECT_LT(row.id, S::SOUND_COUNT) << row.word;
}

}  // namespace
}  // namespace yct1_testing
