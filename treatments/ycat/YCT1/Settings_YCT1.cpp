/*
 * Builds the settings value that Step_YCT1's constructor passes to the framework scene. Most
 * entries are names of clips, marks and states, matched as text with those the scene places and
 * its steps use, so a rename must be made on both sides.
 */
#include "treatments/ycat/YCT1/Settings_YCT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/ycat/YCT1/panels/ItemClips_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"
#include "treatments/ycat/YCT1/tools/Tools_YCT1.hpp"

TreatmentSettings yct1Settings() {
  using S = SoundController_YCT1;
  TreatmentSettings s;
  s.code = "YCT1";
  s.petKey = "ycat";

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYH1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST1},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYH1},
      .stopAtEnd = {S::SOUND_BUBBLE},
  };

  namespace c = tools_yct1;
  // A mark's name does not always follow its icon's: "food" goes with "milkChk" and "toy" with
  // "ratChk". The list closing each tray holds marks that the steps unlock later, such as
  // "chimtaChk" once the bone is out.
  s.trays = {
      {"panel1",
       {{"xraymachine", "xraymachineChk", made<ToolIcon_YCT1>(std::string("x-ray"), c::xray),
         "x-ray"},
        {"syrup", "syrupChk", made<SyrupIcon_YCT1>(false), "syrup"},
        {"chimta", "chimtaChk", made<ChimtaIcon_YCT1>(), "tweezers"},
        {"food", "milkChk", made<FoodIcon_YCT1>(), "food"}},
       {"chimtaChk", "milkChk"}},
      {"panel2",
       {{"tissue", "tissueChk", made<TissueIcon_YCT1>(), "tissues"},
        {"ultramachine", "ultramachineChk",
         made<ToolIcon_YCT1>(std::string("ultrasound"), c::ultra), "ultrasound"},
        {"massagehand", "massagehandChk",
         made<ToolIcon_YCT1>(std::string("massage hand"), c::massage), "massage hand"},
        {"toy", "ratChk", made<ToyIcon_YCT1>(), "toy"}},
       {"tissueChk", "ultramachineChk"}},
  };

  s.stopAtBlank = {"massagehand1"};
  s.noPress = {"hitbone", "hitfish", "hitxraybone"};
  // probeView shows "ultratool", "arr" and "blackcat" again while the ultrasound twin is held;
  // pushBone does so for "soundmachine".
  s.hidden = {"blackcat", "arr", "ultratool", "soundmachine", "xraymachine1", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "miniGame"};

  s.lastStarSetsClickable = true;

  s.barStepFrames = 41;

  s.nextStopsExitQuestion = true;

  s.removePlaysDrop = true;

  // A target may be a dotted path, as for the glass nested inside the syrup panel.
  s.handLabels = {{"h_xray", "hitxraybone"},
                  {"h_mouth", "hitfish"},
                  {"h_glass", "syrupMiniGame.inpanel.glass"}};
  return s;
}
