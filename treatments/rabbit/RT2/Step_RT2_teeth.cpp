// The first four tools: the injection with its swipe, and the teeth close-up with the
// magnifier's germs, the carrot pieces carried to the tray and the cavities rubbed clean.

#include "rt/stage.hpp"
#include "rt/text_field.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/sound/SoundController_RT2.hpp"

// ---- The injection ----

void Step_RT2::refuseInjection() {
  // Answers only in the "normal" and "shaking" poses, and isNoPlay keeps a further call from
  // restarting the refusal while it runs.
  if (isInjectionActDone || isNoPlay || !pointerOver("bodyhit")) return;
  const std::string pose = patientPose();
  if (pose != "normal" && pose != "shaking") return;
  isNoPlay = true;
  playEffects("rabbitno");
  patientTo("no");
}

// First of three steps. The drop puts injection1 on frame 1 and shows the swipe, afterTrace plays
// the clip from 2 with the patient in pain, and afterInjection gives the mark and the star.
void Step_RT2::dropInjection() {
  if (!markShows("injection", "blank") || !heldOver("injectionhit")) return;
  promptOff();
  busy = true;
  playEffects("injection");
  handTo(1);
  trace.show(*this);
  clip("injection1")->gotoAndStop(1);
  removeDragObject();
}

void Step_RT2::afterTrace() {
  playEffects("injectionstop");
  playEffects("rabbitinjection");
  clip("injection1")->gotoAndPlay(2);
  // The pose changes before setVisibility, so that the kept state is applied to the pose now
  // shown.
  patientTo("pain");
  setVisibility();
  promptOn();
}

void Step_RT2::afterInjection() {
  isInjectionActDone = true;
  showIcon("injection");
  setMark("injection", "check");
  playStarAnim();
  // Two tools open at once here, while the cavity remover waits until afterZoomPanel finishes the
  // magnifier.
  unlock("magnifierChk");
  unlock("needleremoverChk");
}

// ---- The teeth close-up ----

void Step_RT2::openZoom(const std::string& subject) {
  // Stored first because setGlowArray and afterZoomPanel branch on it. The parts of the teeth are
  // looked up only after zoom.open, since zoomTeeth finds parts of an open close-up.
  currentZoomObject = subject;
  static const char* const kSay[][2] = {
      {"magnifier", "Tap all the germs!"},
      {"needleremover", "Pick the carrot bits into the tray"},
      {"cavityremover", "Rub the holes away"},
      {"brush", "Brush the teeth clean"},
  };
  const bool keepPrompt = subject == "brush" && isWaitP;  // the brush's tap leaves it counting
  zoom.open(*this);
  if (keepPrompt) isWaitP = true;
  if (auto r = clip("zoomPanel.needleremover1")) r->visible = subject == "needleremover";
  if (auto r = clip("zoomPanel.cavityremover1")) r->visible = subject == "cavityremover";
  // The dirt on the teeth is the brush's: the other tools see the teeth without it.
  for (const char* d : {"dust1", "dust2", "dust3"})
    if (auto o = zoomTeeth(d)) o->visible = subject == "brush";
  // The brush stays on the finger, and no press answers while a tool is held: an X could not
  // close the brushing close-up (the back key does), so it is not shown.
  if (auto x = child("zoomPanel.inzoompanel.btnPanelClose")) x->visible = subject != "brush";
  if (auto say = childAs<rt::TextField>("zoomPanel.inzoompanel.say"))
    for (const auto& row : kSay)
      if (subject == row[0]) say->text = row[1];
}

void Step_RT2::setZoomVisibility() {
  // Builds the part names from 1, so "cv" with CAVITIES sends cv1 to cv8 to "end". Only a finished
  // tool is restored; a half-done one has no flag and shows its teeth untouched.
  const auto mark = [this](const char* prefix, std::size_t count, const char* label) {
    for (std::size_t i = 0; i < count; ++i)
      if (auto c = zoomTeeth(prefix + std::to_string(i + 1))) c->gotoAndStop(label);
  };
  if (isMagnifierActDone) mark("g", GERMS, "blank");
  if (isNeedleActDone) mark("c", PIECES, "blank");
  if (isCavityActDone) mark("cv", CAVITIES, "end");
}

