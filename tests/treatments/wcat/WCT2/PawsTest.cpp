/*
 * Plays this treatment's tools through the fixture's pointer helpers and, for most of them,
 * asserts the check mark or the state that the tool leaves behind. Bigger steps are built from
 * smaller ones: needles() repeats pullNeedle(), and thread() opens the close-up and then sews line
 * by line. cureSteps() hands the steps out by name in a playable order. A failed ASSERT leaves
 * just the helper it stands in, so the calling step still runs its next line.
 */
#include "PawsTest.hpp"

#include "rt/text_field.hpp"
#include "treatments/wcat/WCT2/Layout_WCT2.hpp"

namespace wct2_testing {

using namespace layout_wct2;

PawsTest::PawsTest() : TreatmentOnShell("WCT2", "wcattreatment2", 10) {}

bool PawsTest::shows(const std::string& path) const {
  // With no scene, or no child at the path, the answer is false: a missing child reads the same as
  // a hidden one.
  auto s = step();
  auto o = s ? s->child(path) : nullptr;
  return o && o->visible;
}

std::string PawsTest::text(const std::string& path) const {
  auto s = step();
  auto t = s ? s->childAs<rt::TextField>(path) : nullptr;
  // "(none)" keeps a missing field apart from one whose text is empty.
  return t ? t->text : "(none)";
}

int PawsTest::ticksUntilPlayed(const std::string& asset, int times, int maxTicks) {
  int ticks = 0;
  // The count is tested before each wait, so a sound already played often enough gives 0. A result
  // equal to maxTicks is ambiguous: the sound came on the last tick or not at all.
  for (; ticks < maxTicks && plays(asset) < times; ++ticks) driver.wait(1);
  return ticks;
}

std::string PawsTest::onCat(const std::string& target) {
  for (const Target& t : NEEDLES)
    if (t.name == target) return onPose(t);
  for (const Target& t : ICE_SPOTS)
    if (t.name == target) return onPose(t);
  for (const Target& t : BLOOD_SPOTS)
    if (t.name == target) return onPose(t);
  // A name in none of the three tables is put under paw1 unchecked, so a misspelt one shows up
  // only as a path that finds nothing.
  return "cat.incat.paw1." + target;
}

void PawsTest::injection() {
  dropOn("panel2.injection", "hitinjection");
  ASSERT_TRUE(step()->LineDraw);
  moveTo("arr.h1");
  moveTo("arr.h2");
  driver.until("step.injection1", "frame", "6", 20);
  ASSERT_TRUE(step()->isInjectionActDone);
}

void PawsTest::pullNeedle(int n) {
  pressOn("panel2.needleremover");
  moveTo("hitneedle" + std::to_string(n));
  releaseOn("hitneedle" + std::to_string(n));
  // Needle 5 alone has a clip that must reach frame 15 before the puller is expected to be held.
  if (n == 5) driver.until("step." + onCat("needle5"), "frame", "15", 30);
  ASSERT_TRUE(step()->holding("Dneedleremover1")) << "needle " << n;
  moveTo("tray.intray");
  ASSERT_FALSE(step()->isNeedleAttach) << "needle " << n;
  driver.wait(5);
}

void PawsTest::needles() {
  for (int i = 1; i <= Step_WCT2::NEEDLE_COUNT; ++i) pullNeedle(i);
  ASSERT_EQ(label("panel2.needleremoverChk"), "check");
}

void PawsTest::ice() {
  pressOn("panel1.ice");
  // One press serves all the spots. ICE_RUBS moves cool a swelling by half, so each spot gets
  // twice that.
  for (const Target& t : ICE_SPOTS) moveTo(onPose(t), 2 * Step_WCT2::ICE_RUBS);
  releaseOn("room");
  ASSERT_EQ(label("panel1.iceChk"), "check");
}

void PawsTest::ointment() {
  pressOn("panel1.ointment");
  for (const Target& t : BLOOD_SPOTS) moveTo(onPose(t), 3 * Step_WCT2::CREAM_RUBS);
  releaseOn("room");
  ASSERT_EQ(label("panel1.ointmentChk"), "check");
}

void PawsTest::openStitches() {
  dropOn("panel2.thread", onCat("cut1"));
  waitUntil("zoomPanel", "end", 10);
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
}

void PawsTest::stitch(int line) {
  const std::string l = "zoomPanel.inpanel.bigcut.line" + std::to_string(line);
  pressOn("zoomPanel.thread1");
  moveTo(l);
  releaseOn(l);
  ASSERT_EQ(frame(l), 3) << "line " << line;
}

void PawsTest::thread() {
  openStitches();
  for (int i = 1; i <= Step_WCT2::STITCHES; ++i) stitch(i);
  // Nothing here closes the panel; the last stitch does, and the mark is read after that.
  waitUntil("zoomPanel", "zoomEnd", 30);
  ASSERT_EQ(label("panel2.threadChk"), "check");
}

// The bandage's mark is not tested here, as it comes with the cut: scissors() waits for it.
void PawsTest::bandage(const std::string& colour) {
  dropOn("panel1.bandage", onCat("cut1"));
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel." + colour);
  waitUntil("bandagePanel", "bandageEnd", 10);
}

void PawsTest::scissors() {
  waitUntil("tray", "end", 20);
  dropOn("tray.intray.scissor", "scissorhit");
  waitUntil("panel1.bandageChk", "check", 40);
}

void PawsTest::openNails() {
  dropOn("panel1.glue", "cat");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_EQ(label("zoomPanel.inpanel"), "nailcut");
}

void PawsTest::placeNail(const std::string& piece) {
  // The piece's name also gives its place: "bignail" goes to "dropbignail".
  dropOn("zoomPanel.inpanel." + piece, "zoomPanel.inpanel.drop" + piece);
}

void PawsTest::glue() {
  openNails();
  for (const char* piece : {"smallnail", "mediumnail", "bignail"}) placeNail(piece);
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel1.glueChk"), "check");
}

void PawsTest::chooseFood(const std::string& food) {
  pickFrom("foodPanel", "panel2.food", food);
  waitUntil("foodPanel", "goback", 5);
}

void PawsTest::feed(const std::string& twinFrom) {
  dropOn(twinFrom, "hitmouth");
  ASSERT_EQ(label("cat"), "eat");
  waitUntil("cat", "happy", 30);
}

void PawsTest::food(const std::string& choice) {
  chooseFood(choice);
  feed();
  ASSERT_EQ(label("panel2.cookieChk"), "check");
}

std::vector<PawsTest::CureStep> PawsTest::cureSteps() {
  // The lambdas hold this, so the list must not outlive the fixture. Bandage and food run with
  // their default choices.
  return {
      {"injection", [this] { injection(); }},
      {"needles", [this] { needles(); }},
      {"ice", [this] { ice(); }},
      {"ointment", [this] { ointment(); }},
      {"thread", [this] { thread(); }},
      {"bandage", [this] { bandage(); }},
      {"scissors", [this] { scissors(); }},
      {"glue", [this] { glue(); }},
      {"food", [this] { food(); }},
  };
}

}  // namespace wct2_testing
