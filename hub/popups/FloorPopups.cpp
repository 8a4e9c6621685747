/*
 * Runs the next-day notepad, the day-skip question and the rating panel by sending named clips to
 * labels and frames, and keeps GameState_Step in line with what is open. Opening the notepad fills
 * its page from the hub's statics and the day's patients. Its buttons only mark a new day and play
 * the pad away; afterNextDayPanel then raises the level and creates the day, or hands the floor
 * back if the same day goes on. Changes to hearts and to the rating marks are saved through
 * updateSharedObject.
 */
#include "hub/popups/FloorPopups.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "hub/GamePlay.hpp"
#include "hub/day/RatingSteps.hpp"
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
// Lowest level drawn once the table is used up. Level 1, which has a bonus rule of its own, stays
// out of the draw.
constexpr int kLevelsDrawnFrom = 2;

void click() { Sounds::play(Sounds::SOUND_CLICK); }
// A missing clip counts as not at its end, so a caller that gets true may use the pointer without
// a null check.
bool atEnd(const std::shared_ptr<rt::Clip>& c) { return c && c->currentLabel() == "end"; }

using day::ratingOf;
constexpr const auto& kRatingSteps = day::RATING_STEPS;
}  // namespace

// ---- The notepad ----

void FloorPopups::callNextDayPanel() {
  auto& hub = GamePlay::statics;
  if (!state_.isFight) owner_.setStaticTolly();
  floor_.gotoPlay("nextdayPanel", 2);
  floor_.toFront("nextdayPanel");
  // 34 hearts show frame 1, 35 to 129 the snow, 130 and more the rain.
  const int hearts = hub.heartCollected;
  if (hearts < 35)
    floor_.gotoStop("nextdayPanel.inpanel.climateMc", 1);
  else
    floor_.gotoStop("nextdayPanel.inpanel.climateMc", hearts < 130 ? "snow" : "rain");
  char day[8];
  std::snprintf(day, sizeof day, "%02d", hub.currentDate.day);
  if (auto t = floor_.floor().childAs<rt::TextField>("nextdayPanel.inpanel.dateText"))
    t->text = day;
  // Months count from 1, the table from 0. A month outside 1..12 leaves the text empty instead of
  // reading past the table.
  const int month = hub.currentDate.month;
  if (auto t = floor_.floor().childAs<rt::TextField>("nextdayPanel.inpanel.monthText"))
    t->text = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
  // The day's patients, at most five boxes. Arrivals take seats in table order, so the seats
  // taken today tell which pets came in, also on a floor rebuilt since.
  auto* gamePlay = floor_.hub();
  const int arrived = gamePlay ? int(gamePlay->currentPosNoArray.size()) : 0;
  const auto& patients = owner_.dayPatients();
  for (int n = 1; n <= 5; ++n) {
    const std::string box = "nextdayPanel.inpanel.box" + std::to_string(n);
    // Boxes without a patient go back to frame 1, so nothing from a fuller day stays on the page.
    if (n > int(patients.size()) || !patients[n - 1]) {
      floor_.gotoStop(box, 1);
      continue;
    }
    const Patients& pet = *patients[n - 1];
    floor_.gotoStop(box, pet.name);
    const auto* record = hub.patient.find(pet.petKey);
    // A received order wins over "gone". With three seats taken, a second pet that is not Present
    // and has status "null" is marked gone, while a fourth one keeps "null", since it has not come
    // in yet.
    std::string mark = pet.petStatus;
    if (pet.orderRecieved || (record && record->orderRecieved))
      mark = "check";
    else if (record && !record->Present && (pet.petStatus != "null" || n <= arrived))
      mark = "gone";  // came in today and was sent home
    floor_.gotoStop(box + ".charLock", mark);
  }
}

// Adds the day's bonus to the heart total and saves it. Level 1 pays one heart; later days pay one
// less than attendedPatient, so 4 attended show frame 4 and add 3 hearts. Each call adds the bonus
// again, so it must run once per day's end.
void FloorPopups::calculateBonusStar() {
  auto& hub = GamePlay::statics;
  if (hub.currentLevel == 1) {
    floor_.gotoStop("nextdayPanel.inpanel.bonusheart", 2);
    hub.heartCollected = hub::heartsAfter(hub.heartCollected, 1);
  } else {
    floor_.gotoStop("nextdayPanel.inpanel.bonusheart", hub.attendedPatient);
    hub.heartCollected = hub::heartsAfter(hub.heartCollected, hub.attendedPatient - 1);
  }
  if (auto* gamePlay = floor_.hub()) gamePlay->updateSharedObject();
}

void FloorPopups::onNotepadButton(const std::string& name) {
  auto& hub = GamePlay::statics;
  auto pad = floor_.clip("nextdayPanel");
  if (!pad) return;
  if (name == "writingpad") {
    // Frame 1 is the closed pad; a second tap while it opens or lies open is ignored.
    if (!state_.canClick || pad->currentFrame() != 1) return;
    owner_.playEffects("notepadopen");
    state_.GameState_Step = FloorState::WRITING_PAD;
    hub.isPopUp = true;
    callNextDayPanel();
    return;
  }
  if (!atEnd(pad)) return;
  // Only the date and the flags change here. The level and the patients wait for
  // afterNextDayPanel, which acts on isNewDay.
  auto startNewDay = [&] {
    hub.targetCompleted = false;
    hub.currentDate = hub.currentDate.plusDays(1);
    hub.isNewDay = true;
    pad->gotoAndPlay("goback");
  };
  if (name == "btn_NextDay") {
    click();
    if (hub.targetCompleted) {
      startNewDay();
    } else {
      state_.GameState_Step = FloorState::GAME_EXIT;
      floor_.gotoPlay("gameexitPopup", 2);
      floor_.toFront("gameexitPopup");
    }
  } else if (name == "btn_NextClose") {
    click();
    state_.GameState_Step = FloorState::MENU;
    // Closing the pad of a finished day starts the new day as well; an unfinished day simply goes
    // on.
    if (hub.targetCompleted)
      startNewDay();
    else
      pad->gotoAndPlay("goback");
  }
}

