/*
 * Draws the floor's heart counter, name plate and notepad button, and gives the counter its one
 * update function, showHearts(). The clips mostly rest, and outside code moves them between
 * frames. The child names placed here, "smilybar" and "heartTxt", are how showHearts() finds its
 * targets, so the two sides must be renamed together.
 */
#include "hub/floor/clips/hud/HudClips.hpp"

#include <algorithm>
#include <string>

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/text_field.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
rt::Factory badge() {
  using namespace art;
  return shape(captioned(rt::Look::ellipse(box(26, 26), color::red), "!", 16, color::white));
}
}  // namespace

mc_hud06copy_878::mc_hud06copy_878() {
  using namespace art;
  place("hudBack", shape(rt::Look::round({0, 0, 230, 44}, color::white)));
  place("heartIcon", shape(captioned(rt::Look::ellipse(box(34, 32), color::red), "", 12)))
      .pos(24, 22);
  place<HeartBar>("smilybar").pos(48, 14);
  // Placed at the same point as the heart icon and after it, so that the number reads on top of
  // the heart.
  place("heartTxt", text("0", {-30, -13, 60, 26}, {18, color::ink, true})).pos(24, 22);
  place<indicatoifgfffdf_871>("hudNotification").pos(222, 6);
  // The hud comes up with its badge hidden; whoever wants it seen has to set visible again.
  restAt(1, [this] {
    if (auto n = child("hudNotification")) n->visible = false;
  });
}

// A gauge rather than an animation: it is stopped at once and has no frame actions, so its frame
// is the value shown. The fill widens from 0.01 at frame 1 to full width at frame 181, and frame
// 91 lies halfway between the two keys.
HeartBar::HeartBar() {
  using namespace art;
  stop();
  frames(END);
  label(END, "end");
  place("barBack", shape(rt::Look::round({0, 0, 170, 16}, color::lilac)));
  place("barFill", shape(rt::Look::round({0, 0, 170, 16}, color::pink)))
      .at(1, {0, 0, 0.01, 1})
      .at(END, {});
}

indicatoifgfffdf_871::indicatoifgfffdf_871() {
  frames(BLANK);
  label(BLANK, "blank");
  place("badge", badge(), 1, SELECT);
  action(1, [this] { stop(); });
  // The end of one run. Going back to frame 1 meets its stop(), so the badge sounds once per play
  // instead of looping.
  action(SELECT, [this] {
    cue(2, "select");
    gotoAndStop(1);
  });
  action(BLANK, [this] {
    stop();
    Sounds::stop(Sounds::SOUND_SELECT);
  });
}

mc_hud02copy_903::mc_hud02copy_903() {
  using namespace art;
  frames(2);
  label(2, "notification");
  place("plate",
        shape(captioned(rt::Look::round(box(210, 40), color::gold), "Tolly's Clinic", 18)));
  place("BtnNotification", badge(), 2, 2).pos(100, -16);
  restAt(1);
  restAt(2);
}

UIpad_00_869::UIpad_00_869() {
  using namespace art;
  frames(2);
  label(2, "notification");
  place("pad", shape(captioned(rt::Look::rect(box(56, 44), color::cream), "notepad", 12)));
  place("BtnNotification", badge(), 2, 2).pos(26, -20);
  restAt(1, [] { Sounds::stop(Sounds::SOUND_SELECT); });
  restAt(2);
}

// Has a heartTxt but no smilybar, so showHearts() on this face writes the number and skips the
// bar.
mc_hud06_984::mc_hud06_984() {
  using namespace art;
  place("hudBack", shape(rt::Look::round({0, 0, 120, 40}, color::white)));
  place("heartTxt", text("", {0, 8, 120, 24}, {16}));
  restAt(1);
}

// The limit is exclusive: 180 hearts still read "180" with the bar at barFrame, while 181 read
// "MAX" with the bar at "end". Below the limit barFrame is clamped to the bar's frames, so 0
// becomes 1 and 500 becomes 181. The bar and the text are looked up separately, and a hud lacking
// either still gets the other.
void showHearts(rt::Container& hud, int hearts, int barFrame) {
  const bool full = hearts > HeartBar::MOST_COUNTED;
  if (auto bar = hud.childAs<rt::Clip>("smilybar")) {
    if (full)
      bar->gotoAndStop("end");
    else
      bar->gotoAndStop(std::clamp(barFrame, 1, bar->totalFrames()));
  }
  if (auto count = hud.childAs<rt::TextField>("heartTxt"))
    count->text = full ? "MAX" : std::to_string(hearts);
}

void registerHudSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, mc_hud06copy_878, indicatoifgfffdf_871, mc_hud02copy_903, UIpad_00_869,
                 mc_hud06_984);
}
