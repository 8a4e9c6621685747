#pragma once
// The dog's wounds-germs-and-dinner treatment on the real shell (testing_support::
// TreatmentOnShell): the shell makes it by its key ("dogtreatment1"); a stand-in plays the hub.
// The helpers play each step as a finger does, through the stage's pointer.

#include <string>

#include "support/module_on_shell.hpp"
#include "treatments/dog/DT1/DT1.hpp"
#include "treatments/dog/DT1/Step_DT1.hpp"
#include "treatments/dog/DT1/art/Art_DT1.hpp"
#include "treatments/framework/TargetNumber.hpp"

namespace dt1_testing {

class DT1Test : public testing_support::TreatmentOnShell<DT1, Step_DT1> {
 public:
  DT1Test();

  // Each step done as a player does it.
  void magnifier();
  void ice();
  void ointment();
  void injection();
  void spray();
  void tweezers(int germs = Step_DT1::GERMS);
  void putOnBandages(int count = Step_DT1::CUTS, const std::string& color = "bcolorblue");
  void binBandages();
  void bandages();
  void openCookingGame();
  void cook();
  // The tongs' lift run to its end, and the food on the tongs moved over the plate.
  void liftOntoThePlate();
  void food();
  // Rubs with the ointment, whose tip lies under the pointer.
  void rubWithTip(const std::string& target, int moves);
  // The eight tools in an order the marks allow; the food, last, is the eighth.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace dt1_testing
