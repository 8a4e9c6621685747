// The floor's per-frame loop.

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "shell/SWCClass.hpp"

namespace {
constexpr int kTicksToHeart = 30;

// The states whose popup keeps the back key from the shell.
bool keepsBackKey(std::string_view state) {
  return state == Step_GamePlay::WRITING_PAD || state == Step_GamePlay::EXIT_POPUP ||
         state == Step_GamePlay::GAME_EXIT || state == Step_GamePlay::PET_INFO ||
         state == Step_GamePlay::CAMERA_POPUP || state == Step_GamePlay::NEW_DAY ||
         state == Step_GamePlay::RATING;
}
}  // namespace

void Step_GamePlay::onEnter(rt::Event&) {
  auto& hub = GamePlay::statics;
  // 1. The next floor starts with the same bar.
  if (auto bar = clip("hud.smilybar")) hub.currentBarFrame = bar->currentFrame();
  // 2. The shell's back permission follows the state.
  if (auto* gamePlay = ownerAs<GamePlay>(1); gamePlay && gamePlay->GameState_Lobby == "menu") {
    if (keepsBackKey(GameState_Step)) {
      SWCClass::canBackApp = false;
    } else if (GameState_Step == MENU) {
      hub.isPopUp = false;
      SWCClass::canBackApp = true;
    }
  }
  // 3. The desktop always shows its pointer; showHand has nothing more to do here.
  // 4. The first tick's work.
  if (isStart && ++timeCounter1 >= 1) {
    timeCounter1 = 0;
    isStart = false;
    popups_.calculateRateStar();
    addObject();
    day_.addLevel();
  }
  // 5. The reward heart of a cured pet.
  if (isHeart && ++heartTimer >= kTicksToHeart) {
    heartTimer = 0;
    isHeart = false;
    if (auto heart = clip("heartAnim.inheart"); heart && heart->currentFrame() == 1)
      heart->gotoAndPlay(2);
  }
  tolly_.callHint();                    // 6
  tolly_.callTollyHint();               // 7
  if (!isFight) tolly_.vezuReaction();  // 8
  addTollyDress();                      // 9
  tolly_.petFighting();                 // 10
  if (isPetCome) tolly_.petReaction();  // 11
  popups_.calculateRateStar();          // 12
}
