#include "treatments/dog/DT1/Settings_DT1.hpp"

#include "treatments/dog/DT1/art/Art_DT1.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
rt::Factory icon(const char* caption) { return made<ToolIcon>(std::string(caption), 1, 11.0); }
}  // namespace

TreatmentSettings dt1Settings() {
  using S = SoundController_DT1;
  TreatmentSettings s;
  s.code = "DT1";
  s.petKey = "dog";

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
      .plainReportFrame6 = {S::SOUND_STAMP},
      .clockReportEnd = {S::SOUND_STAMP},
  };

  s.patient = "dog";
  s.backButton = "btn_Back";
  s.backButtonCue = "popup";  // the back button's popup sound, not the key's
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The spray waits for the magnifier, the tweezers for the spray, the bandages for the ice,
  // the ointment and the tweezers.
  s.trays = {
      {"panel1",
       {{"injection", "injectionChk", icon("injection"), "injection"},
        {"ointment", "ointmentChk", icon("ointment"), "ointment"},
        {"magnifier", "magnifierChk", icon("magnifier"), "magnifier"},
        {"bandage", "bandageChk", icon("bandage"), "bandage"}},
       {"bandageChk"}},
      {"panel2",
       {{"bugremover", "bugremoverChk", icon("germ spray"), "germ spray"},
        {"needleremover", "needleremoverChk", icon("tweezers"), "tweezers"},
        {"ice", "iceChk", icon("ice"), "ice"},
        {"chicken", "chickenChk", made<FoodIcon_DT1>(), "food"}},
       {"bugremoverChk", "needleremoverChk"}},
  };

  s.stopAtBlank = {"injection1"};
  s.noPress = {"hitstar",     "hitgerm1",    "hitgerm2",    "hitgerm3",
               "hitgerm4",    "hitgerm5",    "hitgerm6",    "bodyhit",
               "hitwound1",   "hitwound2",   "hitwound3",   "injectionhit",
               "hitbandage1", "hitbandage2", "hitbandage3", "hitbandage4"};
  s.hidden = {"arr", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen", "miniGame"};

  s.endDelay = 20;
  s.barStepFrames = 36;
  s.clockReportFrame6Hearts = false;  // the hearts and their voice once, at frame 5
  s.heartsSmile = true;               // the clock report smiles first, whatever hearts are left
  s.art.pen = 16;                     // the pad's pen writes for 16 frames
  s.stepPoses = {"eat"};              // the meal plays inside it (afterEat)
  s.lastStarPose = "";                // the tool that gave the last star has set the pose
  s.starClearsBusy = false;           // a star leaves busy alone: each step ends its own

  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_74", .cue = "select"};
  s.padTapClicks = true;
  s.checklistCloseClicks = false;
  s.laughCount = 2;

  // The exit popup leaves the idle prompt counting, however it opens and closes.
  s.backButtonOpensExit = Prompt::Unchanged;
  s.noClosesExit = Prompt::Unchanged;
  s.backButtonRefusedIn = {"pause"};  // a germ carried to the tray
  s.tapsOnlyInMenu = true;

  s.glow = {0x00FF00, 3, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  // In the cooking game the hand points at the pan ("h_roast") and the plate ("h_chicken").
  s.handLabels = {"h_injection",
                  "h_body",
                  {"h_roast", "chickenMiniGame.inpanel.pan"},
                  {"h_chicken", "chickenMiniGame.inpanel.plate"},
                  "h_scratch1",
                  "h_scratch2",
                  "h_scratch3",
                  "h_scratch4",
                  "h_wound1",
                  "h_wound2",
                  "h_wound3",
                  "h_cut1",
                  "h_cut2",
                  "h_cut3",
                  "h_cut4",
                  "h_germ1",
                  "h_germ2",
                  "h_germ3",
                  "h_germ4",
                  "h_germ5",
                  "h_germ6"};
  return s;
}
