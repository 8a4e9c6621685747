#include "treatments/wcat/WCT2/Settings_WCT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/wcat/WCT2/Layout_WCT2.hpp"
#include "treatments/wcat/WCT2/props/Props_WCT2.hpp"
#include "treatments/wcat/WCT2/sound/SoundController_WCT2.hpp"

namespace {
using namespace layout_wct2;

// A tool of a tray with its icon captioned in the words the checklist shows too.
TrayTool trayTool(const char* icon, const char* mark, const char* words) {
  return {icon, mark, made<TrayIcon_WCT2>(std::vector<std::string>{words}), words};
}

template <std::size_t N>
void pointAt(std::vector<HandLabel>& labels, const std::array<Target, N>& targets) {
  for (const Target& t : targets) labels.emplace_back("h_" + std::string(t.name), onPose(t));
}
}  // namespace

TreatmentSettings wct2Settings() {
  using S = SoundController_WCT2;
  TreatmentSettings s;
  s.code = "WCT2";
  s.starClearsBusy = false;  // a star leaves busy alone: each step ends its own
  s.petKey = "wcat";
  s.curtainOpeningFrame = 10;

  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYST1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST3},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYST1},
  };

  s.backButton = "btn_Back";
  s.checklistClose = "btn_ChkClose";
  s.starAt = "hitstar";

  // The needles first, which open the ointment and the thread; the thread opens the bandage.
  s.trays = {
      {"panel1",
       {trayTool("ointment", "ointmentChk", "ointment"),
        trayTool("bandage", "bandageChk", "bandage"), trayTool("ice", "iceChk", "ice"),
        trayTool("glue", "glueChk", "nail glue")},
       {"ointmentChk", "bandageChk"}},
      {"panel2",
       {{"injection", "injectionChk",
         made<TrayIcon_WCT2>(std::vector<std::string>{"syringe", "used syringe"}), "syringe"},
        trayTool("needleremover", "needleremoverChk", "needle puller"),
        trayTool("thread", "threadChk", "thread"),
        {"food", "cookieChk", made<zdfsd_81>(), "food"}},
       {"threadChk"}},
  };

  s.stopAtBlank = {"injection1"};
  s.noPress = {"bodyhit", "hitstar", "hitinjection", "hitmouth", "scissorhit"};
  s.hidden = {"arr", "gameBar"};
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};

  s.idleFrames = 100;
  s.barStepFrames = 36;
  s.clockReportFrame6Hearts = false;
  s.heartsSmile = true;         // the clock report smiles first, whatever hearts are left
  s.art.penReturnsPad = false;  // after a star the pad keeps writing until it is opened

  s.padPromptCue = "select";
  s.padIndicator = {.name = "indicatoifgfffdf_53", .frames = 25, .cueFrame = 14, .cue = "select"};
  s.padRest = PadRest::OnlyPrompt;
  s.padTap = Prompt::Off;
  s.checklistClosed = Prompt::On;
  s.padRefusedWhileBusy = true;

  s.backKeyOpensExit = Prompt::Off;
  s.backKeyClosesExit = Prompt::Unchanged;

  s.lastStarCue = "laugh";

  // A carried needle that gets hung on the finger while the exit question is up stays below it.
  s.twinBelowExitPopup = true;

  s.glow = {0xFFFF00, 3, 6, 6, 6, 3, false, false};
  s.glowOnPick = 5;
  s.glowRetry = 1;

  s.handLabels = {{"h_injection", "hitinjection"},
                  {"h_cut", "cat.incat.paw1.cut1"},
                  {"h_nail", "cat.incat.paw1.catn2"}};
  pointAt(s.handLabels, NEEDLES);
  pointAt(s.handLabels, BLOOD_SPOTS);
  pointAt(s.handLabels, ICE_SPOTS);
  s.silentCues = {"laugh"};
  return s;
}
