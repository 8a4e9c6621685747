#pragma once
// The contract of a module's document class: what the shell calls, in the order of a module's
// life. constructor -> (added to the shell) -> setPortal("GP") -> Main() -> ... ->
// clearGraphics() -> resetAll() -> removed.
//
// A module's document class derives from this and registers itself by its class name:
//   CLINIC_MODULE(registry) { registry.add<ClinovaIAP>("ClinovaIAP"); }
// It reaches the shell as its parent: shell() (or ownerAs<SWCClass>(1)); its screens as
// their parent's parent.

#include <string>

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "shell/ShellExport.hpp"

class SWCClass;

// What the shell does after handing the back key to the module shown.
enum class AfterBackKey {
  Unpause,  // the usual case: the shell goes on to callUnPause()
  Nothing,  // the module has taken the key wholly (the title menu while its curtain closes)
};

class CLINIC_SHELL_API LoadedModule : public rt::Clip {
 public:
  // Stops the module's own timeline. Needs no parent and must not reach the shell.
  LoadedModule();
  ~LoadedModule() override;

  // ---- Every module ----
  // The store key; the shell always passes "GP".
  virtual void setPortal(const std::string& pType = "GP");
  // Starts the module once it is on the shell. An exception it throws is caught by the shell
  // and its text shown in the shell's gtext; the module stays shown.
  virtual void Main() = 0;
  // Called by the module's own deactivation handler; the shell never calls it.
  virtual void pauseGame();
  // Called by the shell after it has passed the back key to the title menu or the hub.
  virtual void unpauseGame();
  // First step of the removal: stop every sound and music, remove the current screen.
  virtual void clearGraphics();
  // Second step of the removal: class-wide values back to their start, music stopped.
  virtual void resetAll();

  // ---- Offered by some modules only; the defaults do nothing ----
  // The title menu: the back key while the shell's GameState is "welcome".
  virtual AfterBackKey onBackPressed_Game();
  // The hub: the back key while the shell's GameState is "gamePlay".
  virtual AfterBackKey onBackPressed_Lobby();
  // The hub: "YES!" on the reset question.
  virtual void resetGame();

  // The shell this module is shown on, or nullptr before it is added / after its removal.
  SWCClass* shell() const;

  // ---- Activation: the application going to the background and coming back ----
  // What the module does then; the defaults do nothing.
  virtual void handleActive(rt::Event& event);
  virtual void handleDeactive(rt::Event& event);

 protected:
  // From now on handleActive and handleDeactive hear the application's activation and
  // deactivation, until stopListeningForActivation() or the module's removal.
  void listenForActivation();
  void stopListeningForActivation();

 private:
  void onActivate(rt::Event& event);
  void onDeactivate(rt::Event& event);
};
