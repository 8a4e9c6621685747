// The bandages on the stitched cuts with their colours and the bin, and the capsule.

#include "TT2Test.hpp"

namespace tt2_testing {
namespace {

class BandagesTest : public TT2Test {
 protected:
  void SetUp() override { showTreatment(); }
  // The three cuts stitched and the bandage ready, as the thread's step leaves them.
  void stitched() {
    for (int i = 1; i <= Step_TT2::CUTS; ++i) step()->iscut[std::size_t(i)] = true;
    step()->isThreadActDone = true;
    step()->unlock("bandage");
    driver.wait(1);
  }
};

TEST_F(BandagesTest, ABandageGoesOnlyOnAStitchedCut) {
  step()->unlock("bandage");
  dropOn("panel2.bandage", cut(1));
  EXPECT_EQ(step()->GameState_T, "menu") << "an open cut takes no bandage";
  EXPECT_EQ(label(bandageOn(1)), "blank");
  EXPECT_TRUE(clip("panel2.bandage")->visible);
}

// Before the third bandage a tap on a bandage opens its colours again; after it, the same tap
// takes it off to the bin.
TEST_F(BandagesTest, ATapRecoloursBeforeTheThirdBandageAndRemovesAfter) {
  stitched();
  putOnBandage(1, "bcolorred");
  EXPECT_EQ(label(bandageOn(1)), "bcolorred");
  EXPECT_EQ(label(cut(1)), "blank");
  tapOn(bandageOn(1));
  waitUntil("bandagePanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "bandagePanel");
  tapOn("bandagePanel.inpanel.bcolorblue");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_EQ(label(bandageOn(1)), "bcolorblue");
  EXPECT_EQ(step()->bandageCount, 1) << "a new colour is no new bandage";
  putOnBandage(2, "");
  EXPECT_EQ(label(bandageOn(2)), "default") << "closed without a pick: the plain bandage";
  putOnBandage(3, "bcolorgreen");
  EXPECT_TRUE(step()->isBandage);
  driver.wait(Step_TT2::CUTS);
  tapOn(bandageOn(1));
  EXPECT_NE(step()->GameState_T, "bandagePanel");
  EXPECT_TRUE(step()->bin.flying) << "the tap took it off";
  EXPECT_EQ(label("bandage1"), "bcolorblue") << "the flying bandage keeps its colour";
  EXPECT_EQ(label(bandageOn(1)), "blank");
}

// With the colour panel open for one bandage, the others on the shell stay in sight beside it, each
// the topmost thing under the finger, and a press on one opens the colours for that one instead;
// the trays and the pad stay shaded.
TEST_F(BandagesTest, WithThePanelOpenABandageOnTheShellIsPressedToRecolourIt) {
  stitched();
  putOnBandage(1, "bcolorred");
  dropOn("panel2.bandage", cut(2));
  waitUntil("bandagePanel", "end", 10);
  ASSERT_EQ(step()->GameState_T, "bandagePanel");
  for (int i = 1; i <= 2; ++i) {
    auto b = clip(bandageOn(i));
    ASSERT_TRUE(b && b->visible) << i;
    const auto box = b->getBounds(nullptr);
    ASSERT_TRUE(box) << i;
    const double inset = 4;
    const rt::Point points[] = {{box->x + box->width / 2, box->y + box->height / 2},
                                {box->x + inset, box->y + inset},
                                {box->x + box->width - inset, box->y + box->height - inset}};
    for (const rt::Point& p : points) {
      auto hit = stage->targetAt(p);
      EXPECT_EQ(hit.get(), b.get()) << "bandage " << i << " at " << p.x << "," << p.y
                                    << " is under " << (hit ? hit->name : "nothing");
    }
  }
  for (const char* path : {"panel1.towel", "panel2.capsule", "writingPad"}) {
    auto o = step()->child(path);
    ASSERT_TRUE(o) << path;
    const auto box = o->getBounds(nullptr);
    ASSERT_TRUE(box) << path;
    auto hit = stage->targetAt({box->x + box->width / 2, box->y + box->height / 2});
    for (auto* at = hit.get(); at; at = at->parent())
      EXPECT_NE(at, o.get()) << path << " is pressed beside the colour panel";
  }
  tapOn(bandageOn(1));
  waitUntil("bandagePanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "bandagePanel");
  EXPECT_EQ(step()->currentBandage, 1) << "the panel now colours the pressed bandage";
  tapOn("bandagePanel.inpanel.bcolorblue");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_EQ(label(bandageOn(1)), "bcolorblue");
  EXPECT_EQ(label(bandageOn(2)), "default") << "the bandage left for the other stays plain";
  EXPECT_EQ(step()->bandageCount, 2);
  EXPECT_TRUE(clip("panel2.bandage")->visible);
}

// However they are numbered, the bandages become removable one a frame in the order they were
// put on.
TEST_F(BandagesTest, BandagesBecomeRemovableOneAFrameInTheOrderPutOn) {
  stitched();
  const int order[] = {3, 1, 2};
  for (int i : order) putOnBandage(i, "bcoloryellow");
  // How many are removable after each frame: always the first ones put on, one more a frame.
  std::vector<std::size_t> counts;
  for (int frame = 0; frame < 6; ++frame) {
    std::size_t lit = 0;
    while (lit < std::size(order) && step()->clickbandage[std::size_t(order[lit])]) ++lit;
    for (std::size_t j = lit; j < std::size(order); ++j)
      EXPECT_FALSE(step()->clickbandage[std::size_t(order[j])]) << "out of turn: " << order[j];
    counts.push_back(lit);
    driver.wait(1);
  }
  for (std::size_t f = 1; f < counts.size(); ++f)
    EXPECT_EQ(counts[f], std::min<std::size_t>(counts[f - 1] + 1, 3)) << "frame " << f;
  EXPECT_LE(counts.front(), 1u);
}

// A bandage flies to the bin for 0.4 s; a tap meanwhile takes nothing off.
TEST_F(BandagesTest, ATapWhileABandageFliesDoesNothing) {
  stitched();
  for (int i = 1; i <= Step_TT2::CUTS; ++i) putOnBandage(i, "bcolorpink");
  driver.wait(Step_TT2::CUTS);
  tapOn("hitbandage1");
  ASSERT_TRUE(step()->bin.flying);
  EXPECT_EQ(frame("frontdustbin"), 2) << "the bin opens";
  tapOn("hitbandage2");
  EXPECT_EQ(step()->removebandageCount, 1);
  EXPECT_EQ(label(bandageOn(2)), "bcolorpink");
  for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  EXPECT_EQ(frame("frontdustbin"), 1);
  tapOn("hitbandage2");
  EXPECT_EQ(step()->removebandageCount, 2);
}

// The bandages are found by their number in the pose the turtle shows, whatever poses came
// between.
TEST_F(BandagesTest, AChangeOfPoseKeepsTheBandagesColoursAndTheirTurn) {
  stitched();
  dropOn("panel2.bandage", cut(1));
  waitUntil("bandagePanel", "end", 10);
  step()->patientTo("happy");  // a fresh turtle under the open panel
  tapOn("bandagePanel.inpanel.bcolorpurple");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_EQ(label(bandageOn(1)), "bcolorpurple");
  putOnBandage(2, "bcolorred");
  putOnBandage(3, "bcolorred");
  step()->patientTo("normal");
  driver.wait(Step_TT2::CUTS);
  step()->patientTo("sad");
  driver.wait(1);
  for (int i = 1; i <= Step_TT2::CUTS; ++i) {
    EXPECT_TRUE(step()->clickbandage[std::size_t(i)]) << i;
    EXPECT_FALSE(clip(bandageOn(i))->filters.empty()) << "glowing " << i;
  }
  for (int i = 1; i <= Step_TT2::CUTS; ++i) {
    tapOn("hitbandage" + std::to_string(i));
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
  EXPECT_EQ(label("panel2.bandageChk"), "check");
}

TEST_F(BandagesTest, TheCapsuleMayComeFirstAndASecondOneGivesNoStar) {
  dropOn("panel2.capsule", "hitmouth");
  EXPECT_EQ(step()->patientPose(), "eatcapsule");
  EXPECT_TRUE(step()->busy);
  EXPECT_FALSE(clip("panel2.capsule")->visible);
  waitWhileBusy(40);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel2.capsuleChk"), "check");
  EXPECT_EQ(step()->patientPose(), "happy");
  recorder().clear();
  dropOn("panel2.capsule", "hitmouth");
  waitWhileBusy(40);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(plays("StarSound_TT2"), 0);
  EXPECT_EQ(plays("TurtleHappy_TT2"), 1);
  EXPECT_EQ(plays("TurtleEat_TT2"), 1);
}

TEST_F(BandagesTest, WhileTheTurtleEatsNoToolActs) {
  dropOn("panel2.capsule", "hitmouth");
  ASSERT_TRUE(step()->busy);
  pressOn("panel1.towel");
  moveTo(spot(1), Step_TT2::TOWEL_MOVES);
  EXPECT_EQ(frame(spot(1)), 1);
  releaseOn(spot(1));
}

}  // namespace
}  // namespace tt2_testing
