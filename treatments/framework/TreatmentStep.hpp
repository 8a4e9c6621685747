#pragma once
// The scene of a treatment module (Step_<code>): one clip with two frames (1 the treatment,
// 2 the close-up), its per-frame loop, its input and drag machine, its progress (trays,
// marks, stars, the end delay, the hint hand, the glow cue), its ending (clock, reports, exit
// popup, what it leaves on the shell) and its idle life (prompt, pad, checklist, reaction).
//
// A treatment's scene derives from this, passes its settings, places its art and the
// framework's clips, and fills the lists below with its own rows:
//
//   Step_YCT1::Step_YCT1() : TreatmentStep(yct1Settings()) {
//     placeFrameworkBelow();            // trays, pad, back button
//     place<YellowCat>("cat") ...       // the treatment's own art
//     placeFrameworkAbove();            // checklist, bar, reports, exit popup, hands, star,
//     curtain tools = {...}; loop = {...}; backRows = {...}; buttons = {...}; taps = {...};
//   }
//
// Hooks are virtual members with a default that does what most treatments do.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "shell/kit/CueTable.hpp"
#include "treatments/framework/FrameLoop.hpp"
#include "treatments/framework/TargetProgress.hpp"
#include "treatments/framework/TreatmentSettings.hpp"
#include "treatments/framework/TreatmentTool.hpp"

class SWCClass;
class SoundControllerBase;
class TreatmentModule;

// A name the scene answers, with the guard that must hold and what it does: a row of the
// buttons' table (onDown, nothing held) or of the opening taps (clickActivity).
struct NameAction {
  std::string name{};
  std::function<bool()> when{};  // empty: always
  std::function<void()> act{};
};

// A row of the back key's table: in this state (GameState_T) the key does this.
struct BackRow {
  std::string state{};
  std::function<void()> act{};
};

// A row of the hint hand: while `twin` is held (empty: whatever is held, or nothing) and
// `when` holds, the hand goes to `label` (or `frame`) and `act` runs.
struct HandRow {
  std::string twin{};
  std::function<bool()> when{};
  std::string label{};
  int frame = 0;
  std::function<void()> act{};
};

// A row of the patient reaction: a patient at `pose` goes to `to` with `cue`; `act` instead
// where the reaction depends on more than the pose.
struct ReactionRow {
  std::string pose{};
  std::string to{};
  std::string cue{};
  std::function<void()> act{};
};

// The glow cue of one tool: the targets it may mark in the present state, the test of an
// untreated target, and whether the hint hand points at it ("h_" + its name) instead of a glow.
struct GlowCue {
  std::string twin{};  // the held twin this row is for; empty: whatever is held, or nothing
  std::function<bool()> when{};
  std::function<std::vector<std::shared_ptr<rt::DisplayObject>>()> targets{};
  std::function<bool(rt::DisplayObject&)> untreated{};
  bool pointHand = false;
  bool quiet = false;  // the mark comes without the glow cue's sound (a hint hand on the patient)
};

// The usual tests of an untreated target (a GlowCue's `untreated`): a clip standing at its
// frame, or at (or away from) its label.
std::function<bool(rt::DisplayObject&)> clipAtFrame(int frame);
std::function<bool(rt::DisplayObject&)> clipAtLabel(std::string label);
std::function<bool(rt::DisplayObject&)> clipNotAtLabel(std::string label);

// Where the small star bursts over a treated target: at its origin, or at the centre of its
// bounds (a target drawn off its origin, a part of a pose); with `raiseHands` the hint and
// cursor hands stay over the star.
struct BurstOptions {
  bool atBoundsCentre = false;
  bool raiseHands = false;
  std::string_view star = "starMc1";
};

class TreatmentStep : public rt::Clip {
 public:
  explicit TreatmentStep(TreatmentSettings settings);
  ~TreatmentStep() override;

  TreatmentSettings settings;

