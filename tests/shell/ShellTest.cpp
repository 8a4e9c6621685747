/*
 * Drives the shell from start-up to a chosen screen and reads back what the fixture modules noted
 * on the way. The constructor fills in the test services and empties the module logs, startShell
 * puts the shell on the stage, and the navigation helpers build on each other: toTreatment runs
 * toHub, which runs toTitleMenu. The logs are reached through libraries already loaded in the
 * process, so reading one never loads a module. startShell has to come before any helper that uses
 * the shell.
 */
#include "shell/ShellTest.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "rt/test_services.hpp"

namespace shell_testing {

namespace {
const char* const kFixtureModules[] = {"ClinovaIAP", "GamePlay", "YCT1", "RT1",
                                       "TT1",        "PT1",      "WCT1"};

// Gives null for a missing file, a library not loaded or one without fixture_log; callers treat
// all three as an empty log.
std::vector<std::string>* logOf(const std::string& module) {
  std::error_code ec;
  auto file = std::filesystem::canonical(fixtureModules() / (module + ".so"), ec);
  if (ec) return nullptr;
  // RTLD_NOLOAD finds a library already in the process and never loads one, so asking for a log
  // cannot itself count as opening the module.
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return nullptr;  // not read in this process yet
  auto fn = reinterpret_cast<void* (*)()>(::dlsym(handle, "fixture_log"));
  ::dlclose(handle);  // the loader keeps its own reference
  return fn ? static_cast<std::vector<std::string>*>(fn()) : nullptr;
}
}  // namespace

std::filesystem::path fixtureModules() {
  return std::filesystem::path(CLINIC_TEST_MODULE_DIR) / "shell_modules";
}

std::vector<std::string> moduleLog(const std::string& module) {
  auto* log = logOf(module);
  return log ? *log : std::vector<std::string>{};
}

void clearModuleLogs() {
  for (const char* m : kFixtureModules)
    if (auto* log = logOf(m)) log->clear();
}

bool anyLogContains(const std::string& line) {
  for (const char* m : kFixtureModules) {
    auto log = moduleLog(m);
    if (std::find(log.begin(), log.end(), line) != log.end()) return true;
  }
  return false;
}

std::string classOf(const rt::DisplayObject& o) {
  int status = 0;
  const char* mangled = typeid(o).name();
  // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter. If it fails, the
  // mangled name is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

ShellTest::ShellTest() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart, the counter the tests within one process.
  scratch = std::filesystem::temp_directory_path() /
            ("shell-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  rt::fillMissingServices(
      stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
      scratch);
  clearModuleLogs();
}

ShellTest::~ShellTest() {
  // The shell is null in a test that never called startShell.
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

void ShellTest::startShell(const std::filesystem::path& folder) {
  shell = rt::make<SWCClass>(folder);
  stage->addChild(shell);
  // Looked up at call time: names are resolved in the loaded module once there is one, in the
  // shell before that.
  driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
    if (shell->loadedObject) return shell->loadedObject;
    return shell;
  });
}

void ShellTest::untilStartArmed() { driver.until("mc2.bar", "frame", "50", 400); }

void ShellTest::pressStart() { driver.tap("start2"); }

void ShellTest::toTitleMenu() {
  untilStartArmed();
  pressStart();
  driver.wait(1);  // the file arrives on the tick after the press
  // A failed ASSERT leaves this function alone; the calling helper or test carries on.
  ASSERT_EQ(shown(), "ClinovaIAP");
}

void ShellTest::toHub() {
  toTitleMenu();
  driver.tap("BtnPlay");
  driver.wait(5);
  ASSERT_EQ(shown(), "GamePlay");
}

void ShellTest::toTreatment() {
  toHub();
  driver.tap("btn_Treatment");
  driver.wait(1);
  ASSERT_EQ(shown(), "YCT1");
}

std::string ShellTest::shown() const {
  return shell->loadedObject ? classOf(*shell->loadedObject) : "";
}

rt::ScriptedDialogs& ShellTest::dialogs() {
  // The reference cast throws std::bad_cast if a test put in another kind of service.
  return dynamic_cast<rt::ScriptedDialogs&>(*stage->services().dialogs);
}
rt::RecordingUrlOpener& ShellTest::urls() {
  return dynamic_cast<rt::RecordingUrlOpener&>(*stage->services().urls);
}
rt::MemoryAnalytics& ShellTest::analytics() {
  return dynamic_cast<rt::MemoryAnalytics&>(*stage->services().analytics);
}
rt::SoundRecorder& ShellTest::recorder() {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

}  // namespace shell_testing
