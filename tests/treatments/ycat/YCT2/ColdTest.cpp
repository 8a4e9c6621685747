#include "ColdTest.hpp"

#include <unistd.h>

#include <atomic>

#include "rt/test_services.hpp"

namespace yct2_testing {

ColdTest::ColdTest() {
  static std::atomic<int> made{0};
  scratch = std::filesystem::temp_directory_path() /
            ("yct2-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  rt::fillMissingServices(
      stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
      scratch);
  YCT2::statics = YCT2::Statics{};
  Step_YCT2::statics = Step_YCT2::Statics{};
  HubStandIn_YCT2::visits = 0;
  stage->classes().add<YCT2>("YCT2");
  stage->classes().add<HubStandIn_YCT2>("GamePlay");
  shell = rt::make<SWCClass>(scratch / "no-module-files");
  stage->addChild(shell);
  driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
    if (shell->loadedObject) return shell->loadedObject;
    return shell;
  });
}

ColdTest::~ColdTest() {
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  YCT2::statics = YCT2::Statics{};
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  EXPECT_TRUE(stage->errors().empty()) << stage->errors().front();
}

void ColdTest::showTreatment(bool clockMode) {
  SWCClass::isClockMode = clockMode;
  SWCClass::GameState = "gamePlay";
  shell->loadRequiredGame("ycattreatment2");
  ASSERT_EQ(shown(), "YCT2");
  driver.until("step.curtain", "frame", "9", 20);
}

std::shared_ptr<YCT2> ColdTest::module() const {
  return std::dynamic_pointer_cast<YCT2>(shell->loadedObject);
}

std::shared_ptr<Step_YCT2> ColdTest::step() const {
  auto m = module();
  return m ? std::dynamic_pointer_cast<Step_YCT2>(m->step) : nullptr;
}

std::shared_ptr<rt::Clip> ColdTest::clip(const std::string& path) const {
  auto s = step();
  return s ? s->childAs<rt::Clip>(path) : nullptr;
}

std::string ColdTest::label(const std::string& path) const {
  auto c = clip(path);
  return c ? c->currentLabel() : "(none)";
}

int ColdTest::frame(const std::string& path) const {
  auto c = clip(path);
  return c ? c->currentFrame() : -1;
}

std::string ColdTest::shown() const {
  if (!shell->loadedObject) return "";
  if (module()) return "YCT2";
  if (std::dynamic_pointer_cast<HubStandIn_YCT2>(shell->loadedObject)) return "GamePlay";
  return "?";
}

void ColdTest::pressOn(const std::string& path) { driver.press(driver.centerOf("step." + path)); }

void ColdTest::moveTo(const std::string& path, int times) {
  const rt::Point p = driver.centerOf("step." + path);
  for (int i = 0; i < times; ++i) driver.move(p);
}

void ColdTest::releaseOn(const std::string& path) {
  driver.release(driver.centerOf("step." + path));
}

void ColdTest::tapOn(const std::string& path) { driver.tap("step." + path); }

void ColdTest::dropOn(const std::string& icon, const std::string& target) {
  pressOn(icon);
  moveTo(target);
  releaseOn(target);
}

void ColdTest::waitWhileBusy(int maxTicks) {
  for (int i = 0; i < maxTicks && step()->busy; ++i) driver.wait();
  ASSERT_FALSE(step()->busy) << "still busy after " << maxTicks << " ticks";
}

void ColdTest::waitUntilLabel(const std::string& path, const std::string& l, int maxTicks) {
  driver.until("step." + path, "label", l, maxTicks);
}

// ---- The steps ----

void ColdTest::blanket() {
  dropOn("panel1.blanket", "cat.hit");
  driver.until("step.blanket1", "frame", "2", 30);
  pressOn("room");  // nothing held: the moves below are hovers
  releaseOn("room");
  moveTo("blanket1.inblanket.wrinkles", Step_YCT2::WRINKLE_MOVES);
  ASSERT_EQ(label("panel1.blanketChk"), "check");
}

void ColdTest::thermometer() {
  dropOn("panel1.thermometer", "cat.hit");
  waitWhileBusy(200);
  ASSERT_EQ(label("panel1.thermometerChk"), "check");
}

