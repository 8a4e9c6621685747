#pragma once
// The dusty rabbit's treatment on the real shell (testing_support::TreatmentOnShell): the shell
// makes it by its key ("rabbittreatment1"); a stand-in plays the hub. The helpers play each
// step as a finger does, through the stage's pointer, and tick as the driver does (one tick per
// press, move, release).

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/rabbit/RT1/RT1.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"

namespace rt1_testing {

class RabbitTest : public testing_support::TreatmentOnShell<RT1, Step_RT1> {
 public:
  RabbitTest();

  // A target of the pose that shows ("d1", "sp3", "n8", "w2", "b2") by its path from the scene.
  std::string on(const std::string& target) const { return step()->targetPath(target); }
  // The pointer pressed, moved and released at a point of the stage.
  void pressAt(double x, double y);
  void moveAt(double x, double y);
  void releaseAt(double x, double y);

  // Each step done as a player does it.
  void towel();
  void powder();
  void cotton();
  void thorns();
  void pullThorn(int n);  // with the tweezers held: the thorn pulled and carried to the tray
  void bandages();        // one on each wound, each coloured, then all five into the bin
  void layBandage(int n, const std::string& color = "bcolor_blue");
  void binBandage(int n);
  void nails();
  void openNailZoom();
  void cutNail(int n);  // with the clipper held in the close-up
  void injection();
  void openInjectionZoom();
  void trace();
  void chooseSpray(const std::string& spray = "S_rose");
  void spray();
  // Every tool in the order the marks allow: the eighth star.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace rt1_testing
