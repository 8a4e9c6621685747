// The close-up: the clipper let go on a paw opens it on the six long nails, the syringe let go
// on the hip opens it on the line to trace for the shot.

#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"
#include "treatments/rabbit/RT1/zoom/ZoomPanel_RT1.hpp"

void Step_RT1::dropCutter() {
  if (isNailCuttingDone || !(heldOver("nailhit1") || heldOver("nailhit2"))) return;
  currentZoomObject = "nailcutter";
  parkTwin();
  zoom.open(*this);
}

void Step_RT1::dropSyringe() {
  if (isInjectionActDone) return;
  auto hit = child("injectionhit");
  if (!hit) return;
  if (!heldOver("injectionhit")) {
    // A miss leaves the drop area as it was, no pointer target over the wounds and spots.
    hit->mouseEnabled = false;
    return;
  }
  hit->mouseEnabled = false;
  currentZoomObject = "injection";
  parkTwin();
  zoom.open(*this);
}

void Step_RT1::zoomToTool() {
  auto z = clip("zoomPanel");
  if (!z) return;
  if (currentZoomObject == "injection")
    z->gotoAndStop("injection");
  else
    z->gotoAndStop("nailcutter");
}

void Step_RT1::nailZoomOpen() {
  if (auto picture = inZoom("inzoompanel")) picture->gotoAndStop("nailcutter");
  if (auto cutter = inZoom("inzoompanel.nailcutter2")) cutter->gotoAndStop("blank");
  if (auto arrow = child("zoomPanel.arr")) arrow->visible = false;
  if (auto shot = child("zoomPanel.injection1")) shot->visible = false;
  // setGlowArray: the clipper lying in the close-up glows to be picked up.
  if (auto lying = child("zoomPanel.nailcutter1")) lying->filters = {gf};
  zoom.opened(*this);
}

void Step_RT1::injectionZoomOpen() {
  if (auto picture = inZoom("inzoompanel")) picture->gotoAndStop("injection");
  if (auto lying = child("zoomPanel.nailcutter1")) lying->visible = false;
  playEffects("injection");
  LineDraw = true;
  trace.show(*this);
  zoom.opened(*this);
}

void Step_RT1::nailCutting() {
  for (int i = 1; i <= NAILS; ++i) {
    const std::string path = "inzoompanel.nail" + std::to_string(i);
    auto nail = inZoom(path);
    if (!nail || nail->currentFrame() != 1 || !heldOver("zoomPanel." + path, "dghit")) continue;
    ++nailCount;
    // The sixth cut counts once made: a close-up closed while it plays keeps the six nails.
    if (nailCount >= NAILS) isNailCuttingDone = true;
    playEffects("nailcutter");
    clearGlow();
    nail->gotoAndStop(2);
    if (auto cutter = inZoom("inzoompanel.nailcutter2")) {
      const rt1::NailPlace& at = rt1::kNails[std::size_t(i - 1)];
      cutter->x = at.x;
      cutter->y = at.y;
      cutter->gotoAndPlay(2);
    }
    parkTwin();
    return;
  }
}

void Step_RT1::afterNailCut() {
  if (!isNailCuttingDone) return;  // the clipper rests at the nail until it is picked up again
  if (auto lying = child("zoomPanel.nailcutter1")) lying->visible = true;
  if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
}

void Step_RT1::checkHits() {
  const std::string under = pointerOver("zoomPanel.arr.h1")   ? "h1"
                            : pointerOver("zoomPanel.arr.h2") ? "h2"
                                                              : strng;
  trace.move(*this, under);
}

void Step_RT1::afterInjection() {
  if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
}

void Step_RT1::afterZoomPanel() {
  if (currentZoomObject == "nailcutter" || currentZoomObject == "nailcutter1") {
    if (isNailCuttingDone) {
      for (const char* hit : {"nailhit1", "nailhit2"})
        if (auto h = child(hit)) {
          h->mouseEnabled = false;
          h->x = PARKED_X;
        }
      laugh();
      finishTool("nailcutter");
      GameState_RT1 = "menu";
    } else {
      nailCount = 0;  // the next opening starts on six long nails
      if (auto icon = iconOf("nailcutter")) icon->visible = true;
    }
  }
  if (currentZoomObject == "injection") {
    playEffects("injectionstop");
    if (isInjectionActDone) {
      patientTo("normal");
      finishTool("injection");
      GameState_RT1 = "menu";
    } else {
      if (auto icon = iconOf("injection")) icon->visible = true;
      LineDraw = false;
      trace.release();
      trace.shown = false;
    }
    setBGlow();
  }
  if (holding("Dnailcutter1") || holding("Dnailcutter")) parkTwin();
}
