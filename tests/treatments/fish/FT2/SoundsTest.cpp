// The treatment's sound table, its cue words and who still sounds after the end.

#include <algorithm>

#include "FT2Test.hpp"
#include "treatments/fish/FT2/sound/Cues_FT2.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"

namespace ft2_testing {
namespace {

using S = SoundController_FT2;
using Kind = rt::SoundLogEntry::Kind;

// Every row of the table: its id in order, its asset, its gain and whether it loops.
TEST(FT2Sounds, TheControllerBuildsOneMusicAndTwentySevenEffectsInTableOrder) {
  S sounds;
  struct Row {
    int id;
    const char* asset;
    double gain;
    bool loops;
  };
  const Row rows[] = {
      {S::SOUND_CLICK, "ClickSound_FT2", 1, false},
      {S::SOUND_DROP, "DropSound_FT2", 1, false},
      {S::SOUND_STAR, "StarSound_FT2", 1, false},
      {S::SOUND_POPUP, "PopUp_FT2", 1, false},
      {S::SOUND_HIGHLIGHT, "HighlightSound_FT2", 1, false},
      {S::SOUND_WRITE, "WriteSound_FT2", 0.5, false},
      {S::SOUND_SCAN, "ScanSound_FT2", 1, true},
      {S::SOUND_BONE, "BonePlaced_FT2", 1, false},
      {S::SOUND_BANDAGE, "Bandage_FT2", 1, false},
      {S::SOUND_REMOVEBANDAGE, "RemoveBandage_FT2", 1, false},
      {S::SOUND_FISHJUMP, "FishJump_FT2", 1, false},
      {S::SOUND_HURT, "HurtSound_FT2", 1, false},
      {S::SOUND_STAMP, "StampSound_FT2", 1, false},
      {S::SOUND_FOODDROP, "Fooddrop_FT2", 1, false},
      {S::SOUND_FOUND, "FoundSound_FT2", 1, false},
      {S::SOUND_TOLLYST1, "GoodJob_FT2", 1, false},
      {S::SOUND_TOLLYST2, "Goodtry_FT2", 1, false},
      {S::SOUND_TOLLYST3, "TryOnceAgain_FT2", 1, false},
      {S::SOUND_SMILY, "SmileySound_FT2", 1, false},
      {S::SOUND_SELECT, "Selection_FT2", 1, false},
      {S::SOUND_TOLLYS1, "ComeOn_FT2", 1, false},
      {S::SOUND_TOLLYS2, "HelpItsanemergency_FT2", 1, false},
      {S::SOUND_TOLLYH1, "NIce_FT2", 1, false},
      {S::SOUND_TOLLYH2, "Perfect_FT2", 1, false},
      {S::SOUND_TOLLYH3, "VeryGood_FT2", 1, false},
      {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_FT2", 1, false},
      {S::SOUND_LEVELUP, "LevelUp_FT2", 1, false},
  };
  ASSERT_EQ(std::size(rows), std::size_t(S::SOUND_COUNT));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.asset);
    EXPECT_EQ(r.id, int(i)) << "ids run from 0 in the table's order";
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_FALSE(sounds.soundAt(S::SOUND_COUNT));
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_FT2");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
  EXPECT_TRUE(sounds.musicAt(S::MUSIC_INGAME1)->isLooping);
}

// Each cue word plays its one effect; the stamp and the end jingle have no word.
TEST(FT2Sounds, TheCueWordsPlayTheirRowsAndNoWordNamesTheStampOrTheJingle) {
  const std::pair<const char*, int> words[] = {
      {"click", S::SOUND_CLICK},         {"drop", S::SOUND_DROP},
      {"star", S::SOUND_STAR},           {"popup", S::SOUND_POPUP},
      {"highlight", S::SOUND_HIGHLIGHT}, {"write", S::SOUND_WRITE},
      {"scan", S::SOUND_SCAN},           {"bone", S::SOUND_BONE},
      {"bandage", S::SOUND_BANDAGE},     {"removebandage", S::SOUND_REMOVEBANDAGE},
      {"jump", S::SOUND_FISHJUMP},       {"hurt", S::SOUND_HURT},
      {"fooddrop", S::SOUND_FOODDROP},   {"found", S::SOUND_FOUND},
      {"tollyst1", S::SOUND_TOLLYST1},   {"tollyst2", S::SOUND_TOLLYST2},
      {"tollyst3", S::SOUND_TOLLYST3},   {"smily", S::SOUND_SMILY},
      {"select", S::SOUND_SELECT},       {"tollys1", S::SOUND_TOLLYS1},
      {"tollys2", S::SOUND_TOLLYS2},     {"tollyh1", S::SOUND_TOLLYH1},
      {"tollyh2", S::SOUND_TOLLYH2},     {"tollyh3", S::SOUND_TOLLYH3},
      {"tollyp1", S::SOUND_TOLLYP1},
  };
  ASSERT_EQ(std::size(cues_ft2::table), std::size(words));
  for (const auto& [word, id] : words) {
    const auto row =
        std::find_if(std::begin(cues_ft2::table), std::end(cues_ft2::table),
                     [w = std::string_view(word)](const CueRow& r) { return r.word == w; });
    ASSERT_NE(row, std::end(cues_ft2::table)) << word;
    EXPECT_EQ(row->id, id) << word;
    EXPECT_EQ(row->action, Cue::Play) << word;
  }
  const CuePlayer cues(cues_ft2::table);
  for (const char* word : {"stamp", "levelup", "tollys3", "Click", "jump "})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(FT2Test, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("LevelUp_FT2"), 1);
  EXPECT_EQ(plays("SmileySound_FT2"), 1);
  EXPECT_EQ(plays("GoodJob_FT2"), 1);
  EXPECT_EQ(plays("StampSound_FT2"), 1);
  recorder().clear();
  for (const char* word : {"star", "jump", "scan", "tollys1", "tollyh1", "smily", "tollyst1"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_FT2"), 1);
}

// The clock report counts its hearts at frame 5 with the smile and the voice of that count.
TEST_F(FT2Test, TheClockReportSmilesAndPraisesByItsHearts) {
  showTreatment(true);
  cureAll();
  recorder().clear();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_FT2"), 1);
  EXPECT_EQ(plays("GoodJob_FT2"), 1) << "three hearts";
  EXPECT_EQ(plays("StampSound_FT2"), 1);
}

}  // namespace
}  // namespace ft2_testing
