// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp).

#include "TT1Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/turtle/TT1/sound/Cues_TT1.hpp"
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

namespace tt1_testing {
namespace {

CLINIC_TREATMENT_SOUNDS_TEST(TT1Test, SoundController_TT1);

// The rows that differ from a plain one-shot at gain 1, and the voices whose ids matter. Every
// effect but the end jingle has its word; the loops and the towel have stop words.
TT1TestSounds::Table TT1TestSounds::table() {
  using S = SoundController_TT1;
  return {
      .count = 35,
      .effects = {{S::SOUND_CLICK, "ClickSound_TT1"},
                  {S::SOUND_WRITE, "WriteSound_TT1", 0.5},
                  {S::SOUND_TOWEL, "TowelSound_TT1", 3},
                  {S::SOUND_SCAN, "ScanSound_TT1", 1, true},
                  {S::SOUND_INJECTION, "Injection_TT1", 1, true},
                  {S::SOUND_BRUSH, "Brush_TT1", 1, true},
                  {S::SOUND_SCREAM, "TurtleSream_TT1"},
                  {S::SOUND_TOLLYS2, "TollyHurryUp_TT1"},
                  {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_TT1"},
                  {S::SOUND_TOLLYS3, "ohthatpatientlooksunhealthy_TT1"},
                  {S::SOUND_LEVELUP, "LevelUp_TT1"}},
      .places = {{S::SOUND_TOLLYP1, 32},
                 {S::SOUND_TOLLYS3, 33, "the third coaxing voice comes after the exit question"},
                 {S::SOUND_LEVELUP, 34}},
      .music = "IngameSound1_TT1",
      .cues = cues_tt1::table,
      .oneWordAnEffect = true,
      .wordless = {S::SOUND_LEVELUP},
      .stopped = std::vector<int>{S::SOUND_WRITE, S::SOUND_TOWEL, S::SOUND_SCAN, S::SOUND_INJECTION,
                                  S::SOUND_BRUSH},
      .known = {"happy", "legsout", "turtleno", "removebandage", "tollys3", "towelstop"},
      .unknown = {"levelup", "Happy", "happy ", "turtlehappy", "bonestop"},
      .report = {{"SmileySound_TT1", 1}, {"TollyGreatJobSound_TT1", 1}},
      .afterTheEnd = {"tollys1", "tollyh1"},
  };
}

}  // namespace
}  // namespace tt1_testing