// Clears the busy flag that the drop methods set before opening the close-up, then tells the
// overlay that it is open.
void Step_RT2::checkZoom() {
  if (auto hit = child("zoomPanel.hit")) hit->mouseEnabled = false;
  busy = false;
  canGlow = true;  // the count is kept: the first hint follows within a few frames
  setGlowArray();
  zoom.opened(*this);
}

void Step_RT2::setGlowArray() {
  if (currentZoomObject == "magnifier" && !isMagnifierActDone) playEffects("germ");
}

// Settles whichever tool the close-up was open for. With its done flag set, the tool gets its mark
// and star and unlocks what follows; otherwise its count returns to zero. Closing after three of
// the seven germs therefore means tapping all seven next time.
void Step_RT2::afterZoomPanel() {
  busy = false;
  const auto cured = [this](const char* icon) {
    playEffects("rabbitlaugh");
    patientTo("laugh");
    showIcon(icon);
    setMark(icon, "check");
    playStarAnim();
    GameState_T = "menu";
  };
  // A trailing 1 names the same tool once it hangs on the pointer: attachNeedleRemover1 turns
  // "needleremover" into "needleremover1". Both spellings must be accepted here.
  const std::string& z = currentZoomObject;
  if (z == "magnifier") {
    if (isMagnifierActDone) {
      cured("magnifier");
      unlock("cavityremoverChk");
    } else {
      germCount = 0;
      showIcon("magnifier");
    }
  } else if (z == "needleremover" || z == "needleremover1") {
    if (isNeedleActDone) {
      cured("needleremover");
    } else {
      carrotCount = 0;
      // The close-up may shut with a piece still on its way, so the carry, the tray and the held
      // remover are all put back to empty.
      carrotTray.carrying = false;
      showIcon("needleremover");
      clip("tray")->gotoAndStop(1);
      if (holding("Dneedleremover11")) removeDragObject();
      if (auto twin = clip("Dneedleremover11")) twin->gotoAndStop(1);  // the piece is dropped
    }
  } else if (z == "cavityremover" || z == "cavityremover1") {
    if (isCavityActDone) {
      cured("cavityremover");
    } else {
      cavityCount = 0;
      showIcon("cavityremover");
      if (holding("Dcavityremover1")) removeDragObject();
    }
  } else if (z == "brush") {
    playEffects("brushstop");
    showIcon("brush");
    if (isBrushActDone) {
      setMark("brush", "check");
      playStarAnim();
      unlock("showerChk");
      setVisibility();  // the mouth shows the six foams
      GameState_T = "menu";
    } else {
      foamCount = 0;
      if (holding("Dbrush")) removeDragObject();
    }
  }
}

// ---- The magnifier ----

void Step_RT2::dropMagnifier() {
  if (!markShows("magnifier", "blank") || !heldOver("rabbit.inrabbit.mouth")) return;
  busy = true;
  handTo(1);
  removeDragObject();
  openZoom("magnifier");
}

void Step_RT2::tapGerm(const std::string& name) {
  auto germ = zoomTeeth(name);
  // Frame 1 is an untouched germ. The tap plays it on from 2, so a second tap on the same germ is
  // not counted.
  if (!germ || germ->currentFrame() != 1) return;
  handTo(1);
  armGlow(5);
  // The last digit picks the sound: g3 is odd and plays "germ1", g4 plays "germ2". This reads one
  // digit only, which is enough for GERMS of 7.
  const int n = name.back() - '0';
  playEffects(n % 2 == 1 ? "germ1" : "germ2");
  germ->gotoAndPlay(2);
  if (++germCount < GERMS) return;
  stopSound(SoundController_RT2::SOUND_GERM);
  isMagnifierActDone = true;
  showIcon("magnifier");
  clip("zoomPanel")->gotoAndPlay("goback");
}

// ---- The carrot-piece remover ----

