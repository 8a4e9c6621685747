// The teeth treatment's sound table and cue words, as tables; the cue words fall silent at the
// end while the end jingle and the reports still sound.

#include <vector>

#include "TeethTest.hpp"
#include "shell/sound/CustomSound.hpp"
#include "treatments/rabbit/RT2/sound/Cues_RT2.hpp"

namespace rt2_testing {
namespace {

using S = SoundController_RT2;

struct SoundRowCase {
  int id;
  const char* asset;
  double gain;
  bool loops;
};
// The effects that differ from a plain one-shot at gain 1, and a few that do not.
const SoundRowCase kSounds[] = {
    {S::SOUND_INJECTION, "Injection_RT2", 1, true},
    {S::SOUND_DROP, "DropSound_RT2", 0.5, false},
    {S::SOUND_GERM, "GermSound_RT2", 1, true},
    {S::SOUND_MIXER, "MixerSound_RT2", 1, true},
    {S::SOUND_BRUSH, "BrushSound_RT2", 1, false},
    {S::SOUND_SHOWER, "ShowerSound_RT2", 2, true},
    {S::SOUND_POLISHER, "BrushSound_RT2", 1, true},
    {S::SOUND_WATERSUCK, "WaterSuck_RT2", 1, false},
    {S::SOUND_TOLLYS2, "TollyHurryUp_RT2", 1, false},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_RT2", 1, false},
    {S::SOUND_LEVELUP, "LevelUp_RT2", 1, false},
};

TEST(TeethSounds, TheTableHasItsAssetsGainsAndLoops) {
  SoundController_RT2 controller;
  EXPECT_EQ(S::SOUND_COUNT, 33);
  for (const SoundRowCase& row : kSounds) {
    CustomSound* sound = controller.soundAt(row.id);
    ASSERT_NE(sound, nullptr) << row.asset;
    EXPECT_EQ(sound->assetClass(), row.asset);
    EXPECT_DOUBLE_EQ(sound->gain(), row.gain) << row.asset;
    EXPECT_EQ(sound->isLooping, row.loops) << row.asset;
  }
  ASSERT_NE(controller.musicAt(S::MUSIC_INGAME1), nullptr);
  EXPECT_EQ(controller.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_RT2");
  EXPECT_DOUBLE_EQ(controller.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
}

TEST(TeethSounds, CueWordsPlayOrStopTheirEffect) {
  struct WordCase {
    const char* word;
    int id;
    Cue action;
  };
  const WordCase words[] = {
      {"star", S::SOUND_STAR, Cue::Play},          {"starstop", S::SOUND_STAR, Cue::Stop},
      {"germ", S::SOUND_GERM, Cue::Play},          {"germstop", S::SOUND_GERM, Cue::Stop},
      {"polisher", S::SOUND_POLISHER, Cue::Play},  {"polisherstop", S::SOUND_POLISHER, Cue::Stop},
      {"germ2", S::SOUND_GERM2, Cue::Play},        {"rabbitno", S::SOUND_RABBITNO, Cue::Play},
      {"tollys2", S::SOUND_TOLLYS2, Cue::Play},    {"tollyp1", S::SOUND_TOLLYP1, Cue::Play},
      {"watersuck", S::SOUND_WATERSUCK, Cue::Play}};
  for (const WordCase& w : words) {
    bool found = false;
    for (const CueRow& row : cues_rt2::table)
      if (row.word == w.word) {
        found = true;
        EXPECT_EQ(row.id, w.id) << w.word;
        EXPECT_EQ(row.action, w.action) << w.word;
      }
    EXPECT_TRUE(found) << w.word;
  }
  const CuePlayer cues(cues_rt2::table);
  for (const char* word : {"levelup", "tollys3", "Germ", "watersuckstop", "click "})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(TeethTest, AfterTheEndCueWordsAreSilentWhileTheJingleAndTheReportSound) {
  showTreatment();
  ASSERT_NO_FATAL_FAILURE(cureAll());
  driver.until("step.completePopup", "label", "end", 60);
  EXPECT_EQ(plays("LevelUp_RT2"), 1);
  EXPECT_GE(plays("SmileySound_RT2"), 1);
  const int showers = stops("ShowerSound_RT2");
  const int smiles = plays("SmileySound_RT2");
  step()->playEffects("showerstop");
  step()->playEffects("smily");
  EXPECT_EQ(stops("ShowerSound_RT2"), showers);
  EXPECT_EQ(plays("SmileySound_RT2"), smiles);
}

TEST_F(TeethTest, TheMusicSwitchOffLeavesTheEffectsOn) {
  SWCClass::musicOffMain = true;
  showTreatment();
  SWCClass::musicOffMain = false;
  EXPECT_TRUE(RT2::statics.musicOff);
  step()->playEffects("popup");
  EXPECT_GT(lastVolume("PopUp_RT2"), 0) << "effects on";
  EXPECT_LE(lastVolume("IngameSound1_RT2"), 0) << "no music heard";
}

}  // namespace
}  // namespace rt2_testing
