// The teeth treatment's sound table and cue words, as tables; the cue words fall silent at the
// end while the end jingle and the reports still sound (support/treatment_sounds_test.hpp); the
// music switch.

#include "TeethTest.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/rabbit/RT2/sound/Cues_RT2.hpp"

namespace rt2_testing {
namespace {

CLINIC_TREATMENT_SOUNDS_TEST(TeethTest, SoundController_RT2);

// The effects that differ from a plain one-shot at gain 1, and a few that do not.
TeethTestSounds::Table TeethTestSounds::table() {
  using S = SoundController_RT2;
  return {
      .count = 33,
      .effects =
          {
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
          },
      .music = "IngameSound1_RT2",
      .cues = cues_rt2::table,
      .words = {{"star", S::SOUND_STAR, Cue::Play},
                {"starstop", S::SOUND_STAR, Cue::Stop},
                {"germ", S::SOUND_GERM, Cue::Play},
                {"germstop", S::SOUND_GERM, Cue::Stop},
                {"polisher", S::SOUND_POLISHER, Cue::Play},
                {"polisherstop", S::SOUND_POLISHER, Cue::Stop},
                {"germ2", S::SOUND_GERM2, Cue::Play},
                {"rabbitno", S::SOUND_RABBITNO, Cue::Play},
                {"tollys2", S::SOUND_TOLLYS2, Cue::Play},
                {"tollyp1", S::SOUND_TOLLYP1, Cue::Play},
                {"watersuck", S::SOUND_WATERSUCK, Cue::Play}},
      .unknown = {"levelup", "tollys3", "Germ", "watersuckstop", "click "},
      .report = {{"LevelUp_RT2", 1}, {"SmileySound_RT2", 1}},
  };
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
