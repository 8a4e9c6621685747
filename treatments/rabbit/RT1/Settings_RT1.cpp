#include "treatments/rabbit/RT1/Settings_RT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"
#include "treatments/rabbit/RT1/props/Props_RT1.hpp"
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"

namespace {
// The hint hand's labels: the clipper's at the front paw, the syringe's at the hip, the spray's
// at the body, and one per target on the pose that shows, in the order of the targets' tables.
void addHandLabels(TreatmentSettings& s) {
  s.handLabels = {
      {"h_nailcutter", "nailhit1"}, {"h_injection", "injectionhit"}, {"h_body", "bodyhit"}};
  const auto add = [&s](const auto& table) {
    for (const rt1::TargetPlace& t : table)
      s.handLabels.push_back(
          {"h_" + std::string(t.name),
           "rabbit.inrabbit.bp" + std::to_string(t.bodyPart) + "." + std::string(t.name)});
  };
  add(rt1::kDust);
  add(rt1::kScratches);
  add(rt1::kSoreSpots);
  add(rt1::kThorns);
  add(rt1::kWounds);
}
}  // namespace

TreatmentSettings rt1Settings() {
  using S = SoundController_RT1;
  TreatmentSettings s;
  s.code = "RT1";
  s.petKey = "rabbit";
  s.curtainOpeningFrame = Step_RT1::CURTAIN_OPEN;  // closed at the framework's 3

  s.sounds = {
      .coaxing = {S::SOUND_TOLLYS1, S::SOUND_TOLLYS2},
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };

  s.patient = "rabbit";
  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  s.trays = {
      {"panel1",
       {{"towel", "towelChk", made<ToolIcon_RT1>(std::string("towel"), 1), "towel"},
        {"powder", "powderChk", made<PowderIcon_RT1>(), "powder"},
        {"bandage", "bandageChk", made<ToolIcon_RT1>(std::string("bandages"), 1), "bandages"},
        {"cotton", "cottonChk", made<ToolIcon_RT1>(std::string("cotton wool"), 2), "cotton wool"}},
       {"bandageChk"}},
      {"panel2",
       {{"needleremover", "needleremoverChk", made<ToolIcon_RT1>(std::string("thorn tweezers"), 1),
         "thorn tweezers"},
        {"nailcutter", "nailcutterChk", made<ToolIcon_RT1>(std::string("nail clipper"), 1),
         "nail clipper"},
        {"injection", "injectionChk", made<ToolIcon_RT1>(std::string("injection"), 1), "injection"},
        {"spray", "sprayChk", made<SprayIcon_RT1>(), "spray"}},
       {"sprayChk"}},
  };

  s.stopAtBlank = {"powder1"};
  s.noPress = {"hitstar", "injectionhit", "nailhit1", "nailhit2", "bodyhit"};
  for (int i = 1; i <= 8; ++i) s.noPress.push_back("hitn" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) s.noPress.push_back("hitspray" + std::to_string(i));
  for (int i = 1; i <= 7; ++i) s.noPress.push_back("hitsp" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) s.noPress.push_back("hitb" + std::to_string(i));
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};

  s.endDelay = 20;
  s.lastStarPose = "";       // the step that gave the last star has set the pose
  s.starClearsBusy = false;  // a star leaves busy alone: each step ends its own
  s.lastStarSetsClickable = true;

  s.barStepFrames = 51;
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;  // the clock report smiles first, whatever hearts are left

  s.idleFrames = 100;
  s.coaxingRefill = {"tollys1", "tollys2"};
  s.silentCues = {"tollys3"};   // the third coaxing entry has no voice in this treatment
  s.art.penReturnsPad = false;  // after a star the pad keeps writing until it is opened
  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_10", .cue = "select"};
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;
  s.laughCount = 3;

  s.backKeyClosesExit = Prompt::Unchanged;

  s.glow = {0xFFFF00, 1, 10, 10, 6, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;
  s.cursorHand = false;
  addHandLabels(s);
  return s;
}
