/*
 * Lays one promotional poster over a dimmed backdrop and waits for its close button.
 * callMoreGameImg leaves frame 1, which has no poster, for a random one. init and remove switch
 * the listening on and off, and a press on the close button also ends it.
 */
#include "menu/moregames/PauseScreen_ClinovaIAP.hpp"

#include <string>

#include "menu/ClinovaIAP.hpp"
#include "menu/moregames/PromoImages.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "rt/stage.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

PauseScreen_ClinovaIAP::PauseScreen_ClinovaIAP() {
  using namespace art;
  using rt::Look;
  stop();
  frames(5);
  // Label imgN sits on frame N + 1, so img1 is frame 2 and img4 frame 5, matching the posters
  // placed below.
  for (int i = 1; i <= 4; ++i) label(i + 1, "img" + std::to_string(i));
  auto dim = Look::rect({0, 0, 800, 480}, color::shade);
  dim.fillAlpha = 0.45;
  place("dim", dim);
  place("panelBack", Look::round(box(520, 380), color::panel)).pos(400, 245);
  place("heading", text("More games from Tolly", {-250, -20, 500, 40}, {.size = 26, .bold = true}))
      .pos(400, 90);
  // The four posters share one instance name and hold one frame each, so just one is shown at a
  // time.
  place<gameiamge1_23>("gameImage", 2, 2).pos(400, 265);
  place<gameiamge2_28>("gameImage", 3, 3).pos(400, 265);
  place<gameiamge3_29>("gameImage", 4, 4).pos(400, 265);
  place<gameiamge4_30>("gameImage", 5, 5).pos(400, 265);
  place("btnMGClose",
        button(captioned(Look::ellipse(box(56, 56), color::red), "X", 28, color::white)))
      .pos(640, 72);
}

void PauseScreen_ClinovaIAP::init() {
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PauseScreen_ClinovaIAP::handleClick);
}

void PauseScreen_ClinovaIAP::remove() {
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PauseScreen_ClinovaIAP::handleClick);
}

void PauseScreen_ClinovaIAP::callMoreGameImg() {
  rt::Stage* stage = rt::Stage::current();
  // A draw of 0.6 gives 2.4, cut to 2, which shows img3. The draw must stay below 1, or the label
  // would be img5; without a stage it is img1.
  const int index = stage ? int(stage->services().random.next() * 4) : 0;
  gotoAndStop("img" + std::to_string(index + 1));
}

void PauseScreen_ClinovaIAP::handleClick(rt::MouseEvent& event) {
  // Presses elsewhere, posters included, end here; a poster answers its own click.
  if (!event.target || event.target->name != "btnMGClose") return;
  Sounds::play(Sounds::SOUND_CLICK);
  if (ClinovaIAP::statics.Paused)
    if (auto* menu = ownerAs<ClinovaIAP>(1)) menu->unpauseGame();
  // Listening ends whether or not the menu was paused, so the next showing needs init again.
  remove();
}
