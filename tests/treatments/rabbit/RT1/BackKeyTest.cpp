// The device back key by the scene's state, and the marks the steps unlock.

#include "RabbitTest.hpp"

namespace rt1_testing {
namespace {

// One state of the scene that the back key has to close: how to reach it, its expected name, and
// what the closed clip looks like afterwards.
struct BackCase {
  const char* name;
  // The fixture is passed in because the cases are built before any test object exists; the test
  // hands over itself.
  std::function<void(RabbitTest&)> open;  // brings the scene into its state
  const char* state;
  const char* clip;  // what the key closes, and the frame or label it leaves it at
  // A single character is read as a frame number, anything longer as a label: "1" is compared with
  // the frame, "zoomEnd" with the label. A frame of two digits would therefore be taken for a
  // label.
  const char* closedAt;
};

class BackKey : public RabbitTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, ClosesWhatIsOpenAndLeavesTheSceneInMenu) {
  const BackCase& c = GetParam();
  showTreatment();
  c.open(*this);
  // Stops here if the scene never reached its state; otherwise a key pressed in the wrong state
  // would give a misleading result below.
  ASSERT_EQ(step()->GameState_RT1, c.state);
  driver.back();
  EXPECT_EQ(step()->GameState_RT1, "menu");
  const std::string at = c.closedAt;
  if (at.size() == 1)
    EXPECT_EQ(frame(c.clip), std::stoi(at));
  else
    EXPECT_EQ(label(c.clip), at);
  EXPECT_EQ(step()->currentFrame(), 1) << "the scene is back on the bed";
}

// The cases wait for a panel's "end" label where its opening plays, so the key meets a panel that
// is fully open.
INSTANTIATE_TEST_SUITE_P(ByState, BackKey,
                         ::testing::Values(BackCase{"checklist",
                                                    [](RabbitTest& t) {
                                                      t.tapOn("writingPad");
                                                      t.waitUntil("checklistPanel", "end", 20);
                                                    },
                                                    "writingPad", "checklistPanel", "1"},
                                           BackCase{"exitPopup",
                                                    [](RabbitTest& t) {
                                                      t.tapOn("btn_Back");
                                                      t.waitUntil("exitPopup", "end", 20);
                                                    },
                                                    "exitPopup", "exitPopup", "1"},
                                           BackCase{"zoom", [](RabbitTest& t) { t.openNailZoom(); },
                                                    "zoomScreen", "zoomPanel", "zoomEnd"},
                                           BackCase{"sprayPanel",
                                                    [](RabbitTest& t) {
                                                      // The spray's mark starts at "uncheck" and is
                                                      // normally freed by the seventh star. Setting it by
                                                      // hand reaches the panel without playing the other
                                                      // seven tools.
                                                      t.step()->setMark("spray", "blank");
                                                      t.tapOn("panel2.spray");
                                                      t.waitUntil("sprayPanel", "end", 10);
                                                    },
                                                    "sprayPanel", "sprayPanel", "1"},
                                           BackCase{"bandagePanel",
                                                    [](RabbitTest& t) {
                                                      // Likewise for the bandage, which otherwise waits
                                                      // for the eighth thorn.
                                                      t.step()->setMark("bandage", "blank");
                                                      t.pressOn("panel1.bandage");
                                                      t.moveTo(t.on("w1"));
                                                      t.releaseOn(t.on("w1"));
                                                      t.waitUntil("bandagePanel", "end", 10);
                                                    },
                                                    "bandagePanel", "bandagePanel",
                                                    "bandagepanelEnd"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RabbitTest, TheBackKeyOpensTheExitPopupFromMenuAndDoesNothingWhileAThornRides) {
  showTreatment();
  // The first press opens the popup from the menu and the second closes it, which brings the scene
  // back to the menu for the thorn part.
  driver.back();
  EXPECT_EQ(step()->GameState_RT1, "exitPopup");
  driver.back();
  ASSERT_EQ(step()->GameState_RT1, "menu");
  pressOn("panel2.needleremover");
  // Pulling the thorn puts the scene in "pause", the state in which the key must change nothing;
  // the popup still on frame 1 confirms that it did not open.
  moveTo("hitn1");
  ASSERT_EQ(step()->GameState_RT1, "pause");
  driver.back();
  EXPECT_EQ(step()->GameState_RT1, "pause");
  EXPECT_EQ(frame("exitPopup"), 1);
}

TEST_F(RabbitTest, TheMarksStartAndUnlockAsTheTraysSay) {
  showTreatment();
  struct Mark {
    const char* mark;
    const char* first;
  };
  const Mark marks[] = {{"towelChk", "blank"},         {"powderChk", "blank"},
                        {"bandageChk", "uncheck"},     {"cottonChk", "blank"},
                        {"needleremoverChk", "blank"}, {"nailcutterChk", "blank"},
                        {"injectionChk", "blank"},     {"sprayChk", "uncheck"}};
  // Read before any tool is used: of the eight marks, only the bandage's and the spray's start
  // locked.
  for (const Mark& m : marks) EXPECT_EQ(step()->markLabel(m.mark), m.first) << m.mark;
  // The bandage's comes with the eighth thorn, the spray's with the seventh star whatever
  // tool gives it.
  towel();
  powder();
  cotton();
  nails();
  injection();
  // Five stars are earned by now but no thorn is pulled, so the refusal shows that the bandage
  // depends on the thorns and not on the number of stars.
  pressOn("panel1.bandage");
  EXPECT_FALSE(step()->dragObject) << "refused: its mark still says not yet";
  EXPECT_EQ(step()->toolCount, 5);
  thorns();
  EXPECT_EQ(label("panel1.bandageChk"), "blank");
  EXPECT_EQ(label("panel2.sprayChk"), "uncheck");
  // The thorns gave the sixth star and the bandages give the seventh, which frees the spray. The
  // spray's own star is the eighth and ends the game.
  bandages();
  EXPECT_EQ(step()->toolCount, 7);
  EXPECT_EQ(label("panel2.sprayChk"), "blank");
  spray();
  EXPECT_TRUE(step()->endGame);
}

}  // namespace
}  // namespace rt1_testing
