#pragma once
// What one treatment tells the framework about itself: names by role, lists, numbers and
// tables. A treatment fills one of these in its scene's constructor; everything the sixteen
// treatments share reads it, so that a treatment is settings, hooks and its own steps.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/clip.hpp"
#include "rt/look.hpp"

// One tool of a tray: its icon's instance name and the mark beside it ("food" / "milkChk").
struct TrayTool {
  std::string icon{};
  std::string mark{};
  // The icon's own picture where it has frames of its own (labels, a shake); empty: an icon
  // that shows the caption.
  rt::Factory art{};
  // What the tray icon says to the player ("x-ray", "blood slide"): the words of its row in the
  // checklist. Every tray tool has one, a mark without an icon too; one left empty is a problem
  // recorded at the start (TreatmentStep::startProblems).
  std::string caption{};
};

// One tool tray and the marks it sets to "uncheck" when it arrives at "end".
struct TrayTable {
  std::string name{};             // "panel1"
  std::vector<TrayTool> tools{};  // in the tray's order; the checklist copies in this order
  std::vector<std::string> uncheckOnArrival{};
};

// One label of the hint hand, "h_<place>", and what it points at: the scene's clip at `target`
// (a path: "zoomPanel.inpanel.germs.g1"), or with no target the first clip named <place> at
// any depth of the scene (nearest the scene first).
struct HandLabel {
  // Where the hand's pointer goes: on the target's centre, or just under it, pointing up at it
  // (a mark with a number or a caption stays readable).
  enum class Aim { Centre, Below };
  HandLabel(const char* label) : label(label) {}  // NOLINT: a label alone reads as itself
  HandLabel(std::string label, std::string target = {}, Aim aim = Aim::Centre)  // NOLINT
      : label(std::move(label)), target(std::move(target)), aim(aim) {}
  std::string label;
  std::string target;
  Aim aim = Aim::Centre;
};

// The frames of the framework's popups and pad, where a treatment's art has them elsewhere.
struct EndingFrames {
  int reportSound = 5;        // the plain report's first sounds; the clock report's hearts
  int reportSecondSound = 6;  // the plain report's second sounds (a stamp)
  int reportEnd = 6;          // "end" of both reports: their buttons answer there
  int clockReportEnd = 0;     // "end" of the clock report where it is not reportEnd's; 0: the same
  int exitPopupEnd = 4;       // "end" of the exit popup; "goback" is the next frame, then closed
  int pen = 42;               // the pen's length on the pad's writing frame
  bool penReturnsPad = true;  // the pen's last frame puts the pad back to rest
};

// The notification child of the pad's prompt look (frame 3): a light that blinks over its own
// loop while the pad prompts and plays `cue` each time it passes `cueFrame`.
struct PadIndicator {
  std::string name{};  // its instance name (the symbol's where the art gives none); empty: none
  int frames = 40;     // one pass of its loop
  int cueFrame = 30;
  std::string cue{};  // empty: it plays nothing
  // A press on it is a press on the pad; false: it takes the press itself, and nothing answers.
  bool pressIsPad = true;
};

// How the idle prompt takes the writing pad back while it is off.
enum class PadRest {
  Always,      // the pad goes to frame 1 on every such frame (cuts a pen short)
  OnlyPrompt,  // only the prompt look (frame 3) goes back to frame 1
};

// What switching the idle prompt does at one event: nothing, off, on, or on with its count at 0.
enum class Prompt { Unchanged, Off, On, OnFromZero };

// How a report plays its sounds.
enum class ReportSounds {
  Direct,  // straight on the module's controller (they must sound after the end)
  Cue,     // through the scene's cue words (silent once the treatment is over)
  None,
};

