// The x-ray's search in the close-up, the ten frames it rests on the find, and the bone puzzle
// after it: closed early and opened again, both start afresh.

#include "FT2Test.hpp"

namespace ft2_testing {
namespace {

// Moves counted anywhere show the break at the fifteenth; only a move over the bone finds it.
TEST_F(FT2Test, FifteenMovesShowTheBreakAndAMoveOverTheBoneFindsIt) {
  struct Case {
    const char* what;
    int movesAway;
    bool thenOverBone;
    int picture;  // the x-ray picture's frame: 2 shows the break
    bool found;
  };
  const Case cases[] = {
      {"fourteen moves off the fish", 14, false, 1, false},
      {"fifteen moves off the fish", 15, false, 2, false},
      {"fourteen off, the fifteenth over the bone", 14, true, 2, true},
      {"thirteen off, then over the bone", 13, true, 1, false},
  };
  showTreatment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openZoom("panel1.xraymachine");
    for (int i = 0; i < c.movesAway; ++i) driver.move({250.0 + i % 2, 370});
    if (c.thenOverBone) moveTo(inZoom("hitxraybone"));
    EXPECT_EQ(frame(inZoom("blackfish")), c.picture);
    EXPECT_EQ(step()->isScan, c.found);
    EXPECT_EQ(step()->GameState_T, c.found ? "pause" : "zoomScreen");
    // Out again by the back key (from the bone puzzle once the find has opened it), the search
    // counted afresh for the next case.
    if (c.found) driver.wait(Step_FT2::SCAN_FRAMES + 2);
    driver.back();
    driver.wait(2);
    ASSERT_EQ(step()->GameState_T, "menu");
    step()->xray.count = 0;
  }
}

TEST_F(FT2Test, TheFindRestsTenFramesWithNoWayOutThenTheBonePuzzleOpens) {
  showTreatment();
  openZoom("panel1.xraymachine");
  searchXray();
  auto machine = step()->child("Dxraymachine1");
  const double x = machine->x;
  EXPECT_EQ(step()->GameState_T, "pause");
  EXPECT_FALSE(step()->dragObject) << "the machine stays where it found the bone";
  EXPECT_EQ(frame("redlight"), 2);
  EXPECT_EQ(plays("FoundSound_FT2"), 1);
  driver.back();
  tapOn("btn_Back");
  tapOn("zoomPanel.btnPanelClose");
  EXPECT_EQ(step()->GameState_T, "pause") << "no key, arrow or close button leaves the find";
  EXPECT_EQ(label("zoomPanel"), "end");
  EXPECT_EQ(frame("exitPopup"), 1);
  // The rest lasts ten frames from the find, the presses above included.
  const int rested = step()->xray.scanCount;
  ASSERT_LT(rested, Step_FT2::SCAN_FRAMES - 1);
  driver.wait(Step_FT2::SCAN_FRAMES - 1 - rested);
  EXPECT_EQ(machine->x, x);
  EXPECT_EQ(step()->GameState_T, "pause") << "still resting";
  driver.wait(1);
  EXPECT_EQ(step()->GameState_T, "bonePanel");
  EXPECT_EQ(frame("zoomPanel"), 1) << "the close-up shut without its closing";
  EXPECT_EQ(machine->x, Step_FT2::PARKED_X);
  EXPECT_EQ(frame("redlight"), 1);
  EXPECT_EQ(stops("ScanSound_FT2"), 1);
  EXPECT_EQ(step()->currentFrame(), 2) << "the scene stays on its close-up frame";
  EXPECT_FALSE(clip("panel1.xraymachine")->visible) << "the icon waits for the bone puzzle";
}

TEST_F(FT2Test, ABoneLetGoOverAnotherPlaceGoesBack) {
  showTreatment();
  openZoom("panel1.xraymachine");
  searchXray();
  waitUntil("bonePanel", "end", 30);
  recorder().clear();
  dropOn("bonePanel.inpanel.bone2", "bonePanel.inpanel.inbone3");
  EXPECT_TRUE(clip("bonePanel.inpanel.bone2")->visible);
  EXPECT_EQ(frame("bonePanel.inpanel.bone2"), 1);
  EXPECT_EQ(frame("bonePanel.inpanel.inbone3"), 1);
  EXPECT_EQ(frame("bonePanel.inpanel.inbone2"), 1);
  EXPECT_EQ(plays("DropSound_FT2"), 1);
  EXPECT_EQ(step()->boneCount, 0);
  dropOn("bonePanel.inpanel.bone2", "bonePanel.inpanel.inbone2");
  EXPECT_EQ(frame("bonePanel.inpanel.inbone2"), 2);
  EXPECT_FALSE(clip("bonePanel.inpanel.bone2")->visible);
  EXPECT_EQ(plays("BonePlaced_FT2"), 1);
  EXPECT_EQ(step()->boneCount, 1);
}

// Three bones and the close button: no star. The next opening shows the x-ray picture without
// its break and all four bones loose again, and asks for four.
TEST_F(FT2Test, TheBonePuzzleClosedEarlyStartsAfreshWithTheSearch) {
  showTreatment();
  openZoom("panel1.xraymachine");
  searchXray();
  waitUntil("bonePanel", "end", 30);
  placeBones(3);
  tapOn("bonePanel.btnBonePanelClose");
  waitUntil("bonePanel", "bonePanelEnd", 10);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(label("panel1.xraymachineChk"), "blank");
  EXPECT_TRUE(clip("panel1.xraymachine")->visible);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->currentFrame(), 1);

  openZoom("panel1.xraymachine");
  EXPECT_EQ(frame(inZoom("blackfish")), 1) << "the picture starts without the break";
  searchXray();
  ASSERT_TRUE(step()->isScan);
  waitUntil("bonePanel", "end", 30);
  for (int i = 1; i <= Step_FT2::BONES; ++i) {
    EXPECT_TRUE(clip("bonePanel.inpanel.bone" + std::to_string(i))->visible);
    EXPECT_EQ(frame("bonePanel.inpanel.inbone" + std::to_string(i)), 1);
  }
  placeBones(3);
  EXPECT_EQ(label("bonePanel"), "end") << "three bones of four";
  placeBones(4);
  waitUntil("bonePanel", "bonePanelEnd", 10);
  EXPECT_EQ(label("panel1.xraymachineChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
}

// Moves past the break that never find the bone, the close-up shut by the back key: the next
// opening's picture shows the break again after fifteen moves, not never.
TEST_F(FT2Test, ASearchLeftAfterTheBreakShowedCanBeDoneAgain) {
  showTreatment();
  openZoom("panel1.xraymachine");
  for (int i = 0; i < Step_FT2::XRAY_MOVES + 20; ++i) driver.move({250.0 + i % 2, 370});
  EXPECT_EQ(frame(inZoom("blackfish")), 2);
  driver.back();
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_TRUE(clip("panel1.xraymachine")->visible);
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(step()->child("Dxraymachine1")->x, Step_FT2::PARKED_X);
  openZoom("panel1.xraymachine");
  searchXray();
  EXPECT_TRUE(step()->isScan);
}

}  // namespace
}  // namespace ft2_testing
