// The treatment's sound table, its cue words and who still sounds after the end.

#include <algorithm>

#include "BT2Test.hpp"
#include "treatments/bird/BT2/sound/Cues_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"

namespace bt2_testing {
namespace {

using S = SoundController_BT2;
using Kind = rt::SoundLogEntry::Kind;

// The rows that differ from a plain one-shot at gain 1, and the ids whose places matter.
TEST(BT2Sounds, TheControllerBuildsOneMusicAndThirtyFourEffects) {
  S sounds;
  EXPECT_EQ(S::SOUND_COUNT, 34);
  struct Row {
    int id;
    const char* asset;
    double gain;
    bool loops;
  };
  const Row rows[] = {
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
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asset);
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_EQ(S::SOUND_TOLLYP1, 30);
  EXPECT_EQ(S::SOUND_TOLLYS3, 31) << "the third coaxing voice comes after the exit question";
  EXPECT_EQ(S::SOUND_LEVELUP, 33);
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_BT2");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
}

// Every effect but the stamp and the end jingle has its word; "writestop" is the one stop word.
TEST(BT2Sounds, TheCueTableNamesEveryEffectButTheStampAndTheJingle) {
  const CuePlayer cues(cues_bt2::table);
  std::vector<int> played, stopped;
  for (const CueRow& row : cues_bt2::table)
    (row.action == Cue::Stop ? stopped : played).push_back(row.id);
  for (int id = 0; id < S::SOUND_COUNT; ++id) {
    const bool silent = id == S::SOUND_STAMP || id == S::SOUND_LEVELUP;
    EXPECT_EQ(std::count(played.begin(), played.end(), id), silent ? 0 : 1) << "effect " << id;
  }
  EXPECT_EQ(stopped, std::vector<int>{S::SOUND_WRITE});
  for (const char* word : {"breath", "buzzer", "birdbrush", "shockmachine", "laser2", "scissor"})
    EXPECT_TRUE(cues.knows(word)) << word;
  for (const char* word : {"levelup", "stamp", "Scan", "scan ", "scanstop", "laser1stop"})
    EXPECT_FALSE(cues.knows(word)) << word;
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

TEST_F(BT2Test, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_BT2"), 1);
  EXPECT_EQ(plays("GoodJob_BT2"), 1);
  recorder().clear();
  for (const char* word : {"star", "laugh", "scan", "tollys1", "tollyh1", "breath", "writestop"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  EXPECT_EQ(recorder().count(Kind::Stop), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_BT2"), 1);
}

}  // namespace
}  // namespace bt2_testing
