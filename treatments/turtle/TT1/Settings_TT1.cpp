#include "treatments/turtle/TT1/Settings_TT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"
#include "treatments/turtle/TT1/props/Props_TT1.hpp"
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

namespace {
rt::Factory icon(const char* caption) { return made<ToolIcon>(std::string(caption), 1, 11.0); }
}  // namespace

TreatmentSettings tt1Settings() {
  using S = SoundController_TT1;
  TreatmentSettings s;
  s.code = "TT1";
  s.petKey = "turtle";
  s.curtainOpeningFrame = 9;

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };

  s.patient = "turtle";
  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  s.trays = {
      {"panel1",
       {{"towel", "towelChk", icon("towel"), "towel"},
        {"magnifier", "magnifierChk", icon("magnifier"), "magnifier"},
        {"xraymachine", "xraymachineChk", icon("x-ray"), "x-ray"},
        {"bandage", "bandageChk", icon("bandage"), "bandage"}},
       {}},
      // The gauze band waits for the x-ray, the polisher for the seventh star.
      {"panel2",
       {{"cotton", "cottonChk", made<CottonIcon_TT1>(), "cotton"},
        {"gauzeband", "gauzebandChk", icon("gauze band"), "gauze band"},
        {"injection", "injectionChk", icon("injection"), "injection"},
        {"polisher", "polisherChk", icon("polisher"), "polisher"}},
       {"polisherChk", "gauzebandChk"}},
  };

  s.stopAtBlank = {"injection1"};
  s.noPress = {"backhit",  "backhit1",     "backhit2",    "backhit3",
               "backhit4", "hitinjection", "hitxraybone", "hitstar"};
  s.hidden = {"arr", "blackturtle", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};

  s.lastStarPose = "";  // the tool that gave the last star has set the pose; the turtle laughs on

  s.barStepFrames = 41;
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;         // the clock report smiles first, whatever hearts are left
  s.art.penReturnsPad = false;  // after a star the pad keeps writing until it is opened

  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_60", .cue = "select"};
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;
  s.laughCount = 3;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;

  s.buttonsWhileHeld = true;

  s.glow = {0x00FFFF, 3, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  // The shell by its path in the pose: its mark on the scene lies among the x-ray's words.
  s.handLabels = {{"h_shell", "turtle.inturtle.shell"},
                  "h_injection",
                  "h_d1",
                  "h_d2",
                  "h_d3",
                  "h_d4",
                  "h_d5",
                  "h_d6",
                  "h_d7",
                  "h_sr1",
                  "h_sr2",
                  "h_sr3",
                  "h_sr4",
                  "h_sr5",
                  "h_wound1",
                  "h_wound2",
                  "h_wound3",
                  "h_wound4"};
  // A bone in hand: the hand points at the break it goes to in the close-up.
  for (int i = 1; i <= Step_TT1::BONES; ++i)
    s.handLabels.emplace_back("h_bone" + std::to_string(i),
                              "zoomPanel.inpanel.inbone" + std::to_string(i));
  return s;
}
