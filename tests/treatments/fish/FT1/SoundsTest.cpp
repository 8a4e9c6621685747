// The treatment's sound table as a table, its cue words by their rule, and who still sounds
// after the end.

#include <algorithm>
#include <cctype>

#include "FT1Test.hpp"
#include "treatments/fish/FT1/sound/Cues_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"

namespace ft1_testing {
namespace {

using S = SoundController_FT1;
using Kind = rt::SoundLogEntry::Kind;

struct SoundTableRow {
  int id;
  const char* constant;
  const char* asset;
  bool loops;
};
const SoundTableRow kTable[] = {
    {S::SOUND_CLICK, "SOUND_CLICK", "ClickSound_FT1", false},
    {S::SOUND_DROP, "SOUND_DROP", "DropSound_FT1", false},
    {S::SOUND_STAR, "SOUND_STAR", "StarSound_FT1", false},
    {S::SOUND_POPUP, "SOUND_POPUP", "PopUp_FT1", false},
    {S::SOUND_HIGHLIGHT, "SOUND_HIGHLIGHT", "HighlightSound_FT1", false},
    {S::SOUND_WRITE, "SOUND_WRITE", "WriteSound_FT1", false},
    {S::SOUND_JUMP, "SOUND_JUMP", "FishJump_FT1", false},
    {S::SOUND_WATERSUCK, "SOUND_WATERSUCK", "WaterSuck_FT1", true},
    {S::SOUND_MONITER, "SOUND_MONITER", "MoniterSound_FT1", true},
    {S::SOUND_SHOCK, "SOUND_SHOCK", "ShockSound_FT1", false},
    {S::SOUND_CREAMDROP, "SOUND_CREAMDROP", "CreamDrop_FT1", false},
    {S::SOUND_STAMP, "SOUND_STAMP", "StampSound_FT1", false},
    {S::SOUND_BALL, "SOUND_BALL", "BallSound_FT1", false},
    {S::SOUND_BUBBLE, "SOUND_BUBBLE", "BubbleSound_FT1", true},
    {S::SOUND_HEARTBEAT, "SOUND_HEARTBEAT", "HeartBeat_FT1", true},
    {S::SOUND_AIRPUMP, "SOUND_AIRPUMP", "AirPump_FT1", false},
    {S::SOUND_SHOCKMACHINE, "SOUND_SHOCKMACHINE", "ShockMachine_FT1", false},
    {S::SOUND_TOLLYST1, "SOUND_TOLLYST1", "GoodJob_FT1", false},
    {S::SOUND_TOLLYST2, "SOUND_TOLLYST2", "GreatEffort_FT1", false},
    {S::SOUND_TOLLYST3, "SOUND_TOLLYST3", "TryOnceAgain_FT1", false},
    {S::SOUND_SMILY, "SOUND_SMILY", "SmileySound_FT1", false},
    {S::SOUND_SELECT, "SOUND_SELECT", "Selection_FT1", false},
    {S::SOUND_TOLLYS1, "SOUND_TOLLYS1", "ComeOn_FT1", false},
    {S::SOUND_TOLLYS2, "SOUND_TOLLYS2", "HelpItsanemergency_FT1", false},
    {S::SOUND_TOLLYH1, "SOUND_TOLLYH1", "Perfect_FT1", false},
    {S::SOUND_TOLLYH2, "SOUND_TOLLYH2", "Superb_FT1", false},
    {S::SOUND_TOLLYH3, "SOUND_TOLLYH3", "WellDone_FT1", false},
    {S::SOUND_TOLLYP1, "SOUND_TOLLYP1", "Doyouwanttoreturntohospitallobby_FT1", false},
    {S::SOUND_LEVELUP, "SOUND_LEVELUP", "LevelUp_FT1", false},
};

TEST(FT1Sounds, TheControllerBuildsOneMusicAndTwentyNineEffectsInTheTablesOrder) {
  S sounds;
  ASSERT_EQ(std::size(kTable), std::size_t(S::SOUND_COUNT));
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const SoundTableRow& r = kTable[i];
    SCOPED_TRACE(r.constant);
    EXPECT_EQ(r.id, int(i)) << "ids are dense in the table's order";
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), 1);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_FT1");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
  EXPECT_TRUE(sounds.musicAt(S::MUSIC_INGAME1)->isLooping);
}

// The cue word of every effect but the unused jingle is its constant without "SOUND_", in lower
// case; nothing else is a word.
TEST(FT1Sounds, EveryEffectButTheJingleHasTheWordItsConstantNames) {
  const CuePlayer cues(cues_ft1::table);
  EXPECT_EQ(std::size(cues_ft1::table), std::size_t(S::SOUND_COUNT - 1));
  for (const SoundTableRow& r : kTable) {
    std::string word = std::string(r.constant).substr(6);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto row = std::find_if(std::begin(cues_ft1::table), std::end(cues_ft1::table),
                                  [&](const CueRow& c) { return c.word == word; });
    if (r.id == S::SOUND_LEVELUP) {
      EXPECT_EQ(row, std::end(cues_ft1::table)) << "no word plays the jingle";
      continue;
    }
    ASSERT_NE(row, std::end(cues_ft1::table)) << word;
    EXPECT_EQ(row->id, r.id) << word;
    EXPECT_EQ(row->action, Cue::Play) << word;
  }
  for (const char* word : {"levelup", "Click", "tollys3", "bubble ", ""})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(FT1Test, OnceTheReportIsUpCueWordsAreSilentButTheEndAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 40);
  EXPECT_EQ(plays("PopUp_FT1"), 1) << "the end sounds the popup";
  EXPECT_EQ(plays("LevelUp_FT1"), 0);
  EXPECT_EQ(plays("SmileySound_FT1"), 1);
  EXPECT_EQ(plays("GoodJob_FT1"), 1);
  EXPECT_EQ(plays("StampSound_FT1"), 1);
  recorder().clear();
  for (const char* word : {"star", "jump", "ball", "tollys1", "tollyh1", "smily", "bubble"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_FT1"), 1);
}

}  // namespace
}  // namespace ft1_testing
