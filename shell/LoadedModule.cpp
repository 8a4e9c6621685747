#include "shell/LoadedModule.hpp"

#include "shell/SWCClass.hpp"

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
