// The treatment's sound table as a table, its cue words by their rule, and who still sounds
// after the end.

#include <algorithm>
#include <cctype>

#include "PT1Test.hpp"
#include "treatments/parrot/PT1/sound/Cues_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

namespace pt1_testing {
namespace {

using S = SoundController_PT1;
using Kind = rt::SoundLogEntry::Kind;

struct SoundTableRow {
  int id;
  const char* constant;
  const char* asset;
  double gain;
  bool loops;
};
const SoundTableRow kTable[] = {
    {S::SOUND_CLICK, "SOUND_CLICK", "ClickSound_PT1", 1, false},
    {S::SOUND_DROP, "SOUND_DROP", "DropSound_PT1", 1, false},
    {S::SOUND_STAR, "SOUND_STAR", "StarSound_PT1", 1, false},
    {S::SOUND_POPUP, "SOUND_POPUP", "PopUp_PT1", 1, false},
    {S::SOUND_HIGHLIGHT, "SOUND_HIGHLIGHT", "HighlightSound_PT1", 1, false},
    {S::SOUND_WRITE, "SOUND_WRITE", "WriteSound_PT1", 0.3, false},
    {S::SOUND_LAUGH, "SOUND_LAUGH", "ParrotLaugh_PT1", 1, false},
    {S::SOUND_SCREAM, "SOUND_SCREAM", "ScremSound_PT1", 1, false},
    {S::SOUND_FASTBEAT, "SOUND_FASTBEAT", "FastBeat_PT1", 1, false},
    {S::SOUND_SLOWBEAT, "SOUND_SLOWBEAT", "SlowBeat_PT1", 1, true},
    {S::SOUND_MONITER, "SOUND_MONITER", "MoniterSound_PT1", 0.5, true},
    {S::SOUND_SHOCK, "SOUND_SHOCK", "ShockSound_PT1", 1, false},
    {S::SOUND_ICE, "SOUND_ICE", "IceSound_PT1", 1, false},
    {S::SOUND_INJECTION, "SOUND_INJECTION", "Injection_PT1", 1, true},
    {S::SOUND_CREAM, "SOUND_CREAM", "CreamDrop_PT1", 1, false},
    {S::SOUND_SCRATCH, "SOUND_SCRATCH", "ScratchSound_PT1", 1, false},
    {S::SOUND_FOUND, "SOUND_FOUND", "FoundSound_PT1", 1, false},
    {S::SOUND_BANDAGE, "SOUND_BANDAGE", "Bandage_PT1", 1, false},
    {S::SOUND_SHOCKMACHINE, "SOUND_SHOCKMACHINE", "ShockMachine_PT1", 1, false},
    {S::SOUND_POUR, "SOUND_POUR", "PourSound_PT1", 1, false},
    {S::SOUND_SQUEAK, "SOUND_SQUEAK", "ParrotSqueak_PT1", 1, false},
    {S::SOUND_TOLLYST1, "SOUND_TOLLYST1", "TollyGreatJobSound_PT1", 1, false},
    {S::SOUND_TOLLYST2, "SOUND_TOLLYST2", "GreatEffortSound_PT1", 1, false},
    {S::SOUND_TOLLYST3, "SOUND_TOLLYST3", "TryOnceMoreSound_PT1", 1, false},
    {S::SOUND_SMILY, "SOUND_SMILY", "SmileySound_PT1", 1, false},
    {S::SOUND_SELECT, "SOUND_SELECT", "Selection_PT1", 1, false},
    {S::SOUND_TOLLYS1, "SOUND_TOLLYS1", "ComeOn_PT1", 1, false},
    {S::SOUND_TOLLYS2, "SOUND_TOLLYS2", "TollyHurryUp_PT1", 1, false},
    {S::SOUND_TOLLYH1, "SOUND_TOLLYH1", "KeepItUpSound_PT1", 1, false},
    {S::SOUND_TOLLYH2, "SOUND_TOLLYH2", "VeryGood_PT1", 1, false},
    {S::SOUND_TOLLYH3, "SOUND_TOLLYH3", "TollyGoodWorkSound_PT1", 1, false},
    {S::SOUND_TOLLYP1, "SOUND_TOLLYP1", "Doctorthispatientwilllivehospital_PT1", 1, false},
    {S::SOUND_TOLLYS3, "SOUND_TOLLYS3", "Ohthatpatientlooksunhealthy_PT1", 1, false},
    {S::SOUND_SCISSOR, "SOUND_SCISSOR", "ScissorSound_PT1", 1, true},
    {S::SOUND_LEVELUP, "SOUND_LEVELUP", "LevelUp_PT1", 1, false},
    {S::SOUND_SALINE, "SOUND_SALINE", "SalineSound_PT1", 1, false},
};

TEST(PT1Sounds, TheControllerBuildsOneMusicAndThirtySixEffectsInTheTablesOrder) {
  S sounds;
  ASSERT_EQ(std::size(kTable), std::size_t(S::SOUND_COUNT));
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const SoundTableRow& r = kTable[i];
    SCOPED_TRACE(r.constant);
    EXPECT_EQ(r.id, int(i)) << "ids are dense in the table's order";
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_EQ(S::SOUND_LEVELUP, 34);
  EXPECT_EQ(S::SOUND_SALINE, 35) << "the end jingle is not the last id";
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_PT1");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
  EXPECT_TRUE(sounds.musicAt(S::MUSIC_INGAME1)->isLooping);
}

// The cue word of every effect but the end jingle is its constant without "SOUND_", in lower
// case; nothing else is a word.
TEST(PT1Sounds, EveryEffectButTheJingleHasTheWordItsConstantNames) {
  const CuePlayer cues(cues_pt1::table);
  EXPECT_EQ(std::size(cues_pt1::table), std::size_t(S::SOUND_COUNT - 1));
  for (const SoundTableRow& r : kTable) {
    std::string word = std::string(r.constant).substr(6);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto row = std::find_if(std::begin(cues_pt1::table), std::end(cues_pt1::table),
                                  [&](const CueRow& c) { return c.word == word; });
    if (r.id == S::SOUND_LEVELUP) {
      EXPECT_EQ(row, std::end(cues_pt1::table)) << "no word plays the end jingle";
      continue;
    }
    ASSERT_NE(row, std::end(cues_pt1::table)) << word;
    EXPECT_EQ(row->id, r.id) << word;
    EXPECT_EQ(row->action, Cue::Play) << word;
  }
  for (const char* word : {"levelup", "Click", "saline ", "shockmachinestop", ""})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(PT1Test, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_PT1"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_PT1"), 1);
  recorder().clear();
  for (const char* word : {"star", "laugh", "saline", "tollys1", "tollyh1", "smily"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_PT1"), 1);
}

}  // namespace
}  // namespace pt1_testing
