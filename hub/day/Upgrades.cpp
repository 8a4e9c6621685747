// Hearts earning the clinic's improvements: the rating's notice, the weather behind the
// windows, the band's improvement, and each new prop shown with one star burst.

#include <algorithm>
#include <array>
#include <string>

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/day/RatingSteps.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/clips/weather/Snow.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
constexpr int SNOW_SPEED = 8;
constexpr int SNOWFLAKES = 120;

// How a prop improvement looks on the floor, and where its star bursts.
struct PropLook {
  std::string_view item;
  bool onlyWhileBlank;      // a prop already on the floor keeps its look until the next opening
  std::string_view starAt;  // the clip whose place the star takes; empty: the fixed point
  double starX, starY;
};
// The names must match those in UPGRADE_TABLE. Snow and rain have no row because showWeather
// handles them. Zeros beside a named clip are used only when that clip is not found.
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

// Works from the current heart total alone, so it can run again at each return to the floor: the
// rating notice first, then the weather, then the improvement whose band holds the total.
void ClinicDay::calculateStar() {
  auto& hub = GamePlay::statics;
  auto* gamePlay = floor_.hub();
  const int hearts = hub.heartCollected;
  if (gamePlay) {
    // The notice needs an exact hit on a step whose flag is still unset: 35 hearts show it until
    // openRating sets isRateChk2, 36 hearts do not.
    for (const auto& notice : day::RATING_STEPS)
      if (notice.hearts == hearts && !(gamePlay->*notice.seen))
        floor_.gotoStop("nameHud", "notification");
  }
  showWeather();
  // A band, unlike landsOnThreshold, also catches a total that passed over the threshold: 62
  // hearts lie between 60 and 75 and earn "burger".
  const auto band = day::upgradeBand(hearts);
  if (!band || !gamePlay) return;
  bool* earned = gamePlay->isFreePer.find(day::UPGRADE_TABLE[*band].item);
  if (!earned) return;
  // Tested before the flag is set below, so the talk, the dress and the voice come once for an
  // item, not at each return to the floor.
  if (!*earned) {
    if (auto figure = owner_.figure(); figure && figure->hasLabel("talk"))
      figure->gotoAndStop("talk");
    owner_.addTollyDress();
    owner_.playEffects("updiag1");
    Sounds::stop(Sounds::SOUND_LETSHAVEFUN);
  }
  *earned = true;
  gamePlay->updateSharedObject();
  // Comes after the flag is set, because upgradeObject passes over items not yet earned.
  upgradeObject();
}

// Goes through all earned props, not just the newest, so that a newly built floor gets its earlier
// improvements back as well.
void ClinicDay::upgradeObject() {
  auto* gamePlay = floor_.hub();
  if (!gamePlay) return;
  for (const auto& look : kPropLooks) {
    const bool* earned = gamePlay->isFreePer.find(look.item);
    if (!earned || !*earned) continue;
    const std::string item(look.item);
    if (look.item == "chair") {
      floor_.gotoStop("chair1", "updated");
      floor_.gotoStop("chair2", "updated");
    } else if (look.item == "floor") {
      floor_.gotoStop("tollytable", "updated");
      floor_.gotoStop("floor", "updated");
      floor_.gotoStop("bg", "updated");
    } else if (look.item == "burger") {
      floor_.gotoStop("burger", 1);
      floor_.gotoStop("plate", 1);
      floor_.gotoStop("burger.inburger", "updated");
    } else if (look.item == "dustbin") {
      floor_.gotoStop("bg.dustbin", "updated");
    } else if (auto prop = floor_.clip(item);
               prop && (!look.onlyWhileBlank || prop->currentLabel() == "blank")) {
      prop->gotoAndStop("updated");
    }
    // Holds the items still owed a star. Taking the item out after the burst keeps later calls
    // from repeating it.
    auto& pending = gamePlay->upgradeArray;
    if (auto it = std::find(pending.begin(), pending.end(), item); it != pending.end()) {
      double starX = look.starX, starY = look.starY;
      // The clip's own place wins over the fixed point; the star for "floor" bursts at
      // "tollytable".
      if (!look.starAt.empty()) {
        if (auto at = floor_.floor().getChildByName(look.starAt)) {
          starX = at->x;
          starY = at->y;
        }
      }
      owner_.playStarAnim(starX, starY);
      pending.erase(it);
    }
  }
}

// Below 35 hearts nothing changes, from 35 to 129 the snow hangs in bg.snowMC, and from 130 the
// rain replaces it.
void ClinicDay::showWeather() {
  const int hearts = GamePlay::statics.heartCollected;
  auto holder = floor_.floor().childAs<rt::Clip>("bg.snowMC");
  if (hearts >= day::SNOW_FROM && hearts < day::RAIN_FROM) {
    // Snow already hanging in this holder is left alone, so a repeated call does not add it again.
    if (holder && snow && snow->parent() != holder.get()) holder->addChild(snow);
  } else if (hearts >= day::RAIN_FROM) {
    // The snowfall sound is stopped only at the change from snow to rain, when the snow is really
    // taken down.
    if (holder && snow && snow->parent() == holder.get()) {
      holder->removeChild(snow);
      Sounds::stop(Sounds::SOUND_SNOWFALL);
    }
    floor_.gotoPlay("bg.rainMc", 2);
    owner_.playEffects("thunder");
    floor_.gotoPlay("bg.thunder", 2);
  }
}

// Only builds the snowfall; hanging it in the window is left to showWeather.
std::shared_ptr<rt::DisplayObject> ClinicDay::makeSnowfall() {
  return rt::make<Snow>(SNOW_SPEED, SNOWFLAKES);
}
