#pragma once
// A module on the real shell, on a stage with test services: the module's class is registered
// on the stage under its name, so the shell makes it by its key at once, as on every visit
// after the first; a stand-in plays the hub. Each test gets a scratch folder of its own for
// the saved game and the photos, removed afterwards, and fails on a runtime error the stage
// recorded.
//
//   class YCT1Test : public testing_support::TreatmentOnShell<YCT1, Step_YCT1> {
//    protected:
//     YCT1Test() : TreatmentOnShell("YCT1", "ycattreatment1", 8) {}
//   };
//
// TreatmentOnShell adds the scene of a treatment module: its clips by path, the pointer at the
// centre of a child of the scene ("panel1.syrup", "cat.hit") as a finger plays a step, the cure
// as a table of steps (whole, or all but its last tool), and the treatment's own play-through.
//
// Header only: the test program that includes it links the shell and the module.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rt/sound_recorder.hpp"
#include "rt/test_services.hpp"
#include "shell/PetResults.hpp"
#include "shell/SWCClass.hpp"
#include "support/BuiltTreatments.hpp"
#include "support/stage_fixture.hpp"

namespace testing_support {

// The hub as far as a module meets it: it counts its visits.
class HubStandIn : public LoadedModule {
 public:
  static inline int visits = 0;
  void Main() override { ++visits; }
};

// Hub: the module that plays the hub, with a class-wide count of its visits (HubStandIn, or a
// test's own stand-in that does more).
template <class Module, class Hub = HubStandIn>
class ModuleOnShell : public StageTest {
 public:
  // className: the module's class as the shell's key table names it ("YCT1"); key: the name
  // the hub asks the shell for ("ycattreatment1").
  ModuleOnShell(std::string className, std::string key)
      : className_(std::move(className)), key_(std::move(key)) {
    static std::atomic<int> made{0};
    scratch = std::filesystem::temp_directory_path() /
              (className_ + "-test-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    rt::fillMissingServices(
        stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
        scratch);
    Module::statics = typename Module::Statics{};
    Hub::visits = 0;
    stage->classes().template add<Module>(className_);
    stage->classes().template add<Hub>("GamePlay");
    shell = rt::make<SWCClass>(scratch / "no-module-files");
    stage->addChild(shell);
    driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
      if (shell->loadedObject) return shell->loadedObject;
      return shell;
    });
  }

  ~ModuleOnShell() override {
    if (shell && shell->parent()) stage->removeChild(shell);
    shell.reset();
    stage->collect();
    Module::statics = typename Module::Statics{};
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    // What went wrong while the module was taken down, after the test's own check.
    if (!errorsAllowed()) expectNoStageErrors(*stage);
  }

  // The shell asked for the module's key as the hub does (against the clock as asked).
  void openModule(bool clockMode = false) {
    SWCClass::isClockMode = clockMode;
    SWCClass::GameState = "gamePlay";
    shell->loadRequiredGame(key_);
  }

  std::shared_ptr<Module> module() const {
    return std::dynamic_pointer_cast<Module>(shell->loadedObject);
  }

  // The module's class name, "GamePlay" for the stand-in, "" for none.
  std::string shown() const {
    if (!shell->loadedObject) return "";
    if (module()) return className_;
    if (std::dynamic_pointer_cast<Hub>(shell->loadedObject)) return "GamePlay";
    return "?";
  }

  rt::SoundRecorder& recorder() const {
    return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  }
  // The recorder's entries for one sound, of one kind, in order.
  std::vector<rt::SoundLogEntry> entries(const std::string& asset,
                                         rt::SoundLogEntry::Kind kind) const {
    std::vector<rt::SoundLogEntry> out;
    for (const auto& e : recorder().log)
      if (e.kind == kind && e.sound == asset) out.push_back(e);
    return out;
  }
  int plays(const std::string& asset) const {
    return recorder().count(rt::SoundLogEntry::Kind::Play, asset);
  }
  int stops(const std::string& asset) const {
    return recorder().count(rt::SoundLogEntry::Kind::Stop, asset);
  }
  // The sounds played so far that are among these, in the order they played (a voice's turns).
  std::vector<std::string> playedAmong(const std::vector<std::string>& among) const {
    std::vector<std::string> out;
    for (const std::string& n : recorder().playedNames())
      if (std::find(among.begin(), among.end(), n) != among.end()) out.push_back(n);
    return out;
  }
  // The volume the sound's last play or volume change left it at (-1 when it never played).
  double lastVolume(const std::string& asset) const {
    double v = -1;
    for (const auto& e : recorder().log)
      if (e.sound == asset &&
          (e.kind == rt::SoundLogEntry::Kind::Play || e.kind == rt::SoundLogEntry::Kind::Volume))
        v = e.volume;
    return v;
  }

  std::shared_ptr<SWCClass> shell;
  std::filesystem::path scratch;

 private:
  std::string className_;
  std::string key_;
};

