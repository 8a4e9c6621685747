#include "treatments/ycat/YCT1/YCT1Test.hpp"

#include <unistd.h>

#include <atomic>

#include "GameURL/URLHandler.hpp"
#include "rt/test_services.hpp"

namespace yct1_testing {

int HubStandIn::visits = 0;

YCT1Test::YCT1Test() {
  static std::atomic<int> counter{0};
  scratch = std::filesystem::temp_directory_path() /
            ("yct1-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  rt::fillMissingServices(
      stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
      scratch);
  YCT1::statics = YCT1::Statics{};
  HubStandIn::visits = 0;
  stage->classes().add<YCT1>("YCT1");
  stage->classes().add<HubStandIn>("GamePlay");
  shell = rt::make<SWCClass>(scratch / "no-module-files");
  stage->addChild(shell);
  driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
    if (shell->loadedObject) return shell->loadedObject;
    return shell;
  });
}

YCT1Test::~YCT1Test() {
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  YCT1::statics = YCT1::Statics{};
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  EXPECT_TRUE(stage->errors().empty()) << stage->errors().front();
}

void YCT1Test::showTreatment(bool clockMode) {
  SWCClass::isClockMode = clockMode;
  SWCClass::GameState = "gamePlay";
  shell->loadRequiredGame("ycattreatment1");
  ASSERT_EQ(shown(), "YCT1");
  driver.until("step.curtain", "frame", "8", 20);
}

std::shared_ptr<YCT1> YCT1Test::module() const {
  return std::dynamic_pointer_cast<YCT1>(shell->loadedObject);
}

std::shared_ptr<Step_YCT1> YCT1Test::step() const {
  auto m = module();
  return m ? std::dynamic_pointer_cast<Step_YCT1>(m->step) : nullptr;
}

std::shared_ptr<rt::Clip> YCT1Test::clip(const std::string& path) const {
  auto s = step();
  return s ? s->childAs<rt::Clip>(path) : nullptr;
}

std::string YCT1Test::label(const std::string& path) const {
  auto c = clip(path);
  return c ? c->currentLabel() : "(none)";
}

std::string YCT1Test::shown() const {
  if (!shell->loadedObject) return "";
  if (module()) return "YCT1";
  if (std::dynamic_pointer_cast<HubStandIn>(shell->loadedObject)) return "GamePlay";
  return "?";
}

void YCT1Test::pressOn(const std::string& path) { driver.press(driver.centerOf("step." + path)); }

void YCT1Test::moveTo(const std::string& path, int times) {
  for (int i = 0; i < times; ++i) driver.move(driver.centerOf("step." + path));
}

void YCT1Test::releaseOn(const std::string& path) {
  driver.release(driver.centerOf("step." + path));
}

void YCT1Test::tapOn(const std::string& path) { driver.tap("step." + path); }

void YCT1Test::waitUntil(const std::string& path, const std::string& label, int maxTicks) {
  driver.until("step." + path, "label", label, maxTicks);
}

void YCT1Test::xray() {
  pressOn("panel1.xraymachine");
  moveTo("hitxraybone", Step_YCT1::XRAY_MOVES);
  ASSERT_TRUE(step()->isScan) << "the tenth move over the bone finds it";
  driver.wait(Step_YCT1::SCAN_FRAMES);
  releaseOn("hitxraybone");
  ASSERT_EQ(label("panel1.xraymachineChk"), "check");
}

void YCT1Test::pushBoneOut() {
  pressOn("panel2.ultramachine");
  for (int i = 0; i < 40 && !step()->isBoneRemoved; ++i) moveTo("fishbone");
  ASSERT_TRUE(step()->isBoneRemoved);
  releaseOn("cat");
}

