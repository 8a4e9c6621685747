// The scene's lifecycle, its per-frame loop, the back key, its listeners and the close-up.

#include "treatments/framework/TreatmentStep.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/sound/CustomSound.hpp"
#include "shell/sound/SoundControllerBase.hpp"
#include "treatments/framework/NamedValues.hpp"
#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
// Carries a treatment scene from set-up through its frames to shutdown. The clips have to be
// placed before init, which looks them up by name, reports configuration problems, hooks the
// listeners, sets the opening state and starts the curtain. From then on each ENTER_FRAME walks
// the loop table, and its blocks influence one another through shared fields such as stopped_,
// dragObject, endGame and the module's levelup flag. The back key takes its own path, choosing an
// action by GameState_T. The module is held weakly, so whatever needs the shell, the sounds or
// those flags copes with its absence.
rt::Stage* stageOf(const rt::DisplayObject& o) {
  rt::Stage* s = o.stage();
  return s ? s : rt::Stage::current();
}

bool listed(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

TreatmentStep::TreatmentStep(TreatmentSettings s) : settings(std::move(s)) {
  // Reads the member, not the parameter s, which has just been moved from.
  frames(settings.closeUpFrame ? 2 : 1);
  // Stops the clip on frame 1, so that it cannot run on into the close-up frame by itself.
  action(1, [this] { stop(); });
  loop = standardLoop();
  gf = settings.glow;
}

TreatmentStep::~TreatmentStep() = default;

// ---- The framework's clips ----

void TreatmentStep::placeFrameworkBelow() {
  // The first tray stands at x 60; x then becomes 740 for the next one, on the other side of the
  // pad at 400.
  double x = 60;
  for (const TrayTable& t : settings.trays) {
    place(t.name, made<ToolTray>(t)).pos(x, 240);
    x = 740;
  }
  place("writingPad", made<WritingPad>(settings.art, settings.padIndicator)).pos(400, 436);
  place(settings.backButton,
        art::button(rt::Look::round(art::box(64, 40), art::color::red, "Back")))
      .pos(40, 26);
}

// The curtain is placed last, after the popups and the hands, so that it lies over them.
void TreatmentStep::placeFrameworkAbove() {
  place("checklistPanel", made<ChecklistPanel>(settings.trays, settings.checklistClose));
  place("gameBar", made<ClockBar>()).pos(400, 24);
  place("completePopup", made<CompletePopup>(settings.art));
  place("clockcompletePopup", made<ClockCompletePopup>(settings.art));
  place("exitPopup", made<ExitPopup>(settings.art));
  place("starMc", made<StarBurst>());
  std::vector<std::string> labels;
  for (const HandLabel& l : settings.handLabels) labels.push_back(l.label);
  place("hand", made<HintHand>(labels, 12));
  if (settings.cursorHand)
    place("bighand", [] {
      auto cursor = rt::make<rt::Clip>();
      cursor->place("look", rt::Look::ellipse(art::box(26, 26), art::color::skin, "☝"));
      // The cursor picture sits right under the pointer; if it or its children took the mouse, it
      // would catch the presses meant for the tools beneath.
      cursor->mouseEnabled = false;
      cursor->mouseChildren = false;
      return std::shared_ptr<rt::DisplayObject>(cursor);
    });
  place("curtain",
        made<TreatmentCurtain>(settings.curtainClosingFrame, settings.curtainOpeningFrame));
}

// ---- Lifecycle ----

void TreatmentStep::setModule(const std::shared_ptr<TreatmentModule>& m) { module_ = m; }
// The lock lasts only for this expression, so the raw pointer is good only while the module's
// owner keeps it alive. Ask again each time instead of storing it.
TreatmentModule* TreatmentStep::module() const { return module_.lock().get(); }
SWCClass* TreatmentStep::shell() const {
  TreatmentModule* m = module();
  return m ? m->shell() : nullptr;
}

// Builds the list from the settings as they stand: the first five words are always in it, the
// others only when the feature that plays them is switched on. A word may appear twice;
// startProblems reports it once.
std::vector<std::string> TreatmentStep::frameworkCueWords() const {
  std::vector<std::string> words = {"star", "smily", "popup", "tollyp1", settings.dropCue};
  if (settings.glowOnPick > 0 || !glowCues.empty()) words.push_back(settings.glowCue);
  for (const auto* list :
       {&settings.praiseVoices, &settings.coaxingVoices, &settings.coaxingRefill})
    words.insert(words.end(), list->begin(), list->end());
  for (const std::string* w : {&settings.padPromptCue, &settings.padIndicator.cue,
                               &settings.lastStarCue, &settings.backButtonCue})
    if (!w->empty()) words.push_back(*w);
  if (settings.reportSounds == ReportSounds::Cue)
    for (const auto* list : {&settings.sounds.heartCues, &settings.sounds.plainReportCues5,
                             &settings.sounds.plainReportCues6})
      words.insert(words.end(), list->begin(), list->end());
  return words;
}

std::vector<std::string> TreatmentStep::startProblems() const {
  std::vector<std::string> problems;
  const std::string who = "treatment " + (settings.code.empty() ? "?" : settings.code);
  if (std::none_of(loop.begin(), loop.end(),
                   [](const LoopBlock& b) { return b.block == Block::EndOfPlay; }))
    problems.push_back(who + ": its loop has no EndOfPlay block, so it would never end");
  std::vector<std::string> missing;
  // A word the treatment leaves silent on purpose is excused by settings.silentCues; the check
  // against missing keeps a repeated word from being reported twice.
  for (const std::string& w : frameworkCueWords())
    if (!cues.knows(w) && !listed(missing, w) && !listed(settings.silentCues, w))
      missing.push_back(w);
  for (const std::string& w : missing)
    problems.push_back(who + ": its cue table has no word \"" + w + "\" that the framework plays");
  for (const TrayTable& tray : settings.trays)
    for (const TrayTool& tool : tray.tools)
      if (tool.caption.empty())
        problems.push_back(who + ": its tray tool \"" +
                           (tool.icon.empty() ? tool.mark : tool.icon) +
                           "\" has no caption, so its checklist row would say nothing");
  // Only a loop needs stopping as the tool leaves the finger; a one-shot named here is a slip.
  if (SoundControllerBase* c = sounds())
    for (const TreatmentTool& tool : tools)
      for (int id : tool.loops)
        if (CustomSound* s = c->soundAt(id); !s || !s->isLooping)
          problems.push_back(who + ": the tool \"" + tool.name + "\" names sound " +
                             std::to_string(id) + " as its loop, which is no looping sound");
  return problems;
}

void TreatmentStep::init() {
  // Each problem is thrown inside its own guarded call, so that one report does not keep the next
  // from being made. Without a stage nothing is checked.
  if (rt::Stage* stage = stageOf(*this))
    for (const std::string& problem : startProblems())
      stage->guarded("TreatmentStep::init", [&problem] { throw std::runtime_error(problem); });
  addListeners();
  gf = settings.glow;
  levelTime = 0;
  getGameTime(levelTime);
  // Cleared before the first frame: a levelup left true from an earlier play would make onEnter
  // take the report as already up and rest the held tool's work.
  if (TreatmentModule* m = module()) m->moduleStatics().levelup = false;
  setInitState();
  // Started last, so that the opening state is already set when the curtain parts.
  if (auto c = clip("curtain")) c->gotoAndPlay("curtainopen");
}

// Runs at init and again on each return from the close-up, so whatever is set here is reset then:
// trays go to their end, hidden children hide again and both voice lists are refilled. One-time
// set-up belongs in init.
void TreatmentStep::setInitState() {
  if (rt::Stage* stage = stageOf(*this)) {
    stage->application().addEventListener(rt::KeyboardEvent::KEY_DOWN, this,
                                          &TreatmentStep::onBackPressed_T);
    // A release anywhere ends a drag, also off the scene's own pictures.
    stage->addEventListener(rt::MouseEvent::MOUSE_UP, this, &TreatmentStep::onUp);
  }
  for (const std::string& n : settings.stopAtBlank)
    if (auto c = clip(n); c && c->hasLabel("blank")) c->gotoAndStop("blank");
  for (const std::string& n : settings.noPress)
    if (auto o = child(n)) o->mouseEnabled = false;
  for (const std::string& n : settings.hidden)
    if (auto o = child(n)) o->visible = false;
  for (const TrayTable& t : settings.trays)
    if (auto tray = clip(t.name)) tray->gotoAndStop("end");
  sadSound = settings.coaxingVoices;
  happySound = settings.praiseVoices;
}

void TreatmentStep::afterCurtainOpen() {}

// Each subscription made here or in setInitState has its counterpart in removeListeners; a new one
// needs adding there too.
void TreatmentStep::addListeners() {
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TreatmentStep::onDown);
  addEventListener(rt::Event::ENTER_FRAME, this, &TreatmentStep::onEnter);
  addEventListener(rt::MouseEvent::MOUSE_OVER, this, &TreatmentStep::onOver);
  addEventListener(rt::MouseEvent::MOUSE_OUT, this, &TreatmentStep::onOut);
  // Moves are heard on the stage, so a drag keeps getting them while the pointer is off the
  // scene's own pictures.
  if (rt::Stage* stage = stageOf(*this))
    stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TreatmentStep::onMove);
}

