/*
 * Carries the tests that share this fixture: it starts a game on a stage, opens one treatment in
 * it, drives it with pointer and script, and reads its state back. A test calls open() first; the
 * stage, shell and driver made there serve the other methods until close(). Queries go through
 * scene(), which looks the current step up afresh on each call, so they follow the shell as it
 * swaps modules. Time passes only through the driver, whether in waitFor(), settle() or a scripted
 * play-through.
 */
#include "every_treatment/TreatmentTable.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <sstream>

#include "rt/sound_recorder.hpp"
#include "rt/store.hpp"
#include "shell/LoadedModule.hpp"
#include "shell/app/GameRun.hpp"
#include "support/every_treatment_suite.hpp"
#include "support/game_on_stage.hpp"
#include "treatments/framework/TreatmentModule.hpp"

namespace every_treatment {

namespace {

// The hub as a treatment meets it: shown after Next or Yes, and nothing more, so that what the
// treatment left on the shell (the cured flag, the hearts) is read before any hub takes it.
class HubStandIn : public LoadedModule {
 public:
  void Main() override {}
};

// Thrown from the tick at which a play-through is to stop: the driver lets it through, as it
// is no error of a line.
struct StopHere {};

// A clip's own flag is not enough: a visible child of a hidden parent is not on show, so the whole
// chain up to the root must be visible.
bool shownUp(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const SceneState& s) {
  os << "state " << s.state << ", " << s.stars << " stars, pose " << s.pose << ", frame " << s.frame
     << ", holding '" << s.held << "', marks";
  for (const auto& m : s.marks) os << " " << m;
  return os;
}

void TreatmentTable::TearDown() { close(); }

// A failed ASSERT here leaves only this method; the calling test runs on unless it checks for the
// failure itself.
void TreatmentTable::open(bool clock) {
  close();
  static std::atomic<int> made{0};
  // The process id keeps test processes running side by side out of each other's store, and the
  // counter does so for several opens within one process.
  scratch = std::filesystem::temp_directory_path() /
            ("every-treatment-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  std::filesystem::remove_all(scratch);
  auto game = testing_support::startGameOnStage(scratch / "store");
  stage = std::move(game.stage);
  shell = std::move(game.shell);
  driver = std::move(game.driver);
  stage->classes().add<HubStandIn>("GamePlay");
  openModule(*shell, std::string(GetParam().key), clock);
  const bool ready = waitFor(
      [this] {
        auto* s = scene();
        auto curtain = s ? s->clip("curtain") : nullptr;
        return curtain && curtain->currentFrame() == s->settings.curtainOpeningFrame;
      },
      200);
  ASSERT_TRUE(ready) << GetParam().className << " did not open with its curtain open";
}

void TreatmentTable::close() {
  if (!stage) return;
  testing_support::closeGameOnStage(stage, shell, driver);
  // With the error code passed in, a folder that cannot be removed does not throw out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

// The pointer is borrowed from the loaded module, so ask again after anything that may replace the
// scene, such as Replay or Next.
TreatmentStep* TreatmentTable::scene() const {
  auto* m = shell ? dynamic_cast<TreatmentModule*>(shell->loadedObject.get()) : nullptr;
  return m ? m->step.get() : nullptr;
}

TreatmentStep& TreatmentTable::step() const {
  auto* s = scene();
  if (!s) throw std::runtime_error(std::string(GetParam().className) + " shows no scene");
  return *s;
}

SceneState TreatmentTable::now() const {
  SceneState state;
  auto* s = scene();
  if (!s) return state;
  state.state = s->GameState_T;
  state.stars = s->toolCount;
  // Icons not shown are included, so the marks keep the same count and order and two states
  // compare place by place.
  for (const auto& t : trayTools(false)) state.marks.push_back(s->markLabel(t.tool.mark));
  state.pose = s->patientPose();
  state.frame = s->currentFrame();
  state.held = s->dragObject ? s->dragObject->name : "";
  return state;
}

std::vector<TrayIcon> TreatmentTable::trayTools(bool withIcon) const {
  std::vector<TrayIcon> all;
  for (const TrayTable& tray : step().settings.trays)
    for (const TrayTool& tool : tray.tools) {
      TrayIcon t{tray.name, tool};
      if (!withIcon || (!tool.icon.empty() && shown(t.path()))) all.push_back(std::move(t));
    }
  return all;
}

std::vector<TrayIcon> TreatmentTable::draggedTools() const {
  const TreatmentStep& s = step();
  std::vector<TrayIcon> dragged;
  for (auto& t : trayTools()) {
    const std::string& name = t.tool.icon;
    const bool tapOpens = std::any_of(s.taps.begin(), s.taps.end(),
                                      [&](const auto& row) { return row.name == name; });
    const TreatmentTool* row = s.toolFor(name);
    // A tool with a row is judged by its kind and click handler alone; one without a row counts as
    // dragged only if the step has a child named "D" plus the icon name.
    const bool picked =
        row ? row->kind != ToolKind::Click && !row->onClick : s.child("D" + name) != nullptr;
    if (picked && !tapOpens) dragged.push_back(std::move(t));
  }
  return dragged;
}

void TreatmentTable::unlockEveryTool() {
  for (const auto& t : trayTools(false)) step().unlock(t.tool.mark);
}

std::vector<std::string> TreatmentTable::overlayStates() const {
  const TreatmentStep& s = step();
  std::vector<std::string> states;
  auto add = [&](const std::string& state) {
    if (state == "menu" || state == "writingPad" || state == "exitPopup") return;
    if (std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
  };
  for (const BackRow& row : s.backRows) add(row.state);
  for (const std::string& state : s.settings.blockingStates) add(state);
  return states;
}

std::vector<std::string> TreatmentTable::closeUpStates() const {
  std::vector<std::string> states = overlayStates();
  std::erase(states, std::string("pause"));
  return states;
}

// The untimed script goes first; if it never enters the state, or leaves it again during the wait,
// the treatment is reopened and the clock script tried.
bool TreatmentTable::playUntilOpen(const std::string& state) {
  constexpr int kOpening = 20;  // frames: longer than any close-up or panel takes to open
  for (const bool clock : {false, true}) {
    open(clock);
    const bool entered = playThrough(clock, [&] {
      const TreatmentStep* s = scene();
      return s && s->GameState_T == state;
    });
    if (!entered || scriptFailed) continue;
    // The child's next action never comes: the close-up opens and waits for it.
    driver->wait(kOpening);
    if (step().GameState_T == state) return true;
  }
  return false;
}

bool TreatmentTable::shown(std::string_view path) const {
  auto o = driver->find(path);
  return o && shownUp(*o);
}

rt::Point TreatmentTable::patientCentre() const {
  return driver->centerOf("step." + step().settings.patient);
}

void TreatmentTable::dragTo(std::string_view from, rt::Point to) {
  const rt::Point a = driver->centerOf(from);
  driver->press(a);
  constexpr int kMoves = 4;
  // The last move lands on the target before the release: from x 100 to x 300 the finger passes
  // 150, 200, 250 and 300.
  for (int i = 1; i <= kMoves; ++i) {
    const double f = double(i) / kMoves;
    driver->move({a.x + (to.x - a.x) * f, a.y + (to.y - a.y) * f});
  }
  driver->release(to);
}

// The condition is tested before the first tick and again after the last: with maxTicks 2 that is
// three tests and two ticks, and with 0 one test and no tick.
bool TreatmentTable::waitFor(const std::function<bool()>& done, int maxTicks) {
  for (int i = 0; i <= maxTicks; ++i) {
    if (done()) return true;
    if (i < maxTicks) driver->wait();
  }
  return false;
}

// A change of pose starts the count again: one seen at tick 35 ends the wait at tick 95. A pose
// that never steadies ends it at 300 ticks, without a failure.
void TreatmentTable::settle() {
  constexpr int kSteady = 60;  // longer than an opening pose plays (a sneeze: 35)
  constexpr int kAtMost = 300;
  std::string pose = now().pose;
  for (int i = 0, steady = 0; i < kAtMost && steady < kSteady; ++i) {
    step().responseTime = 0;
    driver->wait();
    const std::string p = now().pose;
    steady = p == pose ? steady + 1 : 0;
    pose = p;
  }
  step().responseTime = 0;
}

bool TreatmentTable::atTheHub() const {
  return shell && dynamic_cast<HubStandIn*>(shell->loadedObject.get()) != nullptr;
}

bool TreatmentTable::backToTheHub() {
  return waitFor([this] { return atTheHub(); }, 120);
}

bool TreatmentTable::openExitPopup() {
  const std::string back = "step." + step().settings.backButton;
  if (!shown(back)) return false;
  driver->tap(back);
  return waitFor([this] { return scene() && scene()->standsAtEnd("exitPopup"); }, 30);
}

// False means either that the script ran to its end or that it failed; scriptFailed, set anew by
// each call, tells the two apart.
bool TreatmentTable::playThrough(bool clock, const std::function<bool()>& stop) {
  const auto& t = GetParam();
  const std::string script(clock ? t.clockPlay : t.plainPlay);
  if (script.empty()) {
    scriptFailed = true;
    ADD_FAILURE() << t.folder << " has no " << (clock ? "clock" : "untimed") << " play-through";
    return false;
  }
  const auto path = std::filesystem::path(CLINIC_TESTS_SOURCE_DIR) / script;
  driver->setScriptFolder(path.parent_path());
  if (stop)
    driver->setAfterTick([&stop] {
      // The throw unwinds the driver out of the middle of the script, so the scene stays as it was
      // at this tick.
      if (stop()) throw StopHere{};
    });
  bool stopped = false;
  scriptFailed = false;
  std::ostringstream out;
  try {
    driver->play(path.filename().string(), out);
  } catch (const StopHere&) {
    stopped = true;
  } catch (const rt::DriverError& e) {
    scriptFailed = true;
    ADD_FAILURE() << script << ": " << e.what();
  }
  // The hook refers to the caller's `stop`, and left in place it could throw StopHere on a later
  // tick, where nothing catches it.
  driver->setAfterTick({});
  return stopped;
}

}  // namespace every_treatment

namespace every_treatment {

// One instantiation serves the tests written on this fixture in other source files too; a fixture
// derived from it is a suite of its own and needs its own pair of lines.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TreatmentTable);
INSTANTIATE_FOR_EVERY_TREATMENT(EveryTreatment, TreatmentTable);

}  // namespace every_treatment
