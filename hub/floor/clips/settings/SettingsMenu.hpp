#pragma once
// The floor's settings menu, btn_Setting: frame 1 closed (a tap anywhere on it reads
// "btn_Setting"), frame 2 open (its buttons take the taps: the gear settingBtn, BtnHome,
// BtnReset, BtnMoreGames, BtnCamera, the two sound toggles with s1 to s4), frame 3 the
// closing run, which brings it back to frame 1.

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

class settingsbuton_881 : public FloorClip {
 public:
  static constexpr int CLOSED = FloorState::SETTINGS_CLOSED;
  static constexpr int OPEN = FloorState::SETTINGS_OPEN;
  static constexpr int CLOSING = FloorState::SETTINGS_CLOSING;
  settingsbuton_881();
};

// The open panel's buttons.
class SettingsPanel_GamePlay : public FloorClip {
 public:
  SettingsPanel_GamePlay();
};

// The closing run: the panel folds away; at its frame 4 the settings button is closed again.
class btndisappear_901 : public FloorClip {
 public:
  static constexpr int FOLDED = 4;
  btndisappear_901();
};

// The gear of the open panel: it turns in, then lights its ring (circlebtn to frame 2).
class stettiinn_900 : public FloorClip {
 public:
  static constexpr int TURNED = 5;
  stettiinn_900();
};

// A second gear of the panel's art, its ring lit at frames 1 and 5.
class stettiinncopy_902 : public FloorClip {
 public:
  stettiinncopy_902();
};

// The gear's ring: frame 1 plain, frame 2 lit.
class GearRing : public FloorClip {
 public:
  GearRing();
};

void registerSettingsSymbols(rt::ClassRegistry& registry);
