// A tool leaving the finger, however it leaves: its icon takes presses as it did before the
// pick, so the tool works again; a twin that a tool row names is never picked up without its
// row; and the tool's loop stops.

#include <gtest/gtest.h>

#include <functional>

#include "treatments/framework/TreatmentTest.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace treatment_testing {
namespace {

using S = SoundController_FKT;

// The towel as an icon whose inner picture is the tool (RT1's powder): the row is named after
// the picture, the icon around it is what waits in the tray.
class PictureInIconTest : public TreatmentTest {
 protected:
  void SetUp() override {
    TreatmentTest::SetUp();
    showTreatment();
    auto picture = rt::make<rt::Clip>();
    picture->name = "intowel";
    picture->look = rt::Look::ellipse(art::box(40, 40), 0xFFFFFF, "towel");
    clip("panel1.towel")->addChild(picture);
    clip("panel1.towel")->mouseChildren = true;
    TreatmentTool& towel = step()->tools[0];
    towel.name = "intowel";
    towel.twin = "Dtowel";
    towel.icon = "panel1.towel";
    towel.mark = "towelChk";
  }
};

TEST_F(PictureInIconTest, TappedOnceInItsTrayTheToolStillDoesItsWork) {
  tapOn("panel1.towel.intowel");
  ASSERT_FALSE(step()->dragObject) << "picked and let go in place: put back";
  EXPECT_TRUE(clip("panel1.towel")->mouseChildren) << "the picture still takes the press";
  dropOnPatient("panel1.towel.intowel");
  EXPECT_EQ(label("panel1.towelChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
}

TEST_F(PictureInIconTest, APressOnTheIconAroundThePictureNeverPicksTheTwinUpWithoutItsRow) {
  clip("panel1.towel")->mouseChildren = false;  // the press names the icon, which has no row
  pressOn("panel1.towel");
  EXPECT_FALSE(step()->dragObject) << "a bare twin would follow the finger and do nothing";
  releaseOn("panel1.towel");
}

TEST_F(TreatmentTest, AToolsLoopStopsHoweverTheToolLeavesTheFinger) {
  showTreatment();
  auto s = step();
  struct Case {
    const char* how;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"let go off its target", [&] { releaseOn("writingPad"); }},
      {"put back by the back key's exit popup",
       [&] {
         driver.back();
         driver.wait(1);
         ASSERT_EQ(s->GameState_T, "exitPopup");
         driver.until("step.exitPopup", "label", "end", 10);
         driver.tap("step.exitPopup.btnNo");
         ASSERT_EQ(s->GameState_T, "menu");
       }},
      {"put away at the end",
       [&] {
         s->putAwayAtEnd();
         releaseOn("writingPad");
       }},
      {"replaced on the finger by a twin hung by code",
       [&] {
         s->attachByCode("Dpills");
         releaseOn("writingPad");
         // The carried twin's own step shows the icon again (the tweezers' tray).
         clip("panel1.cotton")->visible = true;
       }},
      {"used up",
       [&] {
         const rt::Point c = driver.centerOf("step.hitbody");
         for (int i = 0; i < Step_FKT::RUBS; ++i) {
           driver.move({c.x + (i % 2 ? 10 : -10), c.y});
           driver.wait(1);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    pressOn("panel1.cotton");
    ASSERT_TRUE(s->holding("Dcotton"));
    ASSERT_TRUE(recorder().isPlaying("Rub_FKT")) << "the cotton's loop while it is held";
    c.leave();
    EXPECT_FALSE(s->holding("Dcotton"));
    EXPECT_FALSE(recorder().isPlaying("Rub_FKT"));
  }
  EXPECT_EQ(label("panel1.cottonChk"), "check");
}

TEST_F(TreatmentTest, AToolLetGoWhereItStandsIsStillAtWorkAndKeepsItsLoop) {
  showTreatment();
  auto s = step();
  pressOn("panel1.cotton");
  s->letGo();
  EXPECT_FALSE(s->dragObject);
  EXPECT_TRUE(recorder().isPlaying("Rub_FKT")) << "the step that ends the work stops it";
}

}  // namespace
}  // namespace treatment_testing
