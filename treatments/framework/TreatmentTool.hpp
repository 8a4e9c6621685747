#pragma once
// One tool of a treatment, as the drag machine sees it: which presses pick it up, which drag
// twin follows the finger, how its icon looks while it is held and when it comes back, and
// the handlers of its kind. A treatment lists its tools once (TreatmentStep::tools); a press
// on a name without a tool row still picks up the scene's child "D" + name when there is one.

#include <functional>
#include <string>
#include <vector>

namespace rt {
class Clip;
}

enum class ToolKind {
  Drop,          // dragged and let go on its target
  Rub,           // each move over its target counts; at the threshold the step is done
  Carry,         // picks an object from the patient, which then rides to a tray
  CodeAttached,  // hung on the pointer by code, without an icon; stays until its handler ends it
  Click,         // tapped, not dragged: opens a panel or a mini-game (clickActivity)
  Trace,         // let go on its hit area it shows the swipe arrow, then the pointer traces it
  Hold,          // pressed and held: its handler works on every frame while it is held
};

// A change of the tool icon's look. Frames count from 1; 0 leaves the frame alone.
struct IconLook {
  bool visible = false;
  int frameStep = 0;  // +1 one frame on, -1 one frame back
  int toFrame = 0;    // to this frame
  static IconLook hidden() { return {}; }
  static IconLook shown() { return {true}; }
  static IconLook nextFrame() { return {true, 1}; }
  static IconLook prevFrame() { return {true, -1}; }
  static IconLook frame(int f, bool visible = true) { return {visible, 0, f}; }
};

struct TreatmentTool {
  // The pressed name that picks this tool up ("tissue"); with `prefix`, every name that
  // starts with it ("FD_", "T_", "red_").
  std::string name{};
  bool prefix = false;
  ToolKind kind = ToolKind::Drop;

  // The twin; empty: the scene's child "D" + the pressed name.
  std::string twin{};
  // The label the twin is moved to at pick-up (a twin serving every chosen item); empty: none.
  std::function<std::string()> twinLabel{};
  // The icon that waits while the twin is held, as a path from the scene ("panel1.powder" for
  // a press on its inner picture); empty: the pressed clip itself.
  std::string icon{};
  // The mark that must not show "uncheck"; empty: the mark beside the icon in the trays' tables.
  std::string mark{};
  // Guard: false picks up nothing (a chosen-item tool before its choice, a game not done).
  std::function<bool()> canPick{};

  IconLook held = IconLook::hidden();
  IconLook returned = IconLook::shown();
  // Replaces `held` where the look depends on the twin (a food icon one frame on for some foods).
  std::function<void(rt::Clip& icon, rt::Clip& twin)> heldLook{};

  // The looping sounds (ids of the module's table) the tool plays while it is on the finger.
  // The framework stops them whenever the tool leaves the finger: put back, used up, put away
  // at the end, put back by the exit popup or the back key. A tool let go where it stands
  // (`letGo`, an x-ray at its find) is still at work: the step that ends the work stops them.
  std::vector<int> loops{};

  // ---- Handlers of its kind; any may be empty ----
  std::function<void()> afterPick{};  // right after the pick (a sound, the hint hand)
  std::function<void()> onDrop{};     // release
  std::function<void()> onMove{};     // each pointer move while held
  std::function<void()> onHold{};     // each frame while held
  std::function<void()> onOut{};      // the pointer left a clip while held
  std::function<void()> cleanUp{};    // the treatment's own clean-up when it is put back
  std::function<void()> onClick{};    // a Click tool's tap (its panel or game opens)
  bool dropUnlessBusy = false;        // the release handler acts only while not busy
  bool moveUnlessBusy = false;        // the move handler acts only while not busy
  // Released, the twin stays on the pointer (a carried object, the tweezers with the fish).
  std::function<bool()> staysOnRelease{};
  // Released, the twin stays on the pointer until the back key puts it back.
  bool untilBackKey = false;
  // The twin is left where it was let go instead of parked (tools that stay where found).
  bool staysWhereLeft = false;
  // A popup opening while it is on the finger does not put it back: it waits where it is,
  // in sight, and the carry goes on once the popup has closed (a needle pulled from the
  // patient, which would otherwise have to be pulled again).
  bool waitsOutPopups = false;
};
