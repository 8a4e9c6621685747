#pragma once
// The burns treatment on the real shell (testing_support::TreatmentOnShell): the shell makes it
// by its key ("wcattreatment1"); a stand-in plays the hub. The helpers play each step as a
// finger does, through the stage's pointer, one tick per press, move and release.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/WCT1.hpp"

namespace wct1_testing {

class BurnsTest : public testing_support::TreatmentOnShell<WCT1, Step_WCT1> {
 public:
  BurnsTest();

  // The scene's child at this path is shown; a text field's text.
  bool shows(const std::string& path) const;
  std::string text(const std::string& path) const;

  // A target on the patient's present pose ("dust4" is "cat.incat.body.dust4").
  static std::string onCat(const std::string& target);

  // Each step done as a player does it.
  void fan();
  void inject(int blister);  // the syringe dropped on it, the swipe, the injection played out
  void injections();         // all three
  void sponge();
  void ointment();
  void foam();
  void bandage(const std::string& colour = "bcolorblue");  // on, in that colour, panel closed
  void scissors();                                         // the tray waited for, the bandage cut
  void ultrasound();
  void openHeartZoom();
  void healHeart();  // in the open close-up, the cream picked up and the three spots healed
  void healCream();
  // Every tool in the order the marks lead: the eighth star with the heal cream.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace wct1_testing
