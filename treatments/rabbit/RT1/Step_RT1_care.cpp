// The bandages: one on each wound in a colour of the child's choice, then, all five on, tapped
// off one at a time into the bin; and the spray, chosen once and sprayed over five areas.

#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"

// ---- Bandages ----

void Step_RT1::applyBandage() {
  // The first open wound under the pointer takes the bandage, and the return ends the search, so
  // one drop lays one bandage.
  for (int i = 1; i <= WOUNDS; ++i) {
    const std::string wound = "w" + std::to_string(i);
    auto w = target(wound);
    if (done(wound) || !w || w->currentFrame() != 1 || !pointerOver(targetPath(wound))) continue;
    disarmGlow();
    clearGlow();
    handTo(1);
    promptOff();
    w->gotoAndStop(2);
    setFlag("is" + wound);
    currentBandage = "b" + std::to_string(i);
    if (auto b = target(currentBandage)) b->gotoAndStop("default");
    // An entry of Cb goes from "null" (none laid) through "default" and the chosen colour to
    // "blank" (taken off).
    Cb[std::size_t(i - 1)] = "default";
    ++bandageCount;
    playEffects("bandage");
    parkTwin();  // the icon waits hidden until the colour is chosen
    bandagePanel.open(*this);
    return;
  }
}

void Step_RT1::selectBandage(const std::string& color) {
  // "b4" gives 4 and so Cb[3]. With no current bandage n is 0, and the panel just closes.
  const int n = currentBandage.empty() ? 0 : currentBandage[1] - '0';
  if (n >= 1 && n <= WOUNDS) {
    if (auto b = target(currentBandage); b && b->hasLabel(color)) b->gotoAndStop(color);
    Cb[std::size_t(n - 1)] = color;
  }
  bandagePanel.close(*this);
}

void Step_RT1::afterBandagePanel() {
  // The panel also closes after a change of colour, so taking off begins only with all five on,
  // and only once.
  if (bandageCount < WOUNDS || isBandage || removebandageCount > 0) return;
  isBandage = true;
  for (int i = 1; i <= WOUNDS; ++i)
    if (auto tap = child("hitb" + std::to_string(i))) tap->mouseEnabled = true;
}

void Step_RT1::setBGlow() {
  if (!isBandage || currentFrame() != 1) return;
  for (int i = 1; i <= WOUNDS; ++i) {
    // A bandage already taken off must not become tappable again. For the others clickb turns true
    // only when the bandage is found in the current pose.
    if (Cb[std::size_t(i - 1)] == "blank") continue;
    auto b = target("b" + std::to_string(i));
    if (!b) continue;
    b->filters = {gf};
    b->mouseEnabled = true;
    b->mouseChildren = false;
    clickb[std::size_t(i - 1)] = true;
  }
}

void Step_RT1::tapBandage(int n) {
  const std::size_t i = std::size_t(n - 1);
  const std::string name = "b" + std::to_string(n);
  if (isBandage) {
    // bin.start stands last, so a flight begins only for a valid tap, and if it refuses, nothing
    // below changes. The flying copy is the scene's own clip(name); target(name) further down is
    // the bandage on the rabbit. The flight needs the colour before Cb is set to "blank".
    if (!clickb[i] || Cb[i] == "blank" || !bin.start(*this, clip(name), Cb[i])) return;
    clickb[i] = false;
    stopSound(SoundController_RT1::SOUND_HIGHLIGHT);
    promptOff();
    if (auto tap = child("hitb" + std::to_string(n))) tap->x = PARKED_X;
    playEffects("removebandage");
    if (auto b = target(name)) {
      b->gotoAndStop("blank");
      b->filters.clear();
    }
    Cb[i] = "blank";
    return;
  }
  // Fewer than five on: a laid bandage may take another colour.
  if (name.rfind("hitb", 0) == 0 || Cb[i] == "null" || Cb[i] == "blank" ||
      !done("w" + std::to_string(n)))
    return;
  currentBandage = name;
  bandagePanel.open(*this);
}

// A bandage has landed in the bin.
void Step_RT1::onMotionFinish() {
  // Landings are counted, not taps, so the tool finishes after the last bandage has reached the
  // bin.
  if (++removebandageCount < WOUNDS) return;
  isBandage = false;
  laugh();
  finishTool("bandage");
}

// ---- Spray ----

void Step_RT1::openSprayPanel() {
  auto icon = iconOf("spray");
  if (!icon || icon->currentFrame() != 1) return;
  sprayPanel.open(*this);
}

void Step_RT1::applySpray() {
  if (!holding("Dspray1")) return;
  for (int i = 1; i <= SPRAY_AREAS; ++i) {
    const std::string area = "hitspray" + std::to_string(i);
    if (!heldOver(area)) continue;
    // Sprayed areas are remembered across calls and may come in any order, several in one call.
    // Each is then moved off screen, so it is not met again.
    hf[std::size_t(i - 1)] = true;
    child(area)->x = PARKED_X;
    promptOff();
  }
  // A single area still unsprayed ends the call here; the finish below needs all five.
  for (bool sprayed : hf)
    if (!sprayed) return;
  handTo(1);
  stopSound(SoundController_RT1::SOUND_SPRAY);
  hf = {};
  for (int i = 1; i <= 3; ++i)
    if (auto star = clip("star" + std::to_string(i))) star->gotoAndPlay(2);
  if (markShows("spray", "blank")) laugh();
  finishTool("spray");
  parkTwin();
}
