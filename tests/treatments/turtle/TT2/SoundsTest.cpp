// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp).

#include "TT2Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/turtle/TT2/sound/Cues_TT2.hpp"
#include "treatments/turtle/TT2/sound/SoundController_TT2.hpp"

namespace tt2_testing {
namespace {

CLINIC_TREATMENT_SOUNDS_TEST(TT2Test, SoundController_TT2);

// Every effect in the table's order. The cue table as the treatment's words: each plays or stops
// one effect; the bin's word has no sound, and neither the bandage sound nor the jingle has a
// word.
TT2TestSounds::Table TT2TestSounds::table() {
  using S = SoundController_TT2;
  // The effect numbers run from 0 to 32 without a gap, so a new effect needs its row and a higher
  // count together. The words add up against the effects: 31 of them play, one for each effect
  // outside wordless, and 31 + 2 gives the 33. The other four, writestop, towelstop, eatstop and
  // spraystop, stop an effect that another word plays. In unknown, "Happy" differs from a real
  // word only by its capital and "towel " only by its trailing space, so a lookup that ignored
  // case or trimmed blanks would fail here. Designated initializers must keep the member order of
  // Table.
  return {
      .count = 33,
      .effects =
          {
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
          },
      .everyEffect = true,
      .places = {{S::SOUND_TOLLYS3, 31, "the third coaxing voice comes after the exit question"},
                 {S::SOUND_TOLLYP1, 30}},
      .music = "IngameSound1_TT2",
      .cues = cues_tt2::table,
      .words =
          {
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
          },
      .everyWord = true,
      .wordless = {S::SOUND_BANDAGE, S::SOUND_LEVELUP},
      .unknown = {"removebandage", "bandage", "levelup", "Happy", "towel "},
      .report = {{"SmileySound_TT2", 1}, {"TollyGreatJobSound_TT2", 1}},
      .afterTheEnd = {"tollys1", "tollyh1"},
  };
}

}  // namespace
}  // namespace tt2_testing
