// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp), and the scene's check of its words at the start.

#include "DT1Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/dog/DT1/sound/Cues_DT1.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"

namespace dt1_testing {
namespace {

CLINIC_TREATMENT_SOUNDS_TEST(DT1Test, SoundController_DT1);

// The rows that differ from a plain one-shot at gain 1, and the voices whose ids matter. Every
// effect but the end jingle has its word; the loops have stop words.
DT1TestSounds::Table DT1TestSounds::table() {
  using S = SoundController_DT1;
  return {
      .count = 36,
      .effects = {{S::SOUND_CLICK, "ClickSound_DT1"},
                  {S::SOUND_WRITE, "WriteSound_DT1", 0.5},
                  {S::SOUND_INJECTION, "Injection_DT1", 1, true},
                  {S::SOUND_GERMS, "GermsMovement_DT1", 0.5, true},
                  {S::SOUND_SPRAY, "SpraySound_DT1", 1, true},
                  {S::SOUND_TONGUEEXP, "TongueExp_DT1", 1, true},
                  {S::SOUND_GERM1, "Germ1_DT1", 2},
                  {S::SOUND_GERM2, "Germ2_DT1", 2},
                  {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_DT1"},
                  {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_DT1"},
                  {S::SOUND_COUNTDOWN, "Countdown_DT1"},
                  {S::SOUND_LEVELUP, "LevelUp_DT1"}},
      .places = {{S::SOUND_TOLLYS3, 32, "the third coaxing voice comes after the exit question"},
                 {S::SOUND_LEVELUP, 35}},
      .music = "IngameSound1_DT1",
      .cues = cues_dt1::table,
      .oneWordAnEffect = true,
      .wordless = {S::SOUND_LEVELUP},
      .stopped = std::vector<int>{S::SOUND_INJECTION, S::SOUND_GERMS, S::SOUND_SPRAY,
                                  S::SOUND_TONGUEEXP, S::SOUND_ICE, S::SOUND_WRITE},
      .known = {"tongueExp", "itchingExp", "removegerms", "putgerms", "countdown"},
      .unknown = {"levelup", "TongueExp", "germ3", "laugh "},
  };
}

TEST_F(DT1Test, TheScenesCheckAtTheStartFindsNothingMissing) {
  showTreatment();
  EXPECT_EQ(step()->startProblems(), std::vector<std::string>{});
}

// The spray hisses only while it is on the finger: put away by the back key's exit popup in the
// middle of its work, it falls silent with the popup, and again after No it hisses only once
// taken up.
TEST_F(DT1Test, TheSprayFallsSilentWhenTheBackKeyPutsItAway) {
  showTreatment();
  magnifier();
  pressOn("panel2.bugremover");
  ASSERT_TRUE(step()->holding("Dbugremover"));
  auto germ = step()->child("germ1");
  for (int m = 0; m < 2; ++m) driver.move({germ->x, germ->y + m});
  ASSERT_TRUE(recorder().isPlaying("SpraySound_DT1"));
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_FALSE(step()->dragObject) << "the spray is back in its tray";
  EXPECT_FALSE(recorder().isPlaying("SpraySound_DT1"));
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnNo");
  ASSERT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(recorder().isPlaying("SpraySound_DT1"));
  spray();
  EXPECT_FALSE(recorder().isPlaying("SpraySound_DT1")) << "let go at the end of its work";
}

}  // namespace
}  // namespace dt1_testing
