/*
 * Gathers this treatment's settings in one value: its sounds, clip names, two tool trays, prompts,
 * glow and hand labels. Step_BT1's constructor passes the value to TreatmentStep before it places
 * its own art. The link between the two is by name: "hitmouth", "hitstar" or "arr" here must match
 * the names given in Step_BT1::placeArt.
 */
#include "treatments/bird/BT1/Settings_BT1.hpp"

#include "treatments/bird/BT1/props/Props_BT1.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"

TreatmentSettings bt1Settings() {
  using S = SoundController_BT1;
  using props_bt1::icon;
  TreatmentSettings s;
  s.code = "BT1";
  s.petKey = "bird";
  s.curtainOpeningFrame = 10;

  s.sounds = {
      .coaxing = {S::SOUND_COMEON, S::SOUND_HURRYUP, S::SOUND_TOLLYS3},
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;

  s.patient = "bird";
  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The laser waits for the microscope, the heal drops for the laser, the tissue for the massage.
  s.trays = {
      {"panel1",
       {{"microscope", "microscopeChk", icon("microscope"), "microscope"},
        {"healdrop", "healdropChk", made<Healingdropcopy_127>(), "heal drops"},
        {"syrup", "syrupChk", icon("syrup"), "syrup"},
        {"massagehand", "massagehandChk", icon("massage hand"), "massage hand"}},
       {"healdropChk"}},
      {"panel2",
       {{"injection", "injectionChk",
         made<LooksIcon_BT1>(std::vector<std::string>{"syringe", "used syringe"}), "syringe"},
        {"thermometer", "thermometerChk", icon("thermometer"), "thermometer"},
        {"laser", "laserChk", icon("germ laser"), "germ laser"},
        {"tissue", "tissueChk", made<Mc_tissue_box_78>(), "tissues"}},
       {"laserChk", "tissueChk"}},
  };

  // The eight spot names follow the loop over SPOTS in Step_BT1::placeArt; a fifth spot would need
  // its button and its swipe hand added here.
  s.stopAtBlank = {"injection1",    "bt_hlspot1",    "bt_hlspot2",    "bt_hlspot3",   "bt_hlspot4",
                   "arrbt_hlspot1", "arrbt_hlspot2", "arrbt_hlspot3", "arrbt_hlspot4"};
  s.noPress = {"hitinjection", "hitmouth", "hitstar"};
  // The massage arrow is shown later by the massage hand's row in Step_BT1::listTables and hidden
  // again by that tool's cleanUp.
  s.hidden = {"arr", "masaagearr", "gameBar"};
  // "zoomScreen" is the state that zoomPanel is given in Step_BT1::listTools, so the two strings
  // have to change together.
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};

  s.endDelay = 20;
  s.art.pen = 15;
  s.lastStarPose = "";       // the step that gives the last star has set the bird's pose
  s.starClearsBusy = false;  // a star leaves busy alone: each step ends its own

  // The voices of s.sounds.coaxing again, in the same order but as cue words.
  s.coaxingVoices = {"comeon", "hurryup", "tollys3"};
  s.padPromptCue = "select";
  s.padIndicator = {.name = "BtnNotification"};
  s.padRest = PadRest::OnlyPrompt;
  // Paired with checklistClosed below: the prompt goes off at the tap on the pad and on again when
  // the checklist closes.
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;
  s.reactionPeriod = 90;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;

  s.removePlaysDrop = true;

  s.glow = {0x00FFFF, 5, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  // A pair gives a label and the clip it points at; the bare labels carry no target here. The four
  // spot and six germ labels match SPOTS and GERMS in Step_BT1, and the labels used by its
  // handRows have to be present in this list.
  s.handLabels = {{"h_injection", "hitinjection"},
                  {"h_mouth", "hitmouth"},
                  {"h_body", "bird.hit"},
                  "h_hlspot1",
                  "h_hlspot2",
                  "h_hlspot3",
                  "h_hlspot4",
                  "h_germ1",
                  "h_germ2",
                  "h_germ3",
                  "h_germ4",
                  "h_germ5",
                  "h_germ6"};
  return s;
}
