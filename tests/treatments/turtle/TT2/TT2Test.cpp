/*
 * Turns one-based item numbers into display paths and plays the treatment's tools along them with
 * the pointer. Most tool helpers end by asserting that the tool's mark reads "check", while
 * tweezers() checks the game state around each item instead. State carries over from helper to
 * helper through the step, so a tool works only once the earlier ones have readied it. A failed
 * ASSERT leaves just the helper it stands in, and the caller goes on.
 */
#include "TT2Test.hpp"

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/turtle/TT2/patient/Layout_TT2.hpp"

namespace tt2_testing {

namespace {
using namespace layout_tt2;
// The path names no pose, so the same string finds the target again after a change of pose.
std::string on(const TargetPlace& t) {
  return "turtle.inturtle." + std::string(t.part) + "." + t.name;
}
}  // namespace

TT2Test::TT2Test() : TreatmentOnShell("TT2", "turtletreatment2", 10) {}

// Item numbers start at 1 and the layout arrays at 0: spot(1) reads dust[0], and spot(0) would
// read before the array.
std::string TT2Test::spot(int i) { return on(dust[i - 1]); }
std::string TT2Test::thorn(int i) { return on(layout_tt2::thorns[i - 1]); }
std::string TT2Test::splinter(int i) { return on(layout_tt2::splinters[i - 1]); }
// A scrape is looked up on the part that holds the splinter of the same number.
std::string TT2Test::scrape(int i) {
  return "turtle.inturtle." + std::string(layout_tt2::splinters[i - 1].part) + ".glbsp" + n(i);
}
std::string TT2Test::sore(int i) {
  return "turtle.inturtle." + std::string(layout_tt2::thorns[i - 1].part) + ".bsp" + n(i);
}
std::string TT2Test::cut(int i) { return "turtle.inturtle.shell.cut" + n(i); }
std::string TT2Test::bandageOn(int i) { return "turtle.inturtle.shell.bandage" + n(i); }
std::string TT2Test::line(int i) { return "zoomPanel.inpanel.bigcut.line" + n(i); }

// Both flags are watched because the two pairs of tweezers share one tray. Running out of ticks is
// not reported here; the next pick would fail instead.
void TT2Test::trayOut(int maxTicks) {
  for (int i = 0; i < maxTicks && (step()->thorns.attached || step()->splinters.attached); ++i)
    driver.wait(1);
}

void TT2Test::towel() {
  pressOn("panel1.towel");
  ASSERT_TRUE(step()->holding("Dtowel"));
  // The count is shared by all spots, so each gets a full set of moves and the next starts from
  // zero.
  for (int i = 1; i <= Step_TT2::DUST_SPOTS; ++i) moveTo(spot(i), Step_TT2::TOWEL_MOVES);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel1.towelChk"), "check");
}

void TT2Test::tweezers(const std::string& icon, int from, int to) {
  const bool glass = icon.find("glass") != std::string::npos;
  trayOut();
  pressOn(icon);
  for (int i = from; i <= to; ++i) {
    moveTo(glass ? splinter(i) : thorn(i));
    ASSERT_EQ(step()->GameState_T, "pause") << "item " << i << " picked";
    // A move over the tray while it still slides in drops nothing.
    waitUntil("tray", "end", 10);
    moveTo("tray.intray");
    ASSERT_EQ(step()->GameState_T, "menu") << "item " << i << " in the tray";
    // The next item cannot be picked until the tray has gone.
    trayOut();
  }
  driver.release(stage->pointer());
  driver.wait(1);
}

void TT2Test::spray() {
  pressOn("panel1.spray");
  ASSERT_TRUE(step()->holding("Dspray"));
  // One SALVE_MOVES fades a scrape by half and the second treats it: 2 * 6 = 12 moves.
  for (int i = 1; i <= Step_TT2::SCRAPES; ++i) moveTo(scrape(i), 2 * Step_TT2::SALVE_MOVES);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel1.sprayChk"), "check");
}

void TT2Test::lotion() {
  pressOn("panel1.lotion");
  ASSERT_TRUE(step()->holding("Dlotion"));
  for (int i = 1; i <= Step_TT2::SORES; ++i) moveTo(sore(i), 2 * Step_TT2::SALVE_MOVES);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel1.lotionChk"), "check");
}

void TT2Test::openStitches(int i) {
  dropOn("panel2.thread", cut(i));
  waitUntil("zoomPanel", "end", 10);
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
}

void TT2Test::stitchLines(int lines) {
  for (int i = 1; i <= lines; ++i) {
    // The needle is taken afresh for every line, and the lines must go in order from line1.
    pressOn("zoomPanel.thread1");
    ASSERT_TRUE(step()->holding("Dthread1")) << "line " << i;
    moveTo(line(i));
    releaseOn(line(i));
  }
}

void TT2Test::stitches() {
  for (int i = 1; i <= Step_TT2::CUTS; ++i) {
    openStitches(i);
    stitchLines();
    // The star and the check mark come as the third close-up closes, not at its last stitch.
    waitUntil("zoomPanel", "zoomEnd", 20);
  }
  ASSERT_EQ(label("panel2.threadChk"), "check");
}

void TT2Test::putOnBandage(int i, const std::string& color) {
  dropOn("panel2.bandage", cut(i));
  waitUntil("bandagePanel", "end", 10);
  tapOn(color.empty() ? "bandagePanel.btnBandageClose" : "bandagePanel.inpanel." + color);
  waitUntil("bandagePanel", "bandageEnd", 10);
}

void TT2Test::bandages() {
  const char* colors[] = {"bcolorred", "bcolorblue", "bcolorgreen"};
  // The colours cover three cuts; a higher CUTS would read past the array.
  for (int i = 1; i <= Step_TT2::CUTS; ++i) putOnBandage(i, colors[i - 1]);
  ASSERT_TRUE(step()->isBandage) << "the bin phase";
  driver.wait(Step_TT2::CUTS + 1);
  for (int i = 1; i <= Step_TT2::CUTS; ++i) {
    tapOn("hitbandage" + n(i));
    // Lets one bandage finish its flight before the next is tapped, for at most 30 ticks.
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
  ASSERT_EQ(label("panel2.bandageChk"), "check");
}

void TT2Test::capsule() {
  dropOn("panel2.capsule", "hitmouth");
  waitWhileBusy(40);
  ASSERT_EQ(label("panel2.capsuleChk"), "check");
}

std::vector<TT2Test::CureStep> TT2Test::cureSteps() {
  // The order matters: the last thorn readies the lotion, the last splinter the spray and the
  // thread, and the finished stitching the bandages.
  return {{"towel", [this] { towel(); }},       {"thorns", [this] { thorns(); }},
          {"glass", [this] { splinters(); }},   {"spray", [this] { spray(); }},
          {"lotion", [this] { lotion(); }},     {"stitches", [this] { stitches(); }},
          {"bandages", [this] { bandages(); }}, {"capsule", [this] { capsule(); }}};
}

}  // namespace tt2_testing
