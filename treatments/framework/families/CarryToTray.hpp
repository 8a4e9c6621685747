#pragma once
// Carrying an object taken from the patient (a fish bone, a thorn) to a tray: once picked, the
// twin rides on the pointer without the button until a move brings it onto the tray's inner
// drop area; then `onArrive` runs and the carry ends (the tool put away, or kept on the
// pointer with `toolStays`).

#include <functional>
#include <string>

class TreatmentStep;

struct CarryToTray {
  std::string tray = "tray";
  std::string dropArea = "intray";
  std::function<void()> onArrive{};
  // The pointer itself, not the carried twin, must come inside the drop area.
  bool pointerInside = false;
  // The twin's part that must meet the drop area (the tweezers' tip "dghit"); empty: the whole
  // twin.
  std::string touchWith{};
  // A guard over every move (the tray resting in place); empty: always.
  std::function<bool()> canDrop{};
  // The emptied tool stays on the pointer for the next object (tweezers after a germ); let go,
  // it goes back to its tray as a released tool does. False: the twin is put away on arrival.
  bool toolStays = false;

  bool carrying = false;

  // The tool row's staysOnRelease: the twin stays on the pointer while it carries.
  bool staysOnRelease() const { return carrying; }
  // The pick from the patient succeeded: the twin now carries.
  void pick() { carrying = true; }
  // The move handler while carrying: true when it arrived (the drag has ended).
  bool move(TreatmentStep& step);
};