// Sound ids of the module's table that the framework plays or stops by role. -1: none.
struct SoundRoles {
  int music = -1;                        // MUSIC_INGAME1
  int click = -1;                        // SOUND_CLICK
  int levelUp = -1;                      // SOUND_LEVELUP, the end jingle
  int smile = -1;                        // SOUND_SMILY, the plain report's smile
  int exitQuestion = -1;                 // SOUND_TOLLYP1, asked by the exit popup
  std::vector<int> coaxing{};            // the three coaxing voices a star and the exit popup stop
  std::vector<int> heartVoices{};        // the voices for three, two and one hearts
  std::vector<int> plainReportFrame5{};  // the plain report's sounds at its frame 5
  std::vector<int> plainReportFrame6{};  // ... and at its frame 6
  std::vector<int> clockReportEnd{};     // the clock report's sounds where it stops (a stamp)
  std::vector<int> stopAtEnd{};          // stopped by ShowLevelUp besides every effect
  // With ReportSounds::Cue the same roles are cue words (silent once the treatment is over).
  std::vector<std::string> heartCues{};
  std::vector<std::string> plainReportCues5{};
  std::vector<std::string> plainReportCues6{};
};

struct TreatmentSettings {
  // ---- The module ----
  std::string code{};    // "YCT1": names the scene Step_<code> and the classes of the module
  std::string petKey{};  // "ycat": names the happy flag <pet>happy on the shell
  // The scene's frame 2 is its close-up frame; false: the scene has its one frame only.
  bool closeUpFrame = true;
  int curtainClosingFrame = 3;
  int curtainOpeningFrame = 8;
  SoundRoles sounds;

  // ---- Names by role ----
  std::string patient = "cat";
  std::string backButton = "btnBack";          // "btn_Back" in some treatments
  std::string checklistClose = "btnChkClose";  // "btn_ChkClose" in some treatments
  // Where the star bursts: a fixed point of the scene when set, else the centre of the clip at
  // the path `starAt` ("hitstar", "rabbit.hitleg") in the scene's space, else the patient's
  // origin.
  std::string starAt{};
  std::optional<rt::Point> starPoint{};

  // ---- Trays and marks ----
  std::vector<TrayTable> trays{};

  // ---- setInitState's lists (names the art lacks are skipped) ----
  std::vector<std::string> stopAtBlank{};
  std::vector<std::string> noPress{};
  std::vector<std::string> hidden = {"gameBar"};

  // ---- States ----
  // While GameState_T is one of these the shell's canBackApp is cleared each frame; "menu" sets it.
  std::vector<std::string> blockingStates = {"writingPad", "exitPopup"};

  // ---- Stars and the end ----
  int starTotal = 8;
  int endDelay = 30;
  std::vector<std::string> praiseVoices = {"tollyh1", "tollyh2", "tollyh3"};
  std::string lastStarPose = "happy";        // the patient's end pose; empty: unchanged
  std::vector<std::string> lastStarKeeps{};  // poses already happy, which the end pose leaves
  std::string lastStarCue{};                 // played at the last star, before the pose
  bool lastStarSetsClickable = false;        // no tool can be picked up from the last star on
  bool showLevelUpSetsClickable = true;
  bool showLevelUpRestartsMusic = false;
  ReportSounds reportSounds = ReportSounds::Direct;
  // The last star ends play (endGame, the back button hidden); false: the treatment calls
  // endPlay() itself (a finale after the last star).
  bool lastStarEndsPlay = true;
  // What every star does besides counting: busy cleared, the pad writing, the coaxing stopped.
  bool starClearsBusy = true;
  bool starWritesPad = true;
  bool starStopsCoaxing = true;
  // checkLevelHeart also plays the smile (SOUND_SMILY) with the hearts' voice.
  bool heartsSmile = false;
  EndingFrames art{};

  // ---- Clock ----
  int clockSecondFrames = 25;
  // Frames of one bar step; 0: one step with each clock second.
  int barStepFrames = 0;
  // The clock report's frame 6 runs checkLevelHeart again (and plays its voice again).
  bool clockReportFrame6Hearts = true;

