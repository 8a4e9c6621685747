/*
 * Asks for a store rating over the title and acts on three buttons. One click listener on the
 * screen, added by init() and taken off by remove(), hears all taps and tells them apart by the
 * name of the clicked object. Yes opens the store page and leaves the listener in place, so it can
 * be tapped again; No and the close button end the listening and have the owning menu remove the
 * screen.
 */
#include "menu/rateus/RateUs_ClinovaIAP.hpp"

#include "GameURL/URLHandler.hpp"
#include "menu/ClinovaIAP.hpp"
#include "menu/common/closeButtons_01_15.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

RateUs_ClinovaIAP::RateUs_ClinovaIAP() {
  using namespace art;
  using rt::Look;
  look = Look::rect({0, 0, 800, 480}, color::lilac);  // covers the title beneath
  place("panelBack", Look::round(box(560, 330), color::panel)).pos(400, 250);
  place("stars",
        text("\u2605\u2605\u2605\u2605\u2605", box(400, 50), {.size = 40, .color = color::gold}))
      .pos(400, 140);
  place("question",
        text("Do you enjoy Tolly's Animal Clinic?\nPlease give it a rating in the store.",
             box(500, 80), {.size = 22, .wrap = true}))
      .pos(400, 220);
  place("BtnYes",
        button(captioned(Look::round(box(180, 70), color::play), "Yes!", 30, color::white)))
      .pos(290, 330);
  place("BtnNo", button(captioned(Look::round(box(180, 70), 0xB0BEC5), "No", 30))).pos(510, 330);
  place<closeButtons_01_15>("BtnClose").pos(650, 110);
}

void RateUs_ClinovaIAP::init() {
  addEventListener(rt::MouseEvent::CLICK, this, &RateUs_ClinovaIAP::onClick);
}

void RateUs_ClinovaIAP::remove() {
  removeEventListener(rt::MouseEvent::CLICK, this, &RateUs_ClinovaIAP::onClick);
}

void RateUs_ClinovaIAP::onClick(rt::MouseEvent& event) {
  // A click without a target gets a name that matches no button and is ignored.
  const std::string tapped = event.target ? event.target->name : std::string();
  if (tapped == "BtnYes") {
    Sounds::play(Sounds::SOUND_CLICK);
    URLHandler::getGameLink(GameURL::ownStorePage);
  } else if (tapped == "BtnNo" || tapped == "BtnClose") {
    // A child who answers No stays in the game: No closes the screen as its close button does.
    remove();
    if (auto* menu = ownerAs<ClinovaIAP>(1)) menu->removeRateUs();
    Sounds::play(Sounds::SOUND_CLICK);
  }
}
