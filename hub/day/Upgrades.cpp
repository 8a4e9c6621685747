// Hearts earning the clinic's improvements: the rating's notice, the weather behind the
// windows, the band's improvement, and each new prop shown with one star burst.

#include <algorithm>
#include <array>
#include <string>

#include "hub/GamePlay.hpp"
#include "hub/day/RatingSteps.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
// How a prop improvement looks on the floor, and where its star bursts.
struct PropLook {
  std::string_view item;
  bool onlyWhileBlank;      // a prop already on the floor keeps its look until the next opening
  std::string_view starAt;  // the clip whose place the star takes; empty: the fixed point
  double starX, starY;
};
constexpr std::array<PropLook, 9> kPropLooks{{
    {"dustbin", false, "", 768, 160},
    {"mobile", true, "mobile", 0, 0},
    {"burger", false, "burger", 0, 0},
    {"horse", true, "horse", 0, 0},
    {"salinebottle", true, "salinebottle", 0, 0},
    {"phone", true, "phone", 0, 0},
    {"ac", true, "ac", 0, 0},
    {"floor", false, "tollytable", 0, 0},
    {"chair", false, "", 590, 310},
}};
}  // namespace

void Step_GamePlay::calculateStar() {
  auto& hub = GamePlay::statics;
  auto* gamePlay = ownerAs<GamePlay>(1);
  const int hearts = hub.heartCollected;
  if (gamePlay) {
    for (const auto& notice : day::RATING_STEPS)
      if (notice.hearts == hearts && !(gamePlay->*notice.seen)) gotoStop("nameHud", "notification");
  }
  showWeather();
  const auto band = day::upgradeBand(hearts);
  if (!band || !gamePlay) return;
  bool* earned = gamePlay->isFreePer.find(day::UPGRADE_TABLE[*band].item);
  if (!earned) return;
  if (!*earned) {
    if (currentVezu && currentVezu->hasLabel("talk")) currentVezu->gotoAndStop("talk");
    addTollyDress();
    playEffects("updiag1");
    Sounds::stop(Sounds::SOUND_LETSHAVEFUN);
  }
  *earned = true;
  gamePlay->updateSharedObject();
  upgradeObject();
}

void Step_GamePlay::upgradeObject() {
  auto* gamePlay = ownerAs<GamePlay>(1);
  if (!gamePlay) return;
  for (const auto& look : kPropLooks) {
    const bool* earned = gamePlay->isFreePer.find(look.item);
    if (!earned || !*earned) continue;
    const std::string item(look.item);
    if (look.item == "chair") {
      gotoStop("chair1", "updated");
      gotoStop("chair2", "updated");
    } else if (look.item == "floor") {
      gotoStop("tollytable", "updated");
      gotoStop("floor", "updated");
      gotoStop("bg", "updated");
    } else if (look.item == "burger") {
      gotoStop("burger", 1);
      gotoStop("plate", 1);
      gotoStop("burger.inburger", "updated");
    } else if (look.item == "dustbin") {
      gotoStop("bg.dustbin", "updated");
    } else if (auto prop = clip(item);
               prop && (!look.onlyWhileBlank || prop->currentLabel() == "blank")) {
      prop->gotoAndStop("updated");
    }
    auto& pending = gamePlay->upgradeArray;
    if (auto it = std::find(pending.begin(), pending.end(), item); it != pending.end()) {
      double starX = look.starX, starY = look.starY;
      if (!look.starAt.empty()) {
        if (auto at = getChildByName(look.starAt)) {
          starX = at->x;
          starY = at->y;
        }
      }
      playStarAnim(starX, starY);
      pending.erase(it);
    }
  }
}

void Step_GamePlay::showWeather() {
  const int hearts = GamePlay::statics.heartCollected;
  auto holder = childAs<rt::Clip>("bg.snowMC");
  if (hearts >= day::SNOW_FROM && hearts < day::RAIN_FROM) {
    if (holder && snow && snow->parent() != holder.get()) holder->addChild(snow);
  } else if (hearts >= day::RAIN_FROM) {
    if (holder && snow && snow->parent() == holder.get()) {
      holder->removeChild(snow);
      Sounds::stop(Sounds::SOUND_SNOWFALL);
    }
    gotoPlay("bg.rainMc", 2);
    playEffects("thunder");
    gotoPlay("bg.thunder", 2);
  }
}
