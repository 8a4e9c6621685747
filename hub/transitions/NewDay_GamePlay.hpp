#pragma once
// The new day: a short day-night interlude between two clinic days, which the player may skip.
// `anim1` is the day-night clip, `anim2` the clinic's sign turning to "Open".

#include "rt/clip.hpp"
#include "rt/event.hpp"

class NewDay_GamePlay : public rt::Clip {
 public:
  NewDay_GamePlay();

  // Registers the click and per-frame handlers; before the screen has a parent.
  void init();
  void onEnter(rt::Event& event);
  void onClick(rt::MouseEvent& event);
  // The interlude is over (or skipped): the next day's floor.
  void afterAnimComplete();
  void remove();

  int imgCount = 0;  // frames since the more-games picture last turned

 private:
  bool listening_ = false;
};
