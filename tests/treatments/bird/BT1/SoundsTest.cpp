// The treatment's sound table as a table, its cue words as a table (the plain word plays, the
// word ending in "stop" stops), and who still sounds after the end
// (support/treatment_sounds_test.hpp); a stop word on a loop that plays.

#include "BT1Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/bird/BT1/sound/Cues_BT1.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"

namespace bt1_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

// BT1TestSounds is declared nowhere else in these lines, so the macro has to stand above the
// definition of its table().
CLINIC_TREATMENT_SOUNDS_TEST(BT1Test, SoundController_BT1);

// Every effect in the table's order with its words; no other word is known.
BT1TestSounds::Table BT1TestSounds::table() {
  using S = SoundController_BT1;
  // The count must equal the rows of effects, 35 of them, so a new effect changes both. Designated
  // initialisers have to keep the order in which Table declares its fields. Only write, injection,
  // thermometer and germ have a stop word. SOUND_STAMP and SOUND_LEVELUP have no words at all,
  // which is why "stamp" and "levelup" stand among the unknown ones, beside "laserstop". "Click"
  // and "laser " are there because a word must match in case and to the last space. Giving any of
  // these a cue means moving it out of that list.
  return {
      .count = 35,
      .effects =
          {
              {S::SOUND_CLICK, "ClickSound_BT1", 1, false, {"click"}},
              {S::SOUND_DROP, "DropSound_BT1", 1, false, {"drop"}},
              {S::SOUND_STAR, "StarSound_BT1", 1, false, {"star"}},
              {S::SOUND_POPUP, "PopUp_BT1", 1, false, {"popup"}},
              {S::SOUND_HIGHLIGHT, "HighlightSound_BT1", 1, false, {"highlight"}},
              {S::SOUND_WRITE, "WriteSound_BT1", 1, false, {"write", "writestop"}},
              {S::SOUND_INJECTION, "Injection_BT1", 1, true, {"injection", "injectionstop"}},
              {S::SOUND_THERMOMETER,
               "Thermometer_BT1",
               2,
               true,
               {"thermometer", "thermometerstop"}},
              {S::SOUND_TEXTBLINK, "TextBlink_BT1", 1, false, {"textblink"}},
              {S::SOUND_GERM, "GermsSound_BT1", 1, true, {"germ", "germstop"}},
              {S::SOUND_CREAMDROP, "CreamDrop_BT1", 1, false, {"creamdrop"}},
              {S::SOUND_LAUGH, "LaughSound_BT1", 1, false, {"laugh"}},
              {S::SOUND_HURT, "HurtSound_BT1", 1, false, {"hurt"}},
              {S::SOUND_SCREAM, "ScremSound_BT1", 1, false, {"scream"}},
              {S::SOUND_SIP, "SipSound_BT1", 1, true, {"sip"}},
              {S::SOUND_BUBBLE, "BubbleSound_BT1", 1, true, {"bubble"}},
              {S::SOUND_VOMIT, "VomitSound_BT1", 1, false, {"vomit"}},
              {S::SOUND_STAMP, "StampSound_BT1", 1, false},
              {S::SOUND_STOMACHACHE, "BirdStomachache_BT1", 0.5, false, {"stomachache"}},
              {S::SOUND_LASER, "LaserSound_BT1", 0.5, true, {"laser"}},
              {S::SOUND_GERM1, "Germ1_BT1", 1, false, {"germ1"}},
              {S::SOUND_GERM2, "Germ2_BT1", 1, false, {"germ2"}},
              {S::SOUND_SELECT, "Selection_BT1", 1, false, {"select"}},
              {S::SOUND_COMEON, "ComeOn_BT1", 1, false, {"comeon"}},
              {S::SOUND_HURRYUP, "TollyHurryUp_BT1", 1, false, {"hurryup"}},
              {S::SOUND_TOLLYST1, "TollyGreatJobSound_BT1", 1, false, {"tollyst1"}},
              {S::SOUND_TOLLYST2, "GreatEffortSound_BT1", 1, false, {"tollyst2"}},
              {S::SOUND_TOLLYST3, "Tryagain_BT1", 1, false, {"tollyst3"}},
              {S::SOUND_TOLLYH1, "BrilliantSound_BT1", 1, false, {"tollyh1"}},
              {S::SOUND_TOLLYH2, "SuperbSound_BT1", 1, false, {"tollyh2"}},
              {S::SOUND_TOLLYH3, "WelldoneSound_BT1", 1, false, {"tollyh3"}},
              {S::SOUND_SMILY, "SmileySound_BT1", 1, false, {"smily"}},
              {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_BT1", 1, false, {"tollyp1"}},
              {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_BT1", 1, false, {"tollys3"}},
              {S::SOUND_LEVELUP, "LevelUp_BT1", 1, false},
          },
      .everyEffect = true,
      .music = "IngameSound1_BT1",
      .cues = cues_bt1::table,
      .everyWord = true,
      .unknown = {"levelup", "stamp", "Click", "laser ", "laserstop", "tollys1", ""},
      .report = {{"SmileySound_BT1", 1},
                 {"TollyGreatJobSound_BT1", 1},
                 {"StampSound_BT1", 0}},  // the reports have no stamp
      .afterTheEnd = {"comeon", "tollyh1"},
  };
}

// The recorder is cleared once the treatment is up, so the exact counts below start from nothing
// and the opening's sounds cannot disturb them.
TEST_F(BT1Test, StopWordsStopALoopThatPlays) {
  showTreatment();
  recorder().clear();
  step()->playEffects("germ");
  step()->playEffects("germstop");
  EXPECT_EQ(plays("GermsSound_BT1"), 1);
  EXPECT_EQ(stops("GermsSound_BT1"), 1);
  // The loop was stopped by the call before, so this one meets the word with no germ sound
  // playing.
  step()->playEffects("germstop");  // nothing left to stop
  // Plays of every sound are counted here, not just the germs'. The total of 1 is the first
  // "germ", so a stop word that started any sound at all would push it to 2.
  EXPECT_EQ(recorder().count(Kind::Play), 1);
}

}  // namespace
}  // namespace bt1_testing
