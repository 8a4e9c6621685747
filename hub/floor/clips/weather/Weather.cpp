/*
 * Animates the weather and street seen through the window, and the intro shown over the room on a
 * new day. Each clip waits at frame 1 and is started by playing it from frame 2. Rain and thunder
 * then loop until they are sent back to frame 1, which also stops their sounds; the two street
 * passes start each other in turn; an intro plays once and returns to its blank frame.
 */
#include "hub/floor/clips/weather/Weather.hpp"

#include "hub/GamePlay.hpp"
#include "hub/floor/clips/weather/Snow.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

rainslow_721::rainslow_721() {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  frames(3);
  for (int i = 0; i < 6; ++i)
    place("drop" + std::to_string(i), shape(rt::Look::rect({0, 0, 3, 14}, color::blue)), 2, 3)
        .at(2, {12.0 + 26 * i, 10.0 + 13 * (i % 3)})
        .at(3, {8.0 + 26 * i, 40.0 + 13 * (i % 3)});
  action(1, [this] {
    stop();
    Sounds::stop(Sounds::SOUND_RAIN);
  });
  // Looping to 2 and not 1 matters: frame 1 would stop both the clip and the rain's sound.
  action(3, [this] { gotoAndPlay(2); });
}

sprklightoutside_723::sprklightoutside_723() {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  frames(THUNDERS);
  place("flash", shape(rt::Look::rect({0, 0, 160, 100}, color::white)), 2, 6)
      .at(2, {0, 0, 1, 1, 0, 0.8})
      .at(6, {0, 0, 1, 1, 0, 0});
  action(1, [this] {
    stop();
    Sounds::stop(Sounds::SOUND_THUNDER);
  });
  action(THUNDERS, [this] {
    // The first thunder comes only at the end of the first run, while a flash opens every run.
    // From then on each thunder is followed at once by the next flash.
    cue(2, "thunder");
    gotoAndPlay(2);
  });
}

StreetPass::StreetPass(int last, const char* other, const char* caption, bool leftToRight) {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  frames(last);
  const double from = leftToRight ? 20 : 140;  // inside the window
  const double to = leftToRight ? 140 : 20;
  place("car", shape(captioned(rt::Look::round(box(44, 20), color::roof), caption, 10)), 2, last)
      .at(2, {from, 80})
      .at(last, {to, 80});
  action(1, [this] { stop(); });
  // The name is copied into a string that the action owns. The two passes must be children of the
  // same container under the names they give each other; if the lookup fails, the street simply
  // comes to rest.
  action(last, [this, other = std::string(other)] {
    stop();
    if (auto* street = dynamic_cast<rt::Container*>(parent()))
      if (auto next = street->childAs<rt::Clip>(other)) next->gotoAndPlay(2);
  });
}

// The car crosses 120 units in 80 frame steps, 1.5 a step on average; the bus takes 67 steps and
// is a little faster.
mc_sceneoutsidewindow_684::mc_sceneoutsidewindow_684() : StreetPass(82, "car2", "car", true) {}
mc_sceneoutsidewindowcopy_695::mc_sceneoutsidewindowcopy_695()
    : StreetPass(69, "car1", "bus", false) {}

WeatherIntro::WeatherIntro(const char* caption, std::uint32_t color, bool rain) {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  stop();
  frames(LAST);
  label(1, "blank");
  // High on the wall, clear of the pets' heads: a sign that says what the day brings, fading
  // in and out.
  place("sign", shape(captioned(rt::Look::round(box(300, 54), color), caption, 22)), 2, LAST - 1)
      .at(2, {560, 100, 0.3, 0.3, 0, 0})
      .at(8, {560, 100})
      .at(LAST - 8, {560, 100})
      .at(LAST - 1, {560, 100, 1, 1, 0, 0});
  // Big flakes drifting down, or rain slanting in the wind, across the room.
  for (int i = 0; i < 14; ++i) {
    const double x = 30.0 + 55 * i;
    const double sway = rain ? -60 : (i % 2 ? 25 : -25);
    const rt::Look look = rain ? rt::Look::rect({0, 0, 4, 26}, 0x4FC3F7)
                               : rt::Look::ellipse(box(24, 24), color::white);
    // Start frames 2 to 5 stagger the fall. Snow drop 5 starts on frame 3 at x 305 and ends at
    // (330, 330), turning as it falls; in rain it keeps its tilt of 20 and ends at x 245.
    place("drop" + std::to_string(i), shape(look), 2 + i % 4, LAST - 1)
        .at(2 + i % 4, {x, -20, 1, 1, rain ? 20.0 : 0, 1})
        .at(LAST - 1, {x + sway, 300.0 + 15 * (i % 3), 1, 1, rain ? 20.0 : 180, 0.2});
  }
  action(1, [this] { stop(); });
  // "blank" is frame 1, so the intro can be played again from 2.
  action(LAST, [this] { gotoAndStop("blank"); });
}

SnowIntro_GamePlay::SnowIntro_GamePlay() : WeatherIntro("It's snowing!", 0xE1F5FE, false) {}
RainIntro_GamePlay::RainIntro_GamePlay() : WeatherIntro("Rain and wind today!", 0xB0BEC5, true) {}

// StreetPass and WeatherIntro are bases with protected constructors and are not listed. A Snow
// made without arguments has no flakes.
void registerWeatherSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, rainslow_721, sprklightoutside_723, mc_sceneoutsidewindow_684,
                 mc_sceneoutsidewindowcopy_695, SnowIntro_GamePlay, RainIntro_GamePlay, Snowflake,
                 Snow);
}
