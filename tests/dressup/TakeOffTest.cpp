// Taking items off: each take-off by the name a press reports (a worn piece's anchor on
// Tolly, a worn item's hit area in a panel, Tolly herself), and what it leaves.

#include <gtest/gtest.h>

#include "dressup/DressupTest.hpp"
#include "heroine/Tolly_Dressup.hpp"

namespace dressup_testing {
namespace {

// Some tests hand a name straight to the take-offs and others press on the stage. The first kind
// checks how names are matched, the second that a real press arrives with a name that matches.
class DressupTakeOffTest : public DressupTest {
 protected:
  // The take-offs as a press runs them.
  void takeOffBy(const std::string& name) {
    // All four take-offs read the same str and each decides alone whether the name is its own.
    // Running them all for one name shows that the other three leave their items on.
    screen->str = name;
    screen->resetTollyDress();
    screen->resetTollyCap();
    screen->resetTollyMask();
    screen->resetTollyTool();
  }
};

const Outfit kAll = wearing("docDress3", "cap2", "mask8", "tool2");

TEST_F(DressupTakeOffTest, EachNameTakesOffItsOwnCategory) {
  Outfit noDress = kAll;
  noDress.dress = "null";
  // A dress taken off leaves "defaultDress" as the previous dress and not "null". That is why this
  // outfit is patched by hand while the other three come straight from wearing().
  noDress.prevDress = "defaultDress";
  const Outfit noCap = wearing("docDress3", "null", "mask8", "tool2");
  const Outfit noMask = wearing("docDress3", "cap2", "null", "tool2");
  const Outfit noTool = wearing("docDress3", "cap2", "mask8", "null");
  struct Case {
    const char* pressed;
    Outfit after;
  };
  // The name decides the category, not the exact item: hitDfancyDress1 takes off docDress3, and
  // tollytool1 takes off tool2. A bare item name such as docDress3, or a check mark's name such as
  // cap2Chk, takes nothing off.
  const Case cases[] = {
      {"dress", noDress},       {"hitDdocDress3", noDress}, {"hitDfancyDress1", noDress},
      {"tolly_cap", noCap},     {"hitcap2", noCap},         {"gogle", noMask},
      {"mouthmask", noMask},    {"hitmask8", noMask},       {"tollytool1", noTool},
      {"tollytool3", noTool},   {"tollytool5", noTool},     {"pam1", noTool},
      {"pam2", noTool},         {"hittool2", noTool},       {"tollyhit", noTool},
      {"docDress3", kAll},      {"cap2Chk", kAll},          {"tolly_hairs", kAll},
      {"btnPanelClose1", kAll},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed);
    // Dresses Tolly afresh for each case, because the previous one may have taken an item off.
    putOn(kAll);
    showScreen();
    takeOffBy(c.pressed);
    EXPECT_EQ(currentOutfit(), c.after);
  }
}

TEST_F(DressupTakeOffTest, APressOnAWornPieceOfTollyTakesItOff) {
  struct Case {
    const char* what;
    Outfit before;
    const char* pressed;  // a wardrobe piece, or a part of the pose clip
    Outfit after;
  };
  const Case cases[] = {
      {"the dress", kAll, "docDress3",
       Outfit{"null", "cap2", "mask8", "tool2", "defaultDress", "cap2", "mask8", "tool2"}},
      {"the cap", kAll, "cap2", wearing("docDress3", "null", "mask8", "tool2")},
      {"a mouth mask", kAll, "mask8", wearing("docDress3", "cap2", "null", "tool2")},
      {"an eye mask", wearing("null", "null", "mask3", "null"), "mask3",
       wearing("null", "null", "null", "null")},
      {"the gloves", kAll, "pam2", wearing("docDress3", "cap2", "mask8", "null")},
      {"a body tool", wearing("null", "null", "null", "tool1"), "body.tollytool1",
       wearing("null", "null", "null", "null")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    putOn(c.before);
    showScreen();
    auto figure = screen->tolly();
    // Puts Tolly into her standing pose and dresses her again there, so that the parts looked up
    // next belong to the pose being pressed.
    figure->gotoAndStop("normal");
    figure->addNewDress();
    // Wardrobe pieces are found by item name. A body tool is no such piece, so the search falls
    // back to a path inside the pose clip, such as body.tollytool1.
    std::shared_ptr<rt::DisplayObject> part = figure->piece(c.pressed);
    if (!part) part = figure->intolly()->child(c.pressed);
    ASSERT_TRUE(part && part->onStage());
    pressOn(*part);
    EXPECT_EQ(currentOutfit(), c.after);
  }
}

TEST_F(DressupTakeOffTest, ATakeOffReturnsTollyToNormalAndRestartsTheIdleCount) {
  putOn(wearing("null", "null", "null", "tool6"));
  showScreen();
  EXPECT_EQ(screen->tolly()->currentLabel(), "tool6");
  // Any value other than 0 would do here; it makes the reset by the take-off visible.
  screen->responseTime = 60;
  takeOffBy("tollyhit");
  EXPECT_EQ(screen->tolly()->currentLabel(), "normal");
  EXPECT_EQ(screen->responseTime, 0);
  EXPECT_EQ(currentOutfit(), wearing("null", "null", "null", "null"));
}

TEST_F(DressupTakeOffTest, TappingTollyWithNothingWornEndsHerPoseAndChangesNothing) {
  putOn(Outfit{});
  showScreen();
  // With nothing worn the screen opens on the asking pose, so the change to "normal" below can
  // only come from the press.
  ASSERT_EQ(screen->tolly()->currentLabel(), "talk");
  pressOn(*screen->tolly());
  EXPECT_EQ(screen->tolly()->currentLabel(), "normal");
  Outfit after;
  EXPECT_EQ(currentOutfit(), after);
}

TEST_F(DressupTakeOffTest, PressingAWornItemsIconInThePanelTakesItOffAndUnmarksIt) {
  putOn(kAll);
  showScreen();
  openCategory("mmaskIcon");
  ASSERT_EQ(screen->markOf("mask8")->currentLabel(), "check");
  // A worn item's icon passes the press to the hit area inside it, whose name starts with "hit",
  // and that name is what the mask take-off matches.
  pressOn(*screen->iconOf("mask8"));
  EXPECT_EQ(currentOutfit(), wearing("docDress3", "cap2", "null", "tool2"));
  EXPECT_EQ(screen->markOf("mask8")->currentLabel(), "blank");
  // The worn look is labelled Bmask8, so the bare name shows that the icon is plain again.
  EXPECT_EQ(screen->iconOf("mask8")->currentLabel(), "mask8");
}

TEST_F(DressupTakeOffTest, AfterTheBackButtonPressesTakeNothingOff) {
  putOn(kAll);
  showScreen();
  // The press that follows lands on Tolly in full outfit, which would take the tool off if the
  // screen were still answering.
  driver.tap("btnBack");
  pressOn(*screen->tolly());
  EXPECT_EQ(currentOutfit(), kAll);
}

}  // namespace
}  // namespace dressup_testing
