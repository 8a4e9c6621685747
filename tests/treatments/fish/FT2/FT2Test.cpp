/*
 * Plays each tool of the treatment with pointer moves and then asserts the mark it leaves. The
 * small helpers open a close-up, rub or drop, and the whole steps are built from them. They share
 * the one running scene, so each step has to leave it in free play with the close-up shut before
 * the next begins. The toy and the food work only after the four close-up tools have given their
 * stars.
 */
#include "FT2Test.hpp"

namespace ft2_testing {

FT2Test::FT2Test() : TreatmentOnShell("FT2", "fishtreatment2", 6) {}

void FT2Test::openZoom(const std::string& icon) {
  tapOn(icon);
  waitUntil("zoomPanel", "end", 10);
  // A failed ASSERT returns from this helper only; the caller runs on unless it checks for the
  // failure itself.
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
  ASSERT_TRUE(step()->dragObject) << "the tool hangs on the finger";
}

void FT2Test::searchXray(int movesBefore) {
  const rt::Point c = driver.centerOf("step.zoomPanel.inpanel.zoomfish");
  // The x switches between 40 and 41 to the right of the centre, so no two moves in a row fall on
  // the same point.
  for (int i = 0; i < movesBefore; ++i) driver.move({c.x + 40 + i % 2, c.y});
  moveTo(inZoom("hitxraybone"));
}

void FT2Test::placeBones(int count) {
  for (int i = 1; i <= count; ++i)
    dropOn("bonePanel.inpanel.bone" + std::to_string(i),
           "bonePanel.inpanel.inbone" + std::to_string(i));
}

void FT2Test::rubSpot(int spot, int moves) {
  // Spots are numbered from 1.
  const rt::Point c = driver.centerOf("step." + inZoom("hitspot" + std::to_string(spot)));
  for (int i = 0; i < moves; ++i) driver.move({c.x + i % 2, c.y});
}

void FT2Test::rubScratch(int moves) {
  const rt::Point c = driver.centerOf("step." + inZoom("hitscratch1"));
  for (int i = 0; i < moves; ++i) driver.move({c.x + i % 2, c.y});
}

void FT2Test::bandageOn(const std::string& colour) {
  moveTo(inZoom("hitcut1"));
  releaseOn(inZoom("hitcut1"));
  waitUntil("bandagePanel", "end", 10);
  // An empty colour closes the panel by its button, which still leaves a plain bandage on the cut.
  tapOn(colour.empty() ? "bandagePanel.btnBandageClose" : "bandagePanel.inpanel." + colour);
  waitUntil("bandagePanel", "bandageEnd", 10);
}

void FT2Test::feedAt(const std::string& area) {
  static const std::pair<const char*, const char*> places[] = {
      {"hitleft", "food1"}, {"hitcenter", "food2"}, {"hitright", "food3"}};
  // Stays empty for an area that is not in the table, so callers must pass one of the three names.
  std::string place;
  for (const auto& [a, p] : places)
    if (area == a) place = p;
  dropOn("panel2.food", area);
  moveTo("tank." + place);
  // The icon comes back when the portion is eaten. Running out of the 30 ticks is no failure here;
  // the caller has to check.
  for (int i = 0; i < 30 && !clip("panel2.food")->visible; ++i) driver.wait(1);
}

void FT2Test::xray() {
  openZoom("panel1.xraymachine");
  searchXray();
  ASSERT_TRUE(step()->isScan) << "the break found";
  waitUntil("bonePanel", "end", 30);
  placeBones();
  waitUntil("bonePanel", "bonePanelEnd", 20);
  ASSERT_EQ(label("panel1.xraymachineChk"), "check");
}

void FT2Test::ointment() {
  openZoom("panel2.ointment");
  for (int spot = 1; spot <= Step_FT2::SPOTS; ++spot) rubSpot(spot, Step_FT2::CREAM_MOVES);
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel2.ointmentChk"), "check");
}

void FT2Test::cotton() {
  openZoom("panel2.cotton");
  rubScratch(2 * Step_FT2::COTTON_MOVES);
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel2.cottonChk"), "check");
}

void FT2Test::bandage() {
  openZoom("panel1.bandage");
  bandageOn();
  waitUntil("zoomPanel.temp", "end", Step_FT2::WATCH_FRAMES + 5);
  tapOn(inZoom("hitcut1"));
  // The limit covers the flight into the bin, about ten ticks, as well as the closing of the
  // close-up.
  waitUntil("zoomPanel", "zoomEnd", 40);
  ASSERT_EQ(label("panel1.bandageChk"), "check");
}

void FT2Test::toy(const std::string& item) {
  tapOn("panel1.toy");
  waitUntil("toyPanel", "end", 10);
  // Closing the panel without a choice also completes the step, so both ways end at the same mark.
  tapOn(item.empty() ? "toyPanel.btnToyClose" : "toyPanel.inpanel." + item);
  for (int i = 0; i < 20 && label("panel1.toyChk") != "check"; ++i) driver.wait(1);
  ASSERT_EQ(label("panel1.toyChk"), "check");
}

void FT2Test::food() {
  for (const char* area : {"hitleft", "hitcenter", "hitright"}) feedAt(area);
  ASSERT_EQ(label("panel2.foodChk"), "check");
}

void FT2Test::zoomTools() {
  for (auto tool : {&FT2Test::xray, &FT2Test::ointment, &FT2Test::cotton, &FT2Test::bandage}) {
    (this->*tool)();
    // A fatal failure ends only the tool's own helper, so without this the next tool would start
    // on a half-finished scene.
    if (::testing::Test::HasFatalFailure()) return;
    settleFish();
  }
}

void FT2Test::settleFish(int maxTicks) {
  // Returns at once when the fish is not jumping, and quietly when maxTicks runs out.
  for (int i = 0; i < maxTicks && step()->patientPose() == "jump"; ++i) driver.wait(1);
}

std::vector<FT2Test::CureStep> FT2Test::cureSteps() {
  // The returned steps hold copies of this and of the member pointer, so they outlive this call
  // but not the fixture.
  const auto then = [this](void (FT2Test::*tool)()) {
    return [this, tool] {
      (this->*tool)();
      settleFish();
    };
  };
  // The order matters: the first four give the stars that unlock the toy and the food.
  return {{"x-ray", then(&FT2Test::xray)},
          {"ointment", then(&FT2Test::ointment)},
          {"cotton", then(&FT2Test::cotton)},
          {"bandage", then(&FT2Test::bandage)},
          {"toy",
           [this] {
             // Written out because toy takes an argument, so it does not fit then's pointer type,
             // and a default argument is lost through a member pointer.
             toy();
             settleFish();
           }},
          {"food", [this] { food(); }}};
}

}  // namespace ft2_testing
