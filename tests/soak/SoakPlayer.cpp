#include "soak/SoakPlayer.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>

#include "rt/dialogs.hpp"
#include "rt/store.hpp"
#include "rt/timer.hpp"
#include "rt/tween.hpp"
#include "shell/app/GameRun.hpp"
#include "soak/WaitingForThePlayer.hpp"
#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/framework/TreatmentStep.hpp"

namespace soak {

namespace {

constexpr std::size_t kEventsKept = 25;  // the events shown with a failure
constexpr int kDeadEndStep = rt::Stage::FPS;

bool shown(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

bool onStageArea(rt::Point p) {
  return p.x >= 0 && p.y >= 0 && p.x < rt::Stage::WIDTH && p.y < rt::Stage::HEIGHT;
}

// The object that hears a press reaching `target`: the first up the chain with a pointer
// handler, short of the stage (a handler on the stage hears every press, and answers none).
const rt::DisplayObject* hearerOf(const std::shared_ptr<rt::DisplayObject>& target,
                                  const rt::Stage& stage) {
  for (const rt::DisplayObject* o = target.get(); o && o != &stage; o = o->parent())
    if (o->hasEventListener(rt::MouseEvent::MOUSE_DOWN) ||
        o->hasEventListener(rt::MouseEvent::MOUSE_UP) || o->hasEventListener(rt::MouseEvent::CLICK))
      return o;
  return nullptr;
}

void collectCentres(const std::shared_ptr<rt::DisplayObject>& o, std::vector<rt::Point>& out) {
  if (!o->visible) return;
  if (auto b = o->getBounds(nullptr)) {
    rt::Point c{b->x + b->width / 2, b->y + b->height / 2};
    if (onStageArea(c)) out.push_back(c);
  }
  if (o->isContainer())
    for (auto& c : static_cast<const rt::Container&>(*o).children()) collectCentres(c, out);
}

// The shown tree, a line an object, for the message of a dead end.
void listShown(const rt::DisplayObject& o, int depth, std::ostringstream& out) {
  if (!o.visible || depth > 6) return;
  out << "\n    " << std::string(std::size_t(depth) * 2, ' ')
      << (o.name.empty() ? "(unnamed)" : o.name);
  if (auto b = o.getBounds(nullptr))
    out << " [" << int(b->x) << "," << int(b->y) << " " << int(b->width) << "x" << int(b->height)
        << "]";
  if (!o.mouseEnabled) out << " no-mouse";
  if (o.isContainer())
    for (auto& c : static_cast<const rt::Container&>(o).children()) listShown(*c, depth + 1, out);
}

// The clips playing through more than one frame, each with the frame it shows.
void playingClips(const rt::DisplayObject& o, std::map<const rt::Clip*, int>& out) {
  if (auto* c = dynamic_cast<const rt::Clip*>(&o); c && c->isPlaying() && c->totalFrames() > 1)
    out[c] = c->currentFrame();
  if (o.isContainer())
    for (auto& c : static_cast<const rt::Container&>(o).children()) playingClips(*c, out);
}

// Whole units on the stage; a point far off it or that is no number as it is.
std::string describe(rt::Point p) {
  std::ostringstream s;
  if (onStageArea(p))
    s << int(p.x) << " " << int(p.y);
  else
    s << p.x << " " << p.y;
  return s.str();
}

// Points no window gives, which a transform that cannot be inverted or a script can: numbers
// that are none, infinities, and places far off the stage.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr rt::Point kOddPoints[] = {{kNaN, 240},   {400, kNaN},     {kNaN, kNaN}, {kInf, kInf},
                                    {-kInf, 100},  {300, -kInf},    {-1e6, 240},  {400, 1e9},
                                    {1e15, -1e15}, {-1e300, 1e300}, {801, 481},   {-1, -1}};
// One random point in this many is one of them.
constexpr int kOddPointOneIn = 10;

}  // namespace

SoakPlayer::SoakPlayer(std::uint64_t seed, Entry entry, std::filesystem::path moduleFolder,
                       StandIns standIns)
    : seed_(seed),
      entry_(std::move(entry)),
      moduleFolder_(std::move(moduleFolder)),
      standIns_(std::move(standIns)),
      random_(seed),
      verbose_(std::getenv("CLINIC_SOAK_VERBOSE") != nullptr) {
  start();
}

SoakPlayer::~SoakPlayer() { stop(); }

void SoakPlayer::start() {
  classAskedBefore_.clear();
  idleBusyTicks_ = 0;
  lastBusyLook_ = BusyLook::NotBusy;
  lastBusyLookAt_ = 0;
  framesSeenAt_ = 0;
  framesSeen_.clear();
  loops_.clear();
  SWCClass::resetRunState();
  rt::Services services;
  if (!entry_.save.empty()) {
    if (!saveFolder_) saveFolder_ = std::make_unique<rt::ScratchFolder>("clinic-soak");
    const auto store = *saveFolder_ / "store";
    std::filesystem::remove_all(store);
    std::filesystem::copy(entry_.save, store, std::filesystem::copy_options::recursive);
    services.store = std::make_unique<rt::Store>(store);
  }
  stage_ = std::make_shared<rt::Stage>(std::move(services));
  shell_ = startGame(*stage_, moduleFolder_,
                     seed_ + std::uint64_t(outcome_.restarts + outcome_.standInStops));
  driver_ = std::make_unique<rt::Driver>(*stage_);
  driver_->setModuleRoot(shownModuleOf(shell_));
  if (!entry_.openKey.empty()) openModule(*shell_, entry_.openKey, entry_.clock);
  reachTheStart();
}

void SoakPlayer::reachTheStart() {
  if (entry_.reach.empty()) return;
  std::istringstream lines(entry_.reach);
  std::ostringstream out, err;
  if (driver_->runScript(lines, out, err) != 0) {
    outcome_.failed = true;
    outcome_.why = failure("the start was not reached: " + err.str() + shownTree());
  }
}

void SoakPlayer::stop() {
  if (!stage_) return;
  outcome_.ticks += stage_->frameCount();
  driver_.reset();
  if (shell_ && shell_->parent()) stage_->removeChild(shell_);
  shell_.reset();
  stage_->collect();
  stage_.reset();
}

Outcome SoakPlayer::play(int events) {
  std::cerr << "soak: seed " << seed_ << " from " << entry_.name << ", " << events << " events\n";
  for (event_ = 0; event_ < events && !outcome_.failed; ++event_) {
    oneEvent();
    forgiveAnUnbuiltLoad();
    if (!stage_->errors().empty()) {
      std::string listed;
      for (const auto& e : stage_->errors()) listed += "\n  " + e;
      outcome_.failed = true;
      outcome_.why = failure("the stage recorded runtime errors:" + listed);
      break;
    }
    if (stage_->application().exitRequested()) {
      ++outcome_.restarts;
      startAgain("the game ended");
      continue;
    }
    // Whatever is under way gets its time; a screen that stays without a way on is a dead end.
    // Looked at once a second: the look at the whole stage is the dearest part of a run.
    for (int t = 0; nothingCanHappen(); t += kDeadEndStep) {
      if (t == kDeadEndTicks && onStandIn()) {
        ++outcome_.standInStops;
        startAgain("stopped on a stand-in screen");
        break;
      }
      if (t == kDeadEndTicks) {
        outcome_.failed = true;
        outcome_.why =
            failure("a dead end: for " + std::to_string(kDeadEndTicks) +
                    " ticks nothing shown answered a press and nothing was due" + shownTree());
        break;
      }
      driver_->wait(kDeadEndStep);
      forgiveAnUnbuiltLoad();
      if (!stage_->errors().empty()) break;  // reported on the next round
    }
    if (!outcome_.failed) checkStuckBusy();
  }
  outcome_.eventsPlayed = event_;
  Outcome result = outcome_;
  if (stage_) result.ticks += stage_->frameCount();  // the stage still running
  return result;
}

void SoakPlayer::startAgain(const char* why) {
  note(std::string("(") + why + "; started again)");
  stop();
  start();
}

bool SoakPlayer::onStandIn() const {
  for (const auto& name : standIns_)
    if (driver_->find(name)) return true;
  return false;
}

// A treatment not built yet fails its load as the game reports any failed load, with its cover
// and a way back: the run goes on, and the way back is played like any screen.
void SoakPlayer::forgiveAnUnbuiltLoad() {
  if (onlyAnUnbuiltModuleFailed()) {
    ++outcome_.unbuiltLoads;
    note("(a load of a module not built failed)");
    stage_->clearErrors();
  }
  classAskedBefore_ = shell_->classname;
}

bool SoakPlayer::onlyAnUnbuiltModuleFailed() const {
  const auto& errors = stage_->errors();
  if (errors.size() != 1 || errors.front() != "module loader: Cannot load the specified file.")
    return false;
  // The load may have failed and its cover been tapped for the way back in one event: the
  // class asked for before it counts too.
  auto unbuilt = [&](const std::string& name) {
    return !name.empty() && !std::filesystem::exists(moduleFolder_ / (name + ".so"));
  };
  return unbuilt(shell_->classname) || unbuilt(classAskedBefore_);
}

std::vector<SoakPlayer::Answering> SoakPlayer::answering() const {
  std::vector<rt::Point> centres;
  collectCentres(stage_, centres);
  std::vector<Answering> found;
  // One point per object a press reaches: a screen often hears the presses of all its buttons
  // and tells them apart by what was pressed.
  std::set<const rt::DisplayObject*> seen;
  for (auto p : centres) {
    auto target = stage_->targetAt(p);
    if (!target || !shown(*target) || !hearerOf(target, *stage_)) continue;
    if (seen.insert(target.get()).second)
      found.push_back({p, target->name.empty() ? hearerOf(target, *stage_)->name : target->name});
  }
  return found;
}

bool SoakPlayer::nothingCanHappen() const {
  if (stage_->timers().runningCount() > 0 || stage_->tweens().active() > 0) return false;
  if (auto* d = dynamic_cast<rt::ScriptedDialogs*>(stage_->services().dialogs.get());
      d && d->hasOpenQuestion())
    return false;
  if (!answering().empty()) return false;
  // A press may be heard where no object's centre lies: try the whole stage, every 20 units.
  for (double y = 10; y < rt::Stage::HEIGHT; y += 20)
    for (double x = 10; x < rt::Stage::WIDTH; x += 20)
      if (auto t = stage_->targetAt({x, y}); t && hearerOf(t, *stage_)) return false;
  return true;
}

void SoakPlayer::oneEvent() {
  auto* dialogs = dynamic_cast<rt::ScriptedDialogs*>(stage_->services().dialogs.get());
  if (dialogs && dialogs->hasOpenQuestion() && between(0, 9) < 7) return answerQuestion();
  if (const TreatmentStep* s = scene()) {
    if ((s->standsAtEnd("exitPopup") || s->standsAtEnd("checklistPanel")) && between(0, 3) == 0)
      return trayIconBesidePopup(*s);
    if (s->busy && !s->endGame && between(0, 5) == 0) {
      note("back   # during a step's animation");
      return driver_->back();
    }
  }
  const int roll = between(0, 99);
  if (roll < 45) return tapSomething();
  if (roll < 60) return tapAnywhere();
  if (roll < 66)
    if (const TreatmentStep* s = scene()) return tapThenUse(*s);
  if (roll < 72) return dragSomething();
  if (roll < 85) {
    const int ticks = between(1, 40);
    note("wait " + std::to_string(ticks));
    return driver_->wait(ticks);
  }
  if (roll < 93) {
    note("back");
    return driver_->back();
  }
  backAndForth();
}

void SoakPlayer::tapSomething() {
  auto all = answering();
  if (all.empty()) return tapAnywhere();
  const auto& pick = all[std::size_t(between(0, int(all.size()) - 1))];
  note("press " + describe(pick.at) + "   # tap " + pick.name);
  driver_->tapAt(pick.at);
}

void SoakPlayer::tapAnywhere() {
  auto p = randomPoint();
  note("press " + describe(p) + "   # tap anywhere");
  driver_->tapAt(p);
}

void SoakPlayer::dragSomething() {
  auto all = answering();
  rt::Point from =
      all.empty() ? randomPoint() : all[std::size_t(between(0, int(all.size()) - 1))].at;
  dragFromTo(from, randomPoint(), "");
}

void SoakPlayer::dragFromTo(rt::Point from, rt::Point to, const std::string& what) {
  const int steps = between(1, 12);
  note("drag " + describe(from) + " to " + describe(to) + " in " + std::to_string(steps) +
       " moves" + (what.empty() ? "" : "   # " + what));
  driver_->press(from);
  for (int i = 1; i <= steps; ++i) {
    const double f = double(i) / steps;
    driver_->move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
  }
  driver_->release(to);
}

TreatmentStep* SoakPlayer::scene() const {
  auto* m = shell_ ? dynamic_cast<TreatmentModule*>(shell_->loadedObject.get()) : nullptr;
  return m ? m->step.get() : nullptr;
}

std::string SoakPlayer::randomTrayIcon(const TreatmentStep& s) {
  std::vector<std::string> icons;
  for (const TrayTable& tray : s.settings.trays)
    for (const TrayTool& tool : tray.tools) {
      if (tool.icon.empty()) continue;
      std::string path = "step." + tray.name + "." + tool.icon;
      if (auto o = driver_->find(path); o && shown(*o)) icons.push_back(std::move(path));
    }
  if (icons.empty()) return "";
  return icons[std::size_t(between(0, int(icons.size()) - 1))];
}

// A tray icon beside the exit popup or the checklist: pressed, dragged anywhere, let go.
void SoakPlayer::trayIconBesidePopup(const TreatmentStep& s) {
  const std::string icon = randomTrayIcon(s);
  if (icon.empty()) return tapSomething();
  dragFromTo(driver_->centerOf(icon), randomPoint(), icon + " beside a popup");
}

// A tool tapped in its tray, then picked again and taken to the patient (or anywhere).
void SoakPlayer::tapThenUse(const TreatmentStep& s) {
  const std::string icon = randomTrayIcon(s);
  if (icon.empty()) return dragSomething();
  const rt::Point at = driver_->centerOf(icon);
  note("press " + describe(at) + "   # tap " + icon + ", then use it");
  driver_->tapAt(at);
  rt::Point to = randomPoint();
  if (between(0, 2) > 0)
    if (auto patient = driver_->find("step." + s.settings.patient); patient && shown(*patient))
      to = driver_->centerOf("step." + s.settings.patient);
  dragFromTo(at, to, icon + " after its tap");
}

// Art that loops for ever (an idle pose, a tray's shine) plays all the time: a clip seen to come
// round to an earlier frame while playing is such a loop and runs nothing. Anything else playing
// is a step's animation still under way.
SoakPlayer::BusyLook SoakPlayer::lookAtBusy() {
  const TreatmentStep* s = scene();
  if (!s || !s->busy || s->endGame) return BusyLook::NotBusy;
  if (stage_->timers().runningCount() > 0 || stage_->tweens().active() > 0)
    return BusyLook::Running;
  // A popup, close-up or panel over a busy scene, a tool on the finger or a line to trace waits
  // for the player: no time counts.
  if (waitsForThePlayer(*s)) return BusyLook::Waiting;
  // A clip playing shows the next frame each tick: ticks later at the same frame or an earlier
  // one, it has come round.
  const std::uint64_t tick = stage_->frameCount();
  const bool later = tick > framesSeenAt_;
  std::map<const rt::Clip*, int> now;
  playingClips(*s, now);
  bool running = false;
  for (const auto& [clip, frame] : now) {
    if (auto seen = framesSeen_.find(clip);
        later && seen != framesSeen_.end() && frame <= seen->second)
      loops_.insert(clip);
    if (!loops_.contains(clip)) running = true;
  }
  framesSeen_ = std::move(now);
  framesSeenAt_ = tick;
  return running ? BusyLook::Running : BusyLook::Idle;
}

void SoakPlayer::checkStuckBusy() {
  const std::uint64_t tick = stage_->frameCount();
  const BusyLook look = lookAtBusy();
  if (look == BusyLook::NotBusy) {
    framesSeen_.clear();
    loops_.clear();
  }
  if (look == BusyLook::NotBusy || look == BusyLook::Running) idleBusyTicks_ = 0;
  if (look == BusyLook::Idle && lastBusyLook_ == BusyLook::Idle)
    idleBusyTicks_ += tick - lastBusyLookAt_;
  lastBusyLook_ = look;
  lastBusyLookAt_ = tick;
  if (idleBusyTicks_ < std::uint64_t(kDeadEndTicks)) return;
  outcome_.failed = true;
  const TreatmentStep& s = *scene();
  outcome_.why =
      failure("a dead end: for " + std::to_string(idleBusyTicks_) +
              " ticks the scene stayed busy with nothing running (state " + s.GameState_T +
              ", the patient's pose " + s.patientPose() + ")" + shownTree());
}

void SoakPlayer::backAndForth() {
  const int away = between(0, 30);
  note("deactivate, wait " + std::to_string(away) + ", activate");
  driver_->deactivate();
  driver_->wait(away);
  driver_->activate();
}

void SoakPlayer::answerQuestion() {
  auto& d = dynamic_cast<rt::ScriptedDialogs&>(*stage_->services().dialogs);
  const auto& q = d.openQuestion();
  // Mostly no: a yes to the exit question ends the game, and the run starts it again.
  const std::string label = between(0, 3) == 0 ? q.yesLabel : q.noLabel;
  note("answer " + label + "   # to \"" + q.title + "\"");
  driver_->answer(label);
}

rt::Point SoakPlayer::randomPoint() {
  if (between(1, kOddPointOneIn) == 1)
    return kOddPoints[std::size_t(between(0, int(std::size(kOddPoints)) - 1))];
  return {double(between(0, int(rt::Stage::WIDTH) - 1)),
          double(between(0, int(rt::Stage::HEIGHT) - 1))};
}

int SoakPlayer::between(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(random_);
}

void SoakPlayer::note(std::string event) {
  std::ostringstream s;
  s << "#" << event_ << " tick " << stage_->frameCount() << ": " << event;
  if (verbose_) std::cerr << s.str() << "   [" << SWCClass::GameState << "]\n";
  lastEvents_.push_back(s.str());
  if (lastEvents_.size() > kEventsKept) lastEvents_.pop_front();
}

std::string SoakPlayer::shownTree() const {
  std::ostringstream s;
  s << "\n  shown:";
  listShown(*stage_, 0, s);
  return s.str();
}

std::string SoakPlayer::failure(const std::string& what) const {
  std::ostringstream s;
  s << "soak seed " << seed_ << " from " << entry_.name << ", event " << event_ << ": " << what
    << "\nlast events (replay: CLINIC_SOAK_SEEDS=" << seed_ << " CLINIC_SOAK_ENTRY=" << entry_.name
    << "):";
  for (const auto& e : lastEvents_) s << "\n  " << e;
  return s.str();
}

}  // namespace soak
