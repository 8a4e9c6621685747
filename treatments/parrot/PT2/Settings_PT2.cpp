/*
 * Fills in the framework's settings for this treatment: sounds, trays, blocking states, timings
 * and the places the hand points to. Most values are names of clips, so they have to agree with
 * what the scene places and lists. The scene's constructor passes the result to its base class,
 * before any of its own art exists.
 */
#include "treatments/parrot/PT2/Settings_PT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/parrot/PT2/props/Props_PT2.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

// Returns a fresh copy at each call; nothing is kept here.
TreatmentSettings pt2Settings() {
  using S = SoundController_PT2;
  using props_pt2::icon;
  TreatmentSettings s;
  s.code = "PT2";
  s.petKey = "parrot";
  s.curtainOpeningFrame = 6;

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };
  s.art.pen = 15;
  s.heartsSmile = true;
  s.clockReportFrame6Hearts = false;

  s.patient = "parrot";
  s.backButton = "btn_Back";
  s.backButtonCue = "popup";  // the back button's popup sound, not the key's
  s.checklistClose = "btn_ChkClose";
  s.starAt = "glowhit";

  // The first name in a row is also the tool's: "ice" goes with the tool row "ice" and the twin
  // "Dice". Food has a clip of its own because a tap on it opens the food panel only while it
  // stands on frame 1.
  s.trays = {
      {"panel1",
       {{"saline", "salineChk", icon("saline drip"), "saline drip"},
        {"food", "cherryChk", made<Cherrys_154>(), "food"},
        {"clip", "clipChk", icon("wing clip"), "wing clip"},
        {"bandage", "bandageChk", icon("bandage"), "bandage"}},
       {"bandageChk"}},
      {"panel2",
       {{"ice", "iceChk", icon("ice pack"), "ice pack"},
        {"bugspray", "bugsprayChk", icon("germ spray"), "germ spray"},
        {"ointment", "ointmentChk", icon("ointment"), "ointment"},
        {"injection", "injectionChk", icon("syringe"), "syringe"}},
       {}},
  };

  s.stopAtBlank = {"injection1"};
  // All five are hit areas laid over the parrot by placeArt.
  s.noPress = {"injectionhit", "hitwing", "glowhit", "hitclip", "bodyhit"};
  // `arr` is the injection's swipe arrow.
  s.hidden = {"arr", "gameBar"};
  // "zoomScreen" and "wingPanel" are the state names given to the two close-ups in listOverlays;
  // rename them in both places.
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen", "wingPanel"};

  s.endDelay = 20;
  s.stepPoses = {"eatcherry"};  // the meal plays inside it (afterCherryEat)
  s.lastStarPose = "";          // the step that gives the last star has set the parrot's pose
  s.starClearsBusy = false;     // a star leaves busy alone: each step ends its own
  s.barStepFrames = 51;

  s.idleFrames = 100;
  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_121", .cue = "select"};
  s.padRest = PadRest::OnlyPrompt;
  s.padTapClicks = true;
  s.reactionPeriod = 100;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;

  s.removePlaysDrop = true;
  s.glow = {0xFFFF00, 3, 6, 6, 3, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;
  s.cursorHand = false;

  // Maps the labels used in the scene's hand rows and handTo to paths of clips. The paths into the
  // parrot repeat those of wound() and scratch(), with "parrot.inparrot." in front: h_wound1 is
  // "wing.wound1". The saline row of the scene borrows h_injection, so it has no label of its own
  // for the first drop.
  s.handLabels = {{"h_injection", "injectionhit"},
                  {"h_clip", "hitwing"},
                  // In the close-ups the hand points up from under the wing and the first
                  // arrow, whose feather places and number stay readable.
                  {"h_wing", "wingPanel.inpanel.inwings", HandLabel::Aim::Below},
                  {"h_removeclip", "hitclip"},
                  {"h_saline", "zoomPanel.inpanel.arr1", HandLabel::Aim::Below},
                  {"h_wound1", "parrot.inparrot.wing.wound1"},
                  {"h_wound2", "parrot.inparrot.body.wound2"},
                  {"h_g1", "parrot.inparrot.body.g1"},
                  {"h_g2", "parrot.inparrot.body.g2"},
                  {"h_g3", "parrot.inparrot.body.g3"},
                  {"h_g4", "parrot.inparrot.body.g4"},
                  {"h_scr1", "parrot.inparrot.mouth.scr1"},
                  {"h_scr2", "parrot.inparrot.body.scr2"},
                  {"h_scr3", "parrot.inparrot.leg.scr3"}};
  return s;
}
