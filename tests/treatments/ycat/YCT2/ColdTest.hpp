#pragma once
// The cold treatment on the real shell (testing_support::TreatmentOnShell): the shell makes it
// by its key ("ycattreatment2"); a stand-in plays the hub. The helpers play each step as a finger
// does, through the stage's pointer, and tick as the driver does (one tick per press, move,
// release).

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/YCT2.hpp"

namespace yct2_testing {

using HubStandIn_YCT2 = testing_support::HubStandIn;

class ColdTest : public testing_support::TreatmentOnShell<YCT2, Step_YCT2> {
 public:
  ColdTest();

  // Each step done as a player does it.
  void blanket();
  void thermometer();
  void tissue();
  void nasalSpray();  // both sprays, each pumped
  void pills();       // both pills, each eaten
  void earZoom();     // the germs tapped and the dust cleaned; the close-up closes by itself
  void earDrops();
  void tapGerms();
  void cleanDust();
  void chooseFood(const std::string& food = "FD_pumpkin");
  void cook();  // vegetable, salt, blender, pour, in the open cooking panel
  void soup();  // chosen, cooked and drunk
  // Every tool in an order the treatment allows: the eighth star.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace yct2_testing