void Step_RT2::dropNeedleremover() {
  if (!markShows("needleremover", "blank") || !heldOver("rabbit")) return;
  busy = true;
  handTo(1);
  removeDragObject();
  openZoom("needleremover");
}

// Takes the first piece under the held remover that is not yet "blank". The piece disappears from
// the close-up and from the mouth, its colour passes to the remover, and carrotTray takes over the
// carrying.
void Step_RT2::removeCarrot() {
  for (int i = 1; i <= PIECES; ++i) {
    const std::string name = "c" + std::to_string(i);
    auto piece = zoomTeeth(name);
    if (!piece || piece->currentLabel() == "blank" ||
        !heldOver("zoomPanel.inzoompanel." + name, "dghit"))
      continue;
    currentCarrot = name;
    handTo(1);
    playEffects("removecarrot");
    // Read before the piece goes to "blank", or the colour would be lost.
    carrotLabel = piece->currentLabel();
    piece->gotoAndStop("blank");
    piece->x = PARKED_X;
    if (auto inMouth = mouth(name)) {
      inMouth->gotoAndStop("blank");
      inMouth->x = PARKED_X;
    }
    auto tray = clip("tray");
    tray->gotoAndPlay(2);
    // The panel's remover takes the colour before attachNeedleRemover1 runs, because that method
    // copies its look to the one on the pointer.
    if (auto remover = clip("zoomPanel.needleremover1")) remover->gotoAndStop(carrotLabel);
    removeDragObject();
    attachNeedleRemover1();
    carrotTray.pick();
    return;  // one piece a move
  }
}

void Step_RT2::attachNeedleRemover1() {
  auto remover = clip("zoomPanel.needleremover1");
  auto twin = clip("Dneedleremover11");
  if (!remover || !twin) return;
  // Frame 1 is the empty remover and is matched by number. Otherwise the label is copied, so a
  // remover showing "orange" hangs an orange piece on the pointer.
  if (remover->currentFrame() == 1)
    twin->gotoAndStop(1);
  else
    twin->gotoAndStop(remover->currentLabel());
  attachAgain("Dneedleremover11", remover);  // nothing once the treatment is over
  // The subject changes only if the attach succeeded.
  if (holding("Dneedleremover11")) currentZoomObject = "needleremover1";
}

void Step_RT2::afterCarrotInTray() {
  if (auto slot = clip("tray.intray." + currentCarrot)) slot->gotoAndPlay(2);
  if (auto remover = clip("zoomPanel.needleremover1")) {
    // Emptied here so that the next attachNeedleRemover1 hangs an empty remover on the pointer.
    remover->gotoAndStop(1);
    if (auto hit = child("zoomPanel.hit")) {
      remover->x = hit->x;
      remover->y = hit->y;
    }
  }
  // Counted on arrival in the tray, not at the pick, so a piece still being carried does not bring
  // the end nearer.
  ++carrotCount;
  armGlow(5);
}

void Step_RT2::afterTrayGone() {
  // The tray may finish after the close-up has begun to shut; nothing is then counted as done or
  // hung on the pointer.
  if (GameState_T != "zoomScreen" || !standsAtEnd("zoomPanel")) return;
  if (carrotCount >= PIECES) {
    // The flag comes before setVisibility and before the closing, as both depend on the finished
    // state.
    isNeedleActDone = true;
    setVisibility();
    showIcon("needleremover");
    clip("zoomPanel")->gotoAndPlay("goback");
    return;
  }
  attachNeedleRemover1();
}

// ---- The cavity remover ----

void Step_RT2::dropCavityRemover() {
  if (!markShows("cavityremover", "blank") || !heldOver("rabbit")) return;
  busy = true;
  handTo(1);
  removeDragObject();
  openZoom("cavityremover");
}

void Step_RT2::afterCavities() {
  isCavityActDone = true;
  setVisibility();
  // The panel's own remover is shown before the held one is taken away, so a remover stays in view
  // while the close-up shuts.
  if (auto r = clip("zoomPanel.cavityremover1")) r->visible = true;
  removeDragObject();
  clip("zoomPanel")->gotoAndPlay("goback");
}
