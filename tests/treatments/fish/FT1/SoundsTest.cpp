// The treatment's sound table as a table, its cue words by their rule, and who still sounds
// after the end (support/treatment_sounds_test.hpp).

#include "FT1Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/fish/FT1/sound/Cues_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"

namespace ft1_testing {
namespace {

using S = SoundController_FT1;
using Kind = rt::SoundLogEntry::Kind;

// Brings in the shared sound tests for this fixture and sound controller. What they expect of this
// treatment comes from FT1TestSounds::table() below, so a sound or cue word that is added, renamed
// or removed in the treatment has to be changed there as well, or these tests fail.
CLINIC_TREATMENT_SOUNDS_TEST(FT1Test, SoundController_FT1);

// Every effect in the table's order, each at gain 1; the cue word of every effect but the unused
// jingle is its constant without "SOUND_", in lower case, and nothing else is a word.
FT1TestSounds::Table FT1TestSounds::table() {
  // A row gives the constant, the sound's name, its gain, a flag that is true for four sounds
  // (watersuck, moniter, bubble and heartbeat) and its cue words. The count of 29 covers the
  // effect rows, the jingle included, but not the music, which is named apart. The jingle's row
  // stops after the name because it has no word; it is therefore listed as wordless, its would-be
  // word "levelup" is among the unknown ones, and the report expects it zero times. The other
  // unknown words include near misses: "Click" differs from a real word by case, "bubble " by a
  // trailing space.
  return {
      .count = 29,
      .effects = {{S::SOUND_CLICK, "ClickSound_FT1", 1, false, {"click"}},
                  {S::SOUND_DROP, "DropSound_FT1", 1, false, {"drop"}},
                  {S::SOUND_STAR, "StarSound_FT1", 1, false, {"star"}},
                  {S::SOUND_POPUP, "PopUp_FT1", 1, false, {"popup"}},
                  {S::SOUND_HIGHLIGHT, "HighlightSound_FT1", 1, false, {"highlight"}},
                  {S::SOUND_WRITE, "WriteSound_FT1", 1, false, {"write"}},
                  {S::SOUND_JUMP, "FishJump_FT1", 1, false, {"jump"}},
                  {S::SOUND_WATERSUCK, "WaterSuck_FT1", 1, true, {"watersuck"}},
                  {S::SOUND_MONITER, "MoniterSound_FT1", 1, true, {"moniter"}},
                  {S::SOUND_SHOCK, "ShockSound_FT1", 1, false, {"shock"}},
                  {S::SOUND_CREAMDROP, "CreamDrop_FT1", 1, false, {"creamdrop"}},
                  {S::SOUND_STAMP, "StampSound_FT1", 1, false, {"stamp"}},
                  {S::SOUND_BALL, "BallSound_FT1", 1, false, {"ball"}},
                  {S::SOUND_BUBBLE, "BubbleSound_FT1", 1, true, {"bubble"}},
                  {S::SOUND_HEARTBEAT, "HeartBeat_FT1", 1, true, {"heartbeat"}},
                  {S::SOUND_AIRPUMP, "AirPump_FT1", 1, false, {"airpump"}},
                  {S::SOUND_SHOCKMACHINE, "ShockMachine_FT1", 1, false, {"shockmachine"}},
                  {S::SOUND_TOLLYST1, "GoodJob_FT1", 1, false, {"tollyst1"}},
                  {S::SOUND_TOLLYST2, "GreatEffort_FT1", 1, false, {"tollyst2"}},
                  {S::SOUND_TOLLYST3, "TryOnceAgain_FT1", 1, false, {"tollyst3"}},
                  {S::SOUND_SMILY, "SmileySound_FT1", 1, false, {"smily"}},
                  {S::SOUND_SELECT, "Selection_FT1", 1, false, {"select"}},
                  {S::SOUND_TOLLYS1, "ComeOn_FT1", 1, false, {"tollys1"}},
                  {S::SOUND_TOLLYS2, "HelpItsanemergency_FT1", 1, false, {"tollys2"}},
                  {S::SOUND_TOLLYH1, "Perfect_FT1", 1, false, {"tollyh1"}},
                  {S::SOUND_TOLLYH2, "Superb_FT1", 1, false, {"tollyh2"}},
                  {S::SOUND_TOLLYH3, "WellDone_FT1", 1, false, {"tollyh3"}},
                  {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_FT1", 1, false, {"tollyp1"}},
                  {S::SOUND_LEVELUP, "LevelUp_FT1"}},
      .everyEffect = true,
      .music = "IngameSound1_FT1",
      .cues = cues_ft1::table,
      .everyWord = true,
      .wordless = {S::SOUND_LEVELUP},
      .unknown = {"levelup", "Click", "tollys3", "bubble ", ""},
      .report = {{"PopUp_FT1", 1} /* the end sounds the popup */,
                 {"LevelUp_FT1", 0},
                 {"SmileySound_FT1", 1},
                 {"GoodJob_FT1", 1},
                 {"StampSound_FT1", 1}},
      .afterTheEnd = {"tollys1", "tollyh1"},
  };
}

}  // namespace
}  // namespace ft1_testing
