// A press on the floor is dispatched by the instance name of what lies under the pointer;
// a release ends a drag. The settings menu closes at any press but on its own buttons.

#include <array>
#include <utility>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/SWCClass.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/TapTable.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
// Presses that leave an open settings menu open.
constexpr std::array<std::string_view, 8> kKeepsSettingsOpen{
    "BtnMoreGames", "s1", "s2", "s3", "s4", "BtnCamera", "BtnHome", "BtnReset"};

void click() { Sounds::play(Sounds::SOUND_CLICK); }
// The shell is two owners up and the hub's GamePlay one. Callers test the result, as there may be
// no such owner.
SWCClass* shellOf(const Step_GamePlay& f) { return f.ownerAs<SWCClass>(2); }

// The name still goes on to steps 3 and 4 of onDown.
void nothing(Step_GamePlay&) {}
// Several rows share this handler; f.str, which onDown fills before it runs the table, tells them
// apart.
void petCardButton(Step_GamePlay& f) { f.day().onPetCardButton(f.str); }
void questionAnswer(Step_GamePlay& f) { f.popups().onQuestionAnswer(f.str); }
void notepadButton(Step_GamePlay& f) { f.popups().onNotepadButton(f.str); }
// The pet is found by the pressed name, so a row using this must spell the instance name given in
// the floor's constructor.
void petTapped(Step_GamePlay& f) { f.day().openPetCard(f.childAs<Patients>(f.str)); }

// The press table: each row tests its own condition.
const TapTable<Step_GamePlay> kPresses{
    {"btn_Setting",
     [](Step_GamePlay& f) {
       click();
       // Only a closed menu (frame 1) opens. Step 1 of onDown has by then sent an open one from 2
       // to 3, so without this test the same press could open it again.
       if (auto menu = f.clip("btn_Setting");
           menu && menu->currentFrame() == Step_GamePlay::SETTINGS_CLOSED)
         menu->gotoAndStop(Step_GamePlay::SETTINGS_OPEN);
     }},
    {"settingBtn",
     [](Step_GamePlay& f) {
       click();
       if (auto menu = f.clip("btn_Setting");
           menu && menu->currentFrame() == Step_GamePlay::SETTINGS_OPEN)
         menu->gotoAndStop(Step_GamePlay::SETTINGS_CLOSING);
     }},
    {"BtnHome",
     [](Step_GamePlay& f) {
       f.GameState_Step = Step_GamePlay::MENU;
       click();
       auto& hub = GamePlay::statics;
       if (hub.soundController) hub.soundController->stopAllSoundEffects();
       if (auto* gamePlay = f.ownerAs<GamePlay>(1)) gamePlay->updateSharedObject();
       SWCClass::canBackApp = true;
       SWCClass::isHome = true;
       // The sound and music choices are copied to the shell's class-wide flags before
       // loadRequiredGame takes the hub away.
       SWCClass::soundOffMain = hub.soundOff;
       SWCClass::musicOffMain = hub.musicOff;
       if (auto* shell = shellOf(f)) shell->loadRequiredGame("ClinovaIAP");  // last: the hub goes
     }},
    {"BtnReset",
     [](Step_GamePlay& f) {
       click();
       if (auto* shell = shellOf(f)) shell->showModalResetQuestionDialog();
     }},
    // The sound toggles and the more-games button answer their own clicks.
    {"s1", nothing},
    {"s2", nothing},
    {"s3", nothing},
    {"s4", nothing},
    {"BtnMoreGames", nothing},
    {"BtnCamera",
     [](Step_GamePlay& f) {
       if (!f.canClick || f.isFight) return;
       click();
       f.playEffects("camera");
       // While this is set the hud row returns early; btnSnapClose clears it.
       GamePlay::statics.isPopUp = true;
       f.GameState_Step = Step_GamePlay::CAMERA_POPUP;
       f.camera().takeImage();
     }},
    {"btnSnapClose",
     [](Step_GamePlay& f) {
       auto panel = f.clip("snapPanel");
       // At any other frame the press must change nothing: the lines below clear busy and put the
       // state back to MENU.
       if (!panel || panel->currentFrame() != 2) return;
       GamePlay::statics.isPopUp = false;
       click();
       panel->gotoAndStop(1);
       f.camera().resetPera();
       f.busy = false;
       f.tollyTo("normal");
       f.GameState_Step = Step_GamePlay::MENU;
     }},
    {"BtnSave",
     [](Step_GamePlay& f) {
       click();
       f.GameState_Step = Step_GamePlay::CAMERA_IMG_POPUP;
       f.camera().saveImage();
     }},
    {"btnImgSave",
     [](Step_GamePlay& f) {
       // Only imgSave is put away here, so the state steps back to CAMERA_POPUP; btnSnapClose is
       // what returns it to MENU.
       f.GameState_Step = Step_GamePlay::CAMERA_POPUP;
       click();
       f.gotoStop("imgSave", "blank");
     }},
    {"BtnShare",
     [](Step_GamePlay& f) {
       click();
       if (auto* shell = shellOf(f)) shell->sendGenericMessageWithImage();
     }},
    {"BtnEmail",
     [](Step_GamePlay& f) {
       click();
       if (auto* shell = shellOf(f)) shell->sendImageEmail();
     }},
    {"hud",
     [](Step_GamePlay& f) {
       auto& hub = GamePlay::statics;
       if (hub.isPopUp) return;
       if (auto badge = f.clip("hud.hudNotification")) {
         badge->visible = false;
         f.gotoStop("hud.hudNotification", "blank");
       }
       hub.isUpgradeScreen = true;
       if (auto* gamePlay = f.ownerAs<GamePlay>(1)) gamePlay->createCurtainScreen();
     }},
    {"tollyhit", [](Step_GamePlay& f) { f.tolly().tapTolly(); }},
    {"patientrabbit", petTapped},
    {"patientycat", petTapped},
    {"patientturtle", petTapped},
    {"patientparrot", petTapped},
    {"patientwcat", petTapped},
    {"patientbird", petTapped},
    {"patientfish", petTapped},
    {"patientdog", petTapped},
    {"btn_InfoClose", petCardButton},
    {"btn_Treatment", petCardButton},
    {"btn_Clock", petCardButton},
    {"btn_Exit", petCardButton},
    {"btnNo", questionAnswer},
    {"btnYes", questionAnswer},
    {"writingpad", notepadButton},
    {"btn_NextDay", notepadButton},
    {"btn_NextClose", notepadButton},
    {"nameHud", [](Step_GamePlay& f) { f.popups().openRating(); }},
    {"btn_RateClose", [](Step_GamePlay& f) { f.popups().closeRating(); }},
};
}  // namespace

