// The close-ups as a child reads them: a feather held shows its place without its words lying
// over the place's own, the hint hand points at the wing and the first arrow from under them,
// so the feather places and the "1" stay readable, and the wing's white title stands on the
// dark wing.

#include "PT2Test.hpp"
#include "rt/draw_to_bitmap.hpp"
#include "support/captions_clear.hpp"

namespace pt2_testing {
namespace {

using testing_support::coveredCaptions;

class LooksTest : public PT2Test {
 protected:
  void SetUp() override { showTreatment(); }
  // Every caption of the close-up readable, but under the tool on the finger.
  void expectReadable(const std::string& closeUp) {
    for (const std::string& line :
         coveredCaptions(*step(), *step()->child(closeUp), step()->dragObject.get()))
      ADD_FAILURE() << line;
  }
};

TEST_F(LooksTest, AHeldFeathersPlaceAndTheHandLeaveTheWingReadable) {
  dropOn("panel1.clip", "hitwing");
  waitUntil("wingPanel", "end", 10);
  expectReadable("wingPanel");
  for (const char* f : {"red", "green", "blue"}) {
    pressOn("wingPanel.inpanel." + std::string(f) + "wing");
    driver.move({300, 420});
    driver.wait(1);
    ASSERT_EQ(label("hand"), "h_wing");
    EXPECT_TRUE(clip("wingPanel.inpanel.inwings.in" + std::string(f) + "wing")->visible)
        << "held, the feather shows where it goes";
    expectReadable("wingPanel");
    driver.release({300, 420});
    driver.wait(1);
  }
  // Put back, the place shows its words again.
  EXPECT_TRUE(coveredCaptions(*step(), *step()->child("wingPanel")).empty());
  EXPECT_TRUE(clip("wingPanel.inpanel.inwings.inredwingGap")->visible);
}

TEST_F(LooksTest, TheHandLeavesTheFirstArrowReadable) {
  injection();
  dropOn("panel1.saline", "injectionhit");
  waitUntil("zoomPanel", "end", 10);
  for (int t = 0; t < 20 && label("hand") != "h_saline"; ++t) driver.wait(1);
  ASSERT_EQ(label("hand"), "h_saline");
  expectReadable("zoomPanel");
}

// Every pixel the wing's white title draws lies on a dark ground: drawn on the cream panel past
// the wing's edge, its letters could not be read.
TEST_F(LooksTest, TheWingsTitleIsWrittenOnTheWing) {
  dropOn("panel1.clip", "hitwing");
  waitUntil("wingPanel", "end", 10);
  auto title = step()->child("wingPanel.inpanel.inwings.title");
  ASSERT_TRUE(title);
  const rt::BitmapData written = rt::drawToBitmap(*stage);
  title->visible = false;
  const rt::BitmapData ground = rt::drawToBitmap(*stage);
  title->visible = true;
  const auto lightness = [](std::uint32_t c) {
    return (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 3;
  };
  int letters = 0;
  int onLight = 0;
  for (int y = 0; y < written.height; ++y)
    for (int x = 0; x < written.width; ++x) {
      if (written.at(x, y) == ground.at(x, y)) continue;
      ++letters;
      if (lightness(ground.at(x, y)) > 160) ++onLight;
    }
  ASSERT_GT(letters, 0) << "the title is drawn";
  EXPECT_EQ(onLight, 0) << "of the title's " << letters << " pixels";
}

}  // namespace
}  // namespace pt2_testing
