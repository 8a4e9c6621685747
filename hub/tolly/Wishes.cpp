// Tolly asks for something: after 100 idle ticks a wish is drawn from the list for her place
// and the level, and shown in her bubble; some wishes start their prop at once.

#include "hub/GamePlay.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "hub/tolly/WishLists.hpp"
#include "rt/stage.hpp"

namespace {
constexpr int kTicksToWish = 100;
}  // namespace

void FloorTolly::getOrder() {
  if (!currentVezu || !floor_.hub()) return;  // a floor taken down asks for nothing
  auto mobile = floor_.clip("mobile");
  tollyOrderArray =
      tolly::wishList(currentVezu != floor_.clip("tolly2"), GamePlay::statics.currentLevel,
                      mobile && mobile->currentLabel() == "updated");
  if (tollyOrderArray.empty()) return;
  rt::Stage* on = floor_.floor().stage();
  const std::string wish =
      tollyOrderArray[on ? on->services().random.nextInt(int(tollyOrderArray.size())) : 0];
  state_.isHint = true;
  showHint(wish);
  if (wish == "h_phone") {
    if (auto phone = floor_.clip("phone"); phone && phone->currentLabel() == "free")
      phone->gotoAndStop("shake");
    tollyTo("phonetalk");
    owner_.playEffects("takecall");
  } else if (wish == "h_burger" || wish == "h_juice") {
    tollyTo("talk");
    owner_.playEffects("whattoeat");
  } else if (wish == "h_mobile") {
    owner_.playEffects("mobile");
    if (mobile) mobile->gotoAndStop("shake");
    floor_.gotoStop("Dmobile", 2);
    tollyTo("phonetalk");
    owner_.playEffects("takecall");
  } else if (wish == "h_pets" || wish == "h_seat") {
    state_.isSeatHint = true;
  }
}

void FloorTolly::callTollyHint() {
  if (state_.busy || state_.isHint || state_.isFight) {
    tollyHintCount = 0;
    return;
  }
  if (++tollyHintCount >= kTicksToWish) {
    tollyHintCount = 0;
    getOrder();
  }
}

void FloorTolly::resetTollyHint() {
  state_.isSeatHint = false;
  state_.isHint = false;
  tollyHintCount = 0;
  responseTime = 0;
  floor_.gotoStop("tollyhint", 1);
  floor_.gotoStop("hand", 1);
}