  // ---- The treatment's tables ----
  std::vector<TreatmentTool> tools{};
  std::vector<LoopBlock> loop{};      // the per-frame loop in order
  std::vector<NameAction> buttons{};  // the treatment's own buttons (the common ones are built in)
  std::vector<NameAction> taps{};     // the treatment's own opening taps ("writingPad" is built in)
  std::vector<BackRow> backRows{};    // the back key in the treatment's own overlay states
  std::vector<HandRow> handRows{};
  std::vector<ReactionRow> reactions{};
  std::vector<GlowCue> glowCues{};
  // Name to action while nothing is held and the pointer moves over it (hover actions).
  std::vector<NameAction> hovers{};
  CuePlayer cues;

  // ---- Placing the framework's clips (the constructor of the treatment's scene) ----
  void placeFrameworkBelow();
  void placeFrameworkAbove();

  // ---- Lifecycle and loop ----
  void setModule(const std::shared_ptr<TreatmentModule>& module);
  TreatmentModule* module() const;
  SWCClass* shell() const;
  void init();
  // What keeps this treatment from being played to its end, or shows a player the game's
  // insides: a loop without EndOfPlay, a cue word the framework plays that its cue table lacks,
  // a tray tool without a caption (its checklist row would have no words), a tool's loop that
  // is no looping sound of the module. init() records each as a runtime error.
  std::vector<std::string> startProblems() const;
  // The cue words the framework itself plays with these settings.
  std::vector<std::string> frameworkCueWords() const;
  virtual void setInitState();
  virtual void afterCurtainOpen();
  void onEnter(rt::Event& event);
  void runBlock(const LoopBlock& block);
  void onBackPressed_T(rt::KeyboardEvent& event);
  void addListeners();
  void removeListeners();
  static void stopAll(rt::DisplayObject& content);
  // The close-up frame and the way back (setInitState runs again).
  void showCloseUp();
  void backFromCloseUp();

  // ---- Input and the drag machine ----
  void onDown(rt::MouseEvent& event);
  void onUp(rt::MouseEvent& event);
  void onMove(rt::MouseEvent& event);
  void onOver(rt::MouseEvent& event);
  void onOut(rt::MouseEvent& event);
  void clickActivity(const std::string& name);
  void attachDragObject();
  // A twin hung on the pointer by code, without an icon.
  // With `at`, the twin starts there (scene space) and keeps its distance from the finger.
  // Behind an open popup it is held but waits hidden, off the finger, until the popup has
  // closed and the finger is up (carryWaits()).
  void attachByCode(const std::string& twinName, std::optional<rt::Point> at = std::nullopt);
  // A carry by code waits for a popup to close before it follows the finger.
  bool carryWaits() const { return carryWaits_; }
  // A tool put back on the finger by code, as a pick hangs it: the twin where the finger is,
  // `home` (its icon, or the picture it stands for) hidden and kept as the place it goes back
  // to, the cursor hidden, the glow cue armed and the hint hand aimed. Nothing after the end.
  void attachAgain(const std::string& twinName, std::shared_ptr<rt::Clip> home);
  void removeDragObject();
  void resetDragObject();
  // Ends the drag silently with the twin left where it stands (a tool that stays at what it
  // found); its icon stays as it is.
  void letGo();
  // The end of play lets a held tool go: its icon shows again and the twin is put away.
  void putAwayAtEnd();
  // The tool row of a pressed name, or nullptr.
  const TreatmentTool* toolFor(const std::string& name) const;
  const TreatmentTool* heldTool() const { return held_; }
  bool holding(std::string_view twin) const;
  // A press on this name would be refused because its mark shows "uncheck".
  bool refusedByMark(const std::string& name) const;

