// The module loader: switching modules by key, reading module files once per run, and the
// module contract's order of calls.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "rt/stage.hpp"
#include "rt/store.hpp"
#include "shell/ModuleKeys.hpp"
#include "shell/SWCClass.hpp"
#include "shell/clips/LoadingCurtain.hpp"

namespace {

constexpr const char* kPortal = "GP";

void collect(rt::DisplayObject& o, std::unordered_set<const void*>& into) {
  into.insert(&o);
  if (!o.isContainer()) return;
  for (const auto& child : static_cast<rt::Container&>(o).children()) collect(*child, into);
}

void dropListenersOf(const std::unordered_set<const void*>& owners, rt::EventDispatcher& on) {
  for (const auto& r : std::vector<rt::EventDispatcher::Registration>(on.registrations())) {
    if (owners.count(r.key.owner)) on.removeListenersOf(r.key.owner);
  }
}

void dropListenersInTree(const std::unordered_set<const void*>& owners, rt::DisplayObject& o) {
  dropListenersOf(owners, o);
  if (!o.isContainer()) return;
  for (const auto& child : static_cast<rt::Container&>(o).children())
    dropListenersInTree(owners, *child);
}

// The key that loads a document class ("YCT1" -> "ycattreatment1"), or empty.
std::string keyOfClass(const std::string& className) {
  for (const auto& row : MODULE_KEYS)
    if (row.className == className) return std::string(row.key);
  return {};
}

std::string errorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

void SWCClass::initLoader() {
  myloader = std::make_unique<rt::ModuleLoader>(
      moduleFolder_, stage_.classes(),
      [stage = &stage_](std::function<void()> fn) { stage->post(std::move(fn)); });
  if (curtain) curtain->addEventListener(rt::MouseEvent::CLICK, this, &SWCClass::onCoverClick);
}

void SWCClass::loadRequiredGame(const std::string& key) {
  // An unknown key is a fault of the module that sent it: refused before anything changes, so
  // the player stays on the module shown.
  const auto row = findModuleKey(key);
  if (!row) {
    stage_.guarded("loadRequiredGame",
                   [&] { throw std::invalid_argument("no module has the key \"" + key + "\""); });
    return;
  }
  loadFailed_ = false;
  if (curtain) curtain->gotoAndStop(LoadingCurtain::UP);
  requester_ = loadedObject ? shownKey_ : std::string();
  if (loadedObject) removeGame();
  // What the module shown asked to save reaches the disk before the next one is made.
  if (auto* store = stage_.services().store.get()) store->writeHeld();
  GameState = std::string(row->gameState);
  loadSwf(moduleFileOf(row->className), std::string(row->className));
}

void SWCClass::loadSwf(const std::string& file, const std::string& className) {
  classname = className;
  if (isLoaded) return;  // a load is under way, or failed: no second one
  isLoaded = true;
  myload(file);
}

void SWCClass::myload(const std::string& file) {
  if (stage_.classes().has(classname)) {
    completeHandler();
    return;
  }
  const std::string name = moduleNameOf(file);
  myloader->load(
      name, [this, life = lifeToken(), name](rt::LoadOutcome outcome, const std::string& detail) {
        if (life.expired()) return;
        switch (outcome) {
          case rt::LoadOutcome::Complete:
            // A later request may have changed the class wanted while this file was read: then
            // that class's own file is read next, and the latest request is the one shown.
            if (!stage_.classes().has(classname) && classname != name) {
              myload(moduleFileOf(classname));
              return;
            }
            completeHandler();
            break;
          case rt::LoadOutcome::ReadFailed: ioErrorHandler(detail); break;
          case rt::LoadOutcome::Refused: securityErrorHandler(detail); break;
        }
      });
}

void SWCClass::completeHandler() {
  std::shared_ptr<LoadedModule> module;
  try {
    auto made = stage_.classes().create(classname);
    if (!made) {
      ioErrorHandler("the module file holds no class named " + classname);
      return;
    }
    module = std::dynamic_pointer_cast<LoadedModule>(made);
    if (!module) {
      ioErrorHandler(classname + " is not a module's document class");
      return;
    }
  } catch (...) {
    // A document class that cannot be made leaves nothing to show: the load has failed.
    ioErrorHandler("making " + classname + " failed: " + errorText(std::current_exception()));
    return;
  }
  loadedObject = module;
  shownKey_ = keyOfClass(classname);
  addChild(module);
  try {
    setOSDefinitions();
    module->Main();
  } catch (...) {
    // A half-started module is no module to play: it goes, its error is shown and reported,
    // and the player has the way out of any failed load.
    const std::string text = errorText(std::current_exception());
    stage_.guarded("module start", [&] { throw std::runtime_error(classname + ".Main: " + text); });
    removeGame();
    failLoad(text);
    return;
  }
  if (curtain) curtain->gotoAndStop(LoadingCurtain::DOWN);
}

void SWCClass::reportLoadFailure(const std::string& detail) {
  if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
}

void SWCClass::ioErrorHandler(const std::string& detail) {
  reportLoadFailure(detail);
  // The game's top-level error report: kept with the stage's errors; the game goes on.
  stage_.guarded("module loader",
                 [] { throw std::runtime_error("Cannot load the specified file."); });
  failLoad("load failed");
}

void SWCClass::securityErrorHandler(const std::string& detail) {
  reportLoadFailure(detail);
  stage_.guarded("module loader", [&] { throw std::runtime_error("refused: " + detail); });
  failLoad("secrity load failed");
}

void SWCClass::failLoad(const std::string& shown) {
  if (gtext) gtext->text = shown;
  isLoaded = false;  // later requests load again
  loadFailed_ = true;
  if (curtain) curtain->gotoAndStop(LoadingCurtain::FAILED);
}

void SWCClass::goBackFromFailedLoad() {
  loadFailed_ = false;
  std::string back = requester_;
  if (back.empty() || back == keyOfClass(classname)) back = "ClinovaIAP";
  if (back == keyOfClass(classname)) {
    // The title menu itself cannot be opened: nothing to go back to but leaving the game.
    loadFailed_ = true;
    closeGame();
    return;
  }
  loadRequiredGame(back);
}

void SWCClass::onCoverClick(rt::MouseEvent&) {
  if (loadFailed_) goBackFromFailedLoad();
}

void SWCClass::removeGame() {
  // Held here so that a module removed from inside its own handler stays valid until the
  // call that asked returns to it; the stage frees it at the end of the tick.
  auto module = loadedObject;
  if (module && module->parent() == this) {
    std::unordered_set<const void*> owners;
    collect(*module, owners);
    stage_.guarded("clearGraphics", [&] { module->clearGraphics(); });
    stage_.guarded("resetAll", [&] { module->resetAll(); });
    removeChild(module.get());
    // A removed module hears nothing more, even in what is left of this tick.
    dropListenersOf(owners, stage_.application());
    dropListenersInTree(owners, stage_);
  }
  loadedObject.reset();
  isLoaded = false;
}

void SWCClass::setOSDefinitions() { setPortal(kPortal); }

void SWCClass::setPortal(const std::string& pType) {
  if (auto shown = loadedObject) shown->setPortal(pType);
}

void SWCClass::callUnPause() {
  if (auto shown = loadedObject) shown->unpauseGame();
}

void SWCClass::onBackPressed(rt::KeyboardEvent& event) {
  if (loadFailed_ && event.isBack()) {
    // Whatever the module that asked left in canBackApp, the key is the way out.
    event.preventDefault();
    canBackApp = true;
    goBackFromFailedLoad();
    return;
  }
  if (!canBackApp || !event.isBack()) return;
  event.preventDefault();
  auto shown = loadedObject;  // valid through a module switch its own handler may make
  if (GameState == "menu") {
    closeGame();
  } else if (GameState == "welcome") {
    if (shown && shown->onBackPressed_Game() == AfterBackKey::Unpause) callUnPause();
  } else if (GameState == "gamePlay") {
    if (shown && shown->onBackPressed_Lobby() == AfterBackKey::Unpause) callUnPause();
  }
  // "treatment": the treatment scene's own handler acts on the same key.
}
