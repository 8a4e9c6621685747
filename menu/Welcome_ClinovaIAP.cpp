/*
 * Lays out the title screen and turns taps into actions of the menu or the shell. One click
 * listener on the screen serves all buttons: it takes the name of the tapped object, lets the
 * settings panel close if the tap calls for it, then skips the intro or looks the name up in a
 * table. The buttons sit inside the clip "btn_Game" and the settings panel inside that, so both
 * are reached by dotted paths. init() starts the listening and remove() ends it.
 */
#include "menu/Welcome_ClinovaIAP.hpp"

#include <array>

#include "menu/ClinovaIAP.hpp"
#include "menu/intro/Flowers_ClinovaIAP.hpp"
#include "menu/intro/TY_welcome_48.hpp"
#include "menu/intro/UIappear_86.hpp"
#include "menu/intro/bghhhh_36.hpp"
#include "menu/intro/clinovatx_84.hpp"
#include "menu/intro/mc_ambulance_012_38.hpp"
#include "menu/intro/tlyhi_73.hpp"
#include "menu/intro/tlytxt_81.hpp"
#include "menu/settings/settingsbuton_87.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "rt/simple_button.hpp"
#include "shell/SWCClass.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/TapTable.hpp"

namespace {
using Sounds = ModuleSounds<ClinovaIAP>;
// Taps that leave an open settings panel open.
constexpr std::array<std::string_view, 8> kKeepsPanelOpen{
    "BtnParent", "BtnContact", "BtnGooglePlus", "BtnFacebook", "s1", "s2", "s3", "s4"};
}  // namespace

Welcome_ClinovaIAP::Welcome_ClinovaIAP() {
  using namespace art;
  stop();
  place<bghhhh_36>("welcomeBg");
  place<Flowers_ClinovaIAP>("flowers").pos(262, 322);
  place<Flowers_ClinovaIAP>("flowers1").pos(520, 330);
  place<mc_ambulance_012_38>("ambulance");
  place<tlytxt_81>("gameName1").pos(400, 58);
  place<clinovatx_84>("gameName2").pos(400, 132);
  place<tlyhi_73>("welTolly2").pos(330, 280);
  place<TY_welcome_48>("welTolly1").pos(655, 292);
  place<UIappear_86>("btn_Game");
  place("btn_Skip", button(captioned(rt::Look::round(box(110, 44), color::gold), "Skip >>", 20)))
      .pos(730, 446);
}

void Welcome_ClinovaIAP::init() {
  addEventListener(rt::MouseEvent::CLICK, this, &Welcome_ClinovaIAP::onClick);
}

// Runs twice on the way to the hub, once on the Play tap and again from the menu's
// clearGraphics(), so it has to stand being repeated.
void Welcome_ClinovaIAP::remove() {
  removeEventListener(rt::MouseEvent::CLICK, this, &Welcome_ClinovaIAP::onClick);
  stopAll();
}

std::shared_ptr<rt::Clip> Welcome_ClinovaIAP::clip(std::string_view name) const {
  return childAs<rt::Clip>(name);
}

std::shared_ptr<settingsbuton_87> Welcome_ClinovaIAP::settingsPanel() const {
  return childAs<settingsbuton_87>("btn_Game.BtnSetting");
}

// True once the buttons rest at "stop" or at "end", the label skipIntro() sends them to. Until
// then the settings close rule does not apply.
bool Welcome_ClinovaIAP::buttonsOut() const {
  auto buttons = clip("btn_Game");
  if (!buttons) return false;
  const std::string label = buttons->currentLabel();
  return label == "stop" || label == "end";
}

void Welcome_ClinovaIAP::skipIntro() {
  if (auto skip = child("btn_Skip")) skip->visible = false;
  for (const char* name :
       {"welcomeBg", "gameName1", "gameName2", "btn_Game", "welTolly1", "welTolly2", "flowers"}) {
    // A child that is missing or is no clip is passed over.
    if (auto c = clip(name)) c->gotoAndStop("end");
  }
  // The ambulance is not sent to an end frame like the others but set playing from frame 2.
  if (auto ambulance = clip("ambulance")) ambulance->gotoAndPlay(2);
  Sounds::playMusic(Sounds::MUSIC_WELCOME);
}

