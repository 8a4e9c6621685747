// The rabbit's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); the third coaxing word that has no row.

#include "RabbitTest.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/rabbit/RT1/sound/Cues_RT1.hpp"
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"

namespace rt1_testing {
namespace {

// Sets up RabbitTestSounds, named after the fixture given here, and leaves its table() to be
// defined below. Renaming the fixture therefore means renaming that definition too. The second
// argument is the controller whose SOUND_ ids the table lists.
CLINIC_TREATMENT_SOUNDS_TEST(RabbitTest, SoundController_RT1);

// Every effect with its asset, gain and loop, ids dense in the table's order; each cue word in
// the table's order plays or stops its effect, and no other word is known.
RabbitTestSounds::Table RabbitTestSounds::table() {
  using S = SoundController_RT1;
  // The 32 effects and the 34 words have to agree: 31 effects have a word that plays them, and
  // towel, star and injection have a second word that stops them. SOUND_LEVELUP is the one effect
  // without a word, so "levelup" stands among the unknown ones. "Towel" and "towel " are there
  // because a word must match exactly, in case and in spaces. Designated initialisers must keep
  // the order in which Table declares its fields, so a new entry cannot go just anywhere. A new
  // effect needs its row, the count raised and, if the scene cues it, a word in the cue table's
  // order.
  return {
      .count = 32,
      .effects =
          {
              {S::SOUND_TOWEL, "TowelClean_RT1", 2, false},
              {S::SOUND_STAR, "StarSound_RT1", 1, false},
              {S::SOUND_DROP, "DropSound_RT1", 0.5, false},
              {S::SOUND_POWDER, "PowderSound_RT1", 1, false},
              {S::SOUND_RABBIT1, "Rabbit1_RT1", 1, false},
              {S::SOUND_RABBIT2, "Rabbit2_RT1", 1, false},
              {S::SOUND_RABBIT3, "Rabbit3_RT1", 1, false},
              {S::SOUND_NAILCUTTER, "NailCutter_RT1", 12, false},
              {S::SOUND_CLICK, "ClickSound_RT1", 1, false},
              {S::SOUND_INJECTION, "Injection_RT1", 1, true},
              {S::SOUND_SPRAY, "SpraySound_RT1", 2, false},
              {S::SOUND_REMOVENEEDLE, "RemoveNeedle_RT1", 1, false},
              {S::SOUND_POPUP, "PopUp_RT1", 1, false},
              {S::SOUND_HIGHLIGHT, "HighlightSound_RT1", 1, false},
              {S::SOUND_BANDAGE, "Bandage_RT1", 1, false},
              {S::SOUND_RABBITLAUGH, "RabbitLaugh_RT1", 1, false},
              {S::SOUND_THRON, "PutThron_RT1", 1, false},
              {S::SOUND_REMOVEBANDAGE, "RemoveBandage_RT1", 1, false},
              {S::SOUND_RABBITSHAKE, "RabbitShake_RT1", 1, false},
              {S::SOUND_RABBITNO, "RabbitNo_RT1", 1, false},
              {S::SOUND_TOLLYST1, "TollyGreatJobSound_RT1", 1, false},
              {S::SOUND_TOLLYST2, "GreatEffortSound_RT1", 1, false},
              {S::SOUND_TOLLYST3, "TryOnceMoreSound_RT1", 1, false},
              {S::SOUND_SMILY, "SmileySound_RT1", 1, false},
              {S::SOUND_SELECT, "Selection_RT1", 1, false},
              {S::SOUND_TOLLYS1, "ComeOn_RT1", 1, false},
              {S::SOUND_TOLLYS2, "TollyHurryUp_RT1", 1, false},
              {S::SOUND_TOLLYH1, "FantasticWorkSound_RT1", 1, false},
              {S::SOUND_TOLLYH2, "Goinggreat_RT1", 1, false},
              {S::SOUND_TOLLYH3, "TollyIntelligentSound_RT1", 1, false},
              {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_RT1", 1, false},
              {S::SOUND_LEVELUP, "LevelUp_RT1", 1, false},
          },
      .everyEffect = true,
      .music = "IngameSound1_RT1",
      .cues = cues_rt1::table,
      .words =
          {
              {"click", S::SOUND_CLICK, Cue::Play},
              {"drop", S::SOUND_DROP, Cue::Play},
              {"towel", S::SOUND_TOWEL, Cue::Play},
              {"towelstop", S::SOUND_TOWEL, Cue::Stop},
              {"star", S::SOUND_STAR, Cue::Play},
              {"starstop", S::SOUND_STAR, Cue::Stop},
              {"powder", S::SOUND_POWDER, Cue::Play},
              {"rabbit1", S::SOUND_RABBIT1, Cue::Play},
              {"rabbit2", S::SOUND_RABBIT2, Cue::Play},
              {"rabbit3", S::SOUND_RABBIT3, Cue::Play},
              {"nailcutter", S::SOUND_NAILCUTTER, Cue::Play},
              {"injection", S::SOUND_INJECTION, Cue::Play},
              {"injectionstop", S::SOUND_INJECTION, Cue::Stop},
              {"spray", S::SOUND_SPRAY, Cue::Play},
              {"removeneedle", S::SOUND_REMOVENEEDLE, Cue::Play},
              {"highlight", S::SOUND_HIGHLIGHT, Cue::Play},
              {"popup", S::SOUND_POPUP, Cue::Play},
              {"bandage", S::SOUND_BANDAGE, Cue::Play},
              {"rabbitlaugh", S::SOUND_RABBITLAUGH, Cue::Play},
              {"thron", S::SOUND_THRON, Cue::Play},
              {"removebandage", S::SOUND_REMOVEBANDAGE, Cue::Play},
              {"rabbitshake", S::SOUND_RABBITSHAKE, Cue::Play},
              {"rabbitno", S::SOUND_RABBITNO, Cue::Play},
              {"tollyst1", S::SOUND_TOLLYST1, Cue::Play},
              {"tollyst2", S::SOUND_TOLLYST2, Cue::Play},
              {"tollyst3", S::SOUND_TOLLYST3, Cue::Play},
              {"smily", S::SOUND_SMILY, Cue::Play},
              {"select", S::SOUND_SELECT, Cue::Play},
              {"tollys1", S::SOUND_TOLLYS1, Cue::Play},
              {"tollys2", S::SOUND_TOLLYS2, Cue::Play},
              {"tollyh1", S::SOUND_TOLLYH1, Cue::Play},
              {"tollyh2", S::SOUND_TOLLYH2, Cue::Play},
              {"tollyh3", S::SOUND_TOLLYH3, Cue::Play},
              {"tollyp1", S::SOUND_TOLLYP1, Cue::Play},
          },
      .everyWord = true,
      .wordsInOrder = true,
      .unknown = {"tollys3", "levelup", "Towel", "towel "},
  };
}

// The idle prompt takes its coaxing words in turn and the third has no sound, which is why
// EndingTest hears a silent third prompt. A word without a row must therefore pass quietly and not
// fail or repeat the voice before it.
TEST_F(RabbitTest, TheThirdCoaxingWordHasNoRowAndPlaysNothing) {
  showTreatment();
  // Taken after the scene is up, because the opening makes sounds of its own, such as the rabbit's
  // shaking. Only what the next call adds can change the size.
  const auto before = recorder().log.size();
  // Sent through the scene and not looked up in the cue table, so the check covers the path a cue
  // takes during play.
  step()->playEffects("tollys3");
  // Comparing the size of the whole log, and not the plays of one asset, also catches a wrong
  // effect being played for the unknown word.
  EXPECT_EQ(recorder().log.size(), before) << "no row: nothing played, nothing stopped";
}

}  // namespace
}  // namespace rt1_testing