  // ---- Trays, marks, stars, the end, the hint hand, the glow cue ----
  void afterPanelCome();
  void playStarAnim();
  // Play is over: endGame, no more picks where the settings say so, the back button hidden.
  // The last star calls it unless settings.lastStarEndsPlay is false.
  void endPlay();
  // Where the star bursts, in the scene's space (settings.starPoint, starAt, the patient).
  std::optional<rt::Point> starPlace() const;
  // A block of the treatment's own ends the frame's work here (the blocks after it wait).
  void endFrame() { stopped_ = true; }
  void countDown();
  virtual void SetHand();
  virtual void setVisibility();
  virtual void startGlow();
  // A glow cue's targets: the scene's children at these paths, looked up at each draw (a path
  // the present pose lacks offers nothing).
  std::function<std::vector<std::shared_ptr<rt::DisplayObject>>()> childrenAt(
      std::vector<std::string> paths);
  // A glow cue's condition for a tool used on the patient: the scene at its first frame (no
  // close-up), nothing busy, and the tool's work not `done` yet.
  std::function<bool()> onPatientUntil(const bool& done);
  void armGlow(int frames);
  void disarmGlow();
  void clearGlow();
  // The mark clip (in its tray) of an icon or mark name, or none.
  std::shared_ptr<rt::Clip> markOf(const std::string& iconOrMark) const;
  std::string markLabel(const std::string& iconOrMark) const;
  bool markShows(const std::string& iconOrMark, std::string_view label) const;
  void setMark(const std::string& iconOrMark, const std::string& label);
  // A step makes another tool ready: its mark goes from "uncheck" to "blank", and a mark that
  // already shows "blank" or "check" stays as it is (a done tool is never undone).
  void unlock(const std::string& iconOrMark);
  // The icon clip of a tool in the trays, or none.
  std::shared_ptr<rt::Clip> iconOf(const std::string& icon) const;
  // The usual ending of a step: a star while the mark is "blank", the mark "check", the icon shown.
  void finishTool(const std::string& icon);
  void handTo(const std::string& label);
  void handTo(int frame);
  // The row of settings.handLabels the hand's present label has, or none.
  const HandLabel* handLabel() const;
  // What the hand's present label points at: the path its HandLabel names, or else the first
  // clip named after the label; only a clip that shows something on the stage, so a hidden
  // target, one parked off the stage or an empty mark gives way to the next. None: none shows.
  std::shared_ptr<rt::DisplayObject> handTarget() const;
  // The hand's pointer at the centre of its target, in the scene's space, and hidden while its
  // label has none; every frame, every SetHand and every move of the hand aims it again, so it
  // follows a target that appears, moves or changes pose.
  void aimHand();
  // The names of what a child presses: the back button, the pad, the tray icons, the buttons'
  // and the taps' tables and the tapped tools.
  std::set<std::string> pressedNames() const;
  // The hint hand and the cursor hand over everything the scene raised, under the curtain.
  void raiseHands();
  // The back button does nothing in this state (settings.backButtonRefusedIn).
  bool backButtonRefused(const std::string& state) const;
  // A close-up or a panel has opened: where the back button answers in its state, it goes just
  // over it (its shade would take the press), and so under whatever lies above it.
  void raiseBackButtonOver(const rt::DisplayObject& overlay);
  // The small star burst (the scene's clip `star`, played from its frame 2) over a treated
  // target, wherever in the scene the target lies (BurstOptions).
  void burstAt(const rt::DisplayObject& target, BurstOptions burst = {});

  // ---- Clock and ending ----
  void clockBlock();
  void ShowLevelUp();
  // Once the report is up: the treatment's own buttons hidden, every glow taken off.
  void hideWhatNoLongerAnswers();
  void checkLevelHeart();
  void checkLevelText();
  void getGameTime(int lTime);
  static std::string timeText(int seconds);
  void onBarFrame(int frame);                  // the bar's frame actions at 50, 75 and its end
  void openExitPopup(bool byBackKey = false);  // the back button, or the back key in "menu"
  void exitPopupReady();  // the exit popup has opened: coaxing voices stop, the question
  void closeExitPopup();  // No
  void leave();           // Next or Yes
  void replay();          // Replay
  void plainReportSounds(int frame);

