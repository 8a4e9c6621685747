#include "treatments/framework/TreatmentTest.hpp"

#include <unistd.h>

#include <atomic>

#include "rt/test_services.hpp"

namespace treatment_testing {

int HubStandIn::visits = 0;

TreatmentTest::TreatmentTest() {
  static std::atomic<int> counter{0};
  scratch = std::filesystem::temp_directory_path() /
            ("treatment-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  rt::fillMissingServices(
      stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
      scratch);
  FKT::statics = FKT::Statics{};
  HubStandIn::visits = 0;
  stage->classes().add<FKT>("DT1");
  stage->classes().add<HubStandIn>("GamePlay");
  shell = rt::make<SWCClass>(scratch / "no-module-files");
  stage->addChild(shell);
  driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
    if (shell->loadedObject) return shell->loadedObject;
    return shell;
  });
}

TreatmentTest::~TreatmentTest() {
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  FKT::statics = FKT::Statics{};
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  EXPECT_TRUE(stage->errors().empty()) << stage->errors().front();
}

void TreatmentTest::showTreatment(bool clockMode) {
  SWCClass::isClockMode = clockMode;
  SWCClass::GameState = "gamePlay";
  shell->loadRequiredGame("dogtreatment1");
  ASSERT_EQ(shown(), "DT1");
  driver.until("step.curtain", "frame", "8", 20);
}

std::shared_ptr<FKT> TreatmentTest::module() const {
  return std::dynamic_pointer_cast<FKT>(shell->loadedObject);
}

std::shared_ptr<Step_FKT> TreatmentTest::step() const {
  auto m = module();
  return m ? std::dynamic_pointer_cast<Step_FKT>(m->step) : nullptr;
}

std::shared_ptr<rt::Clip> TreatmentTest::clip(const std::string& path) const {
  auto s = step();
  return s ? s->childAs<rt::Clip>(path) : nullptr;
}

std::string TreatmentTest::shown() const {
  if (!shell->loadedObject) return "";
  if (module()) return "DT1";
  if (std::dynamic_pointer_cast<HubStandIn>(shell->loadedObject)) return "GamePlay";
  return "?";
}

void TreatmentTest::pressOn(const std::string& path) {
  driver.press(driver.centerOf("step." + path));
  driver.wait(1);
}

void TreatmentTest::moveTo(const std::string& path) {
  driver.move(driver.centerOf("step." + path));
  driver.wait(1);
}

void TreatmentTest::releaseOn(const std::string& path) {
  driver.release(driver.centerOf("step." + path));
  driver.wait(1);
}

void TreatmentTest::dropOnPatient(const std::string& icon) {
  pressOn(icon);
  moveTo("hitbody");
  releaseOn("hitbody");
}

void TreatmentTest::rubCotton() {
  pressOn("panel1.cotton");
  const auto c = driver.centerOf("step.hitbody");
  for (int i = 0; i < Step_FKT::RUBS; ++i) {
    driver.move({c.x + (i % 2 ? 10 : -10), c.y});
    driver.wait(1);
  }
  releaseOn("hitbody");
}

void TreatmentTest::doLens() {
  driver.tap("step.panel2.lens");
  driver.until("step.zoomPanel", "label", "end", 10);
  driver.tap("step.zoomPanel.germ");
  driver.tap("step.zoomPanel.btnPanelClose");
}

void TreatmentTest::finishAll() {
  dropOnPatient("panel1.towel");
  rubCotton();
  dropOnPatient("panel2.pills");
  doLens();
}

rt::SoundRecorder& TreatmentTest::recorder() {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

int TreatmentTest::plays(const std::string& sound) const {
  auto& rec = dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  return rec.count(rt::SoundLogEntry::Kind::Play, sound);
}

double TreatmentTest::lastVolume(const std::string& sound) const {
  double v = -1;
  auto& log = dynamic_cast<rt::SoundRecorder&>(*stage->services().sound).log;
  for (const auto& e : log)
    if (e.sound == sound &&
        (e.kind == rt::SoundLogEntry::Kind::Play || e.kind == rt::SoundLogEntry::Kind::Volume))
      v = e.volume;
  return v;
}

}  // namespace treatment_testing
