// The treatment's sound table as a table, its cue words by their rule, who still sounds after
// the end (support/treatment_sounds_test.hpp), and the sounds the tools start and stop.

#include "PT2Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/parrot/PT2/sound/Cues_PT2.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

namespace pt2_testing {
namespace {

using S = SoundController_PT2;
using Kind = rt::SoundLogEntry::Kind;

CLINIC_TREATMENT_SOUNDS_TEST(PT2Test, SoundController_PT2);

// The table as it is written, its constants landing on ids 0 on in its order; the cue word of
// every effect but the end jingle is its constant without "SOUND_", in lower case, and nothing
// else is a word.
PT2TestSounds::Table PT2TestSounds::table() {
  return {
      .count = 32,
      .effects =
          {{S::SOUND_CLICK, "ClickSound_PT2", 1, false, {"click"}},
           {S::SOUND_DROP, "DropSound_PT2", 1, false, {"drop"}},
           {S::SOUND_STAR, "StarSound_PT2", 1, false, {"star"}},
           {S::SOUND_POPUP, "PopUp_PT2", 1, false, {"popup"}},
           {S::SOUND_HIGHLIGHT, "HighlightSound_PT2", 1, false, {"highlight"}},
           {S::SOUND_WRITE, "WriteSound_PT2", 0.3, true, {"write"}},
           {S::SOUND_LAUGH, "ParrotLaugh_PT2", 1, false, {"laugh"}},
           {S::SOUND_SCREAM, "ScremSound_PT2", 1, false, {"scream"}},
           {S::SOUND_INJECTION, "Injection_PT2", 1, true, {"injection"}},
           {S::SOUND_BANDAGE, "Bandage_PT2", 1, false, {"bandage"}},
           {S::SOUND_SPRAY, "SpraySound_PT2", 1, true, {"spray"}},
           {S::SOUND_PARROTSPRAY, "ParrotSpray_PT2", 1, false, {"parrotspray"}},
           {S::SOUND_ICE, "IceSound_PT2", 1, false, {"ice"}},
           {S::SOUND_EAT, "EatSound_PT2", 1, false, {"eat"}},
           {S::SOUND_HURT, "HurtSound_PT2", 1, false, {"hurt"}},
           {S::SOUND_FOUND, "FoundSound_PT2", 1, false, {"found"}},
           {S::SOUND_SQUEAK, "ParrotSqueak_PT2", 1, false, {"squeak"}},
           {S::SOUND_REMOVEBANDAGE, "Removebandage_PT2", 1, false, {"removebandage"}},
           {S::SOUND_TOLLYST1, "TollyGreatJobSound_PT2", 1, false, {"tollyst1"}},
           {S::SOUND_TOLLYST2, "GreatEffortSound_PT2", 1, false, {"tollyst2"}},
           {S::SOUND_TOLLYST3, "Tryagain_PT2", 1, false, {"tollyst3"}},
           {S::SOUND_SMILY, "SmileySound_PT2", 1, false, {"smily"}},
           {S::SOUND_SELECT, "Selection_PT2", 1, false, {"select"}},
           {S::SOUND_TOLLYS1, "ComeOn_PT2", 1, false, {"tollys1"}},
           {S::SOUND_TOLLYS2, "TollyHurryUp_PT2", 1, false, {"tollys2"}},
           {S::SOUND_TOLLYH1, "BrilliantSound_PT2", 1, false, {"tollyh1"}},
           {S::SOUND_TOLLYH2, "SuperbSound_PT2", 1, false, {"tollyh2"}},
           {S::SOUND_TOLLYH3, "WelldoneSound_PT2", 1, false, {"tollyh3"}},
           {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_PT2", 1, false, {"tollyp1"}},
           {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_PT2", 1, false, {"tollys3"}},
           {S::SOUND_LEVELUP, "LevelUp_PT2"},
           {S::SOUND_SALINE, "SalineSound_PT2", 3, false, {"saline"}}},
      .everyEffect = true,
      .music = "IngameSound1_PT2",
      .cues = cues_pt2::table,
      .everyWord = true,
      .wordless = {S::SOUND_LEVELUP},
      .unknown = {"levelup", "Spray", "saline ", "sprays", ""},
      .report = {{"SmileySound_PT2", 1}, {"TollyGreatJobSound_PT2", 1}},
      .afterTheEnd = {"tollys1", "tollyh1"},
  };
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
