#include "treatments/fish/FT1/Settings_FT1.hpp"

#include "treatments/fish/FT1/props/Props_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

TreatmentSettings ft1Settings() {
  using S = SoundController_FT1;
  using props_ft1::icon;
  TreatmentSettings s;
  s.code = "FT1";
  s.petKey = "fish";
  s.curtainOpeningFrame = 7;
  s.closeUpFrame = false;  // the close-up and the toy panel lie over the one frame

  // The end sounds the popup, not a jingle; both reports stamp where they come to rest.
  s.sounds = {
      .levelUp = S::SOUND_POPUP,
      .coaxing = {S::SOUND_TOLLYS1, S::SOUND_TOLLYS2},
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
      .plainReportFrame6 = {S::SOUND_STAMP},
      .clockReportEnd = {S::SOUND_STAMP},
  };
  s.clockReportFrame6Hearts = false;

  s.patient = "tank.fish";
  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The shock machine waits for the heart check, the medicine and the ball for the shocks.
  s.trays = {
      {"panel1",
       {{"heartmachine", "heartmachineChk", icon("heart monitor"), "heart monitor"},
        {"medicine", "medicineChk",
         made<ToolTwin>(std::vector<std::string>{"medicine", "medicine in hand"}, 0x81D4FA, 64.0,
                        56.0, false),
         "medicine"},
        {"ball", "ballChk", made<Toy_FT1>(40.0, true), "ball"}},
       {"ballChk", "medicineChk"}},
      {"panel2",
       {{"filtermachine", "filtermachineChk", icon("water filter"), "water filter"},
        {"poisonremover", "poisonremoverChk",
         made<ToolTwin>(std::vector<std::string>{"poison remover", "poison remover, used"},
                        0xCE93D8, 64.0, 56.0, false),
         "poison remover"},
        {"shockmachine", "shockmachineChk", icon("shock machine"), "shock machine"}},
       {"shockmachineChk"}},
  };

  s.stopAtBlank = {"drop1", "ratemachine"};
  s.noPress = {"hitstar"};
  s.hidden = {"heartmachine1", "shockmachine1", "shockbar", "arr", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};

  s.starTotal = 6;
  s.endDelay = 20;
  s.lastStarPose = "";       // the cured fish goes on with what it was doing
  s.starClearsBusy = false;  // a star leaves busy alone: each step ends its own

  s.art.pen = 12;

  s.barStepFrames = 31;

  s.idleFrames = 100;
  s.coaxingVoices = {"tollys1", "tollys2"};
  s.padPromptCue = "select";
  s.padIndicator = {.name = "BtnNotification", .pressIsPad = false};
  s.padRest = PadRest::OnlyPrompt;
  s.reactionPeriod = 100;

  s.backKeyClosesExit = Prompt::Unchanged;
  s.backButtonCue = "popup";

  s.removePlaysDrop = true;
  s.resetNeedsIcon = true;
  s.putBackKeepsHand = true;  // the pump's hint stays; the others go in afterPutBack

  s.glow = {0xFFFF00, 3, 6, 6, 3, 3, false, false};  // built, though nothing glows

  s.handLabels = {{"h_tank", "tank.hit"},
                  {"h_drop", "tank.hit"},
                  {"h_pump", "tank.tankpoisonremover.poisonpump"},
                  {"h_shockmachine", "shockmachine1"}};
  return s;
}
