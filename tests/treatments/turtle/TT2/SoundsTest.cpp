// The treatment's sound table, its cue words and who still sounds after the end.

#include <algorithm>

#include "TT2Test.hpp"
#include "treatments/turtle/TT2/sound/Cues_TT2.hpp"
#include "treatments/turtle/TT2/sound/SoundController_TT2.hpp"

namespace tt2_testing {
namespace {

using S = SoundController_TT2;
using Kind = rt::SoundLogEntry::Kind;

TEST(TT2Sounds, TheControllerBuildsOneMusicAndThirtyThreeEffectsInTheTablesOrder) {
  S sounds;
  struct Row {
    int id;
    const char* asset;
    double gain;
    bool loops;
  };
  const Row rows[] = {
      {0, "ClickSound_TT2", 1, false},
      {1, "DropSound_TT2", 1, false},
      {2, "StarSound_TT2", 1, false},
      {3, "PopUp_TT2", 1, false},
      {4, "HighlightSound_TT2", 1, false},
      {5, "WriteSound_TT2", 1, true},
      {6, "TowelSound_TT2", 3, false},
      {7, "Bandage_TT2", 1, false},
      {8, "TurtleSream_TT2", 1, false},
      {9, "TurtleLegIn_TT2", 1, false},
      {10, "TurtleLegsOut_TT2", 1, false},
      {11, "TurtleHappy_TT2", 1, false},
      {12, "TurtleEat_TT2", 1, false},
      {13, "RemoveNeedle_TT2", 1, false},
      {14, "SpraySound_TT2", 1, false},
      {15, "Stiches_TT2", 1, false},
      {16, "GlassScream_TT2", 1, false},
      {17, "NeedleScream_TT2", 1, false},
      {18, "PutThorn_TT2", 1, false},
      {19, "LotionScream_TT2", 1, false},
      {20, "TollyGreatJobSound_TT2", 1, false},
      {21, "GreatEffortSound_TT2", 1, false},
      {22, "TryOnceMoreSound_TT2", 1, false},
      {23, "SmileySound_TT2", 1, false},
      {24, "Selection_TT2", 1, false},
      {25, "ComeOn_TT2", 1, false},
      {26, "TollyHurryUp_TT2", 1, false},
      {27, "AmazingSound_TT2", 1, false},
      {28, "FabulousSound_TT2", 1, false},
      {29, "Great_TT2", 1, false},
      {30, "Doctorthispatientwilllivehospital_TT2", 1, false},
      {31, "ohthatpatientlooksunhealthy_TT2", 1, false},
      {32, "LevelUp_TT2", 1, false},
  };
  ASSERT_EQ(std::size(rows), std::size_t(S::SOUND_COUNT));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asset);
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_EQ(S::SOUND_TOLLYS3, 31) << "the third coaxing voice comes after the exit question";
  EXPECT_EQ(S::SOUND_TOLLYP1, 30);
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_TT2");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
  EXPECT_TRUE(sounds.musicAt(S::MUSIC_INGAME1)->isLooping);
}

// The cue table as the treatment's words: each plays or stops one effect.
TEST(TT2Sounds, EachCueWordPlaysOrStopsItsEffect) {
  struct Row {
    const char* word;
    int id;
    Cue action;
  };
  const Row rows[] = {
      {"click", S::SOUND_CLICK, Cue::Play},
      {"drop", S::SOUND_DROP, Cue::Play},
      {"star", S::SOUND_STAR, Cue::Play},
      {"popup", S::SOUND_POPUP, Cue::Play},
      {"highlight", S::SOUND_HIGHLIGHT, Cue::Play},
      {"write", S::SOUND_WRITE, Cue::Play},
      {"writestop", S::SOUND_WRITE, Cue::Stop},
      {"towel", S::SOUND_TOWEL, Cue::Play},
      {"towelstop", S::SOUND_TOWEL, Cue::Stop},
      {"scream", S::SOUND_SCREAM, Cue::Play},
      {"legsin", S::SOUND_LEGSIN, Cue::Play},
      {"legsout", S::SOUND_LEGSOUT, Cue::Play},
      {"happy", S::SOUND_TURTLEHAPPY, Cue::Play},
      {"eat", S::SOUND_TURTLEEAT, Cue::Play},
      {"eatstop", S::SOUND_TURTLEEAT, Cue::Stop},
      {"removeneedle", S::SOUND_REMOVENEEDLE, Cue::Play},
      {"spray", S::SOUND_SPRAY, Cue::Play},
      {"spraystop", S::SOUND_SPRAY, Cue::Stop},
      {"stiches", S::SOUND_STICHES, Cue::Play},
      {"glassscream", S::SOUND_GLASSSCREAM, Cue::Play},
      {"needlescream", S::SOUND_NEEDLESCREAM, Cue::Play},
      {"putthron", S::SOUND_PUTTHRON, Cue::Play},
      {"lotionscream", S::SOUND_LOTIONSCREAM, Cue::Play},
      {"tollyst1", S::SOUND_TOLLYST1, Cue::Play},
      {"tollyst2", S::SOUND_TOLLYST2, Cue::Play},
      {"tollyst3", S::SOUND_TOLLYST3, Cue::Play},
      {"smily", S::SOUND_SMILY, Cue::Play},
      {"select", S::SOUND_SELECT, Cue::Play},
      {"tollys1", S::SOUND_TOLLYS1, Cue::Play},
      {"tollys2", S::SOUND_TOLLYS2, Cue::Play},
      {"tollys3", S::SOUND_TOLLYS3, Cue::Play},
      {"tollyh1", S::SOUND_TOLLYH1, Cue::Play},
      {"tollyh2", S::SOUND_TOLLYH2, Cue::Play},
      {"tollyh3", S::SOUND_TOLLYH3, Cue::Play},
      {"tollyp1", S::SOUND_TOLLYP1, Cue::Play},
  };
  ASSERT_EQ(std::size(rows), std::size(cues_tt2::table));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.word);
    const auto* row = std::find_if(std::begin(cues_tt2::table), std::end(cues_tt2::table),
                                   [&](const CueRow& c) { return c.word == r.word; });
    ASSERT_NE(row, std::end(cues_tt2::table));
    EXPECT_EQ(row->id, r.id);
    EXPECT_EQ(row->action, r.action);
  }
  const CuePlayer cues(cues_tt2::table);
  // The bin's word has no sound, and neither the bandage sound nor the jingle has a word.
  for (const char* word : {"removebandage", "bandage", "levelup", "Happy", "towel "})
    EXPECT_FALSE(cues.knows(word)) << word;
  for (const CueRow& row : cues_tt2::table) {
    EXPECT_NE(row.id, S::SOUND_BANDAGE) << row.word;
    EXPECT_NE(row.id, S::SOUND_LEVELUP) << row.word;
  }
}

TEST_F(TT2Test, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_TT2"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_TT2"), 1);
  recorder().clear();
  for (const char* word : {"star", "happy", "spray", "tollys1", "tollyh1", "smily"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_TT2"), 1);
}

}  // namespace
}  // namespace tt2_testing
