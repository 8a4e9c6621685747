#pragma once
// The budgie's head-scan-and-bones treatment on the real shell (testing_support::
// TreatmentOnShell): the shell makes it by its key ("birdtreatment2"); a stand-in plays the hub.
// The helpers play each step as a finger does, through the stage's pointer.

#include <string>

#include "support/module_on_shell.hpp"
#include "treatments/bird/BT2/BT2.hpp"
#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/framework/TargetNumber.hpp"

namespace bt2_testing {

class BT2Test : public testing_support::TreatmentOnShell<BT2, Step_BT2> {
 public:
  BT2Test();

  // Where dust spot i lies on the stage (the spot itself may be gone).
  static rt::Point dustAt(int i);
  void moveAt(rt::Point p, int times = 1);

  // Each step done as a player does it.
  void brush();
  void scanner();
  void linkerSearch();  // up to the close-up standing open with the laser on the finger
  void joinLines();
  void linker();
  void shock();  // ends with the bandage's colour panel open
  void bandage(const std::string& color = "bcolorblue");
  void xray();
  void openBonePanel();
  void placeBones(int count = Step_BT2::BONES);
  void gauzeband();
  void food(const std::string& item = "FD_cookie");
  // Ticks until the budgie is free again and sits still (asleep or waiting), at most maxTicks.
  void settle(int maxTicks = 200);
  // The eight tools in an order the marks allow; the food, last, is the eighth.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace bt2_testing
