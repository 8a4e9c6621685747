#pragma once
// The cold treatment on the real shell, on a stage with test services: the shell makes it by
// its key ("ycattreatment2"); a stand-in plays the hub. The helpers play each step as a finger
// does, through the stage's pointer, and tick as the driver does (one tick per press, move,
// release).

#include <filesystem>
#include <memory>
#include <string>

#include "rt/sound_recorder.hpp"
#include "shell/SWCClass.hpp"
#include "support/stage_fixture.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/YCT2.hpp"

namespace yct2_testing {

class HubStandIn_YCT2 : public LoadedModule {
 public:
  static inline int visits = 0;
  void Main() override { ++visits; }
};

class ColdTest : public testing_support::StageTest {
 public:
  ColdTest();
  ~ColdTest() override;

  void showTreatment(bool clockMode = false);
  std::shared_ptr<YCT2> module() const;
  std::shared_ptr<Step_YCT2> step() const;
  std::shared_ptr<rt::Clip> clip(const std::string& path) const;
  std::string label(const std::string& path) const;
  int frame(const std::string& path) const;
  std::string shown() const;  // "YCT2", "GamePlay" or ""

  void pressOn(const std::string& path);
  void moveTo(const std::string& path, int times = 1);
  void releaseOn(const std::string& path);
  void tapOn(const std::string& path);
  // Picks the tray tool up and lets it go over the target.
  void dropOn(const std::string& icon, const std::string& target);
  void waitWhileBusy(int maxTicks = 200);
  void waitUntilLabel(const std::string& path, const std::string& label, int maxTicks = 200);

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
  void cureAll();

  rt::SoundRecorder& recorder() const;
  int plays(const std::string& asset) const;
  int stops(const std::string& asset) const;

  std::shared_ptr<SWCClass> shell;
  std::filesystem::path scratch;
};

}  // namespace yct2_testing
