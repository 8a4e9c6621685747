// The close-ups as a child reads them: the hint hand points at the blood spot, the glass and the
// blood line's first mark from under them, so their words and the "1" stay readable, and the
// tubes' row keeps clear of the close button.

#include "PT1Test.hpp"
#include "support/captions_clear.hpp"

namespace pt1_testing {
namespace {

using testing_support::coveredCaptions;

class LooksTest : public PT1Test {
 protected:
  void SetUp() override {
    showTreatment();
    heartMonitor();
    shocks();
    settle();
  }
  // Every caption of the close-up readable, but under the tool on the finger.
  void expectReadable(const std::string& closeUp) {
    for (const std::string& line :
         coveredCaptions(*step(), *step()->child(closeUp), step()->dragObject.get()))
      ADD_FAILURE() << line;
  }
  void waitForHand(const std::string& at) {
    for (int t = 0; t < 20 && label("hand") != at; ++t) driver.wait(1);
    ASSERT_EQ(label("hand"), at);
  }
};

TEST_F(LooksTest, TheHandLeavesTheBloodSpotAndTheFirstMarkReadable) {
  dropOn("panel2.injection", "parrot.hit");
  moveTo("arr.h1");
  moveTo("arr.h2");
  waitUntil("dropPanel", "end", 30);
  dropOn(inDropPanel("blooddrop"), inDropPanel("slide"));
  driver.wait(12);
  dropOn(inDropPanel("yellowdrop"), inDropPanel("slide"));
  driver.wait(13);
  waitForHand("h_slide");
  expectReadable("dropPanel");
  tapOn(inDropPanel("bloodspot"));
  waitUntil("dropPanel", "dropPanelEnd", 60);
  settle();

  dropOn("panel1.bloodbag", "parrot.hit");
  waitUntil("zoomPanel", "end", 10);
  waitForHand("h_bloodline");
  expectReadable("zoomPanel");
}

TEST_F(LooksTest, TheHandAtTheGlassAndTheTubesLeaveEveryWordReadable) {
  tapOn("panel2.eyedrop");
  waitUntil("dropPanel", "end", 10);
  driver.wait(2);
  expectReadable("dropPanel");
  pressOn(inDropPanel("greentube"));
  driver.move({300, 300});
  waitForHand("h_glass");
  expectReadable("dropPanel");
}

}  // namespace
}  // namespace pt1_testing
