// The popups a player opens on the floor without a patient: the next-day notepad with its
// day-skip question, and the clinic's rating.

#include <array>
#include <cstdio>

#include "hub/GamePlay.hpp"
#include "hub/day/RatingSteps.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/clips/dialogs/FloorDialogs.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/save/SaveKeys.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/stage.hpp"
#include "rt/text_field.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The lowest level drawn once the levels have run out, so the one-pet first level does not come
// back.
constexpr int kLevelsDrawnFrom = 2;

void click() { Sounds::play(Sounds::SOUND_CLICK); }
bool atEnd(const std::shared_ptr<rt::Clip>& c) { return c && c->currentLabel() == "end"; }

using day::ratingOf;
constexpr const auto& kRatingSteps = day::RATING_STEPS;
}  // namespace

// ---- The notepad ----

void Step_GamePlay::callNextDayPanel() {
  // Serves both the player's own look at the pad and the day's end; the caller sets
  // GameState_Step, which tells the two apart.
  auto& hub = GamePlay::statics;
  if (!isFight) setStaticTolly();
  gotoPlay("nextdayPanel", 2);
  toFront("nextdayPanel");
  const int hearts = hub.heartCollected;
  // These limits repeat SNOW_FROM and RAIN_FROM and must move with them: 34 hearts give frame 1,
  // 35 to 129 snow, 130 rain.
  if (hearts < 35)
    gotoStop("nextdayPanel.inpanel.climateMc", 1);
  else
    gotoStop("nextdayPanel.inpanel.climateMc", hearts < 130 ? "snow" : "rain");
  char day[8];
  std::snprintf(day, sizeof day, "%02d", hub.currentDate.day);
  if (auto t = childAs<rt::TextField>("nextdayPanel.inpanel.dateText")) t->text = day;
  // A month outside 1 to 12 leaves the text empty instead of reading past kMonths.
  const int month = hub.currentDate.month;
  if (auto t = childAs<rt::TextField>("nextdayPanel.inpanel.monthText"))
    t->text = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
  // The day's patients, at most five boxes.
  for (int n = 1; n <= 5; ++n) {
    const std::string box = "nextdayPanel.inpanel.box" + std::to_string(n);
    // The list may be shorter than five or hold empty places; such a box goes back to frame 1.
    if (n > int(photopatientArray.size()) || !photopatientArray[n - 1]) {
      gotoStop(box, 1);
      continue;
    }
    const Patients& pet = *photopatientArray[n - 1];
    gotoStop(box, pet.name);
    const auto* record = hub.patient.find(pet.petKey);
    // The pet's own status is the default mark. "check" wins over "gone", and "gone" needs a pet
    // with no seat that its record says is not present, unless its status is "null".
    std::string mark = pet.petStatus;
    if (pet.orderRecieved || (record && record->orderRecieved))
      mark = "check";
    else if (pet.counterNo == 0 && record && !record->Present && pet.petStatus != "null")
      mark = "gone";
    gotoStop(box + ".charLock", mark);
  }
}

// The first level pays one heart, later ones one less than the pets attended: 4 pets give frame 4
// and 3 hearts. openDayEnd must call this before it sets attendedPatient back to 0.
void Step_GamePlay::calculateBonusStar() {
  auto& hub = GamePlay::statics;
  if (hub.currentLevel == 1) {
    gotoStop("nextdayPanel.inpanel.bonusheart", 2);
    hub.heartCollected = hub::heartsAfter(hub.heartCollected, 1);
  } else {
    gotoStop("nextdayPanel.inpanel.bonusheart", hub.attendedPatient);
    hub.heartCollected = hub::heartsAfter(hub.heartCollected, hub.attendedPatient - 1);
  }
  if (auto* gamePlay = ownerAs<GamePlay>(1)) gamePlay->updateSharedObject();
}

void Step_GamePlay::onNotepadButton(const std::string& name) {
  auto& hub = GamePlay::statics;
  auto pad = clip("nextdayPanel");
  if (!pad) return;
  if (name == "writingpad") {
    if (!canClick || pad->currentFrame() != 1) return;
    playEffects("notepadopen");
    GameState_Step = WRITING_PAD;
    callNextDayPanel();
    return;
  }
  if (!atEnd(pad)) return;
  // Only marks the change of day; the level moves on in afterNextDayPanel. Sending the pad to
  // "goback" takes it off "end", so a second tap cannot skip another day.
  auto startNewDay = [&] {
    hub.targetCompleted = false;
    hub.currentDate = hub.currentDate.plusDays(1);
    hub.isNewDay = true;
    pad->gotoAndPlay("goback");
  };
  if (name == "btn_NextDay") {
    click();
    // A met target moves on at once; otherwise the player is asked first, and the pad stays open
    // behind the question.
    if (hub.targetCompleted) {
      startNewDay();
    } else {
      GameState_Step = GAME_EXIT;
      gotoPlay("gameexitPopup", 2);
      toFront("gameexitPopup");
    }
  } else if (name == "btn_NextClose") {
    click();
    // Closing the pad of a finished day starts the next day too, while closing it early just
    // returns to the floor.
    if (hub.targetCompleted)
      startNewDay();
    else
      pad->gotoAndPlay("goback");
  }
}

