// The dusty rabbit's sound table and cue words, as the tables they are.

#include "RabbitTest.hpp"
#include "treatments/rabbit/RT1/sound/Cues_RT1.hpp"

namespace rt1_testing {
namespace {

using S = SoundController_RT1;

struct SoundRowCase {
  int id;
  const char* asset;
  double gain;
  bool loops;
};

TEST(RabbitSounds, TheTableHoldsEveryEffectWithItsAssetGainAndLoop) {
  const SoundRowCase rows[] = {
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
  };
  SoundController_RT1 controller;
  ASSERT_EQ(std::size(rows), std::size_t(S::SOUND_COUNT));
  for (int id = 0; id < S::SOUND_COUNT; ++id) {
    const SoundRowCase& row = rows[id];
    EXPECT_EQ(row.id, id) << "ids are dense in the table's order";
    CustomSound* sound = controller.soundAt(id);
    ASSERT_NE(sound, nullptr) << row.asset;
    EXPECT_EQ(sound->assetClass(), row.asset);
    EXPECT_DOUBLE_EQ(sound->gain(), row.gain) << row.asset;
    EXPECT_EQ(sound->isLooping, row.loops) << row.asset;
  }
  EXPECT_EQ(controller.soundAt(S::SOUND_COUNT), nullptr);
}

TEST(RabbitSounds, EachCueWordPlaysOrStopsItsEffectAndNoOther) {
  struct Word {
    const char* word;
    int id;
    Cue action;
  };
  const Word words[] = {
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
  };
  ASSERT_EQ(std::size(cues_rt1::table), std::size(words));
  for (std::size_t i = 0; i < std::size(words); ++i) {
    EXPECT_EQ(cues_rt1::table[i].word, words[i].word);
    EXPECT_EQ(cues_rt1::table[i].id, words[i].id) << words[i].word;
    EXPECT_EQ(cues_rt1::table[i].action, words[i].action) << words[i].word;
  }
  const CuePlayer cues(cues_rt1::table);
  for (const char* word : {"tollys3", "levelup", "Towel", "towel "})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(RabbitTest, TheThirdCoaxingWordAndTheCueWordsAfterTheEndPlayNothing) {
  showTreatment();
  const auto before = recorder().log.size();
  step()->playEffects("tollys3");
  EXPECT_EQ(recorder().log.size(), before) << "no row: nothing played, nothing stopped";
  cureAll();
  driver.until("step.completePopup", "label", "end", 60);
  const int stars = plays("StarSound_RT1");
  step()->playEffects("star");
  EXPECT_EQ(plays("StarSound_RT1"), stars);
  const int clicks = plays("ClickSound_RT1");
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_RT1"), clicks + 1) << "the buttons click on the controller itself";
}

}  // namespace
}  // namespace rt1_testing
