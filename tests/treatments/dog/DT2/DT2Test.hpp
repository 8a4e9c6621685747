#pragma once
// The dog's ear treatment on the real shell (testing_support::TreatmentOnShell): the shell makes
// it by its key ("dogtreatment2"); a stand-in plays the hub. The helpers play each step as a
// finger does, through the stage's pointer.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/dog/DT2/DT2.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/props/Props_DT2.hpp"
#include "treatments/framework/TargetNumber.hpp"

namespace dt2_testing {

class DT2Test : public testing_support::TreatmentOnShell<DT2, Step_DT2> {
 public:
  DT2Test();

  // The parts of the dog's present pose: "ear1.wax", "ear2.germ4".
  static std::string ear(const std::string& part) { return "dog.indog." + part; }
  static std::string germ(int i) { return ear((i <= 3 ? "ear1.germ" : "ear2.germ") + n(i)); }

  // The pointer over a clip of the scene, a little to the one side or the other.
  void moveOver(const std::string& path, double wiggle = 0);
  void letGo() { driver.release(stage->pointer()); }
  void wait(int ticks) { driver.wait(ticks); }
  // After the eighth star: the dog's laughs bring the toy's slot in on the tray.
  void waitForTheSlot() { driver.until("step.tray.intray", "frame", "2", 80); }

  // Each step done as a player does it.
  void tweezers(int germs = Step_DT2::GERMS);
  void carryGermToTray();  // the germ on the tweezers let go over the tray, the tray gone again
  void magnifier();
  void wax(int moves = 5 * Step_DT2::WAX_MOVES_PER_FRAME);
  void ointment();
  void water();
  void openMaze();
  void wipeDust(const std::vector<int>& specks);
  void maze();
  void openBacteria();
  void burstBacteria();  // the syringe taken to each living bacterium until all are burst
  void bacteria();
  void mix();
  void earDrops();
  void musicToy(const std::string& toy = "FD_guitar");
  using StageTest::driver;
  // The eight tools in the order the marks allow, then the music toy, the finale.
  std::vector<CureStep> cureSteps() override;
};

}  // namespace dt2_testing
