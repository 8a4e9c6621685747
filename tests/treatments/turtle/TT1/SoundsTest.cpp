// The treatment's sound table, its cue words and who still sounds after the end.

#include "TT1Test.hpp"
#include "treatments/turtle/TT1/sound/Cues_TT1.hpp"
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

namespace tt1_testing {
namespace {

using S = SoundController_TT1;
using Kind = rt::SoundLogEntry::Kind;

// The rows that differ from a plain one-shot at gain 1, and the voices whose ids matter.
TEST(TT1Sounds, TheControllerBuildsOneMusicAndThirtyFiveEffects) {
  S sounds;
  EXPECT_EQ(S::SOUND_COUNT, 35);
  struct Row {
    int id;
    const char* asset;
    double gain;
    bool loops;
  };
  const Row rows[] = {
      {S::SOUND_CLICK, "ClickSound_TT1", 1, false},
      {S::SOUND_WRITE, "WriteSound_TT1", 0.5, false},
      {S::SOUND_TOWEL, "TowelSound_TT1", 3, false},
      {S::SOUND_SCAN, "ScanSound_TT1", 1, true},
      {S::SOUND_INJECTION, "Injection_TT1", 1, true},
      {S::SOUND_BRUSH, "Brush_TT1", 1, true},
      {S::SOUND_SCREAM, "TurtleSream_TT1", 1, false},
      {S::SOUND_TOLLYS2, "TollyHurryUp_TT1", 1, false},
      {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_TT1", 1, false},
      {S::SOUND_TOLLYS3, "ohthatpatientlooksunhealthy_TT1", 1, false},
      {S::SOUND_LEVELUP, "LevelUp_TT1", 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asset);
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_EQ(S::SOUND_TOLLYP1, 32);
  EXPECT_EQ(S::SOUND_TOLLYS3, 33) << "the third coaxing voice comes after the exit question";
  EXPECT_EQ(S::SOUND_LEVELUP, 34);
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_TT1");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
}

// Every effect but the end jingle has its word; the loops and the towel have stop words.
TEST(TT1Sounds, TheCueTableNamesEveryEffectButTheJingleAndStopsTheLoops) {
  const CuePlayer cues(cues_tt1::table);
  std::vector<int> played, stopped;
  for (const CueRow& row : cues_tt1::table)
    (row.action == Cue::Stop ? stopped : played).push_back(row.id);
  for (int id = 0; id < S::SOUND_COUNT; ++id)
    EXPECT_EQ(std::count(played.begin(), played.end(), id), id == S::SOUND_LEVELUP ? 0 : 1)
        << "effect " << id;
  std::sort(stopped.begin(), stopped.end());
  EXPECT_EQ(stopped, (std::vector<int>{S::SOUND_WRITE, S::SOUND_TOWEL, S::SOUND_SCAN,
                                       S::SOUND_INJECTION, S::SOUND_BRUSH}));
  for (const char* word : {"happy", "legsout", "turtleno", "removebandage", "tollys3", "towelstop"})
    EXPECT_TRUE(cues.knows(word)) << word;
  for (const char* word : {"levelup", "Happy", "happy ", "turtlehappy", "bonestop"})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(TT1Test, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_TT1"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_TT1"), 1);
  recorder().clear();
  for (const char* word : {"star", "happy", "scan", "tollys1", "tollyh1", "smily"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_TT1"), 1);
}

}  // namespace
}  // namespace tt1_testing
