#pragma once
// The turtle's thorns-glass-and-stitches treatment on the real shell
// (testing_support::TreatmentOnShell): the shell makes it by its key ("turtletreatment2"); a
// stand-in plays the hub. The helpers play each step as a finger does, through the stage's
// pointer, one tick per press, move and release.

#include <string>

#include "support/module_on_shell.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"
#include "treatments/turtle/TT2/TT2.hpp"

namespace tt2_testing {

class TT2Test : public testing_support::TreatmentOnShell<TT2, Step_TT2> {
 public:
  TT2Test();

  // Paths of the targets on the turtle's present pose.
  static std::string spot(int i);       // d1..d11
  static std::string thorn(int i);      // n1..n4
  static std::string splinter(int i);   // gl1..gl5
  static std::string scrape(int i);     // glbsp1, glbsp2
  static std::string sore(int i);       // bsp1..bsp4
  static std::string cut(int i);        // cut1..cut3
  static std::string bandageOn(int i);  // the shell's bandage1..bandage3
  static std::string line(int i);       // the close-up's stitch lines

  // Each step done as a player does it.
  void towel();
  // The tweezers from their tray take the items from..to in number order, each to the tray.
  void tweezers(const std::string& icon, int from, int to);
  void thorns(int to = Step_TT2::THORNS, int from = 1) {
    tweezers("panel1.needleremover", from, to);
  }
  void splinters(int to = Step_TT2::SPLINTERS, int from = 1) {
    tweezers("panel2.glassremover", from, to);
  }
  void spray();
  void lotion();
  // The thread on cut i, then `lines` lines stitched in its close-up.
  void openStitches(int i);
  void stitchLines(int lines = Step_TT2::LINES);
  void stitches();
  // The bandage on cut i, coloured with `color` (empty: the panel closed without a pick).
  void putOnBandage(int i, const std::string& color);
  void bandages();
  void capsule();
  // The eight tools in an order the treatment allows; the capsule, last, is the eighth.
  std::vector<CureStep> cureSteps() override;
  // Ticks until the tray is out of sight again (the tweezers may pick), at most maxTicks.
  void trayOut(int maxTicks = 40);
};

}  // namespace tt2_testing
