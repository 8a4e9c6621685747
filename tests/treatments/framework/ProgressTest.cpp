// Progress: the trays' first marks, the tool star and its voices, the end delay, the glow cue.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "treatments/framework/TreatmentTest.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace treatment_testing {
namespace {

TEST_F(TreatmentTest, TraysArriveOnceAndSetTheirFirstMarksAndACloseUpDoesNotResetThem) {
  showTreatment();
  EXPECT_EQ(clip("panel1")->currentLabel(), "end");
  EXPECT_EQ(clip("panel2.pillsChk")->currentLabel(), "uncheck");
  EXPECT_EQ(clip("panel1.towelChk")->currentLabel(), "blank");
  dropOnPatient("panel1.towel");
  ASSERT_EQ(clip("panel2.pillsChk")->currentLabel(), "blank");
  driver.tap("step.panel2.lens");
  driver.until("step.zoomPanel", "label", "end", 10);
  driver.tap("step.zoomPanel.btnPanelClose");
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_EQ(clip("panel2.pillsChk")->currentLabel(), "blank") << "no mark goes back to uncheck";
}

TEST_F(TreatmentTest, EachStarBurstsAtItsMarkerWritesOnThePadAndCyclesThePraiseVoices) {
  showTreatment();
  auto s = step();
  s->settings.starTotal = 10;  // keep playing past the fourth star
  const std::string voices[] = {"TollyH1_FKT", "TollyH2_FKT", "TollyH3_FKT"};
  std::vector<int> expected = {1, 1, 1, 0, 1};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    recorder().clear();
    s->playStarAnim();
    int voiced = 0;
    for (const auto& v : voices) voiced += plays(v);
    EXPECT_EQ(voiced, expected[i]) << "star " << i + 1;
    EXPECT_EQ(plays("Star_FKT"), 1);
  }
  EXPECT_EQ(clip("starMc")->currentFrame(), 2);
  EXPECT_EQ(clip("starMc")->x, s->child("hitstar")->x);
  EXPECT_EQ(clip("writingPad")->currentFrame(), 2);
  EXPECT_FALSE(s->busy);
}

TEST_F(TreatmentTest, TheReportComesOnTheThirtiethUnpausedFrameAfterTheLastStar) {
  showTreatment();
  auto s = step();
  dropOnPatient("panel1.towel");
  rubCotton();
  dropOnPatient("panel2.pills");
  driver.tap("step.panel2.lens");
  driver.until("step.zoomPanel", "label", "end", 10);
  driver.tap("step.zoomPanel.btnPanelClose");
  // The last tool held while its star comes: the next frame lets it go.
  pressOn("panel1.towel");
  ASSERT_TRUE(s->dragObject);
  s->finishTool("lens");
  ASSERT_TRUE(s->endGame);
  driver.wait(1);
  EXPECT_FALSE(s->dragObject);
  EXPECT_TRUE(clip("panel1.towel")->visible);
  EXPECT_TRUE(s->isClickable);
  driver.deactivate();
  driver.wait(20);
  EXPECT_EQ(s->timeCounter1, 1) << "paused frames do not count";
  driver.activate();
  while (s->timeCounter1 < 29) driver.wait(1);
  EXPECT_EQ(clip("completePopup")->currentFrame(), 1);
  driver.wait(1);
  EXPECT_TRUE(FKT::statics.levelup);
  EXPECT_GE(clip("completePopup")->currentFrame(), 2);
  EXPECT_FALSE(s->bighand()->visible);
  driver.wait(40);
  EXPECT_EQ(s->timeCounter1, 30) << "the end delay ends once";
}

TEST_F(TreatmentTest, TheGlowCueRetriesUntilItDrawsAnUntreatedTargetThenGlowsIt) {
  showTreatment();
  auto s = step();
  std::vector<std::shared_ptr<rt::DisplayObject>> targets = {s->child("dog"), s->child("hitstar")};
  s->glowCues = {{.twin = "Dtowel",
                  .targets = [&] { return targets; },
                  .untreated = [](rt::DisplayObject& o) { return o.name == "hitstar"; }}};
  s->settings.glowOnPick = 5;
  pressOn("panel1.towel");
  for (int i = 0; i < 200 && !s->glowMc; ++i) driver.wait(1);
  ASSERT_TRUE(s->glowMc);
  EXPECT_EQ(s->glowMc->name, "hitstar");
  EXPECT_EQ(s->glowMc->filters.size(), 1u);
  EXPECT_FALSE(s->canGlow);
  releaseOn("writingPad");
  EXPECT_FALSE(s->glowMc) << "the glow leaves its target when the tool goes back";
  EXPECT_TRUE(targets[1]->filters.empty());
}

