#pragma once
// The fish-bone treatment on the real shell (testing_support::TreatmentOnShell): the shell
// creates it by its key ("ycattreatment1") as on every visit after the first; a stand-in plays
// the hub.
// The helpers play each step the way a finger would, through the stage's pointer.

#include <string>
#include <vector>

#include "support/module_on_shell.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/YCT1.hpp"

namespace yct1_testing {

using testing_support::HubStandIn;

class YCT1Test : public testing_support::TreatmentOnShell<YCT1, Step_YCT1> {
 protected:
  YCT1Test() : TreatmentOnShell("YCT1", "ycattreatment1", 8) {}

  // Each step of the treatment done as a player does it.
  void xray();         // found and scanned
  void pushBoneOut();  // the bone out, the fish in the mouth
  void pullFish();     // the fish carried to the tray
  void cleanMouth();
  void massage();
  void pourInOrder();  // the three right bottles, each once the glass waits for it
  void mixSyrup();     // the panel opened, the bottles poured; back on the treatment
  void giveSyrup();    // drunk
  void giveToy(const std::string& toy = "T_rat");
  void giveFood(const std::string& food = "FD_milk");
  // A bottle from the mixing table let go over the glass.
  void pour(const std::string& bottle);
  // The fish-bone chain and the syrup done: the food's mark is open.
  void unlockFood();
  // Every tool, in an order the treatment allows: the eighth star.
  std::vector<CureStep> cureSteps() override;
};

// Asset names of the treatment's table, as the recorder logs them.
inline const std::string kClick = "ClickSound_YCT1";
inline const std::string kStar = "StarSound_YCT1";
inline const std::string kMiss = "MissSound_YCT1";
inline const std::string kWhoops = "Whoops_YCT1";
inline const std::string kMassage = "CatMassage_YCT1";
inline const std::string kScan = "ScanSound_YCT1";
inline const std::string kLevelUp = "LevelUp_YCT1";
inline const std::string kBubble = "BubbleSound_YCT1";

}  // namespace yct1_testing