// Every subscription of the scene ends here, those on the stage and the application too, so
// that a scene taken down hears nothing more even while something still holds it.
void TreatmentStep::removeListeners() {
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TreatmentStep::onDown);
  removeEventListener(rt::Event::ENTER_FRAME, this, &TreatmentStep::onEnter);
  removeEventListener(rt::MouseEvent::MOUSE_OVER, this, &TreatmentStep::onOver);
  removeEventListener(rt::MouseEvent::MOUSE_OUT, this, &TreatmentStep::onOut);
  if (rt::Stage* stage = stageOf(*this)) {
    stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TreatmentStep::onMove);
    stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &TreatmentStep::onUp);
    stage->application().removeEventListener(rt::KeyboardEvent::KEY_DOWN, this,
                                             &TreatmentStep::onBackPressed_T);
  }
  if (dragObject) dragObject->stopDrag();
  stopAll(*this);
}

// Works depth first. The two casts are independent because a clip can hold children as well, and a
// plain container that cannot be stopped may still hold clips that can.
void TreatmentStep::stopAll(rt::DisplayObject& content) {
  if (auto* c = dynamic_cast<rt::Clip*>(&content)) c->stop();
  if (auto* box = dynamic_cast<rt::Container*>(&content))
    for (const auto& kid : box->children()) stopAll(*kid);
}

