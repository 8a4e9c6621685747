#pragma once
// The teeth treatment on the real shell (testing_support::TreatmentOnShell): the shell makes it
// by its key ("rabbittreatment2"); a stand-in plays the hub. The helpers play each step as a
// finger does, through the stage's pointer, and tick as the driver does.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/rabbit/RT2/RT2.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/props/Layout_RT2.hpp"

namespace rt2_testing {

class TeethTest : public testing_support::TreatmentOnShell<RT2, Step_RT2> {
 public:
  TeethTest();

  // The pointer at a point of the scene (the close-up fills it from its origin).
  void pressAt(layout_rt2::Spot s);
  void moveAt(layout_rt2::Spot s, int times = 1);
  void releaseAt(layout_rt2::Spot s);
  // The spot of the rabbit's mouth that shows a spot of the close-up.
  static layout_rt2::Spot onMouth(layout_rt2::Spot zoomSpot) {
    return layout_rt2::onPatient(zoomSpot);
  }

  // Each step done as a player does it.
  void injection();
  void openZoomWith(const std::string& icon);  // "panel1.magnifier", ...: dropped on the mouth
  void tapGerms(int count = Step_RT2::GERMS);
  void magnifier();
  // One piece: picked with the close-up's remover (taken first when `take`) and carried into
  // the tray, until the remover is back on the finger or the close-up closes.
  void carryPiece(int piece, bool take);
  void carrots();
  void cavities();
  void firstFour();  // injection, magnifier, carrots, cavities: the brush is there
  void mixPaste(const std::string& first = "apple", const std::string& second = "mango");
  void pressBrush();
  void brushing();
  void showerStep();
  void water();
  void polisher();
  // Every tool in the usual order: the eighth star.
  std::vector<CureStep> cureSteps() override;
  // Waits until the close-up has closed (its hook has run).
  void untilZoomClosed();
};

}  // namespace rt2_testing
