#pragma once
// The goldfish's water-and-heart treatment on the real shell (testing_support::TreatmentOnShell):
// the shell makes it by its key ("fishtreatment1"); a stand-in plays the hub. The helpers play
// each step as a finger does, through the stage's pointer, one tick per press, move and release.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/fish/FT1/FT1.hpp"
#include "treatments/fish/FT1/Step_FT1.hpp"

namespace ft1_testing {

class FT1Test : public testing_support::TreatmentOnShell<FT1, Step_FT1> {
 public:
  FT1Test();

  static constexpr const char* PUMP = "tank.tankpoisonremover.poisonpump";
  static constexpr const char* BOTTLE = "tank.tankpoisonremover.poisonbottle";

  // Each step done as a player does it.
  void filter();
  void poisonRemover();  // the remover in the tank, then the pump tapped until the bottle is full
  void placeRemover();
  void heartMonitor();
  void openHeartZoom();
  void reading();  // the monitor onto the heart, its ten frames counted
  void shocks();
  void openShockZoom();  // the zoom open and the machine placed on the heart
  void shock();          // one tap on the placed machine, and the shock run to its end
  void medicine();
  void squeeze();  // one pass over the dropper, and the drop's fall
  void ball(const std::string& toy = "T_toy3");
  void chooseToy(const std::string& toy);
  // The six tools in an order the treatment allows; the ball is last.
  std::vector<CureStep> cureSteps() override;
  // The cure's steps before this tool's, played.
  // Presses and releases queued on the stage without a tick: the next tick takes them before
  // its frame, so a press and a release queued together are a tap shorter than a frame.
  void quickPress(const std::string& path);
  void quickRelease(const std::string& path);
  void quickReleaseAt(rt::Point p);
  // Ticks until the scene is free again, at most maxTicks.
  void settle(int maxTicks = 200);
  void backKey() { driver.back(); }
  // The text of a text field of the scene, "(none)" without one.
  std::string childText(const std::string& path) const;
};

}  // namespace ft1_testing