void YCT1Test::pullFish() {
  waitUntil("cat", "fishnormal", 20);
  pressOn("panel1.chimta");
  moveTo("hitfish");
  ASSERT_TRUE(step()->isChimtaAttach()) << "the tweezers took the fish";
  releaseOn("hitfish");
  driver.wait(6);  // the tray comes in
  moveTo("tray.intray");
  ASSERT_FALSE(step()->isChimtaAttach()) << "the fish went into the tray";
  releaseOn("tray.intray");
}

void YCT1Test::cleanMouth() {
  pressOn("panel2.tissue");
  moveTo("cat.hit", Step_YCT1::TISSUE_MOVES);
  releaseOn("cat.hit");
  ASSERT_TRUE(step()->isTissueActDone);
}

void YCT1Test::massage() {
  pressOn("panel2.massagehand");
  moveTo("cat.hitstomch", Step_YCT1::MASSAGE_MOVES);
  releaseOn("cat.hitstomch");
  ASSERT_EQ(label("panel2.massagehandChk"), "check");
}

void YCT1Test::pour(const std::string& bottle) {
  pressOn("syrupMiniGame.inpanel." + bottle);
  moveTo("syrupMiniGame.inpanel.glass");
  releaseOn("syrupMiniGame.inpanel.glass");
}

void YCT1Test::pourInOrder() {
  pour("greentube");
  waitUntil("syrupMiniGame.inpanel.glass", "droppurpleflask", 20);
  pour("purpleflask");
  waitUntil("syrupMiniGame.inpanel.glass", "droporangebottle", 20);
  pour("orangebottle");
}

void YCT1Test::mixSyrup() {
  tapOn("panel1.syrup");
  waitUntil("syrupMiniGame", "end", 10);
  pourInOrder();
  waitUntil("syrupMiniGame", "miniGameEnd", 30);
  ASSERT_TRUE(step()->isSyrupDone);
}

void YCT1Test::giveSyrup() {
  pressOn("panel1.syrup");
  moveTo("cat.hit");
  releaseOn("cat.hit");
  ASSERT_EQ(label("cat"), "drinksyrup");
  waitUntil("cat", "laugh", 40);
}

void YCT1Test::choose(const std::string& panel, const std::string& icon, const std::string& item) {
  tapOn(icon);
  waitUntil(panel, "end", 10);
  tapOn(panel + ".inpanel." + item);
}

void YCT1Test::giveToy(const std::string& toy) {
  if (clip("panel2.toy")->currentFrame() == 1) choose("toyPanel", "panel2.toy", toy);
  pressOn("panel2.toy");
  moveTo("cat");
  releaseOn("cat");
  waitWhileBusy(100);
}

void YCT1Test::giveFood(const std::string& food) {
  if (clip("panel1.food")->currentFrame() == 1) choose("foodPanel", "panel1.food", food);
  pressOn("panel1.food");
  moveTo("cat.hitstomch");
  releaseOn("cat.hitstomch");
  waitWhileBusy(200);
}

void YCT1Test::waitWhileBusy(int maxTicks) {
  for (int i = 0; i < maxTicks && step()->busy; ++i) driver.wait(1);
  ASSERT_FALSE(step()->busy) << "the animation is over";
}

void YCT1Test::unlockFood() {
  xray();
  pushBoneOut();
  pullFish();
  cleanMouth();
  mixSyrup();
  giveSyrup();
  ASSERT_EQ(label("panel1.milkChk"), "blank");
}

void YCT1Test::cureAll() {
  xray();
  pushBoneOut();
  pullFish();
  cleanMouth();
  massage();
  mixSyrup();
  giveSyrup();
  giveToy();
  giveFood();
}

rt::SoundRecorder& YCT1Test::recorder() {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

int YCT1Test::plays(const std::string& sound) const {
  auto& r = dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  return r.count(rt::SoundLogEntry::Kind::Play, sound);
}

int YCT1Test::stops(const std::string& sound) const {
  auto& r = dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  return r.count(rt::SoundLogEntry::Kind::Stop, sound);
}

}  // namespace yct1_testing
