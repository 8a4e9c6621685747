/*
 * Plays the teeth treatment as a finger would, one helper for each tool. Each helper sends
 * presses, moves and releases through the driver, waits with a limit for the scene to reach a
 * label, then asserts the mark or state that tool must leave. The close-up tools share one path:
 * open the zoom panel, work inside it, and wait for it to close before the mark is read. The steps
 * build on each other's scene state, so cureSteps lists them in playing order.
 */
#include "TeethTest.hpp"

namespace rt2_testing {

using layout_rt2::Spot;

namespace {
const Spot kTrayInside{245, 378};
const Spot kZoomRemoverRest{600, 370};
}  // namespace

TeethTest::TeethTest() : TreatmentOnShell("RT2", "rabbittreatment2", 6) {}

void TeethTest::pressAt(Spot s) { driver.press({s.x, s.y}); }
void TeethTest::moveAt(Spot s, int times) {
  for (int i = 0; i < times; ++i) driver.move({s.x, s.y});
}
void TeethTest::releaseAt(Spot s) { driver.release({s.x, s.y}); }

void TeethTest::untilZoomClosed() { driver.until("step.zoomPanel", "label", "zoomEnd", 30); }

// The drop has to show the trace before the swipe starts; the swipe then passes h1 before h2.
void TeethTest::injection() {
  dropOn("panel1.injection", "injectionhit");
  ASSERT_TRUE(step()->trace.shown);
  moveTo("arr.h1");
  moveTo("arr.h2");
  driver.until("step.panel1.injectionChk", "label", "check", 30);
}

// The label "end" means the panel stands open, while "zoomEnd" means it has closed, so the two
// waits cannot be swapped.
void TeethTest::openZoomWith(const std::string& icon) {
  dropOn(icon, "rabbit.inrabbit.mouth");
  driver.until("step.zoomPanel", "label", "end", 5);
}

void TeethTest::tapGerms(int count) {
  for (int i = 1; i <= count; ++i) tapOn("zoomPanel.inzoompanel.g" + std::to_string(i));
}

void TeethTest::magnifier() {
  openZoomWith("panel1.magnifier");
  tapGerms();
  untilZoomClosed();
  ASSERT_EQ(label("panel1.magnifierChk"), "check");
}

// Pieces count from 1 but kPieces from 0, so piece 1 reads entry 0. The remover stays on the
// finger after the release, so later pieces need only moves.
void TeethTest::carryPiece(int piece, bool take) {
  const Spot at = layout_rt2::kPieces[std::size_t(piece - 1)];
  if (take) pressOn("zoomPanel.needleremover1");
  moveAt(at);
  if (take) releaseAt(at);
  ASSERT_NE(frame("Dneedleremover11"), 1) << "piece " << piece << " is on the remover";
  driver.until("step.tray", "label", "act1", 5);
  moveAt(kTrayInside);
  // After the last piece the close-up may close instead of handing the remover back, so leaving
  // "end" also stops the wait.
  for (int i = 0; i < 10 && !step()->dragObject && label("zoomPanel") == "end"; ++i) driver.wait();
}

void TeethTest::carrots() {
  openZoomWith("panel1.needleremover");
  for (int i = 1; i <= Step_RT2::PIECES; ++i) carryPiece(i, i == 1);
  untilZoomClosed();
  ASSERT_EQ(label("panel1.needleremoverChk"), "check");
}

void TeethTest::cavities() {
  openZoomWith("panel2.cavityremover");
  pressAt(kZoomRemoverRest);
  for (const Spot& c : layout_rt2::kCavities) moveAt(c, Step_RT2::CAVITY_RUBS);
  releaseAt(kZoomRemoverRest);
  untilZoomClosed();
  ASSERT_EQ(label("panel2.cavityremoverChk"), "check");
}

void TeethTest::firstFour() {
  injection();
  magnifier();
  carrots();
  cavities();
  // Holds only if no star was earned before the injection.
  ASSERT_EQ(step()->toolCount, 4);
}

void TeethTest::mixPaste(const std::string& first, const std::string& second) {
  tapOn("panel2.brush");
  driver.until("step.brushMiniGame", "label", "end", 10);
  dropOn("brushMiniGame.inMini." + first, "brushMiniGame.inMini.mixer");
  dropOn("brushMiniGame.inMini." + second, "brushMiniGame.inMini.mixer");
  driver.until("step.hand", "label", "h_mixerstart", 10);
  tapOn("brushMiniGame.inMini.mixer.mixer_BtnStart");
  driver.until("step.hand", "label", "h_mixerpour", 20);
  tapOn("brushMiniGame.inMini.mixer.mixer_BtnPour");
  driver.until("step.brushMiniGame", "label", "miniGameEnd", 30);
  ASSERT_EQ(frame("panel2.brush"), 2);
}

void TeethTest::pressBrush() {
  pressOn("panel2.brush");
  releaseOn("panel2.brush");
}

void TeethTest::brushing() {
  pressBrush();
  driver.until("step.zoomPanel", "label", "end", 5);
  ASSERT_TRUE(step()->holding("Dbrush"));
  // Moves repeat at one point, so rubbing is measured in move events, not distance.
  const int movesPerFoam = Step_RT2::BRUSH_RUBS * 3;  // three steps of five frames
  for (const Spot& a : layout_rt2::kAreas) moveAt(a, movesPerFoam);
  untilZoomClosed();
  ASSERT_EQ(label("panel2.brushChk"), "check");
}

void TeethTest::showerStep() {
  pressOn("panel2.shower");
  // The areas are close-up spots, so onMouth maps them onto the patient, where this tool works
  // without the zoom panel.
  for (const Spot& a : layout_rt2::kAreas) moveAt(onMouth(a), Step_RT2::SHOWER_RUBS);
  releaseAt({400, 420});
  ASSERT_EQ(label("panel2.showerChk"), "check");
}

void TeethTest::water() {
  dropOn("panel2.waterremover", "rabbit.inrabbit.mouth");
  driver.until("step.panel2.waterremoverChk", "label", "check", 40);
}

void TeethTest::polisher() {
  pressOn("panel1.polisher");
  for (const Spot& a : layout_rt2::kAreas) moveAt(onMouth(a));
  releaseAt({400, 420});
  ASSERT_EQ(label("panel1.polisherChk"), "check");
}

std::vector<TeethTest::CureStep> TeethTest::cureSteps() {
  return {
      {"injection", [this] { injection(); }},
      {"magnifier", [this] { magnifier(); }},
      {"carrot picker", [this] { carrots(); }},
      {"hole cleaner", [this] { cavities(); }},
      {"brush",
       [this] {
         mixPaste();
         // A failed ASSERT leaves only mixPaste, so this check keeps brushing from running without
         // paste.
         if (!HasFatalFailure()) brushing();
       }},
      {"shower", [this] { showerStep(); }},
      {"water sucker", [this] { water(); }},
      {"polisher", [this] { polisher(); }},
  };
}

}  // namespace rt2_testing
