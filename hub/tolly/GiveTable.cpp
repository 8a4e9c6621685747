// A prop dropped on Tolly: she takes it and uses it in a pose of its own, the wish showing is
// answered, and whatever else she had in hand goes back to its place. The prop stays away
// until her pose puts it back.

#include <string_view>
#include <vector>

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/FloorTolly.hpp"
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

bool touchesTolly(const rt::Clip* figure, const rt::DisplayObject& copy) {
  if (!figure) return false;
  auto hit = figure->getChildByName("tollyhit");
  return hit && copy.hitTestObject(*hit);
}
}  // namespace

void FloorTolly::giveDraggedProp(const std::string& copyName) {
  if (!dragObject || !touchesTolly(currentVezu.get(), *dragObject)) return;
  for (const Gift& gift : kGifts) {
    if (gift.copy != copyName) continue;
    if (gift.answersMobile) Sounds::stop(Sounds::SOUND_MOBILE);
    state_.busy = true;
    resetTollyHint();
    tollyTo(gift.pose);
    removeDragObject();
    tolly::putBack(floor_, gift.putBack);
    return;
  }
}
