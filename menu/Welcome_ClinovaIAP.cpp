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
#include "menu/sound/MenuSound.hpp"
#include "rt/simple_button.hpp"
#include "shell/SWCClass.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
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
  place("btn_Skip", button(captioned(rt::Look::round(box(110, 44), colour::gold), "Skip >>", 20)))
      .pos(730, 446);
}

void Welcome_ClinovaIAP::init() {
  addEventListener(rt::MouseEvent::CLICK, this, &Welcome_ClinovaIAP::onClick);
}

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
    if (auto c = clip(name)) c->gotoAndStop("end");
  }
  if (auto ambulance = clip("ambulance")) ambulance->gotoAndPlay(2);
  playMenuMusic(MenuSounds::MUSIC_WELCOME);
}

void Welcome_ClinovaIAP::countLaugh() {
  ++laughCount;
  if (laughCount == 1) playMenuSound(MenuSounds::SOUND_LAUGH);
}

void Welcome_ClinovaIAP::applySettingsCloseRule(const std::string& tapped) {
  auto panel = settingsPanel();
  if (!buttonsOut() || !panel || panel->currentFrame() != settingsbuton_87::OPEN) return;
  for (std::string_view keep : kKeepsPanelOpen)
    if (tapped == keep) return;
  panel->gotoAndStop(settingsbuton_87::CLOSING);
}

void Welcome_ClinovaIAP::toggleSettings(const std::string& tapped) {
  auto panel = settingsPanel();
  if (!panel) return;
  if (tapped == "BtnSetting" && panel->currentFrame() == settingsbuton_87::CLOSED)
    panel->gotoAndStop(settingsbuton_87::OPEN);
  else if (panel->currentFrame() == settingsbuton_87::OPEN)
    panel->gotoAndStop(settingsbuton_87::CLOSING);
}

void Welcome_ClinovaIAP::setMusicSwitch(bool off) {
  if (auto sw = childAs<rt::Clip>("btn_Game.BtnSetting.inbtns.soundBn"))
    sw->gotoAndStop(off ? 2 : 1);
  if (auto* s = menuSounds())
    s->setMusicVolume(off ? SoundControllerBase::VOLUME_OFF : SoundControllerBase::VOLUME_ON);
  ClinovaIAP::musicOff = off;
  SWCClass::musicOffMain = off;
}

void Welcome_ClinovaIAP::setEffectsSwitch(bool off) {
  if (auto sw = childAs<rt::Clip>("btn_Game.BtnSetting.inbtns.soundBnEffects"))
    sw->gotoAndStop(off ? 2 : 1);
  if (auto* s = menuSounds())
    s->setSoundVolume(off ? SoundControllerBase::VOLUME_OFF : SoundControllerBase::VOLUME_ON);
  ClinovaIAP::soundOff = off;
  SWCClass::soundOffMain = off;
}

void Welcome_ClinovaIAP::onClick(rt::MouseEvent& event) {
  const std::string tapped = event.target ? event.target->name : std::string();
  applySettingsCloseRule(tapped);
  auto* menu = ownerAs<ClinovaIAP>(1);
  auto click = [] { playMenuSound(MenuSounds::SOUND_CLICK); };

  if (tapped == "BtnPlay") {
    remove();
    if (menu) menu->createCurtainScreen();
    click();
  } else if (tapped == "BtnSetting" || tapped == "settingBtn") {
    toggleSettings(tapped);
    click();
  } else if (tapped == "BtnRate") {
    if (menu) menu->createRateUs();
    click();
  } else if (tapped == "BtnParent") {
    if (menu) menu->createParentScreen();
    click();
  } else if (tapped == "BtnContact") {
    if (auto* shell = ownerAs<SWCClass>(2)) shell->contactUs();
    click();
  } else if (tapped == "BtnFacebook") {
    click();  // the button opens the page itself
  } else if (tapped == "s1" || tapped == "s2") {
    setMusicSwitch(tapped == "s1");
    click();
  } else if (tapped == "s3" || tapped == "s4") {
    setEffectsSwitch(tapped == "s3");
    click();  // after the volume change: silent when effects were just switched off
  } else if (tapped == "btn_Skip") {
    skipIntro();
  }
}
