/*
 * Fills the one settings value that the scene's constructor hands to the framework: sounds, child
 * names, tray rows, panel states and switches. Many entries are strings that must match names used
 * in the scene's art, tool list or overlays, and a mismatch does not show when compiling. In the
 * tray rows the meal's tool is "food" while its mark is "biscuitChk".
 */
#include "treatments/bird/BT2/Settings_BT2.hpp"

#include "treatments/bird/BT2/props/Props_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
rt::Factory icon(const char* caption) { return made<ToolIcon>(std::string(caption), 1, 11.0); }
}  // namespace

TreatmentSettings bt2Settings() {
  using S = SoundController_BT2;
  TreatmentSettings s;
  s.code = "BT2";
  s.petKey = "bird";
  s.curtainOpeningFrame = 10;

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };

  s.patient = "bird";
  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // Two chains: scanner, linker, shock machine, bandage, food; x-ray machine, gauze band.
  s.trays = {
      {"panel1",
       {{"scanner", "scannerChk", icon("head scanner"), "head scanner"},
        {"linker", "linkerChk", icon("brain finder"), "brain finder"},
        {"food", "biscuitChk", made<zdfsd_99>(), "food"},
        {"bandage", "bandageChk", icon("bandage"), "bandage"}},
       {"linkerChk", "biscuitChk", "bandageChk"}},
      {"panel2",
       {{"brush", "brushChk", icon("brush"), "brush"},
        {"xraymachine", "xraymachineChk", icon("x-ray"), "x-ray"},
        {"gauzeband", "gauzebandChk", icon("gauze band"), "gauze band"},
        {"shockmachine", "shockmachineChk", icon("shock machine"), "shock machine"}},
       {"gauzebandChk", "shockmachineChk"}},
  };

  s.noPress = {"hitstar", "hitxraybone", "hitbrain"};
  // Children of the scene by name; placeArt places "shockbar" and "blackbird".
  s.hidden = {"shockbar", "blackbird", "gameBar"};
  // "zoomScreen" and "bonePanel" are the state names that listOverlays gives to the brain and bone
  // panels, and must be spelled the same in both places.
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen", "bonePanel"};

  s.endDelay = 20;
  s.art.pen = 15;
  s.lastStarPose = "";  // the step that gave the last star has set the pose; it laughs on
  s.starClearsBusy = false;
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;

  s.padPromptCue = "select";
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;
  s.padRefusedWhileClickable = true;
  s.padOnlyInMenu = true;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;
  s.backButtonRefusedIn = {"pause"};  // a search's find on show
  s.tapsOnlyInMenu = true;

  s.glow = {0xFFFF00, 3, 6, 6, 3, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  s.handLabels = {
      {"h_head", "bird.headspot"}, {"h_shock", "bird.hit"}, {"h_bandage", "bird.headspot"}};
  // One label a dust spot, "h_dust1" to "h_dust17". The 17 is written out here, so it has to
  // follow Step_BT2::DUST_SPOTS if that changes.
  for (int i = 1; i <= 17; ++i) s.handLabels.emplace_back("h_dust" + std::to_string(i));
  // Gives "h_lineyellow", "h_lineblue" and "h_linegreen", after the names of the lines in the
  // brain close-up.
  for (const char* line : {"lineyellow", "lineblue", "linegreen"})
    s.handLabels.emplace_back("h_" + std::string(line));
  s.putBackKeepsHand = true;  // a put-back leaves "tap the head" and "tap for a shock" up
  return s;
}
