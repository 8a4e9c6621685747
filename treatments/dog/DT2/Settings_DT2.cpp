#include "treatments/dog/DT2/Settings_DT2.hpp"

#include "treatments/dog/DT2/props/Props_DT2.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"

TreatmentSettings dt2Settings() {
  using S = SoundController_DT2;
  using props_dt2::icon;
  TreatmentSettings s;
  s.code = "DT2";
  s.petKey = "dog";
  s.curtainClosingFrame = 4;
  s.curtainOpeningFrame = 12;

  s.sounds = {
      .coaxing = {S::SOUND_TOLLYS1, S::SOUND_TOLLYS2},
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
      .plainReportFrame6 = {S::SOUND_STAMP},
      .clockReportEnd = {S::SOUND_STAMP},
  };
  s.heartsSmile = true;
  s.clockReportFrame6Hearts = false;  // the hearts and their voice once, at frame 5

  s.patient = "dog";
  s.backButton = "btn_Back";
  s.backButtonCue = "popup";  // the back button's popup sound, not the key's
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The tweezers come first; the magnifier after the germs, the wax remover after the magnifier,
  // the other five once the wax is out.
  s.trays = {
      {"panel1",
       {{"earbud", "earbudChk", icon("earbud"), "earbud"},
        {"ointment", "ointmentChk", icon("ointment"), "ointment"},
        {"magnifier", "magnifierChk", icon("magnifier"), "magnifier"},
        {"waterremover", "waterremoverChk", icon("water remover"), "water remover"}},
       {"earbudChk", "ointmentChk", "magnifierChk", "waterremoverChk"}},
      {"panel2",
       {{"waxremover", "waxremoverChk", icon("wax remover"), "wax remover"},
        {"needleremover", "needleremoverChk", icon("tweezers"), "tweezers"},
        {"injection", "injectionChk", icon("syringe"), "syringe"},
        {"eardrop", "eardropChk", made<EarDropIcon_DT2>(), "ear drops"}},
       {"waxremoverChk", "injectionChk", "eardropChk"}},
  };

  s.stopAtBlank = {"arr",
                   "bact1",
                   "bact2",
                   "bact3",
                   "bact4",
                   "bact5",
                   "bact6",
                   "bact7",
                   "bact8",
                   "bact9",
                   "outInjectionMiniGame",
                   "outEarbudMiniGame",
                   "blackpatch",
                   "eardrop1"};
  s.noPress = {"hitstar",  "hitear",   "hitbody",  "hitgerm1",
               "hitgerm2", "hitgerm3", "hitgerm4", "hitgerm5"};
  s.hidden = {"btn_MiniGameClose", "injection1", "earbud1", "mazeborder", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "dropPanel", "miniGame"};

  s.endDelay = 100;
  s.lastStarEndsPlay = false;  // the music toy given to the dog ends play
  s.lastStarPose = "";         // the seventh and eighth stars turn the dog themselves
  s.starClearsBusy = false;    // a star leaves busy alone: each step ends its own

  s.barStepFrames = 36;

  s.idleFrames = 100;
  s.coaxingVoices = {"tollys1", "tollys2"};
  s.padPromptCue = "select";
  s.padIndicator = {.name = "BtnNotification", .cue = "select"};
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.checklistClosed = Prompt::On;
  s.art.penReturnsPad = false;  // after a star the pad keeps writing until it is tapped
  s.laughsRestartPrompt = false;

  s.backKeyClosesExit = Prompt::Unchanged;
  s.tapsOnlyInMenu = true;

  s.glow = {0x00FFFF, 3, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  s.handLabels = {{"h_ear", "hitear"},
                  {"h_water", "dog.indog.ear1.water"},
                  // Under the glass, pointing up: the glass's words stay readable.
                  {"h_glass", "dropPanel.inpanel.glass", HandLabel::Aim::Below},
                  {"h_cotton", "earbud1"},
                  {"h_germ1", "dog.indog.ear1.germ1"},
                  {"h_germ2", "dog.indog.ear1.germ2"},
                  {"h_germ3", "dog.indog.ear1.germ3"},
                  {"h_germ4", "dog.indog.ear2.germ4"},
                  {"h_germ5", "dog.indog.ear2.germ5"}};
  return s;
}