void Step_GamePlay::afterNextDayPanel() {
  auto& hub = GamePlay::statics;
  if (hub.soundController) hub.soundController->stopSound(Sounds::SOUND_CHEER);
  auto* gamePlay = ownerAs<GamePlay>(1);
  // isNewDay separates a change of day from a plain closing of the pad, so it must be set before
  // the pad goes back.
  if (hub.isNewDay) {
    // openDayEnd reads this flag as "bonus already paid"; clearing it lets the new day pay its
    // own.
    hub.isAllAttended = false;
    hub.currentLevel += 1;
    // The level rises by one a day until it reaches maxLevel; from then on it is drawn at random,
    // or is 2 when there is no stage to draw with.
    if (gamePlay && hub.currentLevel >= gamePlay->maxLevel) {
      auto* stage = rt::Stage::current();
      hub.currentLevel = stage
                             ? stage->services().random.range(kLevelsDrawnFrom, gamePlay->maxLevel)
                             : kLevelsDrawnFrom;
    }
    if (gamePlay) {
      // The level itself is the index here, so level 3 reads entry 3, unlike LEVEL_TABLE, where it
      // is entry 2. The clamp keeps a level beyond the list on its last entry.
      const int level = std::clamp(hub.currentLevel, 0, int(gamePlay->patientArray.size()) - 1);
      hub.maxPatients = hub.totalPatients = gamePlay->patientArray[level];
      // createNewDay saves the new level with the finished day cleared. A save before it would
      // put the new level beside yesterday's seats on the device, a state a game killed at
      // that moment reads back as damaged.
      gamePlay->createNewDay();
    }
    return;
  }
  GameState_Step = MENU;
  busy = false;
  tollyTo("normal");
}

// ---- The two questions ----

void Step_GamePlay::onQuestionAnswer(const std::string& name) {
  // Both questions share the same two button names, so the one resting on "end" is taken as the
  // one being answered, the send-home question first.
  auto& hub = GamePlay::statics;
  auto sendHome = clip("exitPopup");
  auto skipDay = clip("gameexitPopup");
  if (name == "btnNo") {
    if (hub.soundController) {
      hub.soundController->stopSound(Sounds::SOUND_EXITDIAG);
      hub.soundController->stopSound(Sounds::SOUND_NEWDAYDIAG);
    }
    // A no goes back one step: to the pet card from the send-home question, to the notepad from
    // the day-skip one.
    if (atEnd(sendHome)) {
      GameState_Step = PET_INFO;
      sendHome->gotoAndPlay("goback");
    } else if (atEnd(skipDay)) {
      GameState_Step = WRITING_PAD;
      skipDay->gotoAndPlay("goback");
    }
    return;
  }
  if (name != "btnYes") return;
  if (atEnd(sendHome)) {
    sendPetHome();
  } else if (atEnd(skipDay)) {
    // targetCompleted needs no reset here, since this question opens only while it is false.
    hub.currentDate = hub.currentDate.plusDays(1);
    hub.isNewDay = true;
    skipDay->gotoAndPlay("goback");
    gotoPlay("nextdayPanel", Mc_pet_nextday_906::GOBACK);
  }
}

// ---- The rating ----

void Step_GamePlay::openRating() {
  if (!canClick) return;
  auto* gamePlay = ownerAs<GamePlay>(1);
  GamePlay::statics.isPopUp = true;
  GameState_Step = RATING;
  gotoStop("nameHud", 1);
  gotoPlay("ratingPanel", 2);
  toFront("ratingPanel");
  if (!gamePlay) return;
  const int rating = ratingOf(GamePlay::statics.heartCollected);
  // Below 5 hearts the panel opens with no heart filled, and the index rating - 1 below would be
  // negative.
  if (rating == 0) return;
  // A reference to the hub's own flag, so setting it below marks the step as seen: 95 hearts give
  // rating 3, isRateChk3 and the clip nHeart3.
  bool& seen = gamePlay->*kRatingSteps[rating - 1].seen;
  const std::string top = "ratingPanel.inpanel.nHeart" + std::to_string(rating);
  for (int n = 1; n < rating; ++n)
    gotoStop("ratingPanel.inpanel.nHeart" + std::to_string(n), "end");
  if (!seen) {
    seen = true;
    gotoPlay(top, 2);  // the new heart fills the first time
  } else {
    gotoStop(top, "end");
  }
  gamePlay->updateSharedObject();
}

void Step_GamePlay::closeRating() {
  auto panel = clip("ratingPanel");
  if (!panel || panel->currentFrame() == 1) return;
  click();
  panel->gotoAndStop(1);
  // Back in MENU, the floor's next frame clears isPopUp and returns the back key to the shell.
  GameState_Step = MENU;
}

// Runs on every frame and keeps the earned hearts full while the panel exists.
void Step_GamePlay::calculateRateStar() {
  auto* gamePlay = ownerAs<GamePlay>(1);
  if (!gamePlay || !clip("ratingPanel.inpanel")) return;
  const int rating = ratingOf(GamePlay::statics.heartCollected);
  // Until openRating has shown the newest heart, nothing is forced here, so its first filling is
  // not given away.
  if (rating == 0 || !(gamePlay->*kRatingSteps[rating - 1].seen)) return;
  for (int n = 1; n <= rating; ++n) {
    auto heart = clip("ratingPanel.inpanel.nHeart" + std::to_string(n));
    // openRating sets the flag as the heart starts to fill; without the isPlaying test the next
    // frame would cut that animation short.
    if (heart && !heart->isPlaying()) heart->gotoAndStop("end");
  }
}
