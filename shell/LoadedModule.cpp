/*
 * Gives modules their default behaviour: hooks that do nothing, back key answers that let the
 * shell unpause, and the link from the application's activation events to the module's own
 * handlers. Listening starts only when a module asks for it, and the events then pass through
 * private methods to the virtual handlers.
 */
#include "shell/LoadedModule.hpp"

#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"

namespace {
// Falls back to the current stage for an object that is not on one, such as a module still in its
// constructor.
rt::Stage* stageOf(const rt::DisplayObject& o) {
  rt::Stage* s = o.stage();
  return s ? s : rt::Stage::current();
}
}  // namespace

LoadedModule::LoadedModule() { stop(); }
LoadedModule::~LoadedModule() = default;

void LoadedModule::setPortal(const std::string&) {}
void LoadedModule::pauseGame() {}
void LoadedModule::unpauseGame() {}
void LoadedModule::clearGraphics() {}
void LoadedModule::resetAll() {}
AfterBackKey LoadedModule::onBackPressed_Game() { return AfterBackKey::Unpause; }
AfterBackKey LoadedModule::onBackPressed_Lobby() { return AfterBackKey::Unpause; }
void LoadedModule::resetGame() {}

SWCClass* LoadedModule::shell() const { return ownerAs<SWCClass>(1); }

void LoadedModule::handleActive(rt::Event&) {}
void LoadedModule::handleDeactive(rt::Event&) {}

void LoadedModule::listenForActivation() {
  if (rt::Stage* stage = stageOf(*this)) {
    stage->application().addEventListener(rt::Event::ACTIVATE, this, &LoadedModule::onActivate);
    stage->application().addEventListener(rt::Event::DEACTIVATE, this, &LoadedModule::onDeactivate);
  }
}

void LoadedModule::stopListeningForActivation() {
  if (rt::Stage* stage = stageOf(*this)) {
    // Removal names the same event, object and method as the registration, so the pairs here must
    // match those in listenForActivation().
    stage->application().removeEventListener(rt::Event::ACTIVATE, this, &LoadedModule::onActivate);
    stage->application().removeEventListener(rt::Event::DEACTIVATE, this,
                                             &LoadedModule::onDeactivate);
  }
}

// The registered method stays fixed while the virtual call reaches the module's override.
void LoadedModule::onActivate(rt::Event& event) { handleActive(event); }
void LoadedModule::onDeactivate(rt::Event& event) { handleDeactive(event); }