void Welcome_ClinovaIAP::countLaugh() {
  ++laughCount;
  // Only the call that brings the count to 1 is heard; later ones just count on.
  if (laughCount == 1) Sounds::play(Sounds::SOUND_LAUGH);
}

void Welcome_ClinovaIAP::applySettingsCloseRule(const std::string& tapped) {
  auto panel = settingsPanel();
  // Acts only on a fully open panel with the buttons at rest. A tap on BtnSetting is not on the
  // keep list, so it closes the panel here; toggleSettings() then finds it at CLOSING, neither
  // CLOSED nor OPEN, and does nothing.
  if (!buttonsOut() || !panel || panel->currentFrame() != settingsbuton_87::OPEN) return;
  for (std::string_view keep : kKeepsPanelOpen)
    if (tapped == keep) return;
  panel->gotoAndStop(settingsbuton_87::CLOSING);
}

// Opening takes BtnSetting and a closed panel; closing works for either of the two names that lead
// here.
void Welcome_ClinovaIAP::toggleSettings(const std::string& tapped) {
  auto panel = settingsPanel();
  if (!panel) return;
  if (tapped == "BtnSetting" && panel->currentFrame() == settingsbuton_87::CLOSED)
    panel->gotoAndStop(settingsbuton_87::OPEN);
  else if (panel->currentFrame() == settingsbuton_87::OPEN)
    panel->gotoAndStop(settingsbuton_87::CLOSING);
}

// The shell's switch must change along with the menu's copy: createWelcome() and pauseGame() copy
// the shell's switches again, which would otherwise undo the choice. Frame 2 of the button shows
// "off".
void Welcome_ClinovaIAP::setMusicSwitch(bool off) {
  if (auto sw = childAs<rt::Clip>("btn_Game.BtnSetting.inbtns.soundBn"))
    sw->gotoAndStop(off ? 2 : 1);
  Sounds::setMusicOff(off);
  SWCClass::musicOffMain = off;
}

// Works as the music switch does, for the effects and their own button.
void Welcome_ClinovaIAP::setEffectsSwitch(bool off) {
  if (auto sw = childAs<rt::Clip>("btn_Game.BtnSetting.inbtns.soundBnEffects"))
    sw->gotoAndStop(off ? 2 : 1);
  Sounds::setSoundOff(off);
  SWCClass::soundOffMain = off;
}

ClinovaIAP* Welcome_ClinovaIAP::menu() const { return ownerAs<ClinovaIAP>(1); }

void Welcome_ClinovaIAP::onClick(rt::MouseEvent& event) {
  using W = Welcome_ClinovaIAP;
  // Each tap that clicks clicks after what it does: switched off, the effects stay silent.
  static const TapTable<W> taps{
      {"BtnPlay",
       [](W& w) {
         // Listening ends before the curtain starts, so a second tap on Play while it closes does
         // nothing.
         w.remove();
         if (auto* m = w.menu()) m->createCurtainScreen();
       }},
      {"BtnSetting", [](W& w) { w.toggleSettings("BtnSetting"); }},
      {"settingBtn", [](W& w) { w.toggleSettings("settingBtn"); }},
      {"BtnRate",
       [](W& w) {
         if (auto* m = w.menu()) m->createRateUs();
       }},
      {"BtnParent",
       [](W& w) {
         if (auto* m = w.menu()) m->createParentScreen();
       }},
      {"BtnContact",
       [](W& w) {
         // The shell is owner level 2, one above the menu at level 1.
         if (auto* shell = w.ownerAs<SWCClass>(2)) shell->contactUs();
       }},
      {"BtnFacebook", [](W&) {}},  // the button opens the page itself
      {"s1", [](W& w) { w.setMusicSwitch(true); }},
      {"s2", [](W& w) { w.setMusicSwitch(false); }},
      {"s3", [](W& w) { w.setEffectsSwitch(true); }},
      {"s4", [](W& w) { w.setEffectsSwitch(false); }},
  };
  const std::string tapped = event.target ? event.target->name : std::string();
  // Runs for every tap, even one that matches no button, so tapping elsewhere also closes an open
  // panel.
  applySettingsCloseRule(tapped);
  if (tapped == "btn_Skip") {
    skipIntro();  // no click
  } else if (taps.run(*this, tapped)) {
    Sounds::play(Sounds::SOUND_CLICK);
  }
}
