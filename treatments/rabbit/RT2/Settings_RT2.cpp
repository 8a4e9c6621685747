#include "treatments/rabbit/RT2/Settings_RT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT2/props/Props_RT2.hpp"
#include "treatments/rabbit/RT2/sound/SoundController_RT2.hpp"

namespace {
rt::Factory icon(const char* caption) { return made<TrayIcon_RT2>(std::string(caption)); }
}  // namespace

TreatmentSettings rt2Settings() {
  using S = SoundController_RT2;
  TreatmentSettings s;
  s.code = "RT2";
  s.petKey = "rabbit";
  s.curtainOpeningFrame = 6;

  s.sounds = {
      .coaxing = {S::SOUND_TOLLYS1, S::SOUND_TOLLYS2},
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame6 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };

  s.patient = "rabbit";
  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  s.trays = {
      {"panel1",
       {{"injection", "injectionChk", icon("injection"), "injection"},
        {"magnifier", "magnifierChk", icon("magnifier"), "magnifier"},
        {"needleremover", "needleremoverChk", icon("carrot picker"), "carrot picker"},
        {"polisher", "polisherChk", icon("polisher"), "polisher"}},
       {"polisherChk", "magnifierChk", "needleremoverChk"}},
      {"panel2",
       {{"cavityremover", "cavityremoverChk", icon("hole cleaner"), "hole cleaner"},
        {"waterremover", "waterremoverChk", icon("water sucker"), "water sucker"},
        {"brush", "brushChk", made<BrushIcon_RT2>(), "brush"},
        {"shower", "showerChk", icon("shower"), "shower"}},
       {"cavityremoverChk", "waterremoverChk", "brushChk", "showerChk"}},
  };

  s.stopAtBlank = {"injection1"};
  s.noPress = {"hitstar", "bodyhit", "injectionhit"};
  for (int i = 1; i <= 6; ++i) {
    s.noPress.push_back("ht" + std::to_string(i));
    s.noPress.push_back("hp" + std::to_string(i));
  }
  s.hidden = {"arr", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen", "miniGame"};

  s.lastStarPose = "";  // the rabbit keeps the pose the last tool gave it (its laugh)
  s.lastStarSetsClickable = true;

  // The plain report speaks on its frame 6 and answers from 7; the clock report stands at 6.
  s.art = {.reportEnd = 7, .clockReportEnd = 6, .pen = 14};

  s.barStepFrames = 51;
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;  // the clock report smiles first, whatever hearts are left

  s.coaxingVoices = {"tollys1", "tollys2"};
  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_92", .cue = "select"};
  s.padTap = Prompt::Off;
  s.padTapClicks = true;
  s.checklistClosed = Prompt::On;
  s.laughCount = 3;

  s.backKeyClosesExit = Prompt::Unchanged;

  // The glow cue only moves the hint hand here (its rows are quiet): no filter, no sound.
  s.glow = {0x00FFFF, 10, 6, 6, 10, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  // The hand points at the injection's spot, the rabbit's mouth, the mixer and under its two
  // buttons, and at each germ (from under it: a germ is tapped), carrot piece and cavity of the
  // close-up.
  constexpr auto below = HandLabel::Aim::Below;
  const std::string mixer = "brushMiniGame.inMini.mixer";
  const std::string zoom = "zoomPanel.inzoompanel.";
  s.handLabels = {{"h_injection", "injectionhit"},
                  {"h_mouth", "rabbit.inrabbit.mouth"},
                  {"h_mouth1", "rabbit.inrabbit.mouth"},
                  {"h_mixer", mixer},
                  {"h_mixerstart", mixer + ".mixer_BtnStart", below},
                  {"h_mixerpour", mixer + ".mixer_BtnPour", below}};
  for (int i = 1; i <= 7; ++i)
    s.handLabels.push_back({"h_g" + std::to_string(i), zoom + "g" + std::to_string(i), below});
  for (int i = 1; i <= 5; ++i)
    s.handLabels.push_back({"h_c" + std::to_string(i), zoom + "c" + std::to_string(i)});
  for (int i = 1; i <= 8; ++i)
    s.handLabels.push_back({"h_cv" + std::to_string(i), zoom + "cv" + std::to_string(i)});
  return s;
}
