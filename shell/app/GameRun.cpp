/*
 * Start-up steps shared by both kinds of run: startGame must come first, since openModule and
 * shownModuleOf work on the shell it returns.
 */
#include "shell/app/GameRun.hpp"

#include <chrono>
#include <system_error>

std::filesystem::path moduleFolderBesideExecutable(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link the program's own name is resolved against the current folder.
  if (ec || exe.empty()) exe = std::filesystem::absolute(argv0 ? argv0 : "clinic", ec);
  return exe.parent_path() / "modules";
}

std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::shared_ptr<SWCClass> startGame(rt::Stage& stage, const std::filesystem::path& moduleFolder,
                                    std::uint64_t seed) {
  // Seeded before the shell is made, so that even numbers drawn while it is built follow from the
  // seed.
  stage.services().random.reseed(seed);
  auto shell = rt::make<SWCClass>(moduleFolder);
  stage.addChild(shell);
  return shell;
}

void openModule(SWCClass& shell, const std::string& key, bool clockMode) {
  // Set before the request, because a module whose class is already registered is made and started
  // inside that call.
  SWCClass::isClockMode = clockMode;
  shell.loadRequiredGame(key);
}

std::function<std::shared_ptr<rt::DisplayObject>()> shownModuleOf(
    const std::shared_ptr<SWCClass>& shell) {
  // Held weakly, so this function does not keep the shell alive.
  return [weak = std::weak_ptr<SWCClass>(shell)]() -> std::shared_ptr<rt::DisplayObject> {
    auto s = weak.lock();
    if (!s) return nullptr;
    if (s->loadedObject) return s->loadedObject;
    return s;
  };
}
