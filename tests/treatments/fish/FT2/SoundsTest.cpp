// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); the clock report's sounds.

#include "FT2Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/fish/FT2/sound/Cues_FT2.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"

namespace ft2_testing {
namespace {

// The macro takes the fixture and the controller under test, while what it expects comes from
// FT2TestSounds::table() below. That class name is the fixture's name with Sounds added, so the
// two have to be renamed together.
CLINIC_TREATMENT_SOUNDS_TEST(FT2Test, SoundController_FT2);

// Every row of the table: its id in order, its asset, its gain and whether it loops. Each cue
// word plays its one effect; the stamp and the end jingle have no word.
FT2TestSounds::Table FT2TestSounds::table() {
  using S = SoundController_FT2;
  // The numbers have to agree across the lists: 25 cue words plus the 2 wordless effects make the
  // count of 27. A new sound therefore needs a higher count, a row in effects, and an entry in
  // either words or wordless. Only the writing is played at half gain and only the scan loops. The
  // unknown words are near misses: two name effects that have no word, tollys3 is one past the
  // last of its group, Click differs by its capital and "jump " by a trailing space, so a lookup
  // that ignores case or trims spaces fails here.
  return {
      .count = 27,
      .effects =
          {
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
          },
      .everyEffect = true,
      .music = "IngameSound1_FT2",
      .cues = cues_ft2::table,
      .words =
          {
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
          },
      .everyWord = true,
      .wordless = {S::SOUND_STAMP, S::SOUND_LEVELUP},
      .unknown = {"stamp", "levelup", "tollys3", "Click", "jump "},
      .report = {{"LevelUp_FT2", 1},
                 {"SmileySound_FT2", 1},
                 {"GoodJob_FT2", 1},
                 {"StampSound_FT2", 1}},
      .afterTheEnd = {"tollys1", "tollyh1"},
  };
}

// The clock report counts its hearts at frame 5 with the smile and the voice of that count.
TEST_F(FT2Test, TheClockReportSmilesAndPraisesByItsHearts) {
  // The true starts play against the clock, which ends in the clockcompletePopup awaited below.
  showTreatment(true);
  // The cure has to be quick enough to keep three hearts, because a lower count brings another
  // voice and GoodJob_FT2 would not be counted.
  cureAll();
  // Cleared after the cure and before the report, so that sounds played during the treatment do
  // not add to the counts of exactly one.
  recorder().clear();
  // Sixty is the limit of the wait; reaching the end label puts the hearts of frame 5 behind it.
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_FT2"), 1);
  EXPECT_EQ(plays("GoodJob_FT2"), 1) << "three hearts";
  EXPECT_EQ(plays("StampSound_FT2"), 1);
}

}  // namespace
}  // namespace ft2_testing
