#pragma once
// The title menu's document class: the module "ClinovaIAP". It shows the title screen with its
// intro, lays the rate-us and parents' screens over it, closes its curtain on Play and asks the
// shell for the hub, and on the way home from the hub shows the more-games panel over a
// picture of the title.

#include <memory>
#include <string>

#include "rt/bitmap.hpp"
#include "rt/event.hpp"
#include "shell/LoadedModule.hpp"

class SoundController_ClinovaIAP;
class Welcome_ClinovaIAP;
class RateUs_ClinovaIAP;
class ParentScreen_ClinovaIAP;
class PauseScreen_ClinovaIAP;
class CurtainScreen_ClinovaIAP;

class ClinovaIAP : public LoadedModule {
 public:
  // ---- Class-wide: kept for the whole run, across visits of the menu ----
  struct Statics {
    Statics() {}  // lets `statics` below take the start values written here
    std::shared_ptr<SoundController_ClinovaIAP> soundController;  // made anew by each Main
    bool musicOff = false;  // the menu's copies of the shell's switches (true = off)
    bool soundOff = false;
    bool Paused = false;          // the more-games panel is up, or the game went to the background
    bool isRateScreen = false;    // the rate-us screen is up
    bool isParentScreen = false;  // the parents' screen is up
  };
  // Back to its start values by `statics = Statics{}`.
  static inline Statics statics;

  // ---- This visit ----
  std::string GameState_Game = "menu";  // "menu", "pause", "rateus", "parentScreen" or "game"
  std::shared_ptr<Welcome_ClinovaIAP> welcome;
  std::shared_ptr<RateUs_ClinovaIAP> rateus;
  std::shared_ptr<ParentScreen_ClinovaIAP> parents;
  std::shared_ptr<PauseScreen_ClinovaIAP> pauseScreen;
  std::shared_ptr<rt::Bitmap> pausedBmp;
  std::shared_ptr<CurtainScreen_ClinovaIAP> curtain;

  // Runs before the menu has a parent: prepares the store links for Google Play.
  ClinovaIAP();
  ~ClinovaIAP() override;

  // ---- The module contract ----
  void setPortal(const std::string& pType = "GP") override;
  void Main() override;
  void pauseGame() override;
  void unpauseGame() override;
  AfterBackKey onBackPressed_Game() override;
  void clearGraphics() override;
  void resetAll() override;

  // ---- Operations of the menu's screens ----
  void createWelcome();
  void createCurtainScreen();
  void afterCurtainClose();
  // Tears the title down, then asks the shell for the module of the key.
  void loadRequiredGame(const std::string& name);
  void createRateUs();
  void removeRateUs();
  void createParentScreen();
  void removeParentScreen();
  // Puts a screen on top of the menu: 2 rate-us, 3 parents' pages, 5 the curtain.
  void playTransition(int n);
  void handleActive(rt::Event& event) override;
  void handleDeactive(rt::Event& event) override;

  // The more-games panel is shown.
  bool pauseScreenShown() const;

 private:
  void initialise();
  // A side screen is up: every effect and the welcome music stop.
  void silenceForSideScreen();
  // A side screen has gone: the title again, its music from the beginning.
  void backToTitle();
  // Skips the intro and lays the more-games panel over the title.
  void comingHome();
  void showPausedPicture();
};