void ColdTest::tissue() {
  pressOn("panel2.tissue");
  moveTo("hitnose", Step_YCT2::NOSE_MOVES);
  ASSERT_TRUE(step()->isNoseClean);
  releaseOn("hitnose");
}

void ColdTest::nasalSpray() {
  for (int i = 0; i < Step_YCT2::SPRAYS; ++i) {
    waitWhileBusy();
    dropOn("panel2.nasal", "hitnose");
    ASSERT_EQ(step()->sprayCount, i + 1);
    moveTo("spray");
    waitWhileBusy();
  }
  ASSERT_TRUE(step()->isSprayActDone);
}

void ColdTest::pills() {
  for (int i = 0; i < Step_YCT2::PILLS; ++i) {
    waitWhileBusy();
    dropOn("panel2.pills", "cat.hit");
    waitWhileBusy();
  }
  ASSERT_EQ(label("panel2.pillsChk"), "check");
}

void ColdTest::tapGerms() {
  for (const char* g : {"g1", "g2", "g3"}) tapOn("zoomPanel.inpanel.germs." + std::string(g));
}

void ColdTest::cleanDust() {
  pressOn("zoomPanel.earbud1");
  ASSERT_TRUE(step()->holding("Dearbud1"));
  for (int i = 1; i <= Step_YCT2::DUST_SPOTS; ++i) {
    const std::string spot = "zoomPanel.inpanel.d" + std::to_string(i);
    for (int t = 0; t < 3 * Step_YCT2::DUST_TOUCHES && step()->dragObject; ++t) moveTo(spot);
  }
  driver.release(stage->pointer());
}

void ColdTest::earZoom() {
  dropOn("panel1.earbud", "hitear");
  driver.until("step.zoomPanel", "label", "end", 10);
  tapGerms();
  cleanDust();
  driver.until("step.zoomPanel", "label", "zoomEnd", 20);
  ASSERT_EQ(label("panel1.earbudChk"), "check");
}

void ColdTest::earDrops() {
  dropOn("panel2.eardrop", "hitear");
  ASSERT_TRUE(step()->busy) << "the dropper is in the ear";
  for (int i = 0; i < Step_YCT2::DROPS; ++i) {
    driver.until("step.eardrop1", "frame", "1", 20);
    moveTo("eardrop1");
  }
  waitWhileBusy();
  ASSERT_EQ(label("panel2.eardropChk"), "check");
}

void ColdTest::chooseFood(const std::string& food) {
  tapOn("panel1.soup");
  driver.until("step.foodPanel", "label", "end", 10);
  tapOn("foodPanel.inpanel." + food);
  driver.until("step.soupMiniGame", "label", "end", 10);
}

void ColdTest::cook() {
  const std::string k = "soupMiniGame.inMini.";
  dropOn(k + "carrot", k + "pot");
  driver.until("step." + k + "pot.dropcarrot", "label", "end", 30);
  dropOn(k + "salt", k + "pot");
  driver.until("step." + k + "pot.dropsalt", "label", "end", 30);
  dropOn(k + "blender", k + "pot");
  driver.until("step." + k + "pot", "frame", "4", 30);
  dropOn(k + "pot", k + "bowl");
  driver.until("step.soupMiniGame", "frame", "6", 40);
}

void ColdTest::soup() {
  chooseFood();
  cook();
  waitWhileBusy();
  dropOn("panel1.soup", "cat.hit");
  waitWhileBusy();
  ASSERT_EQ(label("panel1.soupChk"), "check");
}

void ColdTest::cureAll() {
  tissue();
  nasalSpray();
  pills();
  blanket();
  waitWhileBusy();
  thermometer();
  earZoom();
  waitWhileBusy();
  earDrops();
  soup();
}

// ---- Sounds ----

rt::SoundRecorder& ColdTest::recorder() const {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

int ColdTest::plays(const std::string& asset) const {
  return recorder().count(rt::SoundLogEntry::Kind::Play, asset);
}

int ColdTest::stops(const std::string& asset) const {
  return recorder().count(rt::SoundLogEntry::Kind::Stop, asset);
}

}  // namespace yct2_testing
