/*
 * Builds the one value that tells the treatment framework about this scene: its trays, press
 * rules, glow and the hint hand's targets. Nearly everything in it is a name, and the names have
 * to match clips that Step_TT2::placeArt creates or that lie on the turtle. Step_TT2's constructor
 * passes the result to its base class before its own members exist, so nothing here may depend on
 * the scene.
 */
#include "treatments/turtle/TT2/Settings_TT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/turtle/TT2/patient/Layout_TT2.hpp"
#include "treatments/turtle/TT2/sound/SoundController_TT2.hpp"

namespace {
rt::Factory icon(const char* caption) { return made<ToolIcon>(std::string(caption), 1, 11.0); }

// For example, path("shell", "cut1") gives "turtle.inturtle.shell.cut1". The prefix repeats the
// one in Step_TT2::onTurtle, so the two must change together.
std::string path(const char* part, const std::string& name) {
  return "turtle.inturtle." + std::string(part) + "." + name;
}

// The hint hand points at the targets on the turtle's present pose, never at the tray's slots
// of the same names.
std::vector<HandLabel> handLabels() {
  using namespace layout_tt2;
  std::vector<HandLabel> labels;
  for (const TargetPlace& t : dust)
    labels.emplace_back("h_" + std::string(t.name), path(t.part, t.name));
  for (const TargetPlace& t : thorns)
    labels.emplace_back("h_" + std::string(t.name), path(t.part, t.name));
  for (const TargetPlace& t : splinters)
    labels.emplace_back("h_" + std::string(t.name), path(t.part, t.name));
  // A sore lies on the same body part as the thorn with its number: at i = 2, h_bsp3 takes the
  // part of thorns[2]. sorePath in Step_TT2.cpp pairs them the same way.
  for (int i = 0; i < 4; ++i) {
    const std::string n = "bsp" + std::to_string(i + 1);
    labels.emplace_back("h_" + n, path(thorns[i].part, n));
  }
  // Two scrapes, not one for each splinter: they take the parts of the first two splinters.
  for (int i = 0; i < 2; ++i) {
    const std::string n = "glbsp" + std::to_string(i + 1);
    labels.emplace_back("h_" + n, path(splinters[i].part, n));
  }
  for (int i = 1; i <= 3; ++i) {
    const std::string n = "cut" + std::to_string(i);
    labels.emplace_back("h_" + n, path("shell", n));
  }
  // The mouth's target is a hit area of the scene itself, so its name goes in without the turtle's
  // prefix.
  labels.emplace_back("h_capsule", "hitmouth");
  return labels;
}
}  // namespace

TreatmentSettings tt2Settings() {
  using S = SoundController_TT2;
  TreatmentSettings s;
  s.code = "TT2";
  s.petKey = "turtle";
  s.curtainOpeningFrame = 10;

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };

  s.patient = "turtle";
  s.stepPoses = {"eatcapsule"};  // the capsule is eaten inside it (afterEatCapsule)
  s.starClearsBusy = false;      // a star leaves busy alone: each step ends its own
  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The spray and the lotion wait for the tweezers, the thread for the glass, the bandage for
  // the stitches.
  s.trays = {
      {"panel1",
       {{"towel", "towelChk", icon("towel"), "towel"},
        {"needleremover", "needleremoverChk", icon("thorn tweezers"), "thorn tweezers"},
        {"spray", "sprayChk", icon("spray"), "spray"},
        {"lotion", "lotionChk", icon("lotion"), "lotion"}},
       {"sprayChk", "lotionChk"}},
      {"panel2",
       {{"glassremover", "glassremoverChk", icon("glass tweezers"), "glass tweezers"},
        {"thread", "threadChk", icon("needle and thread"), "needle and thread"},
        {"bandage", "bandageChk", icon("bandage"), "bandage"},
        {"capsule", "capsuleChk", icon("capsule"), "capsule"}},
       {"bandageChk", "threadChk"}},
  };

  // These are the numbered hit areas from placeArt, spelled out by hand, so a change to THORNS,
  // SPLINTERS or CUTS needs a change here too. The hitbandage areas become pressable later, once
  // isBandage is set.
  s.noPress = {"hitstar",  "hitn1",       "hitn2",       "hitn3",      "hitn4",
               "hitgl1",   "hitgl2",      "hitgl3",      "hitgl4",     "hitgl5",
               "hitmouth", "hitbandage1", "hitbandage2", "hitbandage3"};
  // "zoomScreen" has to stay equal to the state that listOverlays gives the stitch close-up.
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};

  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;
  s.art.pen = 4;

  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_57", .cue = "select"};
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;

  s.glow = {0x00FFFF, 3, 6, 6, 3, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  s.handLabels = handLabels();
  return s;
}