template <class Module, class Step>
class TreatmentOnShell : public ModuleOnShell<Module> {
 public:
  // curtainOpenFrame: the scene's curtain stands there once it has opened.
  TreatmentOnShell(std::string className, std::string key, int curtainOpenFrame)
      : ModuleOnShell<Module>(className, key),
        className_(std::move(className)),
        pet_(key.substr(0, key.rfind("treatment"))),
        curtainOpenFrame_(curtainOpenFrame) {}

  // The shell with the treatment shown and its curtain open (against the clock as asked).
  void showTreatment(bool clockMode = false) {
    this->openModule(clockMode);
    ASSERT_EQ(this->shown(), className_);
    this->driver.until("step.curtain", "frame", std::to_string(curtainOpenFrame_), 20);
  }

  int curtainOpenFrame() const { return curtainOpenFrame_; }

  std::shared_ptr<Step> step() const {
    auto m = this->module();
    return m ? std::dynamic_pointer_cast<Step>(m->step) : nullptr;
  }
  std::shared_ptr<rt::Clip> clip(const std::string& path) const {
    auto s = step();
    return s ? s->template childAs<rt::Clip>(path) : nullptr;
  }
  std::string label(const std::string& path) const {
    auto c = clip(path);
    return c ? c->currentLabel() : "(none)";
  }
  int frame(const std::string& path) const {
    auto c = clip(path);
    return c ? c->currentFrame() : -1;
  }

  // The pointer at the centre of a child of the scene; each call ticks as the driver does,
  // and `settleTicks` more.
  void pressOn(const std::string& path) {
    this->driver.press(this->driver.centerOf("step." + path));
    settle();
  }
  void moveTo(const std::string& path, int times = 1) {
    const rt::Point p = this->driver.centerOf("step." + path);
    for (int i = 0; i < times; ++i) {
      this->driver.move(p);
      settle();
    }
  }
  void releaseOn(const std::string& path) {
    this->driver.release(this->driver.centerOf("step." + path));
    settle();
  }
  void tapOn(const std::string& path) { this->driver.tap("step." + path); }
  // Picks the tray tool up and lets it go over the target.
  void dropOn(const std::string& icon, const std::string& target) {
    pressOn(icon);
    moveTo(target);
    releaseOn(target);
  }
  void waitUntil(const std::string& path, const std::string& label, int maxTicks = 300) {
    this->driver.until("step." + path, "label", label, maxTicks);
  }
  // Ticks while the scene is busy (an animation runs), at most maxTicks.
  void waitWhileBusy(int maxTicks = 200) {
    for (int i = 0; i < maxTicks && step()->busy; ++i) this->driver.wait(1);
    ASSERT_FALSE(step()->busy) << "still busy after " << maxTicks << " ticks";
  }

  // The tool picked up, rubbed over the target `moves` times (each move `wiggle` points to
  // the one side or the other of its centre, as a finger goes back and forth) and let go there.
  void rubOn(const std::string& icon, const std::string& target, int moves, double wiggle = 0) {
    pressOn(icon);
    const rt::Point c = this->driver.centerOf("step." + target);
    for (int i = 0; i < moves; ++i) {
      this->driver.move({c.x + (i % 2 ? wiggle : -wiggle), c.y});
      settle();
    }
    releaseOn(target);
  }
  // A tray icon tapped to open its choice panel, and one of the panel's items tapped
  // ("foodPanel", "panel1.food", "FD_milk"): the icon then holds that item.
  void pickFrom(const std::string& panel, const std::string& icon, const std::string& item) {
    tapOn(icon);
    waitUntil(panel, "end", 10);
    tapOn(panel + ".inpanel." + item);
  }

