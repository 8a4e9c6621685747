// The frames this treatment's art gives the framework's clips and its panels, and the closing
// its close buttons play.

#include <functional>

#include "FT2Test.hpp"
#include "support/treatment_frames.hpp"

namespace ft2_testing {
namespace {

TEST_F(FT2Test, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(
      *this,
      {.pen = 15,
       .panels = {
           {"zoomPanel", 3, 7}, {"bonePanel", 3, 7}, {"bandagePanel", 4, 6}, {"toyPanel", 4, 6}}});
}

// A close button closes its panel by the panel's own closing, "goback1": the close-up once the
// bandage is on the cut (nothing on the finger), the bone puzzle as soon as it is open.
TEST_F(FT2Test, TheCloseButtonsCloseTheirPanelsByTheirOwnClosing) {
  struct Case {
    const char* panel;
    const char* button;
    const char* closed;
    std::function<void(FT2Test&)> open;
  };
  const Case cases[] = {
      {"zoomPanel", "btnPanelClose", "zoomEnd",
       [](FT2Test& t) {
         t.openZoom("panel1.bandage");
         t.bandageOn();
       }},
      {"bonePanel", "btnBonePanelClose", "bonePanelEnd",
       [](FT2Test& t) {
         t.openZoom("panel1.xraymachine");
         t.searchXray();
         t.waitUntil("bonePanel", "end", 30);
       }},
  };
  showTreatment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    c.open(*this);
    ASSERT_FALSE(step()->dragObject);
    const std::string button = std::string(c.panel) + "." + c.button;
    pressOn(button);
    EXPECT_EQ(label(c.panel), "goback1");
    driver.release(stage->pointer());  // the button is gone as the panel closes
    waitUntil(c.panel, c.closed, 10);
    EXPECT_EQ(step()->GameState_T, "menu");
    EXPECT_EQ(step()->toolCount, 0);
  }
}

}  // namespace
}  // namespace ft2_testing
