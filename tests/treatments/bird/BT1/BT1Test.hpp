#pragma once
// The budgie's stomach-ache treatment on the real shell (testing_support::TreatmentOnShell):
// the shell makes it by its key ("birdtreatment1"); a stand-in plays the hub. The helpers play
// each step as a finger does, through the stage's pointer, one tick per press, move and release.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/bird/BT1/BT1.hpp"
#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/bird/BT1/patient/Mc_Budgie_6.hpp"
#include "treatments/bird/BT1/props/Props_BT1.hpp"

namespace bt1_testing {

class BT1Test : public testing_support::TreatmentOnShell<BT1, Step_BT1> {
 public:
  BT1Test();

  static std::string spot(int i) { return "bird.inbird.body.hlspot" + std::to_string(i); }
  static std::string germ(int i) { return "zoomPanel.inpanel.germ" + std::to_string(i); }

  // Each step done as a player does it.
  void injection();
  void thermometer();
  // One reading from the drop to its end: what the thermometer showed.
  std::string reading();
  void microscope();  // the look at the germs, closed by its button
  void laser();       // the laser's zoom, each germ touched in turn
  void killGerm(int i);
  void healDrops();
  void healDrop(int i);
  void syrup();
  void massage();
  void tissue();
  // The eight tools in an order the treatment allows; the tissue is last.
  std::vector<CureStep> cureSteps() override;
  // Ticks until the scene is free again (no action, no laugh, no close-up), at most maxTicks.
  void settle(int maxTicks = 200);
  void backKey() { driver.back(); }
  void wait(int ticks) { driver.wait(ticks); }
  void releaseHere() { driver.release(stage->pointer()); }
};

}  // namespace bt1_testing