  // ---- Idle prompt, pad, checklist, reaction ----
  int idleFrames = 150;
  std::vector<std::string> coaxingVoices = {"tollys1", "tollys2", "tollys3"};
  // The list the prompt refills once the first is used up; empty: coaxingVoices again.
  std::vector<std::string> coaxingRefill{};
  // Words the framework may play that this treatment knowingly gives no sound (a Part's
  // "tollys3" without a row): not reported at the start.
  std::vector<std::string> silentCues{};
  std::string padPromptCue{};  // "select": played when the pad turns to its prompt look
  PadIndicator padIndicator{};
  PadRest padRest = PadRest::Always;
  Prompt padTap = Prompt::Unchanged;           // a tap on the pad opening the checklist
  bool padTapClicks = false;                   // a tap on the pad also plays SOUND_CLICK
  Prompt checklistClosed = Prompt::Unchanged;  // closed by its button or by the back key
  bool checklistCloseClicks = true;            // its close button plays SOUND_CLICK
  bool padRefusedWhileClickable = false;       // no checklist while isClickable is set
  bool padOnlyInMenu = false;  // the pad opens the checklist only in "menu" (never over a panel)
  bool padRefusedWhileBusy = false;  // no checklist while busy (a step under way)
  int reactionPeriod = 150;
  int laughCount = 2;
  bool laughsRestartPrompt = true;  // the laughs' end (afterLaugh) switches the idle prompt on

  // ---- The patient's poses ----
  // Poses in which a step's animation plays (a meal): shown by patientTo, such a pose is held
  // until the step ends (releasePose), and a pose asked for meanwhile waits for it.
  std::vector<std::string> stepPoses{};

  // ---- Exit popup and the back key ----
  Prompt backButtonOpensExit = Prompt::Off;
  Prompt noClosesExit = Prompt::OnFromZero;
  Prompt backKeyOpensExit = Prompt::OnFromZero;
  Prompt backKeyClosesExit = Prompt::OnFromZero;
  bool exitPopupOnTop = true;
  std::string backButtonCue{};  // played by the back button as it opens the exit popup, not the key
  // States in which the back button does nothing (a step's stroke under way: "pause"); in every
  // other state it answers, over a close-up or a panel too (raiseBackButtonOver).
  std::vector<std::string> backButtonRefusedIn{};
  // The treatment's taps answer only in "menu" (not over an overlay).
  bool tapsOnlyInMenu = false;
  bool nextStopsExitQuestion = false;  // Next and Yes also stop SOUND_TOLLYP1
  // The back key keeps its table after the last star: it opens the exit popup over the report.
  bool backKeyAfterEnd = false;

  // ---- Drag machine ----
  bool pickWhileBusy = true;      // false: nothing is picked up while busy
  bool buttonsWhileHeld = false;  // the buttons answer a press also while a twin is held
  std::string dropCue = "drop";
  bool removePlaysDrop = false;  // removeDragObject plays the drop cue too
  bool resetNeedsIcon = false;   // resetDragObject acts only on a twin that came from an icon
  // A picked twin goes just below the exit popup instead of over everything.
  bool twinBelowExitPopup = false;

  // ---- Glow cue ----
  rt::GlowFilter glow{0xFFFF00, 3, 6, 6, 10, 3, false, false};
  int glowOnPick = 0;  // frames the cue is armed for at each pick-up; 0: not armed
  int glowRetry = 5;   // frames before another draw after a treated target was drawn
  std::string glowCue = "highlight";

  // ---- Cursor hand ----
  bool cursorHand = true;  // false: the scene has no cursor hand ("bighand")

  // ---- Hint hand ----
  // The hand's labels in frame order from frame 2 ("h_xray", ...); frames by number stay free.
  std::vector<HandLabel> handLabels{};
  // A put-back leaves the hand where it points (else it goes to frame 1 and the next SetHand
  // shows it again where a row still matches).
  bool putBackKeepsHand = false;
};