void FloorPopups::afterNextDayPanel() {
  auto& hub = GamePlay::statics;
  if (hub.soundController) hub.soundController->stopSound(Sounds::SOUND_CHEER);
  auto* gamePlay = floor_.hub();
  if (hub.isNewDay) {
    hub.isAllAttended = false;
    hub.currentLevel += 1;
    // A level that reaches maxLevel is replaced by a random one. Without a stage there is no
    // random source, so the lowest level of the draw is taken.
    if (gamePlay && hub.currentLevel >= gamePlay->maxLevel) {
      auto* stage = rt::Stage::current();
      hub.currentLevel = stage
                             ? stage->services().random.range(kLevelsDrawnFrom, gamePlay->maxLevel)
                             : kLevelsDrawnFrom;
    }
    if (gamePlay) {
      // The clamp keeps the index inside patientArray, which must not be empty: clamp needs a low
      // bound no higher than its high one.
      const int level = std::clamp(hub.currentLevel, 0, int(gamePlay->patientArray.size()) - 1);
      hub.maxPatients = hub.totalPatients = gamePlay->patientArray[level];
      // createNewDay saves the new level with the finished day cleared. A save before it would
      // put the new level beside yesterday's seats on the device, a state a game killed at
      // that moment reads back as damaged.
      gamePlay->createNewDay();
    }
    return;
  }
  // Reached only when the same day goes on.
  state_.GameState_Step = FloorState::MENU;
  state_.busy = false;
  owner_.tollyTo("normal");
}

// ---- The two questions ----

void FloorPopups::onQuestionAnswer(const std::string& name) {
  auto& hub = GamePlay::statics;
  auto sendHome = floor_.clip("exitPopup");
  auto skipDay = floor_.clip("gameexitPopup");
  if (name == "btnNo") {
    click();
    state_.canClick = true;
    if (hub.soundController) {
      hub.soundController->stopSound(Sounds::SOUND_EXITDIAG);
      hub.soundController->stopSound(Sounds::SOUND_NEWDAYDIAG);
    }
    // Both questions share the button names, so the one resting on "end" is the one being
    // answered. A No steps back to what lay beneath it: the pet card or the notepad.
    if (atEnd(sendHome)) {
      state_.GameState_Step = FloorState::PET_INFO;
      sendHome->gotoAndPlay("goback");
    } else if (atEnd(skipDay)) {
      state_.GameState_Step = FloorState::WRITING_PAD;
      skipDay->gotoAndPlay("goback");
    }
    return;
  }
  if (name != "btnYes") return;
  if (atEnd(sendHome)) {
    owner_.sendPetHome();
  } else if (atEnd(skipDay)) {
    click();
    // onNotepadButton opens this question only while targetCompleted is false, so unlike
    // startNewDay this path has no need to clear it.
    hub.currentDate = hub.currentDate.plusDays(1);
    hub.isNewDay = true;
    skipDay->gotoAndPlay("goback");
    floor_.gotoPlay("nextdayPanel", Mc_pet_nextday_906::GOBACK);
  }
}

// ---- The rating ----

void FloorPopups::openRating() {
  if (!state_.canClick) return;
  auto* gamePlay = floor_.hub();
  GamePlay::statics.isPopUp = true;
  state_.GameState_Step = FloorState::RATING;
  floor_.gotoStop("nameHud", 1);
  floor_.gotoPlay("ratingPanel", 2);
  floor_.toFront("ratingPanel");
  if (!gamePlay) return;
  const int rating = ratingOf(GamePlay::statics.heartCollected);
  if (rating == 0) return;
  // A reference into the hub itself, so setting it below marks the real member, and the save at
  // the end keeps the mark. Rating 1 uses entry 0.
  bool& seen = gamePlay->*kRatingSteps[rating - 1].seen;
  const std::string top = "ratingPanel.inpanel.nHeart" + std::to_string(rating);
  // At rating 3, hearts 1 and 2 are shown full at once and only the third may play.
  for (int n = 1; n < rating; ++n)
    floor_.gotoStop("ratingPanel.inpanel.nHeart" + std::to_string(n), "end");
  if (!seen) {
    seen = true;
    floor_.gotoPlay(top, 2);  // the new heart fills the first time
  } else {
    floor_.gotoStop(top, "end");
  }
  gamePlay->updateSharedObject();
}

void FloorPopups::closeRating() {
  auto panel = floor_.clip("ratingPanel");
  if (!panel || panel->currentFrame() == 1) return;
  click();
  panel->gotoAndStop(1);
  state_.GameState_Step = FloorState::MENU;
}

void FloorPopups::calculateRateStar() {
  auto* gamePlay = floor_.hub();
  if (!gamePlay || !floor_.clip("ratingPanel.inpanel")) return;
  const int rating = ratingOf(GamePlay::statics.heartCollected);
  // A rating not yet seen is left for openRating, which plays its first fill.
  if (rating == 0 || !(gamePlay->*kRatingSteps[rating - 1].seen)) return;
  for (int n = 1; n <= rating; ++n) {
    auto heart = floor_.clip("ratingPanel.inpanel.nHeart" + std::to_string(n));
    // A heart still filling is left to finish; jumping to "end" would cut its animation short.
    if (heart && !heart->isPlaying()) heart->gotoAndStop("end");
  }
}