// With the settings menu open, a press on "patientdog" sends the menu from 2 to 3 and then opens
// the pet's card. "horse" has no row in the press table, so step 4 answers it.
void Step_GamePlay::onDown(rt::MouseEvent& event) {
  str = event.target ? event.target->name : std::string();
  // 1. An open settings menu closes at any press but on its own buttons, then the press goes on.
  if (auto menu = clip("btn_Setting"); menu && menu->currentFrame() == SETTINGS_OPEN) {
    bool keeps = false;
    for (std::string_view name : kKeepsSettingsOpen) keeps = keeps || str == name;
    if (!keeps) menu->gotoAndStop(SETTINGS_CLOSING);
  }
  // 2. The press table.
  if (!tolly_.dragObject) {
    // While a copy is being carried, this step and the next two are skipped, so a second press can
    // at most close the settings menu. dragObject is tested again before step 4 because step 3 may
    // just have set it: the press that starts a drag is not also a tap.
    kPresses.run(*this, str);
  }
  // 3. A prop with a drag copy starts its drag.
  if (!tolly_.dragObject && !isClickable) tolly_.attachDragObject(str);
  // 4. The props' own taps.
  if (!tolly_.dragObject) clickActivity(str);
}

void Step_GamePlay::onUp(rt::MouseEvent&) {
  if (!tolly_.dragObject || !isShown()) return;
  // A copy of the name, not a reference, so it stays valid even if giveDraggedProp lets go of
  // dragObject.
  const std::string copy = tolly_.dragObject->name;
  // When the floor is busy or a fight is on the prop is not given, but the reset below still ends
  // the drag.
  if (!busy && !isFight) tolly_.giveDraggedProp(copy);
  tolly_.resetDragObject();
}