  // The cure as a table each treatment's fixture gives once (cureSteps): its tools in an order
  // the treatment allows, each played as a player does it. The tests take the whole cure, all
  // of it but the last tool (the scene one star short of its end: where the ending's faults
  // lie), or that last tool alone. A step that fails stops the cure there, naming the step.
  struct CureStep {
    std::string tool;
    std::function<void()> play;
  };
  virtual std::vector<CureStep> cureSteps() { return {}; }
  void cureAll() { playCure(cureSteps()); }
  void cureAllButTheLast() {
    auto steps = cureSteps();
    ASSERT_FALSE(steps.empty()) << "the fixture lists no cure steps";
    steps.pop_back();
    playCure(steps);
  }
  // The cure steps before the one of `tool`, played in order.
  void cureUpTo(const std::string& tool) {
    for (const CureStep& s : cureSteps()) {
      if (s.tool == tool) return;
      SCOPED_TRACE("cure step: " + s.tool);
      s.play();
      if (::testing::Test::HasFatalFailure()) return;
    }
    FAIL() << "no cure step " << tool;
  }
  void cureTheLast() {
    auto steps = cureSteps();
    ASSERT_FALSE(steps.empty()) << "the fixture lists no cure steps";
    playCure({steps.back()});
  }

  // The treatment's own headless play-through (tests/<its folder>/play/, as ctest runs it
  // headless) played in process on the shown treatment, untimed or against the clock.
  void playThrough(bool clockMode) {
    const auto* built = builtTreatment();
    ASSERT_NE(built, nullptr) << className_ << " is no treatment of the tree";
    const std::string script(clockMode ? built->clockPlay : built->plainPlay);
    ASSERT_FALSE(script.empty()) << className_ << " has no play-through for this run";
    const std::filesystem::path path = std::filesystem::path(CLINIC_TESTS_SOURCE_DIR) / script;
    std::ostringstream out;
    this->driver.setScriptFolder(path.parent_path());
    try {
      this->driver.play(path.filename().string(), out);
    } catch (const rt::DriverError& e) {
      FAIL() << e.what();
    }
  }

  // Ticks until the hub stands in front again after Next or Yes.
  void backToTheHub() {
    for (int i = 0; i < 60 && this->shown() != "GamePlay"; ++i) this->driver.wait();
  }
  // The shell's cured flag of the treatment's pet.
  bool petCured() const {
    const bool* flag = pet_results::curedFlagOf(pet_);
    return flag && *flag;
  }

  // The treatment's own play-through, untimed or against the clock, ends in its report and takes
  // the pet back to the floor cured, with one heart untimed and three against the clock.
  void playsItsScriptToTheFloorCured(bool clockMode) {
    showTreatment(clockMode);
    playThrough(clockMode);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    backToTheHub();
    EXPECT_EQ(this->shown(), "GamePlay");
    EXPECT_TRUE(petCured()) << pet_ << " comes back cured";
    EXPECT_TRUE(SWCClass::isLiftReturn);
    EXPECT_EQ(pet_results::earnedHearts(), clockMode ? 3 : 1);
  }

  // Ticks after each press, move and release besides the driver's own.
  int settleTicks = 0;

 private:
  void settle() {
    if (settleTicks > 0) this->driver.wait(settleTicks);
  }
  void playCure(const std::vector<CureStep>& steps) {
    for (const auto& step : steps) {
      SCOPED_TRACE("cure step: " + step.tool);
      step.play();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  const support::BuiltTreatment* builtTreatment() const {
    for (const auto& t : support::BUILT_TREATMENTS)
      if (t.className == className_) return &t;
    return nullptr;
  }
  std::string className_;
  std::string pet_;
  int curtainOpenFrame_;
};

}  // namespace testing_support
