/*
 * Plays the fake treatment's four tools through the pointer, with cureSteps putting the towel
 * before the pills because its drop unlocks them.
 */
#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {

void TreatmentTest::dropOnPatient(const std::string& icon) { dropOn(icon, "hitbody"); }

void TreatmentTest::rubCotton() { rubOn("panel1.cotton", "hitbody", Step_FKT::RUBS, 10); }

void TreatmentTest::openLens() {
  driver.tap("step.panel2.lens");
  // The germs and the close button are placed only on the panel's "end" frame, so nothing can be
  // tapped before it.
  driver.until("step.zoomPanel", "label", "end", 10);
}

void TreatmentTest::doLens() {
  openLens();
  driver.tap("step.zoomPanel.germ1");
  driver.tap("step.zoomPanel.germ2");
  driver.tap("step.zoomPanel.btnPanelClose");
}

std::vector<TreatmentTest::CureStep> TreatmentTest::cureSteps() {
  return {
      {"towel", [this] { dropOnPatient("panel1.towel"); }},
      {"cotton", [this] { rubCotton(); }},
      {"pills", [this] { dropOnPatient("panel2.pills"); }},
      {"lens", [this] { doLens(); }},
  };
}

}  // namespace treatment_testing
