/*
 * Plays each step of the rabbit's cure through the pointer, from picking up a tool to its finished
 * mark. The step helpers assert the tool's "check" mark at their end, while smaller ones, such as
 * layBandage() or cutNail(), leave the scene ready for the next move and can be called alone.
 * Between moves they wait for a clip's label or frame, because the scene ignores some input while
 * an animation plays. cureSteps() strings the steps together in an order the scene accepts.
 */
#include "RabbitTest.hpp"

#include "rt/stage.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"

namespace rt1_testing {

// The statics are shared by every scene in the process, so without this reset a spray chosen in
// one test would still be set in the next.
RabbitTest::RabbitTest() : TreatmentOnShell("RT1", "rabbittreatment1", Step_RT1::CURTAIN_OPEN) {
  Step_RT1::statics = Step_RT1::Statics{};
}

void RabbitTest::pressAt(double x, double y) { driver.press({x, y}); }
void RabbitTest::moveAt(double x, double y) { driver.move({x, y}); }
void RabbitTest::releaseAt(double x, double y) { driver.release({x, y}); }

void RabbitTest::towel() {
  pressOn("panel1.towel");
  // One press carries the towel over all the patches; each needs DUST_MOVES moves on it before it
  // counts as clean.
  for (const rt1::TargetPlace& d : rt1::kDust)
    moveTo(on(std::string(d.name)), Step_RT1::DUST_MOVES);
  releaseOn("bodyhit");
  ASSERT_EQ(label("panel1.towelChk"), "check");
}

void RabbitTest::powder() {
  pressOn("panel1.powder.inpowder");
  for (const rt1::TargetPlace& s : rt1::kSoreSpots) {
    moveTo(on(std::string(s.name)));
    // While a puff plays the finger holds no powder; its end puts the powder back. Moving on
    // sooner would reach the next spot empty-handed.
    driver.until("step.powder1", "label", "blank", 20);
  }
  releaseOn("bodyhit");
  ASSERT_EQ(label("panel1.powderChk"), "check");
}

void RabbitTest::cotton() {
  pressOn("panel1.cotton");
  for (const rt1::TargetPlace& s : rt1::kScratches)
    moveTo(on(std::string(s.name)), Step_RT1::SCRATCH_MOVES);
  releaseOn("bodyhit");
  ASSERT_EQ(label("panel1.cottonChk"), "check");
}

void RabbitTest::pullThorn(int n) {
  moveTo("hitn" + std::to_string(n));
  // Holding Dneedleremover1 means the tweezers carry a thorn. It must reach the tray, and the tray
  // must come to frame 4, before the next one is pulled.
  ASSERT_TRUE(step()->holding("Dneedleremover1")) << "thorn " << n << " pulled";
  moveTo("tray.intray");
  driver.until("step.tray", "frame", "4", 20);
}

void RabbitTest::thorns() {
  pressOn("panel2.needleremover");
  for (int n = 1; n <= Step_RT1::THORNS; ++n) pullThorn(n);
  releaseOn("bodyhit");
  ASSERT_EQ(label("panel2.needleremoverChk"), "check");
}

// The colour names both the button in the panel and the label the bandage then wears. On return
// the panel is closed on frame 6.
void RabbitTest::layBandage(int n, const std::string& color) {
  pressOn("panel1.bandage");
  moveTo(on("w" + std::to_string(n)));
  releaseOn(on("w" + std::to_string(n)));
  driver.until("step.bandagePanel", "label", "end", 10);
  tapOn("bandagePanel." + color);
  driver.until("step.bandagePanel", "frame", "6", 10);
}

void RabbitTest::binBandage(int n) {
  // Wounds are numbered from 1 and the table from 0, so binBandage(2) taps the place in
  // kWounds[1].
  const rt1::TargetPlace& w = rt1::kWounds[std::size_t(n - 1)];
  pressAt(w.x, w.y);
  releaseAt(w.x, w.y);
  // A tap during a flight is ignored, so returning earlier would make the next call lose its
  // bandage.
  driver.until("step.backdustbin", "frame", "1", 20);
}

void RabbitTest::bandages() {
  // All five go on before the first is taken off, since they can be tapped into the bin only once
  // every wound is covered.
  for (int n = 1; n <= Step_RT1::WOUNDS; ++n) layBandage(n);
  driver.wait(2);
  for (int n = 1; n <= Step_RT1::WOUNDS; ++n) binBandage(n);
  ASSERT_EQ(label("panel1.bandageChk"), "check");
}

void RabbitTest::openNailZoom() {
  dropOn("panel2.nailcutter", "nailhit1");
  driver.until("step.zoomPanel", "label", "nailcutter", 10);
}

void RabbitTest::cutNail(int n) {
  const rt1::NailPlace& at = rt1::kNails[std::size_t(n - 1)];
  moveAt(400 + at.x, 240 + at.y);
  // The cut has to play to its end before nailcutter2 is pressed for the next nail.
  driver.until("step.zoomPanel.inzoompanel.nailcutter2", "label", "end", 20);
}

void RabbitTest::nails() {
  openNailZoom();
  pressOn("zoomPanel.nailcutter1");
  for (int n = 1; n <= Step_RT1::NAILS; ++n) {
    if (n > 1) pressOn("zoomPanel.inzoompanel.nailcutter2");
    cutNail(n);
  }
  driver.until("step.zoomPanel", "label", "zoomEnd", 10);
  ASSERT_EQ(label("panel2.nailcutterChk"), "check");
}

void RabbitTest::openInjectionZoom() {
  dropOn("panel2.injection", "injectionhit");
  driver.until("step.zoomPanel", "label", "injection", 10);
}

void RabbitTest::trace() {
  pressOn("zoomPanel.arr.h1");
  // It is a move onto h1 that starts the count, so the press is followed by a move on the same
  // spot. The release comes only after h2, as an earlier one would break the stroke.
  moveTo("zoomPanel.arr.h1");
  moveTo("zoomPanel.arr.h2");
  releaseOn("zoomPanel.arr.h2");
}

void RabbitTest::injection() {
  openInjectionZoom();
  trace();
  driver.until("step.zoomPanel", "label", "zoomEnd", 30);
  ASSERT_EQ(label("panel2.injectionChk"), "check");
}

// Works once per scene: after a choice the icon is picked up instead of opening the panel, and the
// first wait would not be met.
void RabbitTest::chooseSpray(const std::string& spray) {
  tapOn("panel2.spray");
  driver.until("step.sprayPanel", "label", "end", 10);
  tapOn("sprayPanel." + spray);
  driver.until("step.sprayPanel", "frame", "6", 10);
}

void RabbitTest::spray() {
  chooseSpray();
  pressOn("panel2.spray");
  for (int i = 1; i <= Step_RT1::SPRAY_AREAS; ++i) moveTo("hitspray" + std::to_string(i));
  releaseOn("bodyhit");
  ASSERT_EQ(label("panel2.sprayChk"), "check");
}

// Order matters: the thorns free the bandages, and the spray needs the seven stars before it. The
// spray must also stay last, because tests run cureAllButTheLast() and then spray on their own.
// The lambdas hold this fixture, so the list must not outlive it.
std::vector<RabbitTest::CureStep> RabbitTest::cureSteps() {
  return {
      {"towel", [this] { towel(); }},
      {"powder", [this] { powder(); }},
      {"cotton", [this] { cotton(); }},
      {"thorns", [this] { thorns(); }},
      {"bandages", [this] { bandages(); }},
      {"nails", [this] { nails(); }},
      {"injection",
       [this] {
         injection();
         ASSERT_EQ(label("panel2.sprayChk"), "blank") << "the seventh star frees the spray";
       }},
      {"spray", [this] { spray(); }},
  };
}

}  // namespace rt1_testing
