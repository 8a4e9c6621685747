#include "treatments/fish/FT2/Settings_FT2.hpp"

#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
rt::Factory icon(const char* caption) { return made<ToolIcon>(std::string(caption), 1, 14.0); }

// The cotton's icon stays in its tray while the cotton works: 1 at rest, 2 in use.
rt::Factory cottonIcon() {
  return [] {
    auto c = rt::make<rt::Clip>();
    c->frames(2);
    c->mouseChildren = false;
    c->place("look", fittedCaption(rt::Look::round(art::box(64, 56), art::color::white), "cotton"),
             1, 1);
    c->place("look",
             fittedCaption(rt::Look::round(art::box(64, 56), art::color::cream), "cotton in use"),
             2, 2);
    stopAtEveryFrame(*c);
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}
}  // namespace

TreatmentSettings ft2Settings() {
  using S = SoundController_FT2;
  TreatmentSettings s;
  s.code = "FT2";
  s.petKey = "fish";
  s.curtainOpeningFrame = 6;

  // The report's smile and praise, and the hearts' voices, are heard: they go straight to the
  // controller, since every cue word is silent once the report is up.
  s.sounds = {
      .coaxing = {S::SOUND_TOLLYS1, S::SOUND_TOLLYS2},
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
      .plainReportFrame6 = {S::SOUND_STAMP},
      .clockReportEnd = {S::SOUND_STAMP},
  };
  s.heartsSmile = true;

  s.patient = "tank.fish";
  s.backButton = "btn_Back";
  s.backButtonCue = "popup";  // the back button's popup sound, not the key's
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The toy and the food wait for the fourth star.
  s.trays = {
      {"panel1",
       {{"xraymachine", "xraymachineChk", icon("x-ray"), "x-ray"},
        {"bandage", "bandageChk", icon("bandage"), "bandage"},
        {"toy", "toyChk", icon("toy"), "toy"}},
       {"toyChk"}},
      {"panel2",
       {{"ointment", "ointmentChk", icon("ointment"), "ointment"},
        {"cotton", "cottonChk", cottonIcon(), "cotton"},
        {"food", "foodChk", icon("food"), "food"}},
       {"foodChk"}},
  };

  s.noPress = {"hitstar", "hitleft", "hitcenter", "hitright"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen", "bonePanel"};

  s.starTotal = 6;
  s.endDelay = 20;
  s.lastStarPose = "";       // the step that gave the last star has set the fish's pose
  s.starClearsBusy = false;  // a star leaves busy alone: each step ends its own
  s.starWritesPad = false;
  s.starStopsCoaxing = false;

  s.art.pen = 15;

  s.barStepFrames = 46;
  s.clockReportFrame6Hearts = false;

  s.idleFrames = 100;
  s.coaxingVoices = {"tollys1", "tollys2"};
  s.padPromptCue = "select";
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;
  s.checklistCloseClicks = false;
  s.reactionPeriod = 90;
  s.laughsRestartPrompt = false;

  s.backKeyClosesExit = Prompt::Unchanged;
  s.backButtonCue = "popup";

  s.resetNeedsIcon = true;

  s.glow = {0x00FFFF, 3, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  // The marks are smaller than the hand: it points at them from below.
  const std::string zoomFish = "zoomPanel.inpanel.zoomfish.";
  s.handLabels = {{"h_tank", "tank"},
                  {"h_spot1", zoomFish + "body.spot1", HandLabel::Aim::Below},
                  {"h_spot2", zoomFish + "body.spot2", HandLabel::Aim::Below},
                  {"h_spot3", zoomFish + "wing.spot3", HandLabel::Aim::Below},
                  {"h_scratch1", zoomFish + "body.scratch1", HandLabel::Aim::Below},
                  {"h_cut1", zoomFish + "body.cut1", HandLabel::Aim::Below}};
  return s;
}
