// The treatment's sound table as a table, its cue words by their rule, and who still sounds
// after the end (support/treatment_sounds_test.hpp).

#include "PT1Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/parrot/PT1/sound/Cues_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

namespace pt1_testing {
namespace {

using S = SoundController_PT1;
using Kind = rt::SoundLogEntry::Kind;

// The line takes the fixture that puts PT1 on the shell and the sound controller under test. It
// has to stand before the definition below, because PT1TestSounds and its Table type are named
// nowhere earlier here; the name is the fixture's with Sounds added. The checks are shared with
// PT2, which uses the same line with its own pair, so a change to this treatment's sounds is
// answered in table() alone.
CLINIC_TREATMENT_SOUNDS_TEST(PT1Test, SoundController_PT1);

// Every effect in the table's order; the cue word of every effect but the end jingle is its
// constant without "SOUND_", in lower case, and nothing else is a word.
PT1TestSounds::Table PT1TestSounds::table() {
  // Designated initializers must follow the order of Table's members, and those left out take
  // their defaults. The 36 rows give ids 0 to 35, so SOUND_LEVELUP in the 35th row has place 34
  // and SOUND_SALINE place 35; a row inserted above them moves count and both places. Sound names
  // are matched as spelled, "ScremSound_PT1" included, though the cue word is "scream". The
  // jingle's row stops after its name and so has no word, which is why "levelup" stands among the
  // unknown ones. "Click" and "saline " are near misses by case and by a trailing space.
  return {
      .count = 36,
      .effects =
          {{S::SOUND_CLICK, "ClickSound_PT1", 1, false, {"click"}},
           {S::SOUND_DROP, "DropSound_PT1", 1, false, {"drop"}},
           {S::SOUND_STAR, "StarSound_PT1", 1, false, {"star"}},
           {S::SOUND_POPUP, "PopUp_PT1", 1, false, {"popup"}},
           {S::SOUND_HIGHLIGHT, "HighlightSound_PT1", 1, false, {"highlight"}},
           {S::SOUND_WRITE, "WriteSound_PT1", 0.3, false, {"write"}},
           {S::SOUND_LAUGH, "ParrotLaugh_PT1", 1, false, {"laugh"}},
           {S::SOUND_SCREAM, "ScremSound_PT1", 1, false, {"scream"}},
           {S::SOUND_FASTBEAT, "FastBeat_PT1", 1, false, {"fastbeat"}},
           {S::SOUND_SLOWBEAT, "SlowBeat_PT1", 1, true, {"slowbeat"}},
           {S::SOUND_MONITER, "MoniterSound_PT1", 0.5, true, {"moniter"}},
           {S::SOUND_SHOCK, "ShockSound_PT1", 1, false, {"shock"}},
           {S::SOUND_ICE, "IceSound_PT1", 1, false, {"ice"}},
           {S::SOUND_INJECTION, "Injection_PT1", 1, true, {"injection"}},
           {S::SOUND_CREAM, "CreamDrop_PT1", 1, false, {"cream"}},
           {S::SOUND_SCRATCH, "ScratchSound_PT1", 1, false, {"scratch"}},
           {S::SOUND_FOUND, "FoundSound_PT1", 1, false, {"found"}},
           {S::SOUND_BANDAGE, "Bandage_PT1", 1, false, {"bandage"}},
           {S::SOUND_SHOCKMACHINE, "ShockMachine_PT1", 1, false, {"shockmachine"}},
           {S::SOUND_POUR, "PourSound_PT1", 1, false, {"pour"}},
           {S::SOUND_SQUEAK, "ParrotSqueak_PT1", 1, false, {"squeak"}},
           {S::SOUND_TOLLYST1, "TollyGreatJobSound_PT1", 1, false, {"tollyst1"}},
           {S::SOUND_TOLLYST2, "GreatEffortSound_PT1", 1, false, {"tollyst2"}},
           {S::SOUND_TOLLYST3, "TryOnceMoreSound_PT1", 1, false, {"tollyst3"}},
           {S::SOUND_SMILY, "SmileySound_PT1", 1, false, {"smily"}},
           {S::SOUND_SELECT, "Selection_PT1", 1, false, {"select"}},
           {S::SOUND_TOLLYS1, "ComeOn_PT1", 1, false, {"tollys1"}},
           {S::SOUND_TOLLYS2, "TollyHurryUp_PT1", 1, false, {"tollys2"}},
           {S::SOUND_TOLLYH1, "KeepItUpSound_PT1", 1, false, {"tollyh1"}},
           {S::SOUND_TOLLYH2, "VeryGood_PT1", 1, false, {"tollyh2"}},
           {S::SOUND_TOLLYH3, "TollyGoodWorkSound_PT1", 1, false, {"tollyh3"}},
           {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_PT1", 1, false, {"tollyp1"}},
           {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_PT1", 1, false, {"tollys3"}},
           {S::SOUND_SCISSOR, "ScissorSound_PT1", 1, true, {"scissor"}},
           {S::SOUND_LEVELUP, "LevelUp_PT1"},
           {S::SOUND_SALINE, "SalineSound_PT1", 1, false, {"saline"}}},
      .everyEffect = true,
      .places = {{S::SOUND_LEVELUP, 34},
                 {S::SOUND_SALINE, 35, "the end jingle is not the last id"}},
      .music = "IngameSound1_PT1",
      .cues = cues_pt1::table,
      .everyWord = true,
      .wordless = {S::SOUND_LEVELUP},
      .unknown = {"levelup", "Click", "saline ", "shockmachinestop", ""},
      .report = {{"SmileySound_PT1", 1}, {"TollyGreatJobSound_PT1", 1}},
      .afterTheEnd = {"tollys1", "tollyh1"},
  };
}

}  // namespace
}  // namespace pt1_testing
