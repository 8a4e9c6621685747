#include "treatments/ycat/YCT2/Settings_YCT2.hpp"

#include "treatments/ycat/YCT2/Art_YCT2.hpp"
#include "treatments/ycat/YCT2/props/Props_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

TreatmentSettings yct2Settings() {
  using S = SoundController_YCT2;
  TreatmentSettings s;
  s.code = "YCT2";
  s.petKey = "ycat";
  s.curtainOpeningFrame = 9;

  s.sounds = {
      .coaxing = {S::SOUND_COMEON, S::SOUND_HURRYUP, S::SOUND_TOLLYS3},
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY},
      .plainReportFrame6 = {S::SOUND_TOLLYST1},
  };

  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";

  s.trays = {
      {"panel1",
       {{"blanket", "blanketChk", {}, "blanket"},
        {"thermometer", "thermometerChk", {}, "thermometer"},
        {"earbud", "earbudChk", {}, "ear bud"},
        {"soup", "soupChk", made<SoupIcon_YCT2>(), "soup"}},
       {"soupChk"}},
      {"panel2",
       {{"tissue", "tissueChk", made<TissueIcon_YCT2>(), "tissue"},
        {"nasal", "nasalChk", {}, "nasal spray"},
        {"pills", "pillsChk", made<pills_95>(), "pills"},
        {"eardrop", "eardropChk", {}, "ear drops"}},
       {"nasalChk", "eardropChk"}},
  };

  s.stopAtBlank = {"blanket1", "thermometer1", "soup1", "spray", "droparr", "arr1", "arr2"};
  s.noPress = {"hitnose"};
  s.hidden = {"gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen", "miniGame"};

  // A cured cat laughs from the last star on, whatever step gave it; a laugh already playing
  // goes on without a restart (and stays: no laugh ends once the game has).
  s.lastStarPose = "laugh";
  s.lastStarKeeps = {"laugh"};
  s.lastStarCue = "catpos";

  s.barStepFrames = 0;  // the bar moves with each clock second

  s.coaxingVoices = {"comeon", "hurryup", "tollys3"};
  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_71", .cue = "select"};
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;

  s.pickWhileBusy = false;

  s.glow = {0x00FFFF, 3, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;  // every pick arms the glow cue for 5 frames

  // Frames 7, 9, 10 and 11 of the hand are named by number in the steps: 7 stays on the pot,
  // 9 points the pot at the bowl, 10 the soup at the cat.
  // Where a place's name is also a tray icon's, the label names its target; the germs, the
  // pot, the blender and the bowl are found by name inside the close-up and the cooking game.
  s.handLabels = {{"h_thermometer", "cat.hit"},
                  {"h_nasal", "hitnose"},
                  {"h_eardrop", "hitear"},
                  "h_bed",
                  "h_blender",
                  "h_pot",
                  "h_g1",
                  "h_bowl",
                  "h_cat",
                  "h_g2",
                  "h_g3"};
  return s;
}
