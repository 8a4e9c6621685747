#include "treatments/wcat/WCT1/Settings_WCT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/wcat/WCT1/props/Props_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace {
// A tool of a tray with its icon captioned in the words the checklist shows too.
TrayTool trayTool(const char* icon, const char* mark, const char* words) {
  return {icon, mark, made<TrayIcon_WCT1>(std::string(words)), words};
}
}  // namespace

TreatmentSettings wct1Settings() {
  using S = SoundController_WCT1;
  TreatmentSettings s;
  s.code = "WCT1";
  s.petKey = "wcat";
  s.curtainOpeningFrame = 10;

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };

  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The skin first (fan, injection, sponge, then the ointment), then the big burn (foam, then
  // the bandage), and the heart (ultrasound, then the heal cream).
  s.trays = {
      {"panel1",
       {trayTool("ointment", "ointmentChk", "burn cream"),
        trayTool("bandage", "bandageChk", "bandage"), trayTool("sponge", "spongeChk", "sponge"),
        trayTool("ultramachine", "ultramachineChk", "heart scan")},
       {"ointmentChk", "bandageChk"}},
      {"panel2",
       {{"healcream", "healcreamChk", made<HealCreamIcon_WCT1>(), "heal cream"},
        trayTool("injection", "injectionChk", "syringe"),
        trayTool("foam", "foamChk", "foam"),
        trayTool("fan", "fanChk", "fan")},
       {"healcreamChk", "foamChk"}},
  };

  s.stopAtBlank = {"injection_bubble1", "injection_bubble2", "injection_bubble3"};
  s.noPress = {"bodyhit", "hitstar",       "hitf1",        "hitf2",      "hitf3",
               "hitf4",   "hitgreenlight", "hitbluelight", "hitredlight"};
  s.hidden = {"arr_bubble1", "arr_bubble2",       "arr_bubble3",
              "ratemachine", "ultrasoundmachine", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};

  s.lastStarPose = "";       // the step that gave the last star has set the happy pose
  s.starClearsBusy = false;  // a star leaves busy alone: each step ends its own

  s.barStepFrames = 41;
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;  // the clock report smiles first, whatever hearts are left
  s.art.pen = 17;

  s.padPromptCue = "select";
  s.padIndicator = {.name = "BtnNotification"};
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;
  s.backKeyAfterEnd = true;

  s.glow = {0xFFFF00, 3, 6, 6, 6, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  s.handLabels = {"h_bubble1", "h_bubble2", "h_bubble3", "h_dust1", "h_dust2", "h_dust3",
                  "h_dust4",   "h_dust5",   "h_dust6",   "h_dust7", "h_dust8", "h_dust9",
                  "h_dust10",  "h_dust11",  "h_spot1",   "h_spot2", "h_spot3", "h_spot4",
                  "h_spot5",   "h_spot6",   "h_spot7"};
  // The big burn and its bandage by their paths in the pose: their marks on the scene lie
  // under the burn's words, with no room beside them.
  s.handLabels.push_back({"h_bigspot", "cat.incat.body.bigspot"});
  s.handLabels.push_back({"h_bandage", "cat.incat.body.bandage1"});
  s.handLabels.push_back("h_healcream");
  return s;
}
