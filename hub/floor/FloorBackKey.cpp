// The device's back key on the floor, by state. The shell's handler has run first; in "menu"
// it has taken the player home, and the floor does nothing.

#include <array>
#include <utility>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"

namespace {
using Back = void (*)(Step_GamePlay&);

const std::pair<std::string_view, Back> kBackByState[]{
    {Step_GamePlay::WRITING_PAD,
     [](Step_GamePlay& f) {
       auto& hub = GamePlay::statics;
       f.GameState_Step = Step_GamePlay::MENU;
       f.gotoStop("nextdayPanel", 1);
       f.busy = false;
       f.tollyTo("normal");
       if (hub.attendedPatient >= hub.maxPatients) {  // the notepad reopens as the end of the day
         hub.targetCompleted = true;
         f.day().openDayEnd();  // as a met target does: the bonus once a day, and saved
       }
     }},
    {Step_GamePlay::GAME_EXIT,
     [](Step_GamePlay& f) {
       f.GameState_Step = Step_GamePlay::WRITING_PAD;
       f.gotoStop("gameexitPopup", 1);
     }},
    {Step_GamePlay::PET_INFO,
     [](Step_GamePlay& f) {
       f.GameState_Step = Step_GamePlay::MENU;
       f.canClick = true;
       f.gotoStop("petInfo", 1);
       f.busy = false;
     }},
    {Step_GamePlay::EXIT_POPUP,
     [](Step_GamePlay& f) {
       f.GameState_Step = Step_GamePlay::PET_INFO;
       f.gotoStop("exitPopup", 1);
     }},
    {Step_GamePlay::CAMERA_POPUP,
     [](Step_GamePlay& f) {
       f.GameState_Step = Step_GamePlay::MENU;
       f.gotoStop("snapPanel", 1);
       f.camera().resetPera();
       f.busy = false;
       f.tollyTo("normal");
     }},
    {Step_GamePlay::CAMERA_IMG_POPUP,
     [](Step_GamePlay& f) {
       f.GameState_Step = Step_GamePlay::CAMERA_POPUP;
       f.gotoStop("imgSave", "blank");
     }},
    {Step_GamePlay::NEW_DAY,
     [](Step_GamePlay& f) {
       // Once the next day is on its way, a further press must not skip another day.
       auto& hub = GamePlay::statics;
       auto pad = f.clip("nextdayPanel");
       if (!pad || hub.isNewDay || pad->currentLabel() == "goback") return;
       hub.targetCompleted = false;
       hub.currentDate = hub.currentDate.plusDays(1);
       hub.isNewDay = true;
       pad->gotoAndPlay("goback");
     }},
    {Step_GamePlay::RATING,
     [](Step_GamePlay& f) {
       f.GameState_Step = Step_GamePlay::MENU;
       f.gotoStop("nameHud", 1);
       f.gotoStop("ratingPanel", 1);
     }},
};
}  // namespace

void Step_GamePlay::onBackPressed_Step(rt::KeyboardEvent& event) {
  auto* gamePlay = ownerAs<GamePlay>(1);
  if (!gamePlay || gamePlay->GameState_Lobby != "menu" || !event.isBack()) return;
  event.preventDefault();
  for (const auto& [state, back] : kBackByState)
    if (GameState_Step == state) return back(*this);
}