void TreatmentStep::showCloseUp() {
  gotoAndStop(2);
  raiseHands();
}

void TreatmentStep::backFromCloseUp() {
  gotoAndStop(1);
  setInitState();
}

// ---- The per-frame loop ----

bool TreatmentStep::levelUp() const {
  TreatmentModule* m = module();
  return m && m->moduleStatics().levelup;
}

bool TreatmentStep::paused() const {
  TreatmentModule* m = module();
  return m && m->moduleStatics().Paused;
}

void TreatmentStep::onEnter(rt::Event&) {
  stopped_ = false;
  carryOn();
  // Taken before the blocks run, so that the loop can tell a report that was already up from one
  // that a block raises during this frame. Only the second puts the held tool away and breaks off
  // here; the first leaves the stopping to ReturnOnLevelUp.
  const bool reportUp = levelUp();
  // A close-up still opening under the report brings its close button in: it stays hidden.
  if (reportUp) hideWhatNoLongerAnswers();
  for (const LoopBlock& b : loop) {
    runBlock(b);
    if (stopped_) break;
    // The report that comes inside a block (the clock's last step) ends the frame there: no
    // block after it plays on behind the report, and a held tool goes away as EndOfPlay would.
    if (!reportUp && levelUp()) {
      putAwayAtEnd();
      break;
    }
  }
}

