// The spray on the scrapes the glass left, the lotion on the sores the thorns left, and the
// thread that opens the stitch close-up on each cut.

#include <algorithm>

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"

namespace {
constexpr double FADE_STEP = 0.5;
}  // namespace

// ---- The spray and the lotion ----

// Six counted moves take half a spot's alpha; the second half treats it.
void Step_TT2::fade(Rub& salve, const std::string& path) {
  auto spot = clip(path);
  if (!spot) return;
  spot->alpha = std::max(0.0, spot->alpha - FADE_STEP);
  poseProgress.fade(path, spot->alpha);
  armGlow(5);
  if (spot->alpha > 0) return;
  const bool isSpray = &salve == &spray;
  const std::size_t k = std::size_t(path.back() - '0');
  if (isSpray)
    isglbsp[k] = true;
  else
    isbsp[k] = true;
  burstAt(*spot);
  playEffects("lotionscream");
  spot->gotoAndStop("blank");
  if (isSpray) {
    if (++glassspotCount < SCRAPES) return;
    playEffects("spraystop");
    isSprayActDone = true;
    removeDragObject();
    finishTool("spray");
    return;
  }
  patientTo("legup");
  if (++spotCount < SORES) return;
  isLotionActDone = true;
  removeDragObject();
  finishTool("lotion");
}

// ---- The stitches ----

void Step_TT2::dropThread() {
  for (int i = 1; i <= CUTS; ++i) {
    auto cut = part("shell.cut" + n(i));
    if (!cut || cut->currentFrame() != 1 || !heldOver(onTurtle("shell.cut" + n(i)), "dghit"))
      continue;
    patientTo("sad");
    currentCut = i;
    zoomPanel.open(*this);
    removeDragObject();  // the thread's icon stays away until the close-up closes
    return;
  }
}

// Each move with the needle lights the next line; the needle over it stitches it.
void Step_TT2::applyStiches() {
  if (lineCount >= LINES) return;
  const std::string line = "zoomPanel.inpanel.bigcut.line" + n(lineCount + 1);
  auto lit = clip(line);
  if (!lit) return;
  playEffects("highlight");
  if (lit->currentFrame() == 1) lit->gotoAndStop(2);
  currentLine = lineCount + 1;
  if (pointerOver(line)) stitches.move(*this, "line" + n(currentLine));
}

void Step_TT2::onStitched(int line) {
  lineCount = line;
  if (auto bigcut = clip("zoomPanel.inpanel.bigcut")) bigcut->play();
  removeDragObject();
  playEffects("stiches");
  auto stitched = clip("zoomPanel.inpanel.bigcut.line" + n(line));
  if (auto needle = clip("zoomPanel.thread1")) {
    needle->visible = line < LINES;
    if (stitched && line < LINES) {
      needle->x = stitched->x;
      needle->y = stitched->y;
      needle->gotoAndStop(2);
    }
  }
  if (stitched) stitched->gotoAndStop(3);
}

// The cut at large has played its last stitch.
void Step_TT2::afterBigcut() {
  if (lineCount < LINES) return;
  lineCount = 0;
  afterStich();
  zoomPanel.close(*this);
}

void Step_TT2::afterStich() {
  ++cutCount;
  iscut[std::size_t(currentCut)] = true;
  promptOn();
  if (cutCount >= CUTS) isThreadActDone = true;
}

void Step_TT2::afterZoomPanel() {
  if (currentZoomObject != "thread" && currentZoomObject != "thread1") return;
  // Closed while the cut played its fourth stitch: the fourth line counts.
  if (lineCount >= LINES) afterStich();
  if (isThreadActDone) {
    finishTool("thread");
    unlock("bandage");
  }
  if (auto icon = iconOf("thread")) icon->visible = true;
  lineCount = 0;
  if (holding("Dthread1")) removeDragObject();
}

// The needle let go before it reached the lit line: the line goes dark again.
void Step_TT2::darkenLitLine() {
  if (currentLine < 1) return;
  if (auto lit = clip("zoomPanel.inpanel.bigcut.line" + n(currentLine));
      lit && lit->currentFrame() == 2)
    lit->gotoAndStop(1);
}
