// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); the budgie's breath and the praise used up.

#include "BT2Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/bird/BT2/sound/Cues_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"

namespace bt2_testing {
namespace {

CLINIC_TREATMENT_SOUNDS_TEST(BT2Test, SoundController_BT2);

// The rows that differ from a plain one-shot at gain 1, and the ids whose places matter. Every
// effect but the stamp and the end jingle has its word; "writestop" is the one stop word.
BT2TestSounds::Table BT2TestSounds::table() {
  using S = SoundController_BT2;
  return {
      .count = 34,
      .effects =
          {
              {S::SOUND_CLICK, "ClickSound_BT2", 1, false},
              {S::SOUND_WRITE, "WriteSound_BT2", 0.5, false},
              {S::SOUND_SCAN, "ScanSound_BT2", 1, true},
              {S::SOUND_FOUND, "BoneFound_BT2", 1, false},
              {S::SOUND_STAMP, "StampSound_BT2", 1, false},
              {S::SOUND_BREATH, "BirdBreath_BT2", 1, true},
              {S::SOUND_BUZZER, "Buzzer_BT2", 1, true},
              {S::SOUND_SHOCKMACHINE, "ElectricShock_BT2", 1, false},
              {S::SOUND_LASER1, "Laser1_BT2", 1, true},
              {S::SOUND_LASER2, "Laser2_BT2", 1, false},
              {S::SOUND_TOLLYS2, "HelpItsanemergency_BT2", 1, false},
              {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_BT2", 1, false},
              {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_BT2", 1, false},
              {S::SOUND_SCISSOR, "ScissorSound_BT2", 1, true},
              {S::SOUND_LEVELUP, "LevelUp_BT2", 1, false},
          },
      .places = {{S::SOUND_TOLLYP1, 30},
                 {S::SOUND_TOLLYS3, 31, "the third coaxing voice comes after the exit question"},
                 {S::SOUND_LEVELUP, 33}},
      .music = "IngameSound1_BT2",
      .cues = cues_bt2::table,
      .oneWordAnEffect = true,
      .wordless = {S::SOUND_STAMP, S::SOUND_LEVELUP},
      .stopped = std::vector<int>{S::SOUND_WRITE},
      .known = {"breath", "buzzer", "birdbrush", "shockmachine", "laser2", "scissor"},
      .unknown = {"levelup", "stamp", "Scan", "scan ", "scanstop", "laser1stop"},
      .report = {{"SmileySound_BT2", 1}, {"GoodJob_BT2", 1}},
      .afterTheEnd = {"tollys1", "tollyh1"},
  };
}

TEST_F(BT2Test, TheBudgieBreathesOnceTheCurtainHasOpened) {
  openModule();
  EXPECT_EQ(plays("BirdBreath_BT2"), 0);
  driver.until("step.curtain", "frame", "10", 20);
  EXPECT_EQ(plays("BirdBreath_BT2"), 1);
}

// Stars 1-3 and 5-7 speak their praise in turn; the fourth and the eighth find the list empty.
TEST_F(BT2Test, EveryFourthStarFindsThePraiseUsedUpAndSaysNothing) {
  showTreatment();
  std::vector<std::string> voices;
  const char* praise[] = {"NIce_BT2", "Perfect_BT2", "VeryGood_BT2"};
  for (const auto& step : cureSteps()) {
    recorder().clear();
    step.play();
    ASSERT_FALSE(HasFatalFailure()) << step.tool;
    std::string said = "-";
    for (const char* p : praise)
      if (plays(p) > 0) said = p;
    voices.push_back(said);
  }
  EXPECT_EQ(voices, (std::vector<std::string>{"NIce_BT2", "Perfect_BT2", "VeryGood_BT2", "-",
                                              "NIce_BT2", "Perfect_BT2", "VeryGood_BT2", "-"}));
}

}  // namespace
}  // namespace bt2_testing
