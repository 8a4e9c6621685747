// Tolly asks for something: after 100 idle ticks a wish is drawn from the list for her place
// and the level, and shown in her bubble; some wishes start their prop at once.

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/tolly/WishLists.hpp"
#include "rt/stage.hpp"

void Step_GamePlay::getOrder() {
  if (!currentVezu || !isShown()) return;  // a floor taken down asks for nothing
  auto mobile = clip("mobile");
  tollyOrderArray = tolly::wishList(currentVezu != clip("tolly2"), GamePlay::statics.currentLevel,
                                    mobile && mobile->currentLabel() == "updated");
  if (tollyOrderArray.empty()) return;
  rt::Stage* on = stage();
  const std::string wish =
      tollyOrderArray[on ? on->services().random.nextInt(int(tollyOrderArray.size())) : 0];
  isHint = true;
  showHint(wish);
  if (wish == "h_phone") {
    if (auto phone = clip("phone"); phone && phone->currentLabel() == "free")
      phone->gotoAndStop("shake");
    tollyTo("phonetalk");
    playEffects("takecall");
  } else if (wish == "h_burger" || wish == "h_juice") {
    tollyTo("talk");
    playEffects("whattoeat");
  } else if (wish == "h_mobile") {
    playEffects("mobile");
    if (mobile) mobile->gotoAndStop("shake");
    gotoStop("Dmobile", 2);
    tollyTo("phonetalk");
    playEffects("takecall");
  } else if (wish == "h_pets" || wish == "h_seat") {
    isSeatHint = true;
  }
}
