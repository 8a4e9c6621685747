// The back key in every state of the scene: what it closes, where it leaves the state, and
// whether the idle prompt counts afterwards.

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

struct BackRowCase {
  const char* state;
  std::function<void(ColdTest&)> enter;
  const char* afterState;
  const char* closedClip;  // the clip the key closes ("" none)
  std::string closedAt;    // its label or frame after the key
  bool promptOn;           // the idle prompt counts after the key
};

class BackKeyTest : public ColdTest {
 public:
  void openZoom() {
    dropOn("panel1.earbud", "hitear");
    driver.until("step.zoomPanel", "label", "end", 10);
  }
  void openFood() {
    step()->setMark("soup", "blank");
    tapOn("panel1.soup");
    driver.until("step.foodPanel", "label", "end", 10);
  }
  void openCooking() {
    openFood();
    tapOn("foodPanel.inpanel.FD_pea");
    driver.until("step.soupMiniGame", "label", "end", 10);
  }
  std::string at(const char* path) {
    auto c = clip(path);
    if (!c) return "(none)";
    return c->currentFrameLabel().empty() ? std::to_string(c->currentFrame()) : c->currentLabel();
  }
};

TEST_F(BackKeyTest, EachStateAnswersTheKeyByItsRow) {
  const BackRowCase rows[] = {
      {"menu", [](ColdTest&) {}, "exitPopup", "", "", false},
      {"exitPopup", [](ColdTest& t) { t.tapOn("btn_Back"); }, "menu", "exitPopup", "1", false},
      {"writingPad", [](ColdTest& t) { t.tapOn("writingPad"); }, "menu", "checklistPanel", "1",
       true},
      {"zoomScreen", [](ColdTest& t) { static_cast<BackKeyTest&>(t).openZoom(); }, "menu",
       "zoomPanel", "zoomEnd", false},
      {"foodPanel", [](ColdTest& t) { static_cast<BackKeyTest&>(t).openFood(); }, "menu",
       "foodPanel", "1", false},
      {"miniGame", [](ColdTest& t) { static_cast<BackKeyTest&>(t).openCooking(); }, "menu",
       "soupMiniGame", "1", true},
  };
  showTreatment();
  for (const BackRowCase& row : rows) {
    SCOPED_TRACE(row.state);
    waitWhileBusy();
    row.enter(*this);
    driver.wait(6);
    ASSERT_EQ(step()->GameState_T, row.state);
    driver.back();
    EXPECT_EQ(step()->GameState_T, row.afterState);
    if (*row.closedClip) {
      EXPECT_EQ(at(row.closedClip), row.closedAt);
    }
    EXPECT_EQ(step()->isWaitP, row.promptOn);
    EXPECT_EQ(step()->currentFrame(), 1) << "every way back shows the treatment";
    if (std::string(row.afterState) == "exitPopup") {
      driver.until("step.exitPopup", "label", "end", 10);
      driver.back();  // closed again for the next row
    }
    driver.wait(10);
  }
  EXPECT_EQ(shown(), "YCT2") << "the key never leaves the treatment";
}

TEST_F(BackKeyTest, AfterTheLastStarTheKeyDoesNothing) {
  showTreatment();
  cureAll();
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  driver.until("step.completePopup", "label", "end", 60);
}

}  // namespace
}  // namespace yct2_testing