// A glow row of a tool used on the patient (onPatientUntil) marks its target only while the
// scene shows the patient, nothing is busy and the tool's work is not done, and only a target
// its test calls untreated (by frame, by label or away from a label).
TEST_F(TreatmentTest, APatientToolsGlowRowMarksOnlyAnUntreatedTargetWhileItsWorkIsOpen) {
  showTreatment();
  auto s = step();
  auto spot = rt::make<rt::Clip>();
  spot->frames(3);
  spot->label(3, "end");
  s->addChild(spot);
  bool done = false;
  struct Case {
    const char* what;
    std::function<bool(rt::DisplayObject&)> untreated;
    bool busy;
    bool done;
    int spotFrame;
    bool glows;
  };
  const Case cases[] = {
      {"at its first frame", clipAtFrame(1), false, false, 1, true},
      {"while busy", clipAtFrame(1), true, false, 1, false},
      {"once done", clipAtFrame(1), false, true, 1, false},
      {"past its first frame", clipAtFrame(1), false, false, 2, false},
      {"at its second frame", clipAtFrame(2), false, false, 2, true},
      {"at the label", clipAtLabel("end"), false, false, 3, true},
      {"before the label", clipAtLabel("end"), false, false, 2, false},
      {"away from the label", clipNotAtLabel("end"), false, false, 2, true},
      {"at the label it must leave", clipNotAtLabel("end"), false, false, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s->clearGlow();
    s->glowCues = {
        {.when = s->onPatientUntil(done),
         .targets = [spot] { return std::vector<std::shared_ptr<rt::DisplayObject>>{spot}; },
         .untreated = c.untreated}};
    s->busy = c.busy;
    done = c.done;
    spot->gotoAndStop(c.spotFrame);
    s->startGlow();
    EXPECT_EQ(s->glowMc == spot, c.glows);
  }
  s->busy = false;
  done = false;
  s->clearGlow();
  spot->gotoAndStop(1);
  s->glowCues.front().untreated = clipAtFrame(1);
  openLens();
  ASSERT_EQ(s->currentFrame(), 2);
  s->startGlow();
  EXPECT_FALSE(s->glowMc) << "no mark on the patient under the close-up";
}

// The small star over a treated target: at its origin, or over the centre of its bounds for a
// target drawn off its origin, the hands kept over it when asked.
TEST_F(TreatmentTest, TheSmallStarBurstsAtATargetsOriginOrOverTheCentreOfItsBounds) {
  showTreatment();
  auto s = step();
  auto star = rt::make<StarBurst>();
  star->name = "starMc1";
  s->addChild(star);
  auto spot = rt::make<rt::Clip>();
  spot->look = rt::Look::rect({20, 40, 40, 20}, 0x888888);  // drawn right of and below its origin
  spot->x = 300;
  spot->y = 200;
  s->addChild(spot);
  struct Case {
    BurstOptions burst;
    double x, y;
    bool handsOver;
  };
  for (const Case& c : {Case{{}, 300, 200, false}, Case{{.atBoundsCentre = true}, 340, 250, false},
                        Case{{.atBoundsCentre = true, .raiseHands = true}, 340, 250, true}}) {
    SCOPED_TRACE(c.x);
    s->burstAt(*spot, c.burst);
    EXPECT_DOUBLE_EQ(star->x, c.x);
    EXPECT_DOUBLE_EQ(star->y, c.y);
    EXPECT_EQ(star->currentFrame(), 2) << "played from its frame 2";
    EXPECT_EQ(s->getChildIndex(clip("hand").get()) > s->getChildIndex(star.get()), c.handsOver);
    driver.wait(StarBurst::LAST);
  }
}

}  // namespace
}  // namespace treatment_testing
