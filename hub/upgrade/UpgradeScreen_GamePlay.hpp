#pragma once
// A stand-in for the upgrade screen until its own work lands: its curtain opens, its back
// button goes back to the floor through the hub curtain. It shows the clinic's improvements by
// name and nothing more.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class UpgradeScreen_GamePlay : public rt::Clip {
 public:
  UpgradeScreen_GamePlay();

  // Registers the tap handler and opens the curtain; before the screen has a parent.
  void init();
  void remove();
  void afterCurtainOpen();
  void onDown(rt::MouseEvent& event);
};
