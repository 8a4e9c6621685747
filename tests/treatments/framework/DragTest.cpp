// The drag machine: pick, move, release and put back for each tool kind, the guards, and the
// refusal of a tool whose mark still shows "uncheck".

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

// Follows one drag from press to finish. While the towel is held, its icon hides and the twin
// Dtowel rides on the pointer. A drop on hitbody parks the twin at x -1000 and turns the mark to
// "check".
TEST_F(TreatmentTest, ADropToolFollowsTheFingerAndASuccessfulDropLeavesItsIconHidden) {
  showTreatment();
  auto s = step();
  pressOn("panel1.towel");
  ASSERT_EQ(s->dragObject, clip("Dtowel"));
  EXPECT_FALSE(clip("panel1.towel")->visible) << "the icon waits hidden while its twin is held";
  // The twin lies under the pointer and above its siblings, so it must take no mouse events
  // itself, or it would cover whatever the finger is over.
  EXPECT_FALSE(s->dragObject->mouseEnabled);
  EXPECT_EQ(s->getChildIndex(s->dragObject.get()), s->numChildren() - 1);
  EXPECT_EQ(s->currentObject, "towel");
  EXPECT_EQ(clip("hand")->currentLabel(), "h_hitbody") << "the hint hand's row for the towel";
  moveTo("hitbody");
  EXPECT_NEAR(clip("Dtowel")->x, driver.centerOf("step.hitbody").x, 1);
  releaseOn("hitbody");
  EXPECT_FALSE(s->dragObject);
  EXPECT_EQ(clip("Dtowel")->x, -1000);
  EXPECT_EQ(clip("panel1.towelChk")->currentLabel(), "check");
  EXPECT_TRUE(clip("panel1.towel")->visible) << "the step's end shows the icon again";
}

TEST_F(TreatmentTest, AMissedDropPutsTheToolBackAtOnceWithTheDropCue) {
  showTreatment();
  auto s = step();
  pressOn("panel1.towel");
  moveTo("writingPad");
  // Cleared after the pick and the move, so the count below holds just what sounds at the release.
  recorder().clear();
  releaseOn("writingPad");
  EXPECT_FALSE(s->dragObject);
  EXPECT_FALSE(s->targetObject);
  EXPECT_EQ(clip("Dtowel")->x, -1000);
  EXPECT_TRUE(clip("panel1.towel")->visible);
  EXPECT_EQ(clip("hand")->currentFrame(), 1);
  EXPECT_EQ(plays("Drop_FKT"), 1);
  EXPECT_EQ(clip("panel1.towelChk")->currentLabel(), "blank");
}

TEST_F(TreatmentTest, ARubToolCountsItsMovesOverTheTargetAndFinishesAtTheThreshold) {
  showTreatment();
  auto s = step();
  pressOn("panel1.cotton");
  const auto c = driver.centerOf("step.hitbody");
  // Stops one move short of RUBS. The x offset flips between -8 and 8 so that successive moves
  // differ in position, and the wait gives each move its own frame.
  for (int i = 0; i < Step_FKT::RUBS - 1; ++i) {
    driver.move({c.x + (i % 2 ? 8 : -8), c.y});
    driver.wait(1);
  }
  EXPECT_TRUE(s->dragObject) << "one rub short";
  EXPECT_EQ(s->toolCount, 0);
  // This move brings the count to RUBS. The tool finishes without a release: the twin leaves the
  // pointer and toolCount goes from 0 to 1.
  driver.move({c.x, c.y + 5});
  driver.wait(1);
  EXPECT_FALSE(s->dragObject);
  EXPECT_EQ(s->toolCount, 1);
  EXPECT_EQ(clip("panel1.cottonChk")->currentLabel(), "check");
}

TEST_F(TreatmentTest, AToolWhoseMarkShowsUncheckIsNeitherPickedNorTapped) {
  showTreatment();
  auto s = step();
  ASSERT_EQ(clip("panel2.pillsChk")->currentLabel(), "uncheck");
  pressOn("panel2.pills");
  EXPECT_FALSE(s->dragObject) << "the pills wait for the towel";
  releaseOn("panel2.pills");
  // A tap tool refused by its mark opens nothing.
  s->setMark("lens", "uncheck");
  driver.tap("step.panel2.lens");
  EXPECT_EQ(s->GameState_T, "menu");
  // Unlocked by the towel, the pills can be used and earn their star.
  dropOnPatient("panel1.towel");
  EXPECT_EQ(clip("panel2.pillsChk")->currentLabel(), "blank");
  dropOnPatient("panel2.pills");
  // One star for the towel and one for the pills; the refused press and tap before them added
  // nothing.
  EXPECT_EQ(s->toolCount, 2);
}

