#include "hub/floor/FloorTest.hpp"

#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/sound/SoundSymbol_GamePlay.hpp"

namespace floor_testing {

FloorTest::FloorTest() {
  GamePlay::statics = GamePlay::Statics{};
  Step_GamePlay::statics = Step_GamePlay::Statics{};
  GamePlay::statics.soundController = std::make_shared<SoundController_GamePlay>();
  // The settings menu places the hub's sound switches by class. The floor's curtain, also
  // placed by class, stays out: the tests play the floor as it stands once the curtain is open.
  stage->classes().add<SoundSymbol_GamePlay>("SoundSymbol_GamePlay");
  stage->classes().add<SoundSymbol1_GamePlay>("SoundSymbol1_GamePlay");
  hub = rt::make<GamePlay>();
  stage->addChild(hub);
}

FloorTest::~FloorTest() { GamePlay::statics = GamePlay::Statics{}; }

void FloorTest::TearDown() {
  for (const auto& e : stage->errors()) ADD_FAILURE() << "runtime error: " << e;
}

std::shared_ptr<Step_GamePlay> FloorTest::showFloor(int ticks) {
  if (floor) takeFloorDown();
  floor = rt::make<Step_GamePlay>();
  floor->init();
  hub->addChildAt(floor, 0);
  driver.setModuleRoot(
      [this] { return std::shared_ptr<rt::DisplayObject>(floor); });  // paths start at the floor
  driver.wait(ticks);
  return floor;
}

void FloorTest::takeFloorDown() {
  floor->removeListeners();
  hub->removeChild(floor);
}

int FloorTest::frameOf(const std::string& path) const {
  auto c = clip(path);
  return c ? c->currentFrame() : -1;
}

std::string FloorTest::labelOf(const std::string& path) const {
  auto c = clip(path);
  return c ? c->currentLabel() : "(missing)";
}

rt::SoundRecorder& FloorTest::recorder() {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

int FloorTest::plays(const std::string& asset) {
  return recorder().count(rt::SoundLogEntry::Kind::Play, asset);
}

}  // namespace floor_testing
