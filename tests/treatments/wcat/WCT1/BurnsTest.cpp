/*
 * Plays the burns treatment through the stage's pointer and reads back what the scene shows, so
 * that tests can speak of whole steps. The step helpers build on each other's results: injections
 * free the ointment, sponge and ointment together free the foam, the foam frees the bandage, and
 * the ultrasound frees the heal cream. Most of them end by checking or awaiting their tool's mark.
 * Paths to spots on the patient come from the layout tables and hold for whichever pose is
 * present.
 */
#include "BurnsTest.hpp"

#include "rt/text_field.hpp"
#include "treatments/wcat/WCT1/Layout_WCT1.hpp"

namespace wct1_testing {

using namespace layout_wct1;

BurnsTest::BurnsTest() : TreatmentOnShell("WCT1", "wcattreatment1", 10) {}

// A missing scene or child counts as not shown, so a false result alone does not prove that the
// path exists. Only the object's own flag is read, not those of its parents.
bool BurnsTest::shows(const std::string& path) const {
  auto s = step();
  auto o = s ? s->child(path) : nullptr;
  return o && o->visible;
}

// The placeholder keeps a missing field apart from one that is there but empty.
std::string BurnsTest::text(const std::string& path) const {
  auto s = step();
  auto t = s ? s->childAs<rt::TextField>(path) : nullptr;
  return t ? t->text : "(none)";
}

// The tables tell which body part carries each spot. A name found in none of them is taken to sit
// on the body, without a check that it exists.
std::string BurnsTest::onCat(const std::string& target) {
  for (const Target& t : DIRT_AT)
    if (t.name == target) return "cat.incat." + std::string(t.part) + "." + target;
  for (const Target& t : BLISTERS_AT)
    if (t.name == target) return "cat.incat." + std::string(t.part) + "." + target;
  for (const Target& t : BURNS_AT)
    if (t.name == target) return "cat.incat." + std::string(t.part) + "." + target;
  return "cat.incat.body." + target;
}

void BurnsTest::fan() {
  pressOn("panel2.fan");
  for (int i = 1; i <= Step_WCT1::FAN_AREAS; ++i) moveTo("hitf" + std::to_string(i));
  releaseOn("room");
  // A failed ASSERT leaves only this helper, not the test that called it; a test that must stop
  // there has to ask HasFatalFailure itself.
  ASSERT_EQ(label("panel2.fanChk"), "check");
}

// For blister 2 the syringe drops on "hitbubble2", the swipe passes "arr_bubble2.h1" and then
// "arr_bubble2.h2", and "injection_bubble2" plays to frame 8. The scene must no longer be busy at
// the end, since until then no other tool treats anything.
void BurnsTest::inject(int blister) {
  const std::string b = "bubble" + std::to_string(blister);
  dropOn("panel2.injection", "hit" + b);
  ASSERT_TRUE(step()->LineDraw) << b;
  moveTo("arr_" + b + ".h1");
  moveTo("arr_" + b + ".h2");
  driver.until("step.injection_" + b, "frame", "8", 20);
  ASSERT_FALSE(step()->busy);
}

void BurnsTest::injections() {
  for (int i = 1; i <= Step_WCT1::BUBBLES; ++i) inject(i);
  ASSERT_EQ(label("panel2.injectionChk"), "check");
}

void BurnsTest::sponge() {
  pressOn("panel1.sponge");
  for (const Target& t : DIRT_AT) moveTo(onCat(std::string(t.name)), Step_WCT1::DUST_RUBS);
  // A spot counts only after its wipe has played out, so the last one needs these frames before
  // the mark can turn.
  driver.wait(5);
  releaseOn("room");
  ASSERT_EQ(label("panel1.spongeChk"), "check");
}

void BurnsTest::ointment() {
  pressOn("panel1.ointment");
  // The first round of rubs fades a burn to half and the second removes it: with 3 rubs a round, 6
  // moves for each burn.
  for (const Target& t : BURNS_AT) moveTo(onCat(std::string(t.name)), 2 * Step_WCT1::CREAM_RUBS);
  releaseOn("room");
  ASSERT_EQ(label("panel1.ointmentChk"), "check");
}

void BurnsTest::foam() {
  pressOn("panel2.foam");
  moveTo(onCat("bigspot"), Step_WCT1::FOAM_RUBS);
  releaseOn("room");
  waitUntil("panel2.foamChk", "check", 30);
}

// The colour can be tapped once the panel is fully open. On return the scissors' tray may still be
// on its way, which is why scissors() waits for it first.
void BurnsTest::bandage(const std::string& colour) {
  dropOn("panel1.bandage", "cat");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel." + colour);
  waitUntil("bandagePanel", "bandageEnd", 10);
}

void BurnsTest::scissors() {
  driver.until("step.tray", "frame", "2", 20);
  dropOn("tray.intray.scissor", "cat");
  waitUntil("panel1.bandageChk", "check", 30);
}

void BurnsTest::ultrasound() {
  pressOn("panel1.ultramachine");
  moveTo("hitredlight", Step_WCT1::FINDS);
  releaseOn("room");
  ASSERT_EQ(label("panel1.ultramachineChk"), "check");
}

void BurnsTest::openHeartZoom() {
  dropOn("panel2.healcream", "hitredlight");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
}

void BurnsTest::healHeart() {
  pressOn("zoomPanel.healcream1");
  // Letting go does not drop the cream in the close-up; it stays on the finger, so the moves below
  // rub without a new press.
  releaseOn("zoomPanel.healcream1");
  for (int i = 1; i <= Step_WCT1::HEART_SPOTS; ++i)
    moveTo("zoomPanel.inpanel.heart.inheart.heartspt" + std::to_string(i), Step_WCT1::HEART_RUBS);
}

void BurnsTest::healCream() {
  openHeartZoom();
  healHeart();
  // The mark and the star come when the close-up has finished closing, not at the last rub.
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel2.healcreamChk"), "check");
}

std::vector<BurnsTest::CureStep> BurnsTest::cureSteps() {
  return {
      {"fan", [this] { fan(); }},
      {"injections", [this] { injections(); }},
      {"sponge", [this] { sponge(); }},
      {"ointment", [this] { ointment(); }},
      {"foam", [this] { foam(); }},
      {"bandage", [this] { bandage(); }},
      {"scissors", [this] { scissors(); }},
      {"ultrasound", [this] { ultrasound(); }},
      {"heal cream", [this] { healCream(); }},
  };
}

}  // namespace wct1_testing
