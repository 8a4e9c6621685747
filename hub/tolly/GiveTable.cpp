// A prop dropped on Tolly: she takes it and uses it in a pose of its own, the wish showing is
// answered, and whatever else she had in hand goes back to its place. The prop stays away
// until her pose puts it back.

#include <string_view>
#include <vector>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/PutBack.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;
using enum tolly::DeskProp;

namespace {
struct Gift {
  std::string_view copy;  // the drag copy dropped
  std::string_view pose;  // what Tolly does with it
  bool answersMobile;     // the mobile's ringing stops first
  std::vector<tolly::DeskProp> putBack;
};

//   copy           pose            first              props put back
const Gift kGifts[]{
    {"Dletterpad", "write", false, {Burger, Juice, Phone}},
    {"Dburger", "eat", false, {RingingPhone, Juice, LetterPad}},
    {"Djuice", "drink", false, {Burger, LetterPad, Phone}},
    {"Dcoffee", "drinkcoffee", false, {Burger, LetterPad, Phone, Juice}},
    {"Dmobile", "mobile", true, {Burger, LetterPad, Phone, Juice}},
};

bool touchesTolly(const Step_GamePlay& floor, const rt::DisplayObject& copy) {
  if (!floor.currentVezu) return false;
  auto hit = floor.currentVezu->getChildByName("tollyhit");
  return hit && copy.hitTestObject(*hit);
}
}  // namespace

void Step_GamePlay::giveDraggedProp(const std::string& copyName) {
  if (!dragObject || !touchesTolly(*this, *dragObject)) return;
  for (const Gift& gift : kGifts) {
    if (gift.copy != copyName) continue;
    if (gift.answersMobile) Sounds::stop(Sounds::SOUND_MOBILE);
    busy = true;
    resetTollyHint();
    tollyTo(gift.pose);
    removeDragObject();
    tolly::putBack(*this, gift.putBack);
    return;
  }
}
