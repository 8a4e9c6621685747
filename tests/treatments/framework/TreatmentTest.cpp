#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {

void TreatmentTest::dropOnPatient(const std::string& icon) { dropOn(icon, "hitbody"); }

void TreatmentTest::rubCotton() {
  pressOn("panel1.cotton");
  const auto c = driver.centerOf("step.hitbody");
  for (int i = 0; i < Step_FKT::RUBS; ++i) {
    driver.move({c.x + (i % 2 ? 10 : -10), c.y});
    driver.wait(1);
  }
  releaseOn("hitbody");
}

void TreatmentTest::doLens() {
  driver.tap("step.panel2.lens");
  driver.until("step.zoomPanel", "label", "end", 10);
  driver.tap("step.zoomPanel.germ1");
  driver.tap("step.zoomPanel.germ2");
  driver.tap("step.zoomPanel.btnPanelClose");
}

void TreatmentTest::finishAll() {
  dropOnPatient("panel1.towel");
  rubCotton();
  dropOnPatient("panel2.pills");
  doLens();
}

}  // namespace treatment_testing
