/*
 * Shows the interlude as a screen directly under the hub. The end of the day-night clip and a
 * click on Skip both lead to afterAnimComplete(), which clears the popup flag, resets the hub's
 * variables and starts the game. Meanwhile a frame counter turns the more-games picture.
 */
#include "hub/transitions/NewDay_GamePlay.hpp"

#include "hub/GamePlay.hpp"
#include "hub/floor/clips/moregames/MoreGames.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/transitions/dzfxfdfdN_468.hpp"
#include "rt/stage.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;
}  // namespace

namespace {
constexpr int TURN_EVERY = 15;
constexpr std::uint32_t kNightSky = 0x1A2350;

// The clinic's sign: "Closed" through the night, "Open" at the new morning.
class ClinicSign : public rt::Clip {
 public:
  ClinicSign() {
    using namespace art;
    stop();
    // The sign shares the day-night clip's length and changes at 27, the frame where that clip
    // returns to morning, so the two agree only when they run in step.
    frames(dzfxfdfdN_468::LAST);
    place("closed", shape(captioned(rt::Look::round(box(160, 50), color::red), "Closed", 20)), 1,
          26);
    place("open", shape(captioned(rt::Look::round(box(160, 50), color::play), "Open", 20)), 27, 0);
    action(dzfxfdfdN_468::LAST, [this] { stop(); });
  }
};
}  // namespace

NewDay_GamePlay::NewDay_GamePlay() {
  using namespace art;
  // The night behind the fading sky: the screen is opaque, so nothing beneath it shows.
  look = rt::Look::rect({0, 0, 800, 480}, kNightSky);
  place<dzfxfdfdN_468>("anim1");
  place<ClinicSign>("anim2").pos(400, 240);
  place<mc_moreGames_481>("btnMoreGame").pos(700, 420);
  place("btn_Skip",
        button(captioned(rt::Look::round(box(120, 50), color::blue), "Skip", 20, color::white)))
      .pos(720, 50);
}

void NewDay_GamePlay::init() {
  // A second call must not register again, or each click and frame would be handled twice.
  if (listening_) return;
  listening_ = true;
  addEventListener(rt::MouseEvent::CLICK, this, &NewDay_GamePlay::onClick);
  addEventListener(rt::Event::ENTER_FRAME, this, &NewDay_GamePlay::onEnter);
}

void NewDay_GamePlay::onEnter(rt::Event&) {
  // The fifteenth frame turns the picture and restarts the count, giving img1, img2, img3, img1. A
  // button at another label is left as it is.
  if (++imgCount < TURN_EVERY) return;
  imgCount = 0;
  auto button = childAs<rt::Clip>("btnMoreGame");
  if (!button) return;
  const std::string at = button->currentFrameLabel();
  if (at == "img1")
    button->gotoAndStop("img2");
  else if (at == "img2")
    button->gotoAndStop("img3");
  else if (at == "img3")
    button->gotoAndStop("img1");
}

void NewDay_GamePlay::onClick(rt::MouseEvent& event) {
  // The listener covers the whole screen, so the target's name decides; a click elsewhere passes
  // without effect here.
  if (!event.target || event.target->name != "btn_Skip") return;
  Sounds::play(Sounds::SOUND_CLICK);
  afterAnimComplete();
}

void NewDay_GamePlay::afterAnimComplete() {
  remove();
  GamePlay::statics.isPopUp = false;
  if (auto* hub = ownerAs<GamePlay>(1)) {
    // The reset comes before the start, so the new day does not begin with the old day's values.
    hub->resetAllVariables();
    hub->startGame();
  }
}

void NewDay_GamePlay::remove() {
  if (!listening_) return;
  listening_ = false;
  removeEventListener(rt::MouseEvent::CLICK, this, &NewDay_GamePlay::onClick);
}