TEST_F(TreatmentTest, WhileAToolIsHeldNoButtonNoTapAndNoOtherPickActs) {
  showTreatment();
  auto s = step();
  pressOn("panel1.towel");
  ASSERT_TRUE(s->holding("Dtowel"));
  // The pointer is still down from the pick. This second press goes straight to the stage, with no
  // release in between that would put the towel back.
  stage->pointerDown(driver.centerOf("step.btnBack").x, driver.centerOf("step.btnBack").y);
  driver.wait(1);
  EXPECT_EQ(s->GameState_T, "menu");
  EXPECT_TRUE(s->holding("Dtowel"));
}

// Tells three refusals apart. busy alone still lets a tool be picked but blocks its drop handler;
// busy with pickWhileBusy false refuses the pick; isClickable refuses it even when busy is false.
TEST_F(TreatmentTest, BusyRefusesGuardedDropsAndWhereTheSettingSaysSoEveryPick) {
  showTreatment();
  auto s = step();
  s->busy = true;
  dropOnPatient("panel1.towel");
  EXPECT_EQ(clip("panel1.towelChk")->currentLabel(), "blank")
      << "the drop handler is guarded by busy";
  EXPECT_FALSE(s->dragObject);
  s->settings.pickWhileBusy = false;
  pressOn("panel1.towel");
  EXPECT_FALSE(s->dragObject);
  releaseOn("panel1.towel");
  s->isClickable = true;
  // With busy false again, pickWhileBusy no longer matters, so the refusal below can come from
  // isClickable alone.
  s->busy = false;
  pressOn("panel1.towel");
  EXPECT_FALSE(s->dragObject) << "isClickable refuses every pick";
}

TEST_F(TreatmentTest, IconLooksWhileHeldAndWhenPutBackFollowTheToolRow) {
  showTreatment();
  auto s = step();
  // Added at the back so that the lens's old row keeps index 3 for the erase below. The icon goes
  // from frame 1 to 2 when held and back to 1 when returned, and is never hidden.
  s->tools.push_back({.name = "lens",
                      .twin = "Dtowel",
                      .held = IconLook::nextFrame(),
                      .returned = IconLook::prevFrame()});
  s->tools.erase(s->tools.begin() + 3);  // the lens's click row gives way to a drag row
  pressOn("panel2.lens");
  ASSERT_TRUE(s->holding("Dtowel"));
  EXPECT_EQ(clip("panel2.lens")->currentFrame(), 2);
  EXPECT_TRUE(clip("panel2.lens")->visible);
  releaseOn("panel2.lens");
  EXPECT_EQ(clip("panel2.lens")->currentFrame(), 1);
}

TEST_F(TreatmentTest, HeldCarriedAndCodeAttachedToolsBehaveByTheirRows) {
  showTreatment();
  auto s = step();
  int holds = 0;
  bool carrying = true;
  // onHold is driven by the frame loop, so the loop needs this block before the hold callback can
  // count frames.
  s->loop.push_back(Block::HeldTool);
  s->tools[0].onHold = [&] { ++holds; };
  s->tools[0].staysOnRelease = [&] { return carrying; };
  // With no drop handler, the releases below depend on staysOnRelease, which is asked anew at each
  // one: true keeps the twin on the pointer, false puts it back.
  s->tools[0].onDrop = nullptr;
  pressOn("panel1.towel");
  driver.wait(3);
  EXPECT_GE(holds, 3) << "a press-and-hold tool works on every frame it is held";
  releaseOn("writingPad");
  EXPECT_TRUE(s->holding("Dtowel")) << "a carried object stays on the pointer without the button";
  carrying = false;
  releaseOn("writingPad");
  EXPECT_FALSE(s->dragObject);
  // A twin hung on the pointer by code has no icon to come back to.
  s->attachByCode("Dpills");
  EXPECT_TRUE(s->holding("Dpills"));
  // No icon stands behind a twin attached by code, so targetObject is null while it is held, and
  // the release must still park the twin.
  EXPECT_FALSE(s->targetObject);
  releaseOn("writingPad");
  EXPECT_FALSE(s->dragObject);
  EXPECT_EQ(clip("Dpills")->x, -1000);
}

// Two ways a press comes to nothing: a tool whose canPick answers false, and a clip such as the
// dog that has no twin to hold.
TEST_F(TreatmentTest, APressWithoutATwinOrOnAToolNotReadyPicksUpNothing) {
  showTreatment();
  auto s = step();
  s->tools[0].canPick = [] { return false; };
  pressOn("panel1.towel");
  EXPECT_FALSE(s->dragObject);
  releaseOn("panel1.towel");
  pressOn("dog");
  EXPECT_FALSE(s->dragObject);
}

}  // namespace
}  // namespace treatment_testing
