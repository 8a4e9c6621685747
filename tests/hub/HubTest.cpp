/*
 * Runs the real shell and hub on a test stage with a fixed clock and a scratch folder that is
 * deleted at the end. The constructor sets up services and classes once; newRun then makes a fresh
 * shell, store and set of hub statics over the same folder, so a saved game reaches the next run
 * through the disk. Tests that look at the hub call openHub first. writeSave and savedOnDisk work
 * on the files through a store separate from the running one.
 */
#include "hub/HubTest.hpp"

#include <unistd.h>

#include <atomic>
#include <cmath>

#include "GameURL/URLHandler.hpp"
#include "dressup/DressupSymbols.hpp"
#include "heroine/HeroineSymbols.hpp"
#include "hub/GamePlaySymbols.hpp"
#include "hub/floor/FloorSymbols.hpp"
#include "hub/save/SaveKeys.hpp"
#include "hub/transitions/CurtainScreen_GamePlay.hpp"
#include "rt/store.hpp"
#include "rt/test_services.hpp"

namespace hub_testing {

void TreatmentStandIn::finish(bool cured, const std::string& pet) {
  SWCClass::clockheartCollected = 1;
  SWCClass::isLiftReturn = true;
  if (cured) *pet_results::curedFlagOf(pet) = true;
  // Asking for the hub replaces the module that is running this method, so it holds itself alive
  // until the call returns.
  auto keepAlive = self();
  if (SWCClass* s = shell()) s->loadRequiredGame("GamePlay");
}

HubTest::HubTest() {
  static std::atomic<int> counter{0};
  scratch = std::filesystem::temp_directory_path() /
            ("hub-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  rt::fillMissingServices(
      stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
      scratch);
  stage->services().clock.setSource([] { return rt::DateTime{2026, 3, 14, 9, 30, 0, 0}; });
  stage->classes().add<GamePlay>("GamePlay");
  registerGamePlaySymbols(stage->classes());
  registerFloorSymbols(stage->classes());
  registerHeroineSymbols(stage->classes());
  registerDressupSymbols(stage->classes());
  stage->classes().add<MenuStandIn>("ClinovaIAP");
  for (const char* module : {"YCT1", "YCT2", "RT1", "RT2"})
    stage->classes().add<TreatmentStandIn>(module);
  driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
    if (shell && shell->loadedObject) return shell->loadedObject;
    return shell;
  });
  newRun();
}

HubTest::~HubTest() {
  EXPECT_TRUE(stage->errors().empty()) << stage->errors().front();
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  GamePlay::statics = GamePlay::Statics{};
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

void HubTest::newRun() {
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  // Reset only after the old shell and its hub are gone, because removing a hub still writes here:
  // it puts the level back to 1.
  GamePlay::statics = GamePlay::Statics{};
  URLHandler::reset();
  MenuStandIn::visits = TreatmentStandIn::visits = 0;
  stage->services().store = std::make_unique<rt::Store>(scratch / "store");
  shell = rt::make<SWCClass>(scratch / "no-module-files");
  stage->addChild(shell);
}

void HubTest::openHub() {
  shell->loadRequiredGame("GamePlay");
  ASSERT_EQ(shown(), "GamePlay");
}

std::shared_ptr<GamePlay> HubTest::hub() const {
  return std::dynamic_pointer_cast<GamePlay>(shell->loadedObject);
}

std::string HubTest::shown() const {
  if (!shell->loadedObject) return "";
  if (hub()) return "GamePlay";
  if (std::dynamic_pointer_cast<MenuStandIn>(shell->loadedObject)) return "ClinovaIAP";
  // A treatment module reads as "treatment" whichever it is; shell->classname tells them apart.
  return SWCClass::GameState == "treatment" ? "treatment" : "?";
}

void HubTest::closeCurtain(int max) {
  for (int i = 0; i < max; ++i) {
    auto h = hub();
    if (!h || !h->curtain) return;
    auto inner = h->curtain->childAs<rt::Clip>("curtain");
    // With no screen flag set the curtain stays up, so a stopped clip ends the wait as well as a
    // missing curtain.
    if (inner && !inner->isPlaying()) return;
    driver.wait(1);
  }
}

std::shared_ptr<rt::StoreObject> HubTest::savedOnDisk() const {
  rt::Store store(scratch / "store");
  return store.getLocal("420");
}

// The folder is not emptied first, so a second call in one test starts from what earlier runs left
// and puts back just the six keys set below.
void HubTest::writeSave(const std::function<void(rt::StoreObject&)>& damage) {
  newRun();
  rt::make<GamePlay>();  // a first run writes every key
  {
    rt::Store store(scratch / "store");
    auto save = store.getLocal("420");
    save->set("gameCurrentLevel", 4);
    save->set("gameHeart", 42);
    save->set("gameDress", "docDress3");
    save->set("gameTool", "tool5");
    save->set("gamePos", std::vector<double>{5});
    save->set("gamePosArray", std::vector<double>{300, 400});
    if (damage) damage(*save);
    ASSERT_TRUE(save->flush());
  }
  newRun();
}

rt::SoundRecorder& HubTest::recorder() {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

int HubTest::musicVolume() const {
  // -1 stands for no controller, which differs from a silent 0.
  auto& s = GamePlay::statics.soundController;
  return s ? int(std::lround(s->_musicTransform.volume * 100)) : -1;
}

int HubTest::effectsVolume() const {
  auto& s = GamePlay::statics.soundController;
  return s ? int(std::lround(s->_soundTransform.volume * 100)) : -1;
}

}  // namespace hub_testing
