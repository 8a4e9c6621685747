// The treatment's sound table as a table, its cue words by their rule, who still sounds after
// the end, and the sounds the tools start and stop.

#include <algorithm>
#include <cctype>

#include "PT2Test.hpp"
#include "treatments/parrot/PT2/sound/Cues_PT2.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

namespace pt2_testing {
namespace {

using S = SoundController_PT2;
using Kind = rt::SoundLogEntry::Kind;

struct SoundTableRow {
  int id;
  const char* constant;
  const char* asset;
  double gain;
  bool loops;
};
// The table as it is written, ids by number: the constants must land on them.
const SoundTableRow kTable[] = {
    {0, "SOUND_CLICK", "ClickSound_PT2", 1, false},
    {1, "SOUND_DROP", "DropSound_PT2", 1, false},
    {2, "SOUND_STAR", "StarSound_PT2", 1, false},
    {3, "SOUND_POPUP", "PopUp_PT2", 1, false},
    {4, "SOUND_HIGHLIGHT", "HighlightSound_PT2", 1, false},
    {5, "SOUND_WRITE", "WriteSound_PT2", 0.3, true},
    {6, "SOUND_LAUGH", "ParrotLaugh_PT2", 1, false},
    {7, "SOUND_SCREAM", "ScremSound_PT2", 1, false},
    {8, "SOUND_INJECTION", "Injection_PT2", 1, true},
    {9, "SOUND_BANDAGE", "Bandage_PT2", 1, false},
    {10, "SOUND_SPRAY", "SpraySound_PT2", 1, true},
    {11, "SOUND_PARROTSPRAY", "ParrotSpray_PT2", 1, false},
    {12, "SOUND_ICE", "IceSound_PT2", 1, false},
    {13, "SOUND_EAT", "EatSound_PT2", 1, false},
    {14, "SOUND_HURT", "HurtSound_PT2", 1, false},
    {15, "SOUND_FOUND", "FoundSound_PT2", 1, false},
    {16, "SOUND_SQUEAK", "ParrotSqueak_PT2", 1, false},
    {17, "SOUND_REMOVEBANDAGE", "Removebandage_PT2", 1, false},
    {18, "SOUND_TOLLYST1", "TollyGreatJobSound_PT2", 1, false},
    {19, "SOUND_TOLLYST2", "GreatEffortSound_PT2", 1, false},
    {20, "SOUND_TOLLYST3", "Tryagain_PT2", 1, false},
    {21, "SOUND_SMILY", "SmileySound_PT2", 1, false},
    {22, "SOUND_SELECT", "Selection_PT2", 1, false},
    {23, "SOUND_TOLLYS1", "ComeOn_PT2", 1, false},
    {24, "SOUND_TOLLYS2", "TollyHurryUp_PT2", 1, false},
    {25, "SOUND_TOLLYH1", "BrilliantSound_PT2", 1, false},
    {26, "SOUND_TOLLYH2", "SuperbSound_PT2", 1, false},
    {27, "SOUND_TOLLYH3", "WelldoneSound_PT2", 1, false},
    {28, "SOUND_TOLLYP1", "Doctorthispatientwilllivehospital_PT2", 1, false},
    {29, "SOUND_TOLLYS3", "Ohthatpatientlooksunhealthy_PT2", 1, false},
    {30, "SOUND_LEVELUP", "LevelUp_PT2", 1, false},
    {31, "SOUND_SALINE", "SalineSound_PT2", 3, false},
};

TEST(PT2Sounds, TheControllerBuildsOneMusicAndThirtyTwoEffectsInTheTablesOrder) {
  S sounds;
  ASSERT_EQ(std::size(kTable), std::size_t(S::SOUND_COUNT));
  const int constants[] = {
      S::SOUND_CLICK,     S::SOUND_DROP,          S::SOUND_STAR,     S::SOUND_POPUP,
      S::SOUND_HIGHLIGHT, S::SOUND_WRITE,         S::SOUND_LAUGH,    S::SOUND_SCREAM,
      S::SOUND_INJECTION, S::SOUND_BANDAGE,       S::SOUND_SPRAY,    S::SOUND_PARROTSPRAY,
      S::SOUND_ICE,       S::SOUND_EAT,           S::SOUND_HURT,     S::SOUND_FOUND,
      S::SOUND_SQUEAK,    S::SOUND_REMOVEBANDAGE, S::SOUND_TOLLYST1, S::SOUND_TOLLYST2,
      S::SOUND_TOLLYST3,  S::SOUND_SMILY,         S::SOUND_SELECT,   S::SOUND_TOLLYS1,
      S::SOUND_TOLLYS2,   S::SOUND_TOLLYH1,       S::SOUND_TOLLYH2,  S::SOUND_TOLLYH3,
      S::SOUND_TOLLYP1,   S::SOUND_TOLLYS3,       S::SOUND_LEVELUP,  S::SOUND_SALINE};
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const SoundTableRow& r = kTable[i];
    SCOPED_TRACE(r.constant);
    EXPECT_EQ(constants[i], r.id);
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  EXPECT_FALSE(sounds.soundAt(S::SOUND_COUNT)) << "the slots after the table stay empty";
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_PT2");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
  EXPECT_TRUE(sounds.musicAt(S::MUSIC_INGAME1)->isLooping);
}

// The cue word of every effect but the end jingle is its constant without "SOUND_", in lower
// case; nothing else is a word.
TEST(PT2Sounds, EveryEffectButTheJingleHasTheWordItsConstantNames) {
  const CuePlayer cues(cues_pt2::table);
  EXPECT_EQ(std::size(cues_pt2::table), std::size_t(S::SOUND_COUNT - 1));
  for (const SoundTableRow& r : kTable) {
    std::string word = std::string(r.constant).substr(6);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto row = std::find_if(std::begin(cues_pt2::table), std::end(cues_pt2::table),
                                  [&](const CueRow& c) { return c.word == word; });
    if (r.id == S::SOUND_LEVELUP) {
      EXPECT_EQ(row, std::end(cues_pt2::table)) << "no word plays the end jingle";
      continue;
    }
    ASSERT_NE(row, std::end(cues_pt2::table)) << word;
    EXPECT_EQ(row->id, r.id) << word;
    EXPECT_EQ(row->action, Cue::Play) << word;
  }
  for (const char* word : {"levelup", "Spray", "saline ", "sprays", ""})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(PT2Test, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_PT2"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_PT2"), 1);
  recorder().clear();
  for (const char* word : {"star", "laugh", "saline", "tollys1", "tollyh1", "smily", "spray"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_PT2"), 1);
}

// The spray's loop runs from the pick to the release, or to the last germ.
TEST_F(PT2Test, TheSpraysLoopStopsAtTheReleaseAndAtTheLastGerm) {
  showTreatment();
  pressOn("panel2.bugspray");
  EXPECT_EQ(plays("SpraySound_PT2"), 1);
  releaseOn("writingPad");
  EXPECT_GE(stops("SpraySound_PT2"), 1);
  recorder().clear();
  spray();
  EXPECT_GE(stops("SpraySound_PT2"), 1) << "the fourth germ stops it";
  const auto all = recorder().log;
  const auto lastPlay = std::find_if(all.rbegin(), all.rend(), [](const rt::SoundLogEntry& e) {
    return e.sound == "SpraySound_PT2" && e.kind == Kind::Play;
  });
  const auto lastStop = std::find_if(all.rbegin(), all.rend(), [](const rt::SoundLogEntry& e) {
    return e.sound == "SpraySound_PT2" && e.kind == Kind::Stop;
  });
  EXPECT_LT(lastStop - all.rbegin(), lastPlay - all.rbegin()) << "nothing sprays on";
}

// The parrot squeaks only while it sings and laughs only while happy: the loop stops either
// sound in every other pose.
struct PoseSoundCase {
  const char* pose;
  bool squeakStops;
  bool laughStops;
};
const PoseSoundCase kPoseSounds[] = {{"sad", true, true},    {"sing", false, true},
                                     {"sing1", false, true}, {"happy", true, false},
                                     {"legup", true, true},  {"eatcherry", true, true}};

TEST_F(PT2Test, TheLoopStopsTheSqueakOutOfTheSongsAndTheLaughOutOfTheHappyPose) {
  showTreatment();
  for (const PoseSoundCase& c : kPoseSounds) {
    SCOPED_TRACE(c.pose);
    step()->patientTo(c.pose);
    driver.wait(1);
    step()->playEffects("squeak");
    step()->playEffects("laugh");
    recorder().clear();
    driver.wait(1);
    EXPECT_EQ(stops("ParrotSqueak_PT2") > 0, c.squeakStops);
    EXPECT_EQ(stops("ParrotLaugh_PT2") > 0, c.laughStops);
  }
}

TEST_F(PT2Test, TheInjectionsLoopEndsWithTheSwipe) {
  showTreatment();
  dropOn("panel2.injection", "injectionhit");
  EXPECT_EQ(plays("Injection_PT2"), 1);
  EXPECT_EQ(plays("ParrotSqueak_PT2"), 1);
  EXPECT_EQ(step()->patientPose(), "sing1");
  moveTo("arr.h1");
  EXPECT_EQ(stops("Injection_PT2"), 0);
  moveTo("arr.h2");
  EXPECT_GE(stops("Injection_PT2"), 1);
  EXPECT_EQ(plays("HurtSound_PT2"), 1);
  EXPECT_EQ(step()->patientPose(), "legup");
}

}  // namespace
}  // namespace pt2_testing
