// The close-up of the shell that the magnifier and the gauze band open: what it shows at each
// opening and what its closing gives.

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"

// Sets the close-up's contents from the scene's progress when it opens, and settles the tool when
// it closes. zoomSubject chooses between the shell puzzle and the bone puzzle at both ends.
// setZoomVisibility is called from the panel's open frame, and afterZoomPanel either finishes the
// tool or throws the partial count away.
std::shared_ptr<rt::Clip> Step_TT1::zoom(const std::string& path) const {
  return clip("zoomPanel.inpanel." + path);
}

// Tests the frame as well as the subject: with the gauze band chosen, the answer stays false until
// the inner panel has left its first frame, "magnifier".
bool Step_TT1::zoomShows(const std::string& subject) const {
  auto in = clip("zoomPanel.inpanel");
  return in && zoomSubject == subject && in->currentLabel() == subject;
}

void Step_TT1::setZoomVisibility() {
  auto in = clip("zoomPanel.inpanel");
  if (!in) return;
  in->gotoAndStop(zoomSubject == "gauzeband" ? "gauzeband" : "magnifier");
  const auto to = [this](const std::string& path, const std::string& label) {
    if (auto c = zoom(path); c && c->hasLabel(label)) c->gotoAndStop(label);
  };
  const auto toFrame = [this](const std::string& path, int frame) {
    if (auto c = zoom(path)) c->gotoAndStop(frame);
  };
  if (zoomSubject != "gauzeband") {
    // The close-up's shell shows what the turtle's shell shows.
    for (int i = 5; i <= DUST_SPOTS; ++i)
      if (isd[std::size_t(i)]) to("shell.d" + n(i), "blank");
    for (int i = 1; i <= 3; ++i)
      if (issr[std::size_t(i)]) to("shell.sr" + n(i), "blank");
    for (int i = 1; i <= WOUNDS; ++i) {
      if (iswound[std::size_t(i)]) to("shell.wound" + n(i), "blank");
      to("shell.zbandage" + n(i), Cbandage[std::size_t(i)]);
    }
    for (int i = 1; i <= SHELL_PIECES; ++i) {
      if (isMagnifierActDone) {
        to("sp" + n(i), "blank");
        to("shell.insp" + n(i), "blank");
      } else {
        // Frame 2 of a piece still shows it; its "blank" is frame 3.
        toFrame("sp" + n(i), 2);
      }
    }
    return;
  }
  for (int i = 1; i <= BONES; ++i) {
    toFrame("inbone" + n(i), isBoneActDone ? 1 : 2);
    // A bone has one frame fewer than a shell piece, so here frame 2 is the blank one.
    if (isBoneActDone) toFrame("bone" + n(i), 2);
  }
}

void Step_TT1::afterZoomPanel() {
  busy = false;
  if (zoomSubject == "gauzeband") {
    patientTo("normal");
    handTo(1);
    if (auto icon = iconOf("gauzeband")) icon->visible = true;
    if (isBoneActDone && markShows("gauzeband", "blank")) {
      playEffects("happy");
      patientTo("laugh");
      finishTool("gauzeband");
    } else {
      // The next opening offers the whole puzzle again, so a count left at, say, 4 would end it
      // too early.
      boneCount = 0;
    }
  } else {
    patientTo("normal");
    if (auto icon = iconOf("magnifier")) icon->visible = true;
    if (isMagnifierActDone && markShows("magnifier", "blank")) {
      playEffects("happy");
      patientTo("laugh");
      finishTool("magnifier");
    } else {
      shellCount = 0;
    }
  }
  GameState_T = "menu";
  if (dragObject) removeDragObject();
}
