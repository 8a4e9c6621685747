#pragma once
// The weather outside the window, children of the floor's background bg:
//   rainslow_721                  rainMc   1 rests (its sound stopped); played from 2 it loops 2-3
//   sprklightoutside_723          thunder  1 rests (its sound stopped); played from 2 it runs to
//                                          142, thunders and starts again: one flash and one
//                                          thunder every 141 frames
//   mc_sceneoutsidewindow_684     car1     the street; played from 2 it runs to 82, stops and plays
//   car2 mc_sceneoutsidewindowcopy_695 car2     played from 2 it runs to 69, stops and plays car1
//   SnowIntro_GamePlay            snowAnim the new day's snow: 1 "blank" rests; played from 2 big
//                                          flakes fall over the room under "It's snowing!" and at
//                                          its last frame it rests at "blank" again
//   RainIntro_GamePlay            airAnim  the same for rain and wind, "Rain and wind today!"
// The snowfall behind the window itself is Snow (Snow.hpp), put into bg.snowMC.

#include <cstdint>

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

class rainslow_721 : public FloorClip {
 public:
  rainslow_721();
};
class sprklightoutside_723 : public FloorClip {
 public:
  static constexpr int THUNDERS = 142;
  sprklightoutside_723();
};

// A car passing the window; at its last frame the other car's pass starts.
class StreetPass : public FloorClip {
 protected:
  StreetPass(int last, const char* other, const char* caption, bool leftToRight);
};
class mc_sceneoutsidewindow_684 : public StreetPass {
 public:
  mc_sceneoutsidewindow_684();
};
class mc_sceneoutsidewindowcopy_695 : public StreetPass {
 public:
  mc_sceneoutsidewindowcopy_695();
};

// A new day's weather intro over the room, taking no pointer.
class WeatherIntro : public FloorClip {
 public:
  static constexpr int LAST = 50;  // two seconds
 protected:
  WeatherIntro(const char* caption, std::uint32_t color, bool rain);
};
class SnowIntro_GamePlay : public WeatherIntro {
 public:
  SnowIntro_GamePlay();
};
class RainIntro_GamePlay : public WeatherIntro {
 public:
  RainIntro_GamePlay();
};

void registerWeatherSymbols(rt::ClassRegistry& registry);
