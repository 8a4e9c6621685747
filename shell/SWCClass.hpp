#pragma once
// The application's document class: the root of the game's tree, the first code that runs.
// It plays the start-up logo and preloader, loads and shows one module at a time by key,
// holds the run state modules hand to one another, takes the back key first and asks the
// exit and reset questions.
//
// A module reaches the shell as its parent (LoadedModule::shell(), or ownerAs<SWCClass>(1));
// a module's screens as their parent's parent (ownerAs<SWCClass>(2)). The run state is
// class-wide: SWCClass::musicOffMain, SWCClass::canBackApp ...

#include <filesystem>
#include <memory>
#include <string>

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "rt/module_loader.hpp"
#include "rt/text_field.hpp"
#include "shell/LoadedModule.hpp"
#include "shell/ShellExport.hpp"
#include "shell/sound/SoundController.hpp"

namespace rt {
class Stage;
}

class CLINIC_SHELL_API SWCClass : public rt::Clip {
 public:
  // The start-up sequence. Needs the run's stage (rt::Stage::current()); reads module files
  // from `moduleFolder` (the build's module folder when not given).
  SWCClass();
  explicit SWCClass(std::filesystem::path moduleFolder);
  ~SWCClass() override;

  static std::filesystem::path defaultModuleFolder();

  // ---- Shared run state: one run, in memory only, never stored ----
  static bool musicOffMain;        // false
  static bool soundOffMain;        // false
  static bool isHome;              // false
  static bool canBackApp;          // true
  static bool isClockMode;         // false
  static bool isLiftReturn;        // false
  static int clockheartCollected;  // 0
  static bool birdhappy;           // false, each happy flag
  static bool doghappy;
  static bool fishhappy;
  static bool parrothappy;
  static bool rabbithappy;
  static bool turtlehappy;
  static bool wcathappy;
  static bool ycathappy;
  static bool isHandleDeactive;  // false
  static std::string GameState;  // "menu"
  // Every member above back at its start value. A new shell starts a new run, so the
  // constructor calls it.
  static void resetRunState();

  // The shell's own sound controller; only its effects volume is ever used.
  static std::unique_ptr<SoundController> soundController;

  // ---- Loading modules ----
  std::shared_ptr<LoadedModule> loadedObject;  // the module shown, or none
  bool isLoaded = false;  // a load started, its module not removed since, and not failed
  std::string classname;  // the class to create next
  std::unique_ptr<rt::ModuleLoader> myloader;
  std::shared_ptr<rt::Clip> curtain;     // the loading cover: frame 2 up, frame 1 down
  std::shared_ptr<rt::TextField> gtext;  // diagnostic texts only

  // Switches to the module of the key: cover up, the module shown removed, the next one
  // loaded. A module already read in this run is created and started inside this call.
  void loadRequiredGame(const std::string& key);
  // Starts loading a module unless a load is under way. `file` is "<class>.so".
  void loadSwf(const std::string& file, const std::string& className);
  // Creates the module at once when its class is known, else reads its file.
  void myload(const std::string& file);
  // Passes the store key to the module shown, if any.
  void setPortal(const std::string& pType = "GP");
  // unpauseGame() on the module shown, if any.
  void callUnPause();

  // true: the application exits at once; false: the exit question is asked.
  void closeGame(bool exit = false);
  void showModalExitQuestionDialog();
  void showModalResetQuestionDialog();
  // "YES!" on the reset question: resetGame() on the module shown, if any.
  void resetGame();
  // "isandroid" in gtext; the view back to 800 by 480.
  void checkOs();

  // Offered to the modules' share and contact buttons; this build does nothing with them.
  void contactUs();
  void sendGenericMessageWithImage();
  void sendImageEmail();

 protected:
  // The back key; registered last at start-up, so it runs before every module's handler.
  void onBackPressed(rt::KeyboardEvent& event);

 private:
  void initLoader();
  void initCoreMobileFeatures();
  void handleActive(rt::Event& event);
  void handleDeactive(rt::Event& event);
  void onOrientationChanging(rt::OrientationEvent& event);
  void completeHandler();
  void ioErrorHandler(const std::string& detail);
  void securityErrorHandler(const std::string& detail);
  void removeGame();
  void setOSDefinitions();
  void reportLoadFailure(const std::string& detail);
  // A load that failed, whatever the cause: `shown` in gtext, the cover saying so, no load
  // under way, and the player's way out armed (the back key or a tap on the cover).
  void failLoad(const std::string& shown);
  // The way out of a failed load: back to the module that asked for it, else the title menu,
  // else (the title menu itself failed) the exit question.
  void goBackFromFailedLoad();
  void onCoverClick(rt::MouseEvent& event);

  rt::Stage& stage_;
  std::filesystem::path moduleFolder_;
  std::string requester_;  // the key of the module shown when the load now wanted was asked for
  std::string shownKey_;   // the key of the module shown
  bool loadFailed_ = false;
  bool dialogsStarted_ = false;
};
