// The tool families, each once, on the fake treatment's scene with a few props added.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"
#include "treatments/framework/families/CarryToTray.hpp"
#include "treatments/framework/families/Cooking.hpp"
#include "treatments/framework/families/Dropper.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"
#include "treatments/framework/families/SlotPuzzle.hpp"
#include "treatments/framework/families/XraySearch.hpp"

namespace treatment_testing {
namespace {

class FamiliesTest : public TreatmentTest {
 protected:
  void SetUp() override { showTreatment(); }
  // A prop of the scene at a point, with `frames` stills.
  std::shared_ptr<rt::Clip> prop(const std::string& name, double x, double y, int frames = 1) {
    auto c = rt::make<rt::Clip>();
    c->name = name;
    c->frames(frames);
    for (int f = 1; f <= frames; ++f) {
      c->place("look", rt::Look::rect(rt::Look::centered(40, 40), 0x888888, name), f, f);
      c->action(f, [p = c.get()] { p->stop(); });
    }
    c->stop();
    c->x = x;
    c->y = y;
    step()->addChild(c);
    return c;
  }
  void holdTowel() {
    pressOn("panel1.towel");
    ASSERT_TRUE(step()->holding("Dtowel"));
  }
  void moveBy(double x, double y) {
    driver.move({x, y});
    driver.wait(1);
  }
};

TEST_F(FamiliesTest, RubSharesOneCounterOverItsTargetsAndReportsEachCleanOne) {
  auto s = step();
  prop("spot1", 300, 300, 3);
  prop("spot2", 500, 300, 3);
  std::vector<std::string> clean;
  bool all = false;
  Rub rub{.targets = {"spot1", "spot2"},
          .movesPerStep = 2,
          .onTargetClean = [&](const std::string& t) { clean.push_back(t); },
          .onAllClean = [&] { all = true; }};
  s->tools[0].onDrop = nullptr;
  s->tools[0].onMove = [&] { rub.move(*s); };
  holdTowel();
  for (int i = 0; i < 4; ++i) moveBy(300 + i % 2, 300);
  EXPECT_EQ(clean, std::vector<std::string>{"spot1"});
  EXPECT_EQ(rub.dirty(*s), std::vector<std::string>{"spot2"});
  for (int i = 0; i < 4; ++i) moveBy(500 + i % 2, 300);
  EXPECT_TRUE(all);
}

TEST_F(FamiliesTest, ACarriedObjectRidesWithoutTheButtonUntilItReachesTheTray) {
  auto s = step();
  auto tray = prop("tray", 650, 400);
  auto inner = rt::make<rt::Clip>();
  inner->name = "intray";
  inner->look = rt::Look::rect(rt::Look::centered(30, 30), 0x444444);
  tray->addChild(inner);
  bool arrived = false;
  CarryToTray carry{.onArrive = [&] { arrived = true; }};
  s->tools[0].onDrop = [&] { carry.pick(); };
  s->tools[0].staysOnRelease = [&] { return carry.staysOnRelease(); };
  s->tools[0].onMove = [&] { carry.move(*s); };
  holdTowel();
  releaseOn("dog");
  EXPECT_TRUE(s->holding("Dtowel"));
  moveBy(300, 100);
  EXPECT_FALSE(arrived);
  moveBy(650, 400);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(s->dragObject);
}

TEST_F(FamiliesTest, ALineIsTracedFirstHitThenSecondAndARestartingReleaseForgetsTheFirst) {
  auto s = step();
  auto arrow = prop("arr", 400, 100);
  arrow->visible = false;
  prop("h1", 200, 100);
  prop("h2", 600, 100);
  bool traced = false;
  LineTrace trace{.first = "h1", .second = "h2", .onTraced = [&] { traced = true; }};
  trace.show(*s);
  EXPECT_TRUE(arrow->visible);
  EXPECT_FALSE(trace.move(*s, "h2")) << "the second alone is not a trace";
  trace.move(*s, "h1");
  trace.release();
  EXPECT_FALSE(trace.move(*s, "h2"));
  trace.move(*s, "h1");
  EXPECT_TRUE(trace.move(*s, "h2"));
  EXPECT_TRUE(traced);
  EXPECT_FALSE(arrow->visible);
}

TEST_F(FamiliesTest, SlotPuzzlePiecesGoOnlyIntoTheirOwnSlots) {
  auto s = step();
  auto slot1 = prop("slot1", 300, 120, 2);
  prop("slot2", 500, 120, 2);
  bool solved = false;
  SlotPuzzle puzzle{.slots = {{"Dtowel", "slot1"}, {"Dcotton", "slot2"}},
                    .onSolved = [&] { solved = true; }};
  s->tools[0].onDrop = [&] { puzzle.drop(*s); };
  holdTowel();
  moveBy(500, 120);
  releaseOn("writingPad");
  EXPECT_FALSE(puzzle.slots[0].filled) << "dropped off its slot the piece goes back";
  holdTowel();
  moveBy(300, 120);
  driver.release({300, 120});
  driver.wait(1);
  EXPECT_TRUE(puzzle.slots[0].filled);
  EXPECT_EQ(slot1->currentFrame(), 2);
  EXPECT_FALSE(solved);
}

TEST_F(FamiliesTest, AnItemPanelChoiceMovesTheIconToTheItemsLabelAndClosesThePanel) {
  auto s = step();
  auto panel = prop("foodPanel", 400, 240, 3);
  panel->label(3, "end");
  auto icon = prop("foodIcon", 100, 100, 3);
  icon->label(2, "FD_milk");
  icon->label(3, "FD_soup");
  Overlay food{.clip = "foodPanel", .state = "foodPanel", .itemPrefix = "FD_", .icon = "foodIcon"};
  food.open(*s);
  EXPECT_EQ(s->GameState_T, "foodPanel");
  EXPECT_FALSE(s->isWaitP);
  EXPECT_FALSE(food.choose(*s, "FD_soup")) << "not before the panel stands open";
  panel->gotoAndStop("end");
  EXPECT_FALSE(food.choose(*s, "T_ball")) << "another prefix is not this panel's";
  EXPECT_TRUE(food.choose(*s, "FD_soup"));
  EXPECT_EQ(icon->currentLabel(), "FD_soup");
  EXPECT_EQ(s->GameState_T, "menu");
  EXPECT_TRUE(s->isWaitP);
}

TEST_F(FamiliesTest, ADropperLetsItsDropsFallWhileHeldOverItsTarget) {
  auto s = step();
  prop("eye", 300, 300);
  int drops = 0;
  bool done = false;
  Dropper dropper{.target = "eye",
                  .framesPerDrop = 3,
                  .drops = 2,
                  .onDrop = [&](int) { ++drops; },
                  .onDone = [&] { done = true; }};
  s->loop.push_back(Block::HeldTool);
  s->tools[0].onDrop = nullptr;
  s->tools[0].onHold = [&] { dropper.hold(*s); };
  holdTowel();
  driver.wait(5);
  EXPECT_EQ(drops, 0) << "nothing falls beside the target";
  moveBy(300, 300);
  driver.wait(6);
  EXPECT_EQ(drops, 2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(s->dragObject);
}

TEST_F(FamiliesTest, CookingTakesItsIngredientsInOrder) {
  auto s = step();
  auto pot = prop("pot", 300, 300, 3);
  bool cooked = false;
  Cooking cooking{.pot = "pot", .order = {"Dcotton", "Dtowel"}, .onCooked = [&] { cooked = true; }};
  s->tools[0].onDrop = [&] { cooking.drop(*s); };
  holdTowel();
  moveBy(300, 300);
  driver.release({300, 300});
  driver.wait(1);
  EXPECT_EQ(cooking.added, 0u) << "the towel is not first";
  EXPECT_EQ(pot->currentFrame(), 1);
  cooking.added = 1;
  holdTowel();
  moveBy(300, 300);
  driver.release({300, 300});
  driver.wait(1);
  EXPECT_TRUE(cooked);
  EXPECT_EQ(pot->currentFrame(), 2);
}

TEST_F(FamiliesTest, TheXraySearchFindsItsHiddenTargetAfterItsMovesAndMarksItWithTheGlow) {
  auto s = step();
  auto view = prop("xrayview", 400, 240);
  view->visible = false;
  auto bone = prop("hiddenbone", 300, 300);
  bool found = false;
  XraySearch xray{
      .view = "xrayview", .hiddenTarget = "hiddenbone", .movesToFind = 3, .onFound = [&] {
        found = true;
      }};
  s->tools[0].onDrop = [&] { xray.stop(*s); };
  s->tools[0].afterPick = [&] { xray.start(*s); };
  s->tools[0].onMove = [&] { xray.move(*s); };
  holdTowel();
  EXPECT_TRUE(view->visible);
  EXPECT_EQ(view->mask(), s->dragObject);
  for (int i = 0; i < 3; ++i) moveBy(300 + i, 300);
  EXPECT_TRUE(found);
  EXPECT_EQ(bone->filters.size(), 1u);
  EXPECT_FALSE(view->visible);
}

}  // namespace
}  // namespace treatment_testing