  // The exit popup or the checklist is open: it holds the whole scene. Only its own buttons
  // and the back key answer; no pick, tap, hover, tool move or drop, no held tool's work.
  bool popupOpen() const;

  // ---- Idle prompt, pad, checklist, reaction ----
  void popupWritingPad();
  void padToRest();
  void patientReaction();
  // The treatments' own handlers switch the idle prompt.
  void promptOn(bool keepCount = false);
  void promptOff();
  void applyPrompt(Prompt p);
  void openChecklist();
  void closeChecklist();

  // ---- Sounds ----
  void playEffects(std::string_view word);
  void playSound(int id);
  void stopSound(int id);
  SoundControllerBase* sounds() const;
  bool levelUp() const;  // the module's levelup
  bool paused() const;   // the module's Paused

  // ---- Hooks ----
  virtual bool canPickUp() { return true; }  // a pick guard over every tool
  // Guards over the whole press, move and release handlers (a scissor at work, a needle stuck).
  virtual bool canPress() { return true; }
  virtual bool canMove() { return true; }
  virtual bool canRelease() { return true; }
  // A step that holds the way out for a moment (a scan under way): the back button and the
  // back key do nothing meanwhile (the key's default stays prevented).
  virtual bool holdsBack() const { return false; }
  virtual void afterPick() {}               // after every pick (SetHand, the glow cue)
  virtual void afterPress() {}              // the press's last steps (item panels' choice)
  virtual void afterPutBack() {}            // after every put-back (the hint hand)
  virtual void releaseWithNothingHeld() {}  // a release with nothing held (clear a trace)
  virtual void beforeStar() {}
  virtual void afterStar() {}
  virtual void atLastStar();        // the patient's end pose
  virtual void duringEndDelay() {}  // each frame of the end delay, before the tool goes
  virtual void atShowLevelUp() {}   // ShowLevelUp's variants, after the report opened
  virtual void onPadPress() {}
  virtual void onExitPopupOpened() {}
  virtual void onExitPopupClosed() {}
  virtual void afterGlowCountdown() {}  // after startGlow (a second glow of the treatment)
  virtual void afterLaughs() {}         // the patient has laughed its laughs: back to rest

  // ---- The patient ----
  // Its pose by label (a label it lacks leaves it as it is), and the pose it shows. While a
  // step's animation plays inside the pose (one of settings.stepPoses, or holdPose), the pose
  // is held: a pose asked for meanwhile (a laugh, a reaction, a star's pose, a landing's)
  // waits, and shows when the step ends (releasePose): a step's pose first, held in its turn,
  // then the last plain pose asked for.
  void patientTo(const std::string& pose);
  // The step's animation plays inside the pose as it stands (scissors cutting inside it).
  void holdPose();
  // The step's animation has ended: the pose that waits, if any, shows now.
  void releasePose();
  bool poseHeld() const { return poseHeld_; }
  std::string patientPose() const;
  // How far the steps have brought the targets inside the poses: every pose shown lays it on.
  TargetProgress poseProgress;
  // The laugh's frame, once a loop: after settings.laughCount laughs afterLaughs, then the idle
  // prompt on again; nothing from the last star on.
  void afterLaugh();

