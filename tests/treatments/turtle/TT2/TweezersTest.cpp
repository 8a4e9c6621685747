// The towel's shared count over the dust, and the two pairs of tweezers that carry the thorns and
// the splinters to the tray.

#include "TT2Test.hpp"

namespace tt2_testing {
namespace {

class TweezersTest : public TT2Test {
 protected:
  void SetUp() override { showTreatment(); }
  // The empty tweezers picked up and moved onto item i.
  void pick(const std::string& icon, const std::string& item) {
    pressOn(icon);
    moveTo(item);
  }
};

// Three counted moves clear whichever spot lies under the towel at the third, also across a
// release and a new pick.
TEST_F(TweezersTest, TheTowelsCountIsSharedByEverySpotAndKeptOverReleases) {
  pressOn("panel1.towel");
  moveTo(spot(1), 2);
  moveTo(spot(2));
  EXPECT_EQ(label(spot(2)), "blank");
  EXPECT_EQ(frame(spot(1)), 1) << "the two moves on d1 went to d2's clearing";
  EXPECT_EQ(step()->towel.counter, 0);
  moveTo(spot(3), 2);
  releaseOn(spot(3));
  EXPECT_FALSE(step()->dragObject);
  pressOn("panel1.towel");
  moveTo(spot(4));
  EXPECT_EQ(label(spot(4)), "blank");
  EXPECT_EQ(frame(spot(3)), 1);
  moveTo("turtle.inturtle.leg2", 3);
  EXPECT_EQ(step()->towel.counter, 0) << "a cleared spot counts nothing";
}

TEST_F(TweezersTest, AThornRidesOnTheFingerThroughReleasesUntilTheTrayHasArrived) {
  pick("panel1.needleremover", thorn(1));
  EXPECT_EQ(label(thorn(1)), "blank");
  EXPECT_TRUE(step()->holding("Dneedleremover1"));
  EXPECT_EQ(step()->GameState_T, "pause");
  EXPECT_TRUE(step()->thorns.attached);
  EXPECT_EQ(plays("NeedleScream_TT2"), 1);
  EXPECT_EQ(step()->patientPose(), "legup");
  // Still sliding in: a move over it drops nothing.
  clip("tray")->gotoAndStop(2);
  moveTo("tray.intray");
  EXPECT_TRUE(step()->holding("Dneedleremover1"));
  // A release keeps the thorn; a press meanwhile takes nothing else.
  releaseOn("tray.intray");
  pressOn("panel1.towel");
  EXPECT_TRUE(step()->holding("Dneedleremover1"));
  // The back key does nothing while the thorn is carried.
  driver.back();
  EXPECT_EQ(step()->GameState_T, "pause");
  clip("tray")->gotoAndPlay(3);
  waitUntil("tray", "end", 10);
  moveTo("tray.intray");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->thorns.count, 1);
  EXPECT_EQ(plays("PutThorn_TT2"), 1);
  EXPECT_TRUE(step()->holding("Dneedleremover")) << "the empty tweezers back on the finger";
  EXPECT_FALSE(clip("panel1.needleremover")->visible);
}

// Until the tray has slid out again no item can be picked, not even a splinter right under the
// glass tweezers' tip.
TEST_F(TweezersTest, NothingIsPickedUntilTheTrayHasSlidOut) {
  pick("panel1.needleremover", thorn(1));
  waitUntil("tray", "end", 10);
  moveTo("tray.intray");
  moveTo(thorn(2));
  EXPECT_EQ(frame(thorn(2)), 1) << "the tray still leaves";
  releaseOn(thorn(2));
  pressOn("panel2.glassremover");
  EXPECT_FALSE(step()->dragObject) << "no pick while the tray leaves";
  trayOut();
  EXPECT_FALSE(step()->thorns.attached);
  pick("panel2.glassremover", splinter(1));
  EXPECT_TRUE(step()->holding("Dglassremover1"));
  EXPECT_EQ(label("Dglassremover1.inglass"), "gl1");
  EXPECT_EQ(plays("GlassScream_TT2"), 1);
  EXPECT_FALSE(step()->isWaitP) << "a splinter's pick stops the idle prompt";
}

// The last of each kind gives the star and readies the tools for the wounds it leaves.
TEST_F(TweezersTest, TheLastThornAndTheLastSplinterReadyTheNextTools) {
  struct Case {
    void (TT2Test::*take)(int to, int from);
    int items;
    const char* mark;
    std::vector<std::string> readied;
  };
  const Case cases[] = {
      {&TT2Test::thorns, Step_TT2::THORNS, "panel1.needleremoverChk", {"panel1.lotionChk"}},
      {&TT2Test::splinters,
       Step_TT2::SPLINTERS,
       "panel2.glassremoverChk",
       {"panel1.sprayChk", "panel2.threadChk"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    const int stars = step()->toolCount;
    (this->*c.take)(c.items - 1, 1);
    for (const std::string& m : c.readied) EXPECT_EQ(label(m), "uncheck");
    EXPECT_EQ(label(c.mark), "blank");
    EXPECT_EQ(step()->toolCount, stars);
    (this->*c.take)(c.items, c.items);
    EXPECT_EQ(label(c.mark), "check");
    for (const std::string& m : c.readied) EXPECT_EQ(label(m), "blank");
    EXPECT_EQ(step()->toolCount, stars + 1);
  }
}

TEST_F(TweezersTest, WithOnlyTheLastSplinterLeftTheHandPointsAtIt) {
  splinters(Step_TT2::SPLINTERS - 1);
  trayOut();
  pressOn("panel2.glassremover");
  driver.wait(10);
  EXPECT_EQ(clip("hand")->currentFrameLabel(), "h_gl5");
}

// A pose change brings a fresh turtle; the restore pass keeps every cleared spot, removed thorn
// and removed splinter gone.
TEST_F(TweezersTest, AChangeOfPoseKeepsTheWorkDone) {
  pressOn("panel1.towel");
  moveTo(spot(1), Step_TT2::TOWEL_MOVES);
  driver.release(stage->pointer());
  thorns(1);
  splinters(1);
  trayOut();
  for (const char* pose : {"normal", "happy", "sad"}) {
    step()->patientTo(pose);
    EXPECT_EQ(label(spot(1)), "blank") << pose;
    EXPECT_EQ(label(thorn(1)), "blank") << pose;
    EXPECT_EQ(label(splinter(1)), "blank") << pose;
    EXPECT_EQ(frame(thorn(2)), 1) << pose;
  }
}

}  // namespace
}  // namespace tt2_testing
