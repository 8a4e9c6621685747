#pragma once
// An overlay of the scene with a state of its own: a close-up zoom, a mini-game or an item
// panel. It opens (played from frame 2) with its state and the idle prompt off; a close-up or
// a mini-game moves the scene to its close-up frame once it has opened (`opened`, from the
// clip's open frame). The close button and a choice close it by playing `closeLabel`, the back
// key by stopping it at `backLabel`; the clip's frame at the end of either calls `closed`,
// which takes the scene back to frame 1 (setInitState again), the state back to "menu" and
// runs the treatment's own return. Without the label the clip goes to frame 1 and `closed`
// runs at once.
//
// Item panels offer items by a name prefix ("FD_", "T_"): the choice moves the tool's icon to
// the label named like the item, after which the icon's twin (shown at that label) is dragged.
//
//   Overlay syrupGame{.clip = "syrupMiniGame", .state = "miniGame", .closeUp = true,
//                     .closeLabel = "goback", .backLabel = "miniGameEnd",
//                     .closeButton = "btnMiniGameClose", .openCue = "popup"};
//   buttons = {syrupGame.button(*this)};  backRows = {syrupGame.backRow(*this)};

#include <functional>
#include <string>

#include "treatments/framework/TreatmentStep.hpp"

struct Overlay {
  std::string clip{};         // "zoomPanel", "syrupMiniGame", "foodPanel"
  std::string state{};        // "zoomScreen", "miniGame", "foodPanel"
  bool closeUp = false;       // the scene shows frame 2 while it is open
  std::string closeLabel{};   // the button and a choice play from it; empty: frame 1
  std::string backLabel{};    // the back key stops it here; empty: frame 1
  std::string closeButton{};  // the button that closes it while it stands at "end"
  std::string openCue{};      // played as it opens ("popup")
  bool onTop = true;          // raised over the scene's other clips as it opens
  bool fresh = false;         // through frame 1 first, so that its art starts anew
  bool clickOnClose = false;  // the close button plays the click
  bool promptOnClose = true;  // the idle prompt starts again from 0 when it has closed
  // The task inside it back to its start, each time it opens: its art starts anew, so a task
  // left half done by an early close would otherwise never be finished.
  std::function<void()> rewind{};
  std::function<void()> onOpen{};      // the treatment's own steps as it opens
  std::function<void()> onClose{};     // ... as the close button closes it
  std::function<void()> onBack{};      // ... as the back key closes it
  std::function<void()> afterClose{};  // the treatment's own return (the patient's pose, its flags)

  // ---- Item panels ----
  std::string itemPrefix{};  // "FD_"
  std::string icon{};        // the tool icon that shows the chosen item ("panel1.food")
  // Replaces the icon's new label and the closing: the treatment's own use of the choice.
  std::function<void(const std::string& item)> onChoose{};

  void open(TreatmentStep& step);
  // The overlay's frame action once open (its "end"): the close-up frame where it has one.
  void opened(TreatmentStep& step);
  // The close button or a choice: "menu", and the closing played.
  void close(TreatmentStep& step);
  // The back key: "menu", and the clip stopped at its back label.
  void closeByBack(TreatmentStep& step);
  // The clip's frame at the end of its closing.
  void closed(TreatmentStep& step);
  bool isOpen(const TreatmentStep& step) const;
  // A press's name in an item panel: true when it chose an item (the panel then closes).
  bool choose(TreatmentStep& step, const std::string& name);
  // The row of the buttons' table for the close button (acts while the clip stands at "end").
  NameAction button(TreatmentStep& step);
  // The back key's row for this overlay's state.
  BackRow backRow(TreatmentStep& step);

 private:
  // Its state given up: "menu" where it is the scene's, or under the exit popup.
  void leaveState(TreatmentStep& step) const;
  // Played (or stopped) at the label, else frame 1 and closed at once.
  void leaveBy(TreatmentStep& step, const std::string& label, bool play);
};

// The bandage's colour panel (its art: bandageColourPanel): "bcolor" items, the close button
// clicking and playing from "goback", the back key stopping it at "bandageEnd", "popup" as it
// opens. A treatment sets what it adds or leaves out after it.
Overlay bandageColourOverlay(std::function<void()> afterClose,
                             std::function<void(const std::string& colour)> onChoose);

// The food panel: "FD_" items shown at `icon` (none: the treatment's own `onChoose` uses the
// choice), the close button clicking and playing from "goback", the idle prompt left as it is.
// A treatment sets what it adds or leaves out after it.
Overlay foodPanelOverlay(std::string icon,
                         std::function<void(const std::string& item)> onChoose = {});