  // ---- Fields ----
  std::string GameState_T = "menu";
  // The state the exit popup opened over, which No and the back key give back: "menu", or the
  // close-up's own, so that no tool acts under a close-up still open (an Overlay that closes
  // behind the popup leaves "menu" here).
  std::string stateUnderExit = "menu";
  int levelTime = 0;
  int tempTime1 = 0;  // frames towards the next clock second
  int tempTime = 0;   // frames towards the next bar step
  bool endGame = false;
  int timeCounter1 = 0;
  int toolCount = 0;
  bool isClickable = false;
  bool busy = false;
  bool isWaitP = true;
  int waitTime = 0;
  int responseTime = 0;
  bool isNotComplete = false;
  std::vector<std::string> sadSound{};
  std::vector<std::string> happySound{};
  rt::GlowFilter gf;
  std::shared_ptr<rt::Clip> dragObject;
  std::shared_ptr<rt::Clip> targetObject;
  std::string str{};
  std::weak_ptr<rt::DisplayObject> parentMC;  // weak: it is often the scene itself
  std::string strng{};
  std::string currentObject{};
  bool canGlow = false;
  int glowCount = 0;
  int glowMcNo = 0;
  std::shared_ptr<rt::DisplayObject> glowMc;
  int laughCount = 0;
  bool buttonDown = false;  // the last move came with the button held down
  // Flags of the treatment looked up by composed names ("done" + tool).
  std::vector<std::pair<std::string, bool>> flags{};
  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool value = true);

  // The child clip (a popup, a panel) stands at its label "end".
  bool standsAtEnd(std::string_view popup) const;
  // The pointer is inside the bounds of the scene's child at this path.
  bool pointerOver(std::string_view path) const;
  // The pointer is on the drawn shape itself of the scene's child at this path (a maze's walls),
  // not only inside its bounds.
  bool pointerOnShape(std::string_view path) const;
  // The held twin (or its part, "dghit") meets the bounds of the scene's child at this path.
  bool heldOver(std::string_view path, std::string_view part = {}) const;

  // ---- Children by role ----
  std::shared_ptr<rt::Clip> clip(std::string_view path) const { return childAs<rt::Clip>(path); }
  std::shared_ptr<rt::Clip> patient() const { return clip(settings.patient); }
  std::shared_ptr<rt::Clip> hand() const { return clip("hand"); }
  std::shared_ptr<rt::DisplayObject> bighand() const { return child("bighand"); }

 private:
  void pressButtons(const std::string& name);
  // A press while a popup is open: only that popup's own buttons.
  void pressPopupButtons(const std::string& name);
  // As a popup opens: what is on the finger goes back (resetDragObject), unless its tool waits
  // out popups (TreatmentTool::waitsOutPopups).
  void holdForPopup();
  void carryWait(bool hidden = true);
  // The waiting carry follows the finger again once the popups have closed and it is up.
  void carryOn();
  void raiseTwin(rt::Clip& twin);
  void moveHeld();
  void releaseHeld();
  bool runBackRow(const std::string& state);
  void applyIconLook(rt::Clip& icon, const IconLook& look);
  void stopCoaxing();
  // A tool row names this twin: a press without that row must not pick it up bare.
  bool twinOfARow(const std::string& twin) const;
  void stopLoopsOf(const TreatmentTool* tool);

  std::weak_ptr<TreatmentModule> module_;
  const TreatmentTool* held_ = nullptr;
  // The held tool's icon took presses so at the pick; a put-back gives it that back.
  bool iconMouseEnabled_ = true;
  bool iconMouseChildren_ = false;
  bool hasPose(const std::string& pose) const;
  bool inputOn_ = true;    // Next, Yes and Replay stop the pointer input
  bool poseHeld_ = false;  // a step's animation plays inside the pose shown
  // Asked for while the pose was held: a step's pose (it shows first, held in its turn) and the
  // last plain pose (it shows when no step is left to play).
  std::optional<std::string> waitingStep_;
  std::optional<std::string> waitingPose_;
  bool stopped_ = false;  // a block ended the frame's work
  bool carryWaits_ = false;
  bool carryCentred_ = true;  // the waiting carry locks its registration point on the finger
  int glowAfterCarry_ = 0;    // the glow cue's frames, armed once the waiting carry goes on
  // Where the hint hand was aimed last, and for what: aimHand chooses once a tick.
  struct HandAim {
    std::uint64_t tick = 0;
    std::string label;
    std::weak_ptr<rt::DisplayObject> target;
    rt::Rect bounds;
    rt::Point at;
  };
  std::optional<HandAim> lastAim_;
};
