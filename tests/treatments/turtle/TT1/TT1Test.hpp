#pragma once
// The turtle's shell-and-bones treatment on the real shell (testing_support::TreatmentOnShell):
// the shell makes it by its key ("turtletreatment1"); a stand-in plays the hub. The helpers play
// each step as a finger does, through the stage's pointer, one tick per press, move and release.

#include <string>

#include "support/module_on_shell.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"
#include "treatments/turtle/TT1/TT1.hpp"

namespace tt1_testing {

class TT1Test : public testing_support::TreatmentOnShell<TT1, Step_TT1> {
 public:
  TT1Test();

  // Paths of the targets on the turtle's present pose.
  static std::string spot(int i);     // d1..d7
  static std::string scratch(int i);  // sr1..sr5
  static std::string wound(int i);    // wound1..wound4

  // Each step done as a player does it.
  void towel();
  void cotton();
  void magnifier();
  void injection();
  void xray();
  void gauzeband();
  void bandages();
  void polisher();
  // The shell puzzle and the bone puzzle in an open close-up.
  void placePieces(int count = Step_TT1::SHELL_PIECES);
  void joinBones(int count = Step_TT1::BONES);
  void openCloseUp(const std::string& icon);
  // The eight tools in an order the treatment allows; the polisher, last, is the eighth.
  std::vector<CureStep> cureSteps() override;
  // Ticks until the scene is free again (an injection, a scan), at most maxTicks.
  void settle(int maxTicks = 200);
};

}  // namespace tt1_testing
