#pragma once
// The goldfish's bones-and-cut treatment on the real shell (testing_support::TreatmentOnShell):
// the shell makes it by its key ("fishtreatment2"); a stand-in plays the hub. The helpers play
// each step as a finger does, through the stage's pointer, one tick per press, move and release.

#include <string>

#include "support/module_on_shell.hpp"
#include "treatments/fish/FT2/FT2.hpp"
#include "treatments/fish/FT2/Step_FT2.hpp"

namespace ft2_testing {

class FT2Test : public testing_support::TreatmentOnShell<FT2, Step_FT2> {
 public:
  FT2Test();

  // The close-up's parts by name ("hitcut1", "zoomfish.body.spot1").
  static std::string inZoom(const std::string& part) { return "zoomPanel.inpanel." + part; }

  // A zoom tool's icon tapped, the close-up open with the tool on the finger.
  void openZoom(const std::string& icon);
  // The x-ray's moves anywhere over the fish, then one over the broken bone.
  void searchXray(int movesBefore = Step_FT2::XRAY_MOVES);
  // The bone panel open: `count` bones dropped into their places.
  void placeBones(int count = Step_FT2::BONES);
  void rubSpot(int spot, int moves);
  void rubScratch(int moves);
  // The bandage let go on the cut, a colour picked ("" closes the panel without one).
  void bandageOn(const std::string& colour = "bcolorblue");
  // A portion dropped on the area (hitleft, hitcenter, hitright) and stroked until eaten.
  void feedAt(const std::string& area);

  // Each step played whole, as a player does it.
  void xray();
  void ointment();
  void cotton();
  void bandage();
  void toy(const std::string& item = "T_toy2");
  void food();
  // The x-ray, the ointment, the cotton and the bandage: the fourth star.
  void zoomTools();
  // The six steps in an order the treatment allows; the food, last, gives the sixth star.
  std::vector<CureStep> cureSteps() override;
  // Ticks until the fish is back at rest after its jumps, at most maxTicks.
  void settleFish(int maxTicks = 120);
};

}  // namespace ft2_testing
