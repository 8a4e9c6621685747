#pragma once
// An overlay of the scene with a state of its own: a close-up zoom, a mini-game or an item
// panel. It opens on top (played from frame 2) with its state and the idle prompt off; a
// close-up or a mini-game moves the scene to its close-up frame once it has opened; closing
// takes the scene back to frame 1 (setInitState again) and the state back to "menu".
//
// Item panels offer items by a name prefix ("FD_", "T_"): the choice moves the tool's icon to
// the label named like the item, after which the icon's twin (shown at that label) is dragged.

#include <functional>
#include <string>

class TreatmentStep;

struct Overlay {
  std::string clip{};                  // "zoomPanel", "syrupMiniGame", "foodPanel"
  std::string state{};                 // "zoomScreen", "miniGame", "foodPanel"
  bool closeUp = false;                // the scene shows frame 2 while it is open
  std::string closeLabel{};            // closing plays/goes to this label; empty: frame 1 at once
  bool promptOnClose = true;           // the idle prompt starts again from 0 when it closes
  std::function<void()> afterClose{};  // the treatment's own return (the patient's pose, its flags)

  // ---- Item panels ----
  std::string itemPrefix{};  // "FD_"
  std::string icon{};        // the tool icon that shows the chosen item ("panel1.food")

  void open(TreatmentStep& step);
  // The overlay's frame action once open (its "end"): the close-up frame where it has one.
  void opened(TreatmentStep& step);
  void close(TreatmentStep& step);
  bool isOpen(const TreatmentStep& step) const;
  // A press's name in an item panel: true when it chose an item (the panel then closes).
  bool choose(TreatmentStep& step, const std::string& name);
  // The back key's row for this overlay's state.
  std::function<void()> backRow(TreatmentStep& step);
};
