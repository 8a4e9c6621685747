#pragma once
// The paws treatment on the real shell (testing_support::TreatmentOnShell): the shell makes it
// by its key ("wcattreatment2"); a stand-in plays the hub. The helpers play each step as a
// finger does, through the stage's pointer, one tick per press, move and release.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/wcat/WCT2/Step_WCT2.hpp"
#include "treatments/wcat/WCT2/WCT2.hpp"

namespace wct2_testing {

class PawsTest : public testing_support::TreatmentOnShell<WCT2, Step_WCT2> {
 public:
  PawsTest();

  // The scene's child at this path is shown; a text field's text.
  bool shows(const std::string& path) const;
  std::string text(const std::string& path) const;

  // Ticks until the sound has played `times` times in all, at most `maxTicks`: the ticks taken.
  int ticksUntilPlayed(const std::string& asset, int times, int maxTicks);

  // A target on the patient's present pose ("needle2" is "cat.incat.paw1.needle2").
  static std::string onCat(const std::string& target);

  // Each step done as a player does it.
  void injection();        // the syringe on the arm, the swipe, the shot played out
  void pullNeedle(int n);  // the puller on needle n, carried into the tray
  void needles();          // all five
  void ice();
  void ointment();
  void openStitches();  // the thread on the cut: the close-up open
  void stitch(int line);
  void thread();  // the close-up opened, four stitches, closed by itself
  void bandage(const std::string& colour = "bcolorblue");  // on, in that colour, panel closed
  void scissors();                                         // the tray waited for, the cut played
  void openNails();
  void placeNail(const std::string& piece);
  void glue();
  void chooseFood(const std::string& food);
  void feed(const std::string& twinFrom = "panel2.food");  // carried to the mouth, eaten
  void food(const std::string& choice = "FD_pizza");
  // Every tool in an order the marks allow: the eighth star with the food.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace wct2_testing
