#pragma once
// The fish-bone treatment on the real shell, on a stage with test services: the shell creates
// it by its key ("ycattreatment1") as on every visit after the first; a stand-in plays the hub.
// The helpers play each step the way a finger would, through the stage's pointer.

#include <filesystem>
#include <memory>
#include <string>

#include "rt/sound_recorder.hpp"
#include "shell/SWCClass.hpp"
#include "support/stage_fixture.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/YCT1.hpp"

namespace yct1_testing {

class HubStandIn : public LoadedModule {
 public:
  static int visits;
  void Main() override { ++visits; }
};

class YCT1Test : public testing_support::StageTest {
 protected:
  YCT1Test();
  ~YCT1Test() override;

  // The shell with the treatment shown and its curtain open (against the clock as asked).
  void showTreatment(bool clockMode = false);
  std::shared_ptr<YCT1> module() const;
  std::shared_ptr<Step_YCT1> step() const;
  std::shared_ptr<rt::Clip> clip(const std::string& path) const;
  std::string label(const std::string& path) const;
  std::string shown() const;  // "YCT1", "GamePlay" or ""

  // The pointer, at the centre of a child of the scene; each ticks once.
  void pressOn(const std::string& path);
  void moveTo(const std::string& path, int times = 1);
  void releaseOn(const std::string& path);
  void tapOn(const std::string& path);
  void waitUntil(const std::string& path, const std::string& label, int maxTicks = 300);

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
  // Picks the icon's item in its panel; the icon then shows it.
  void choose(const std::string& panel, const std::string& icon, const std::string& item);
  // A bottle from the mixing table let go over the glass.
  void pour(const std::string& bottle);
  // The fish-bone chain and the syrup done: the food's mark is open.
  void unlockFood();
  // Ticks while the scene is busy (an animation runs), at most maxTicks.
  void waitWhileBusy(int maxTicks);
  // Every tool done, in an order the treatment allows: the eighth star.
  void cureAll();

  rt::SoundRecorder& recorder();
  int plays(const std::string& sound) const;
  int stops(const std::string& sound) const;

  std::shared_ptr<SWCClass> shell;
  std::filesystem::path scratch;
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
