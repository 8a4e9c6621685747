// The treatment's sound table and its cue words.

#include <algorithm>

#include "DT1Test.hpp"
#include "treatments/dog/DT1/sound/Cues_DT1.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"

namespace dt1_testing {
namespace {

using S = SoundController_DT1;

// The rows that differ from a plain one-shot at gain 1, and the voices whose ids matter.
TEST(DT1Sounds, TheControllerBuildsOneMusicAndThirtySixEffects) {
  S sounds;
  EXPECT_EQ(S::SOUND_COUNT, 36);
  struct Row {
    int id;
    const char* asset;
    double gain;
    bool loops;
  };
  const Row rows[] = {
      {S::SOUND_CLICK, "ClickSound_DT1", 1, false},
      {S::SOUND_WRITE, "WriteSound_DT1", 0.5, false},
      {S::SOUND_INJECTION, "Injection_DT1", 1, true},
      {S::SOUND_GERMS, "GermsMovement_DT1", 0.5, true},
      {S::SOUND_SPRAY, "SpraySound_DT1", 1, true},
      {S::SOUND_TONGUEEXP, "TongueExp_DT1", 1, true},
      {S::SOUND_GERM1, "Germ1_DT1", 2, false},
      {S::SOUND_GERM2, "Germ2_DT1", 2, false},
      {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_DT1", 1, false},
      {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_DT1", 1, false},
      {S::SOUND_COUNTDOWN, "Countdown_DT1", 1, false},
      {S::SOUND_LEVELUP, "LevelUp_DT1", 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asset);
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_EQ(S::SOUND_TOLLYS3, 32) << "the third coaxing voice comes after the exit question";
  EXPECT_EQ(S::SOUND_LEVELUP, 35);
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
}

// Every effect but the end jingle has its word; the loops have stop words.
TEST(DT1Sounds, TheCueTableNamesEveryEffectButTheJingleAndStopsTheLoops) {
  const CuePlayer cues(cues_dt1::table);
  std::vector<int> played, stopped;
  for (const CueRow& row : cues_dt1::table)
    (row.action == Cue::Stop ? stopped : played).push_back(row.id);
  for (int id = 0; id < S::SOUND_COUNT; ++id)
    EXPECT_EQ(std::count(played.begin(), played.end(), id), id == S::SOUND_LEVELUP ? 0 : 1)
        << "effect " << id;
  for (int id : {S::SOUND_INJECTION, S::SOUND_GERMS, S::SOUND_SPRAY, S::SOUND_TONGUEEXP})
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), id), 1) << "loop " << id;
  for (const char* word : {"tongueExp", "itchingExp", "removegerms", "putgerms", "countdown"})
    EXPECT_TRUE(cues.knows(word)) << word;
  for (const char* word : {"levelup", "TongueExp", "germ3", "laugh "})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(DT1Test, TheScenesCheckAtTheStartFindsNothingMissing) {
  showTreatment();
  EXPECT_EQ(step()->startProblems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace dt1_testing
