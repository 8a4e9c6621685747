#pragma once
// The parrot's wing-and-wounds treatment on the real shell (testing_support::TreatmentOnShell):
// the shell makes it by its key ("parrottreatment2"); a stand-in plays the hub. The helpers play
// each step as a finger does, through the stage's pointer, one tick per press, move and release.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/parrot/PT2/PT2.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"

namespace pt2_testing {

class PT2Test : public testing_support::TreatmentOnShell<PT2, Step_PT2> {
 public:
  PT2Test();

  // A target on the present pose: "wing.wound1", "body.g3".
  static std::string onParrot(const std::string& part) { return "parrot.inparrot." + part; }
  static std::string germ(int i) { return onParrot("body.g" + std::to_string(i)); }
  static std::string wound(int i) { return onParrot(Step_PT2::wound(i)); }
  static std::string scratch(int i) { return onParrot(Step_PT2::scratch(i)); }
  static std::string bandageOn(int i) { return onParrot(Step_PT2::bandage(i)); }

  // Each step done as a player does it.
  void ice();
  void spray();
  void ointment();
  void injection();
  void saline();
  void salineLine();  // in the open zoom: the line over its four arrows, the bag run
  void food(const std::string& item = "FD_cherry");
  void wingClip();
  void feathers();  // in the open wing panel: the three feathers, then the clip
  void clipIntoTheBin();
  void bandages();
  void bandageOn(int wound, const std::string& color);
  void tapBandageOff(int wound);
  // The eight tools in an order the treatment allows; the bandages are last.
  std::vector<CureStep> cureSteps() override;
  // Ticks until the scene is free again (no step running, no panel open), at most maxTicks.
  void settle(int maxTicks = 200);
  void backKey() { driver.back(); }
};

}  // namespace pt2_testing
