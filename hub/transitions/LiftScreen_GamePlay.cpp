/*
 * Stages the ride between the floor and a treatment. init() reads the hub's statics to choose the
 * pet's picture and the background, and the lift animation calls back when it stops at the top and
 * at the bottom. The top leads to a curtain, the bottom straight to the start of the game.
 */
#include "hub/transitions/LiftScreen_GamePlay.hpp"

#include "hub/GamePlay.hpp"
#include "hub/floor/clips/moregames/MoreGames.hpp"
#include "hub/transitions/lift_00_anime_979.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
constexpr int UPDATED_BACKGROUND_HEARTS = 150;
// "treatment1" and "treatment2" are equally long, so one length serves for both.
constexpr std::size_t TREATMENT_SUFFIX = std::string_view("treatment1").size();

class LiftBackground : public rt::Clip {
 public:
  LiftBackground() {
    stop();
    frames(2);
    label(2, "updated");
    place("plain", rt::Look::rect({0, 0, 800, 480}, 0xD7CCC8), 1, 1);
    place("updatedLook", rt::Look::rect({0, 0, 800, 480}, 0xB2EBF2, "New lift"), 2, 2);
  }
};
}  // namespace

LiftScreen_GamePlay::LiftScreen_GamePlay() {
  place<LiftBackground>("liftbg");
  place<lift_00_anime_979>("liftAnim");
  place<mc_moreGames_481>("btnMoreGame").pos(700, 420);
}

std::shared_ptr<rt::Clip> LiftScreen_GamePlay::liftAnim() const {
  return childAs<rt::Clip>("liftAnim");
}
std::shared_ptr<rt::Clip> LiftScreen_GamePlay::liftbg() const {
  return childAs<rt::Clip>("liftbg");
}

void LiftScreen_GamePlay::init() {
  const std::string& key = GamePlay::statics.currentTreatment;
  // The ending is cut by length, not checked: "ycattreatment1" has 14 characters, so the first 4
  // remain, "ycat". A key of 10 characters or fewer gives an empty name.
  const std::string pet =
      key.size() > TREATMENT_SUFFIX ? key.substr(0, key.size() - TREATMENT_SUFFIX) : "";
  const GamePlay::PatientRecord* record = GamePlay::statics.patient.find(pet);
  // The path runs through the names given where the children are placed; if one is renamed, the
  // lookup finds nothing and the pet keeps its first picture.
  if (auto petClip = std::dynamic_pointer_cast<rt::Clip>(child("liftAnim.lifttolly.intolly.pet"))) {
    const std::string shown = record && record->happy ? "patient" + pet + "happy" : key;
    // A key the lift has no picture of leaves the pet as it is.
    if (petClip->hasLabel(shown)) petClip->gotoAndStop(shown);
  }
  if (GamePlay::statics.heartCollected >= UPDATED_BACKGROUND_HEARTS)
    if (auto bg = liftbg()) bg->gotoAndStop("updated");
}

void LiftScreen_GamePlay::afterLiftReach() {
  GamePlay::statics.isTreatmentScreen = true;
  if (auto* hub = ownerAs<GamePlay>(1)) hub->createCurtainScreen();
}

void LiftScreen_GamePlay::afterLiftReturn() {
  if (auto* hub = ownerAs<GamePlay>(1)) hub->startGame();
}

void LiftScreen_GamePlay::remove() {}
