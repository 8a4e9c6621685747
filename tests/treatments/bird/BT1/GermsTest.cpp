// The germ half: the microscope before the laser (the laser waits for it), the laser's six
// kills with their sounds, a laser zoom cut short, the zoom's purpose kept from its opening,
// the glow cue that points only at live germs and sore spots, and the heal drops' swipe.

#include "BT1Test.hpp"
#include "treatments/bird/BT1/zoom/Mc_Budgiezoom_90.hpp"

namespace bt1_testing {
namespace {

// The laser is tried first, while the microscope is still undone, and must not come to the finger.
// The star and the marks are read only after zoomEnd, since closing the close-up, not opening it,
// is what finishes the look.
TEST_F(BT1Test, TheLaserWaitsForTheMicroscopeWhoseLookGivesItsStar) {
  showTreatment();
  pressOn("panel2.laser");
  EXPECT_FALSE(step()->dragObject) << "the laser's mark says not yet";
  dropOn("panel1.microscope", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_EQ(step()->currentFrame(), 2);
  EXPECT_FALSE(step()->isWait) << "no groaning while the close-up is open";
  driver.wait(1);
  // The size is asserted before filters[0] is read, because indexing an empty filter list would be
  // undefined. The tick waited above comes before the glow is looked at.
  for (int i = 1; i <= Step_BT1::GERMS; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(clip(germ(i))->filters.size(), 1u) << "every germ glows";
    EXPECT_EQ(clip(germ(i))->filters[0].color, 0x00FFFFu);
  }
  EXPECT_EQ(plays("GermsSound_BT1"), 1) << "the germs buzz";
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(stops("GermsSound_BT1") > 0, true);
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel1.microscopeChk"), "check");
  EXPECT_EQ(label("panel2.laserChk"), "blank");
  EXPECT_TRUE(clip("panel1.microscope")->visible);
}

// Whatever is picked while the zoom is open (a renamed pick), its closing takes the branch of
// the tool that opened it.
TEST_F(BT1Test, TheZoomKeepsThePurposeItOpenedWith) {
  showTreatment();
  dropOn("panel1.microscope", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  // The field is overwritten while the microscope's zoom is open. One star alone would not tell
  // the two branches apart, so the microscope's own mark and icon are checked as well.
  step()->currentZoomObject = "laser";
  backKey();
  driver.wait(1);
  EXPECT_EQ(step()->toolCount, 1) << "the microscope's star";
  EXPECT_TRUE(clip("panel1.microscope")->visible);
  EXPECT_EQ(label("panel1.microscopeChk"), "check");
}

TEST_F(BT1Test, ALookAfterTheLaserShowsNoGermsAndGivesNoMoreStar) {
  showTreatment();
  microscope();
  settle();
  laser();
  settle();
  // The stars are noted and the recorder cleared after both tools are done, so the checks below
  // see only what the second look adds. Without the clear, the buzz of the first look would still
  // be counted.
  const int stars = step()->toolCount;
  recorder().clear();
  dropOn("panel1.microscope", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  for (int i = 1; i <= Step_BT1::GERMS; ++i) {
    EXPECT_EQ(label(germ(i)), "blank");
    EXPECT_EQ(frame("zoomPanel.inpanel.spot" + std::to_string(i)), 2) << "the marks they left";
  }
  EXPECT_EQ(plays("GermsSound_BT1"), 0);
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->toolCount, stars);
}

// The germs' kinds: one class a germ, five kinds for six germs.
template <class Kind>
bool is(const std::shared_ptr<rt::Clip>& c) {
  // A null clip gives false. dynamic_cast also accepts a class derived from Kind, so this asks "is
  // a" and not "is exactly".
  return c && dynamic_cast<Kind*>(c.get());
}
struct GermKindRow {
  int germ;
  bool (*ofKind)(const std::shared_ptr<rt::Clip>&);
  const char* kind;
};
// Each row holds its own instantiation of is<>, so one loop can test different types. Germs 3 and
// 6 share a kind; the class is named again as text because a failed check through a function
// pointer could not say which was expected.
const GermKindRow kKinds[] = {
    {1, is<jkvhjkhk_105>, "jkvhjkhk_105"},   {2, is<fgxdfgdg_97>, "fgxdfgdg_97"},
    {3, is<dzfdfggfg_100>, "dzfdfggfg_100"}, {4, is<gcfhfh_92>, "gcfhfh_92"},
    {5, is<hjvgjgj_102>, "hjvgjgj_102"},     {6, is<dzfdfggfg_100>, "dzfdfggfg_100"},
};

TEST_F(BT1Test, EachGermIsOfOneKind) {
  showTreatment();
  dropOn("panel1.microscope", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  for (const GermKindRow& row : kKinds) {
    SCOPED_TRACE(row.germ);
    EXPECT_TRUE(row.ofKind(clip(germ(row.germ)))) << row.kind;
  }
}

// Each kill's sound by the count it makes; the sixth is cut at once with the laser's hum.
struct KillRow {
  int count;
  const char* sound;
};
// The sounds do not simply alternate: the fourth and fifth kills share Germ2_BT1, and the sixth
// returns to Germ1_BT1.
const KillRow kKills[] = {{1, "Germ1_BT1"}, {2, "Germ2_BT1"}, {3, "Germ1_BT1"},
                          {4, "Germ2_BT1"}, {5, "Germ2_BT1"}, {6, "Germ1_BT1"}};

TEST_F(BT1Test, SixKillsWithTheLaserEndTheZoomAndGiveItsStar) {
  showTreatment();
  microscope();
  settle();
  dropOn("panel2.laser", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dlaser1"));
  EXPECT_EQ(plays("LaserSound_BT1"), 1);
  for (const KillRow& k : kKills) {
    SCOPED_TRACE(k.count);
    // The same sound comes back in later rows, so each kill is measured against the plays so far:
    // at the third kill Germ1_BT1 has played once, and the check wants 2.
    const int before = plays(k.sound);
    killGerm(k.count);
    EXPECT_EQ(step()->germCount, k.count);
    EXPECT_EQ(plays(k.sound), before + 1);
    // The finger is lifted only after kills 1 to 5. The sixth finishes the laser's act, so there
    // is no held laser left to check.
    if (k.count < Step_BT1::GERMS) {
      releaseHere();
      EXPECT_TRUE(step()->holding("Dlaser1")) << "lifting the finger keeps the laser";
    }
  }
  EXPECT_GE(stops("Germ1_BT1"), 1) << "the sixth germ's sound is cut";
  EXPECT_GE(stops("LaserSound_BT1"), 1);
  EXPECT_TRUE(step()->isLaserActDone);
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->toolCount, 2);
  EXPECT_EQ(label("panel2.laserChk"), "check");
  EXPECT_EQ(label("panel1.healdropChk"), "blank");
  EXPECT_EQ(step()->patientPose(), "happy");
  driver.wait(1);
  for (int i = 1; i <= Step_BT1::SPOTS; ++i) EXPECT_EQ(frame(spot(i)), 2) << "sore spot " << i;
}

TEST_F(BT1Test, OneMoveOverTwoGermsKillsBoth) {
  showTreatment();
  microscope();
  settle();
  dropOn("panel2.laser", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  // Germ 2 is put 10 to the right of germ 1 at the same height, so the move made for germ 1
  // touches both. A count of 1 would mean that the hit search stopped at its first germ.
  clip(germ(2))->x = clip(germ(1))->x + 10;
  clip(germ(2))->y = clip(germ(1))->y;
  killGerm(1);
  EXPECT_EQ(step()->germCount, 2);
}

TEST_F(BT1Test, ALaserZoomClosedByTheBackKeyStartsAgainWithSixLiveGerms) {
  showTreatment();
  microscope();
  settle();
  dropOn("panel2.laser", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  for (int i = 1; i <= 3; ++i) killGerm(i);
  ASSERT_EQ(step()->germCount, 3);
  tapOn("zoomPanel.btnPanelClose");
  EXPECT_EQ(label("zoomPanel"), "end") << "no press answers while the laser is held";
  // Drops are counted before the back key, as picking and dropping tools earlier may have sounded
  // too; only the one extra drop belongs to this closing.
  const int drops = plays("DropSound_BT1");
  backKey();
  driver.wait(1);
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_FALSE(step()->dragObject) << "the laser leaves the finger";
  EXPECT_EQ(plays("DropSound_BT1"), drops + 1);
  EXPECT_EQ(step()->germCount, 0);
  EXPECT_EQ(step()->toolCount, 1) << "no laser star";
  EXPECT_EQ(label("panel2.laserChk"), "blank");
  EXPECT_TRUE(clip("panel2.laser")->visible);
  settle();
  // Played again after the count fell from 3 to 0, to show that a zoom cut short can still be
  // finished.
  laser();
}

// The time running out as the laser's close-up opens: the laser is let go with the report, whose
// buttons answer, and the bird goes back uncured.
TEST_F(BT1Test, TheTimeRunningOutAsTheLaserZoomOpensLeavesNothingOnTheFinger) {
  showTreatment(true);
  microscope();
  settle();
  pressOn("panel2.laser");
  moveTo("bird.hit");
  while (step()->levelTime < 98 || step()->tempTime1 < 23) wait(1);
  // The loop above runs until levelTime is at least 98 and tempTime1 at least 23, both together.
  // The laser is already held over the bird by then, so this release opens the zoom just before
  // the time runs out.
  releaseOn("bird.hit");
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_TRUE(step()->isNotComplete);
  releaseHere();
  EXPECT_FALSE(step()->dragObject);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::birdhappy);
}

TEST_F(BT1Test, TheGlowCuePointsOnlyAtLiveGerms) {
  showTreatment();
  microscope();
  settle();
  dropOn("panel2.laser", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  for (int i = 1; i <= 5; ++i) killGerm(i);
  driver.move({700, 400});  // away from the germs
  step()->armGlow(1);       // as a new pick arms it
  // Frame 1 is the hand with no hint, so the loop ends as soon as a hint appears. After 40 ticks
  // without one it gives up, and the label check fails instead of the test hanging.
  for (int i = 0; i < 40 && frame("hand") == 1; ++i) driver.wait(1);
  EXPECT_EQ(label("hand"), "h_germ6") << "the only one alive";
}

TEST_F(BT1Test, AHealDropFallsOnlyOnASoreSpotAndOnlyBySlidingOverItsButton) {
  showTreatment();
  pressOn("panel1.healdrop");
  EXPECT_FALSE(step()->dragObject) << "the heal drops wait for the laser";
  microscope();
  settle();
  laser();
  settle();
  driver.wait(1);
  // The glow cue points at a sore spot.
  pressOn("panel1.healdrop");
  for (int i = 0; i < 30 && frame("hand") == 1; ++i) driver.wait(1);
  // rfind with position 0 returns 0 only when the label starts with the prefix: "h_hlspot3" gives
  // 0, "h_germ6" gives npos. The spot's number is left open, as any sore spot will do here.
  EXPECT_EQ(label("hand").rfind("h_hlspot", 0), 0u) << label("hand");
  moveTo("hithlspot2");
  releaseOn("hithlspot2");
  // Letting go on the spot only sets the drop up and makes the step busy. The drop falls, with its
  // sound, when the pointer slides over the button further down.
  EXPECT_TRUE(step()->busy);
  EXPECT_EQ(frame("bt_hlspot2"), 1);
  EXPECT_EQ(frame("arrbt_hlspot2"), 2) << "the swipe hint shows";
  EXPECT_EQ(frame(spot(2)), 3);
  // Another bottle while this drop waits goes back.
  dropOn("panel1.healdrop", "hithlspot1");
  EXPECT_EQ(frame("bt_hlspot1"), 3);
  // The button's centre is taken while it still shows, so the later move can return to the very
  // same point once the button is blank.
  const rt::Point button = driver.centerOf("step.bt_hlspot2");
  moveTo("bt_hlspot2");
  EXPECT_EQ(plays("CreamDrop_BT1"), 1);
  EXPECT_EQ(label("arrbt_hlspot2"), "blank");
  driver.wait(droo_133::LANDS + 1);
  EXPECT_FALSE(step()->busy);
  EXPECT_TRUE(step()->ishlspot[2]);
  EXPECT_EQ(label("bt_hlspot2"), "blank");
  EXPECT_EQ(label(spot(2)), "blank");
  EXPECT_EQ(step()->patientPose(), "happy");
  driver.move(button);
  EXPECT_EQ(plays("CreamDrop_BT1"), 1) << "a hidden button answers nothing";
  settle();
  dropOn("panel1.healdrop", "hithlspot2");
  EXPECT_FALSE(step()->busy) << "a healed spot takes no second drop";
  // With spot 2 already healed, spots 1 and 3 leave the stars at 2; only the fourth spot brings
  // the third star. The star is for the whole set, not for a single drop.
  for (int i : {1, 3}) healDrop(i);
  EXPECT_EQ(step()->toolCount, 2);
  healDrop(4);
  EXPECT_TRUE(step()->isHealActDone);
  EXPECT_EQ(step()->toolCount, 3);
  EXPECT_EQ(label("panel1.healdropChk"), "check");
}

TEST_F(BT1Test, TheTummyCalmsOnceTheGermsAreGoneAndTheSyrupDrunk) {
  showTreatment();
  syrup();
  settle();
  EXPECT_EQ(frame("bird.inbird.body.bubble1"), 1) << "still gurgling";
  microscope();
  settle();
  laser();
  settle();
  driver.wait(1);
  for (int i = 1; i <= Step_BT1::BUBBLES; ++i)
    EXPECT_EQ(label("bird.inbird.body.bubble" + std::to_string(i)), "blank");
  step()->playEffects("stomachache");
  // This local hides the fixture's stops(), hence the this-> in the calls. The count is taken
  // after the groan starts, so the rise must come from the tick that follows.
  const int stops = this->stops("BirdStomachache_BT1");
  driver.wait(1);
  EXPECT_GT(this->stops("BirdStomachache_BT1"), stops) << "a groan is cut at the next frame";
}

}  // namespace
}  // namespace bt1_testing
