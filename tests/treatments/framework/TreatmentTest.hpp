#pragma once
// The fake treatment on the real shell (testing_support::TreatmentOnShell): the shell creates
// it by its key ("dogtreatment1") as on every visit after the first; a stand-in plays the hub.
// The pointer helpers tick once more after each press, move and release.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/framework/fake/FakeTreatment.hpp"

namespace treatment_testing {

using testing_support::HubStandIn;

class TreatmentTest : public testing_support::TreatmentOnShell<FKT, Step_FKT> {
 protected:
  TreatmentTest() : TreatmentOnShell("DT1", "dogtreatment1", 8) { settleTicks = 1; }

  // Picks the tool up and lets it go on the patient.
  void dropOnPatient(const std::string& icon);
  void rubCotton();
  // The lens tapped (its tool ready) and its close-up standing open.
  void openLens();
  void doLens();
  // Every tool done: the last star.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace treatment_testing