void TreatmentStep::runBlock(const LoopBlock& b) {
  // Work done by a press held down rests behind a popup, and once play is over: nothing is
  // earned there.
  if ((b.block == Block::HeldTool || b.whileHeld) && (popupOpen() || endGame || levelUp())) return;
  switch (b.block) {
    case Block::BackPermission:
      if (shell()) {
        if (listed(settings.blockingStates, GameState_T)) SWCClass::canBackApp = false;
        // Tested after the blocking list, so "menu" allows the back key even if it is listed
        // there. A state that is neither leaves the permission as it was.
        if (GameState_T == "menu") SWCClass::canBackApp = true;
      }
      break;
    case Block::ReturnOnLevelUp:
      // Only sets the flag; onEnter leaves the loop after this block. The place of this block in
      // the table therefore decides what still runs behind the report, and the same goes for
      // ReturnOnPause.
      if (levelUp()) stopped_ = true;
      break;
    case Block::Clock: clockBlock(); break;
    case Block::ReturnOnPause:
      if (paused()) stopped_ = true;
      break;
    case Block::CursorShow:
      if (auto h = bighand()) h->visible = true;
      break;
    case Block::CursorPlace:
      if (auto h = bighand()) {
        if (rt::Stage* stage = stageOf(*this)) {
          rt::Point p = globalToLocal(stage->pointer());
          h->x = p.x;
          h->y = p.y;
        }
        h->mouseEnabled = false;
        // CursorShow makes the cursor visible again each frame, so this block has to come after
        // it, or the cursor would show beside the held tool.
        if (dragObject) h->visible = false;
      }
      break;
    case Block::EndOfPlay:
      if (endGame) {
        isClickable = true;
        duringEndDelay();
        putAwayAtEnd();
        countDown();
      }
      break;
    case Block::GlowCountdown:
      if (canGlow) {
        // With glowCount 3 the frames leave 2, 1 and 0, and the glow starts on the third. A count
        // armed at 0 drops to -1, is set back to 0 and starts the glow on that same frame.
        --glowCount;
        if (glowCount <= 0) {
          glowCount = 0;
          // Cleared before startGlow and its hook, so that either of them can arm a new countdown
          // without having it wiped here.
          canGlow = false;
          startGlow();
          afterGlowCountdown();
        }
      }
      break;
    case Block::SetVisibility: setVisibility(); break;
    case Block::Reaction: patientReaction(); break;
    case Block::IdlePrompt:
      if (isWaitP)
        popupWritingPad();
      else
        padToRest();
      break;
    case Block::SetHand:
      SetHand();
      aimHand();  // also where a treatment's SetHand rests (busy): its target may have moved
      break;
    case Block::HeldTool:
      if (dragObject && held_ && held_->onHold) held_->onHold();
      break;
    case Block::Own:
      if (b.run) b.run();
      break;
  }
}

// ---- The back key ----

void TreatmentStep::onBackPressed_T(rt::KeyboardEvent& event) {
  if (!event.isBack()) return;
  TreatmentModule* m = module();
  // A scene that is not a direct child of its module leaves the key alone, its default action
  // included.
  if (!m || parent() != m) return;
  // While the treatment is shown the key never leaves the application, whatever its state.
  event.preventDefault();
  if (m->GameState_TM != "menu" || (endGame && !settings.backKeyAfterEnd) || holdsBack()) return;
  if (dragObject && held_ && held_->untilBackKey && !popupOpen()) {
    resetDragObject();  // a tool that stays on the finger goes back by the key
    return;
  }
  runBackRow(GameState_T);
}

// The treatment's own rows are searched first, so they can replace the built-in answers for
// "writingPad", "exitPopup" and "menu". The first row with the state wins, and one without an act
// still counts as handled, so the key then does nothing.
bool TreatmentStep::runBackRow(const std::string& state) {
  for (const BackRow& row : backRows)
    if (row.state == state) {
      if (row.act) row.act();
      return true;
    }
  if (state == "writingPad") {
    applyPrompt(settings.checklistClosed);
    GameState_T = "menu";
    if (auto c = clip("checklistPanel")) c->gotoAndStop(1);
    return true;
  }
  if (state == "exitPopup") {
    // Gives back the state the popup opened over and resets the store to "menu" in one step. It
    // comes before onExitPopupClosed, so the hook already sees the restored state.
    GameState_T = std::exchange(stateUnderExit, "menu");
    if (auto c = clip("exitPopup")) c->gotoAndStop(1);
    applyPrompt(settings.backKeyClosesExit);
    onExitPopupClosed();
    return true;
  }
  if (state == "menu") {
    openExitPopup(true);
    return true;
  }
  return false;
}

// ---- Sounds and flags ----

SoundControllerBase* TreatmentStep::sounds() const {
  TreatmentModule* m = module();
  return m ? m->sounds() : nullptr;
}

void TreatmentStep::playEffects(std::string_view word) { cues.play(word, sounds(), levelUp()); }

// A negative id stands for no sound and is skipped, as it is in stopSound.
void TreatmentStep::playSound(int id) {
  if (SoundControllerBase* c = sounds(); c && id >= 0) c->playSound(id);
}

void TreatmentStep::stopSound(int id) {
  if (SoundControllerBase* c = sounds(); c && id >= 0) c->stopSound(id);
}

void TreatmentStep::stopCoaxing() {
  for (int id : settings.sounds.coaxing) stopSound(id);
}

// A name that was never set reads as false, so flags need no entry before their first use.
bool TreatmentStep::flag(const std::string& name) const {
  for (const auto& [n, v] : flags)
    if (n == name) return v;
  return false;
}

void TreatmentStep::setFlag(const std::string& name, bool value) { setNamed(flags, name, value); }
