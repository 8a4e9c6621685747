#pragma once
// The parrot's heart-and-blood treatment on the real shell (testing_support::TreatmentOnShell):
// the shell makes it by its key ("parrottreatment1"); a stand-in plays the hub. The helpers play
// each step as a finger does, through the stage's pointer, one tick per press, move and release.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/parrot/PT1/PT1.hpp"
#include "treatments/parrot/PT1/Step_PT1.hpp"

namespace pt1_testing {

class PT1Test : public testing_support::TreatmentOnShell<PT1, Step_PT1> {
 public:
  PT1Test();

  static std::string spot(int i);  // the sore spots on the present pose's head
  static std::string inDropPanel(const std::string& item) { return "dropPanel.inpanel." + item; }

  // Each step done as a player does it.
  void reading();  // one reading: the monitor let go on the heart, its ten frames counted
  void heartMonitor();
  void shocks();
  void ice();
  void injectionAndBloodTest();
  void bloodTest();  // in the open drop panel: both drops, the mixing, the result
  void bloodBag();
  void bloodLine();  // in the open zoom: the line over its four marks, the bag emptied
  void eyeDrops();
  void mixing();  // in the open drop panel: the three tubes in the glass's order
  void eyeDrop(int eye);
  void bandageAndScissors();
  // The seven tools in an order the treatment allows; the bandage with the scissors is last.
  std::vector<CureStep> cureSteps() override;
  // Ticks until the scene is free again, at most maxTicks.
  void settle(int maxTicks = 200);
  void backKey() { driver.back(); }
};

}  // namespace pt1_testing
