// The steps in the close-ups: the injection's trace and the blood test, the blood line over its
// marks, the mixing glass with its order and its decoys, and the dropper on each eye.

#include <string>
#include <utility>

#include "PT1Test.hpp"
#include "rt/text_field.hpp"

namespace pt1_testing {
namespace {

class CloseUpsTest : public PT1Test {
 protected:
  // The heart readings and the shocks: the injection, the eye drops and the ice are open.
  void SetUp() override {
    showTreatment();
    heartMonitor();
    shocks();
    settle();
  }
  void openBloodTest() {
    dropOn("panel2.injection", "parrot.hit");
    moveTo("arr.h1");
    moveTo("arr.h2");
    waitUntil("dropPanel", "end", 30);
  }
};

// Passing the end point first counts nothing; lifting the finger between the points starts the
// trace again.
TEST_F(CloseUpsTest, TheInjectionsTraceNeedsBothPointsInOneStroke) {
  dropOn("panel2.injection", "parrot.hit");
  ASSERT_TRUE(step()->trace.shown);
  EXPECT_EQ(step()->GameState_T, "pause");
  moveTo("arr.h2");
  EXPECT_EQ(step()->trace.lineCounter, 0);
  moveTo("arr.h1");
  EXPECT_EQ(step()->trace.lineCounter, 1);
  driver.release(stage->pointer());
  EXPECT_EQ(step()->trace.lineCounter, 0) << "lifted between the points";
  moveTo("arr.h2");
  EXPECT_TRUE(step()->trace.shown);
  moveTo("arr.h1");
  moveTo("arr.h2");
  EXPECT_FALSE(step()->trace.shown);
  waitUntil("dropPanel", "end", 30);
  EXPECT_EQ(label("panel1.slideChk"), "blank");
  EXPECT_EQ(label("dropPanel.inpanel"), "bloodtest");
}

// The two drops land in either order; the spot is ready to mix only with both, and a dropper let
// go away from the slide is ready again.
TEST_F(CloseUpsTest, TheBloodTestTakesBothDropsInEitherOrderThenTheMixing) {
  openBloodTest();
  dropOn(inDropPanel("yellowdrop"), "dropPanel.btn_dropPanel");
  EXPECT_EQ(frame(inDropPanel("yellowdrop")), 1) << "let go away: ready again";
  EXPECT_TRUE(clip(inDropPanel("yellowdrop"))->visible);
  dropOn(inDropPanel("yellowdrop"), inDropPanel("slide"));
  driver.wait(13);
  EXPECT_EQ(frame(inDropPanel("yellowdrop")), 2) << "used";
  EXPECT_EQ(frame(inDropPanel("bloodspot")), 1) << "one drop is not enough";
  tapOn(inDropPanel("bloodspot"));
  EXPECT_EQ(frame(inDropPanel("bloodspot.inblood")), -1) << "nothing to mix yet";
  dropOn(inDropPanel("blooddrop"), inDropPanel("slide"));
  driver.wait(12);
  EXPECT_EQ(frame(inDropPanel("bloodspot")), 2);
  tapOn(inDropPanel("bloodspot"));
  waitUntil("dropPanel", "dropPanelEnd", 60);
  EXPECT_EQ(label("panel2.injectionChk"), "check");
  EXPECT_EQ(label("panel1.slideChk"), "check");
  EXPECT_EQ(label("panel1.bloodbagChk"), "blank");
  EXPECT_EQ(step()->toolCount, 3) << "one star for the injection with its test";
}

// Closed before its result, the blood test needs a new injection; the panel then opens fresh.
TEST_F(CloseUpsTest, ABloodTestClosedUnfinishedNeedsANewInjectionAndStartsAfresh) {
  openBloodTest();
  dropOn(inDropPanel("blooddrop"), inDropPanel("slide"));
  driver.wait(12);
  tapOn("dropPanel.btn_dropPanel");
  waitUntil("dropPanel", "dropPanelEnd", 10);
  EXPECT_EQ(label("panel1.slideChk"), "uncheck");
  EXPECT_TRUE(clip("panel2.injection")->visible);
  EXPECT_EQ(step()->toolCount, 2);
  EXPECT_EQ(step()->GameState_T, "menu");
  openBloodTest();
  EXPECT_EQ(frame(inDropPanel("blooddrop")), 1) << "the used dropper is ready again";
  bloodTest();
  EXPECT_EQ(label("panel2.injectionChk"), "check");
}

// The four marks count only in order (1, 3, 2, 3, 4 counts 1, 2, 3, 4); lifting the finger keeps
// them; the close button does nothing while the line is on the finger.
TEST_F(CloseUpsTest, TheBloodLineCountsItsMarksInOrderAndStaysOnTheFinger) {
  injectionAndBloodTest();
  settle();
  dropOn("panel1.bloodbag", "parrot.hit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dbloodbag1"));
  const auto mark = [](int i) { return "zoomPanel.inpanel.arr" + std::to_string(i); };
  moveTo(mark(1));
  moveTo(mark(3));
  EXPECT_EQ(step()->lineCounter, 1);
  EXPECT_EQ(frame(mark(3)), 1);
  driver.release(stage->pointer());
  EXPECT_TRUE(step()->holding("Dbloodbag1")) << "lifting keeps the line on the finger";
  tapOn("zoomPanel.inpanel.btnPanelClose");
  EXPECT_EQ(step()->GameState_T, "zoomScreen") << "the close button waits for the line";
  moveTo(mark(2));
  moveTo(mark(3));
  EXPECT_EQ(step()->lineCounter, 3);
  moveTo(mark(4));
  EXPECT_FALSE(step()->dragObject);
  waitUntil("zoomPanel", "zoomEnd", 60);
  EXPECT_EQ(label("panel1.bloodbagChk"), "check");
  EXPECT_EQ(step()->patientPose(), "happy");
}

// The glass takes green, pink and blue in that order; a tube out of turn and every decoy spring
// back.
TEST_F(CloseUpsTest, TheMixingGlassTakesItsTubesInOrderAndNoDecoy) {
  tapOn("panel2.eyedrop");
  waitUntil("dropPanel", "end", 10);
  ASSERT_EQ(label("dropPanel.inpanel"), "eyedrop");
  const std::string glass = inDropPanel("glass");
  dropOn(inDropPanel("pinktube"), glass);
  EXPECT_EQ(label(glass), "dropgreentube");
  EXPECT_TRUE(clip(inDropPanel("pinktube"))->visible) << "sprang back";
  for (const char* decoy : {"orangebottle", "purplebottle", "purpleflask", "redflask"}) {
    dropOn(inDropPanel(decoy), glass);
    EXPECT_EQ(label(glass), "dropgreentube") << decoy;
    EXPECT_TRUE(clip(inDropPanel(decoy))->visible) << decoy;
  }
  dropOn(inDropPanel("greentube"), glass);
  driver.wait(9);
  EXPECT_EQ(label(glass), "droppinktube");
  dropOn(inDropPanel("bluetube"), glass);
  EXPECT_EQ(label(glass), "droppinktube") << "blue before pink springs back";
  dropOn(inDropPanel("pinktube"), glass);
  driver.wait(9);
  dropOn(inDropPanel("bluetube"), glass);
  waitUntil("dropPanel", "dropPanelEnd", 40);
  EXPECT_TRUE(step()->isDropReady);
  EXPECT_EQ(frame("panel2.eyedrop"), 2);
}

// One drop an eye, squeezed by passing over the dropper; a treated eye takes no second drop.
TEST_F(CloseUpsTest, EachEyeTakesOneDropSqueezedByPassingOverTheDropper) {
  tapOn("panel2.eyedrop");
  waitUntil("dropPanel", "end", 10);
  mixing();
  eyeDrop(2);
  EXPECT_TRUE(step()->isEyeDrop2);
  EXPECT_EQ(frame("parrot.inparrot.eye2.eye22"), 2);
  dropOn("panel2.eyedrop", "parrot.inparrot.eye2.eye22");
  EXPECT_FALSE(step()->busy) << "the treated eye springs the bottle back";
  EXPECT_EQ(frame("panel2.eyedrop"), 2);
  eyeDrop(1);
  EXPECT_TRUE(step()->isEyeDropActDone);
  EXPECT_EQ(frame("panel2.eyedrop"), 4);
  EXPECT_EQ(label("panel2.eyedropChk"), "check");
  pressOn("panel2.eyedrop");
  EXPECT_FALSE(step()->dragObject) << "the done icon takes no press";
}

// The blood test has a mark and no icon of its own: its checklist row still says what it is,
// as every other row says what its icon says.
TEST_F(PT1Test, TheChecklistNamesTheBloodTestAndEveryToolAsItsIconDoes) {
  showTreatment();
  auto s = step();
  const auto row = [&](const std::string& mark) {
    auto text = s->childAs<rt::TextField>("checklistPanel.inchkpanel." + mark + "Text");
    return text ? text->text : std::string("(none)");
  };
  EXPECT_EQ(row("slideChk"), "blood slide");
  const std::pair<const char*, const char*> rows[] = {
      {"shockmachineChk", "shock machine"},
      {"bloodbagChk", "blood bag"},
      {"bandageChk", "bandage"},
      {"heartmachineChk", "heart monitor"},
      {"injectionChk", "syringe"},
      {"eyedropChk", "eye drops"},
      {"iceChk", "ice pack"},
  };
  for (const auto& [mark, words] : rows) EXPECT_EQ(row(mark), words) << mark;
}

}  // namespace
}  // namespace pt1_testing
