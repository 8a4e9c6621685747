#include "treatments/parrot/PT1/Settings_PT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/parrot/PT1/props/Props_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

TreatmentSettings pt1Settings() {
  using S = SoundController_PT1;
  using props_pt1::icon;
  TreatmentSettings s;
  s.code = "PT1";
  s.petKey = "parrot";
  s.curtainOpeningFrame = 7;

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };
  // The reports sound and answer one frame later than the framework's, the exit popup two; the
  // pad's pen writes for 17 frames.
  s.art = {.reportSound = 6, .reportSecondSound = 7, .reportEnd = 7, .exitPopupEnd = 6, .pen = 17};
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;  // the clock report smiles first, whatever hearts are left

  s.patient = "parrot";
  s.backButton = "btn_Back";
  s.backButtonCue = "popup";  // the back button's popup sound, not the key's
  s.checklistClose = "btn_ChkClose";
  s.starPoint = rt::Point{388.95, 337.8};

  // The blood test has a mark of its own and no icon: it follows the injection.
  s.trays = {
      {"panel1",
       {{"shockmachine", "shockmachineChk", icon("shock machine"), "shock machine"},
        {"bloodbag", "bloodbagChk", icon("blood bag"), "blood bag"},
        {"bandage", "bandageChk", icon("bandage"), "bandage"},
        {"", "slideChk", {}, "blood slide"}},
       {"slideChk", "bandageChk", "shockmachineChk", "bloodbagChk"}},
      {"panel2",
       {{"heartmachine", "heartmachineChk", icon("heart monitor"), "heart monitor"},
        {"injection", "injectionChk", icon("syringe"), "syringe"},
        {"eyedrop", "eyedropChk", made<healingdropcopy_74>(), "eye drops"},
        {"ice", "iceChk", icon("ice pack"), "ice pack"}},
       {"injectionChk", "eyedropChk", "iceChk"}},
  };

  s.stopAtBlank = {"injection1", "ratemoniter", "arr1", "arr2"};
  s.noPress = {"hitheart", "hiteye1", "hiteye2", "hitsp1", "hitsp2", "hitsp3"};
  s.hidden = {"arr", "heartmachine1", "shockmachine1", "shockbar", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen", "dropPanel"};

  s.starTotal = 7;
  s.endDelay = 20;
  s.lastStarPose = "";       // the step that gives the last star has set the parrot's pose
  s.starClearsBusy = false;  // a star leaves busy alone: each step ends its own

  s.barStepFrames = 51;

  s.padPromptCue = "select";
  s.padIndicator = {.name = "BtnNotification", .cue = "select"};
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;
  s.padRefusedWhileClickable = true;
  s.reactionPeriod = 100;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;
  // The injection's stroke runs in "pause": the back button waits for it.
  s.backButtonRefusedIn = {"pause"};

  s.glow = {0x00FFFF, 3, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;  // every pick arms the glow cue: the hand shows what is still to treat

  s.handLabels = {{"h_heartmachine", "hitheart"},
                  {"h_shockmachine", "shockmachine1"},
                  {"h_bandage", "parrot.headhit"},
                  {"h_sp1", "parrot.inparrot.head.sp1"},
                  {"h_sp2", "parrot.inparrot.head.sp2"},
                  {"h_sp3", "parrot.inparrot.head.sp3"},
                  {"h_eye11", "hiteye1"},
                  {"h_eye22", "hiteye2"},
                  {"h_injection", "parrot.hit"},
                  // In the close-ups the hand points up from under the spot, the glass and
                  // the first mark, whose words and number stay readable.
                  {"h_slide", "dropPanel.inpanel.bloodspot", HandLabel::Aim::Below},
                  {"h_glass", "dropPanel.inpanel.glass", HandLabel::Aim::Below},
                  {"h_bloodline", "zoomPanel.inpanel.arr1", HandLabel::Aim::Below}};
  return s;
}
