// The tool families, each once, on the fake treatment's scene with a few props added.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"
#include "treatments/framework/families/BinFlight.hpp"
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

// Shared setup for the family tests: an untimed treatment is shown before each one, props are
// added to its scene, and the towel's row, tools[0], is rewired so that its callbacks drive the
// family under test.
class FamiliesTest : public TreatmentTest {
 protected:
  void SetUp() override { showTreatment(); }
  // A prop of the scene at a point, with `frames` stills.
  std::shared_ptr<rt::Clip> prop(const std::string& name, double x, double y, int frames = 1) {
    // Builds the prop frame by frame. Its look is a 40 by 40 square centred on its own origin, so
    // a prop at (300, 300) covers 280 to 320 both ways; the positions used in the tests rely on
    // this.
    auto c = rt::make<rt::Clip>();
    c->name = name;
    c->frames(frames);
    for (int f = 1; f <= frames; ++f) {
      c->place("look", rt::Look::rect(rt::Look::centered(40, 40), 0x888888, name), f, f);
      // Each frame stops the clip, so a prop sent to a frame stays there. The action captures a
      // raw pointer because a shared one, stored inside the clip itself, would keep the clip alive
      // for ever.
      c->action(f, [p = c.get()] { p->stop(); });
    }
    c->stop();
    c->x = x;
    c->y = y;
    // Added last, so a prop starts above the scene's existing children.
    step()->addChild(c);
    return c;
  }
  // Picks the towel up by its icon. A failed ASSERT in here ends this helper but not the calling
  // test.
  void holdTowel() {
    pressOn("panel1.towel");
    ASSERT_TRUE(step()->holding("Dtowel"));
  }
  // One pointer move followed by one frame. Tests that count moves rely on a call being one move.
  void moveBy(double x, double y) {
    driver.move({x, y});
    driver.wait(1);
  }
};

// With three frames and two moves per step, a spot needs two steps, so four moves, to reach its
// last frame and be clean.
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
  // The treatment's own drop handler is taken off, so that nothing but the rub acts on the towel.
  s->tools[0].onDrop = nullptr;
  s->tools[0].onMove = [&] { rub.move(*s); };
  holdTowel();
  // x alternates between 300 and 301, so the pointer really moves each time yet stays on spot1.
  // After these four moves spot1 is reported and spot2 is still dirty.
  for (int i = 0; i < 4; ++i) moveBy(300 + i % 2, 300);
  EXPECT_EQ(clean, std::vector<std::string>{"spot1"});
  EXPECT_EQ(rub.dirty(*s), std::vector<std::string>{"spot2"});
  for (int i = 0; i < 4; ++i) moveBy(500 + i % 2, 300);
  // onAllClean waits for the last target: it follows the second group of four moves, not the
  // first.
  EXPECT_TRUE(all);
}

// The drop starts the carry through pick(), staysOnRelease() then keeps the twin on the pointer,
// and move() watches for the tray. The three callbacks work only as a set.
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
  // The button is up by now, so this move shows the twin still being carried; at (300, 100) it is
  // far from the tray at (650, 400).
  moveBy(300, 100);
  EXPECT_FALSE(arrived);
  moveBy(650, 400);
  EXPECT_TRUE(arrived);
  // Arrival ends the carry by itself: the pointer lets go of the twin without another release.
  EXPECT_FALSE(s->dragObject);
}

// Drives the trace by calling move() with the name of the mark reached, so no tool is held. The
// order is what counts: h2 is refused until h1 has been passed.
TEST_F(FamiliesTest, ALineIsTracedFirstHitThenSecondAndARestartingReleaseForgetsTheFirst) {
  auto s = step();
  auto arrow = prop("arr", 400, 100);
  arrow->visible = false;
  prop("h1", 200, 100);
  prop("h2", 600, 100);
  bool traced = false;
  LineTrace trace{.first = "h1", .second = "h2", .onTraced = [&] { traced = true; }};
  // show() brings up the arrow, which was hidden above. LineTrace is given no arrow name here, so
  // it finds "arr" by its default.
  trace.show(*s);
  EXPECT_TRUE(arrow->visible);
  EXPECT_FALSE(trace.move(*s, "h2")) << "the second alone is not a trace";
  trace.move(*s, "h1");
  // A release between the two marks throws the first away, so h2 is refused again and the line
  // must start over at h1.
  trace.release();
  EXPECT_FALSE(trace.move(*s, "h2"));
  trace.move(*s, "h1");
  EXPECT_TRUE(trace.move(*s, "h2"));
  EXPECT_TRUE(traced);
  // The finished trace hides its own arrow.
  EXPECT_FALSE(arrow->visible);
}

// Each piece is tied to one slot by the name of its twin: Dtowel belongs to slot1 and Dcotton to
// slot2.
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
  // Released at the slot's coordinates, with the twin lying over slot1. The slot is marked filled
  // and shows frame 2, the default filled look.
  driver.release({300, 120});
  driver.wait(1);
  EXPECT_TRUE(puzzle.slots[0].filled);
  EXPECT_EQ(slot1->currentFrame(), 2);
  // slot2 is still empty, so one right piece out of two does not solve the puzzle.
  EXPECT_FALSE(solved);
}

// A puzzle whose slots show their filled look at frame 1 (a joined break), told of each piece,
// and emptied again for a fresh opening.
TEST_F(FamiliesTest, SlotPuzzleTellsEachPieceShowsItsFilledFrameAndStartsAgain) {
  auto s = step();
  auto slot1 = prop("slot1", 300, 120, 2);
  // Starts at frame 2, so that the change to filledFrame 1 can be seen when the piece goes in.
  slot1->gotoAndStop(2);
  std::vector<std::string> filled;
  SlotPuzzle puzzle{.slots = {{"Dtowel", "slot1"}},
                    .filledFrame = 1,
                    .onFilled = [&](const std::string& slot) { filled.push_back(slot); }};
  s->tools[0].onDrop = [&] { puzzle.drop(*s); };
  holdTowel();
  moveBy(300, 120);
  driver.release({300, 120});
  driver.wait(1);
  EXPECT_EQ(slot1->currentFrame(), 1);
  EXPECT_EQ(filled, std::vector<std::string>{"slot1"});
  // This puzzle has a single slot, so the first right piece already solves it.
  EXPECT_TRUE(puzzle.solved());
  // Empties the slots' filled flags, and solved() goes back to false with them, since it depends
  // on the slots.
  puzzle.restart();
  EXPECT_FALSE(puzzle.slots[0].filled);
  EXPECT_FALSE(puzzle.solved());
}

// Goes through the panel's refusals before its success: a choice counts once the panel stands at
// "end" and the item's name begins with itemPrefix.
TEST_F(FamiliesTest, AnItemPanelChoiceMovesTheIconToTheItemsLabelAndClosesThePanel) {
  auto s = step();
  auto panel = prop("foodPanel", 400, 240, 3);
  panel->label(3, "end");
  auto icon = prop("foodIcon", 100, 100, 3);
  // The icon's labels are the full item names, prefix included, because the chosen name itself is
  // the label the icon goes to.
  icon->label(2, "FD_milk");
  icon->label(3, "FD_soup");
  Overlay food{.clip = "foodPanel", .state = "foodPanel", .itemPrefix = "FD_", .icon = "foodIcon"};
  food.open(*s);
  EXPECT_EQ(s->GameState_T, "foodPanel");
  // Opening stops the idle prompt, and the choice that closes the panel starts it again.
  EXPECT_FALSE(s->isWaitP);
  EXPECT_FALSE(food.choose(*s, "FD_soup")) << "not before the panel stands open";
  panel->gotoAndStop("end");
  EXPECT_FALSE(food.choose(*s, "T_ball")) << "another prefix is not this panel's";
  EXPECT_TRUE(food.choose(*s, "FD_soup"));
  EXPECT_EQ(icon->currentLabel(), "FD_soup");
  EXPECT_EQ(s->GameState_T, "menu");
  EXPECT_TRUE(s->isWaitP);
}

// hold() runs once a frame through the HeldTool block. Two drops at three frames each need six
// frames over the eye.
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
  // Five frames would be enough for one drop if frames away from the target were counted.
  driver.wait(5);
  EXPECT_EQ(drops, 0) << "nothing falls beside the target";
  moveBy(300, 300);
  driver.wait(6);
  EXPECT_EQ(drops, 2);
  EXPECT_TRUE(done);
  // The last drop puts the tool down by itself, with the button still pressed.
  EXPECT_FALSE(s->dragObject);
}

// The order asks for Dcotton first, so the towel is refused at added 0 and taken at added 1. The
// pot turns one frame for an accepted ingredient.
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
  // Stands in for dropping the cotton, so the towel is now due. The pot is not turned by this,
  // which is why it ends at frame 2 and not 3.
  cooking.added = 1;
  holdTowel();
  moveBy(300, 300);
  driver.release({300, 300});
  driver.wait(1);
  EXPECT_TRUE(cooked);
  EXPECT_EQ(pot->currentFrame(), 2);
}

// start() shows the view, move() counts towards the find, and stop() is there for a drop that
// comes before it. The start hangs on afterPick because the view needs the twin already in hand as
// its mask.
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
  // Masked by the held twin, the view can be seen just where the machine lies and moves along with
  // it.
  EXPECT_EQ(view->mask(), s->dragObject);
  for (int i = 0; i < 3; ++i) moveBy(300 + i, 300);
  EXPECT_TRUE(found);
  // The find leaves one filter on the bone as its glow and hides the view again.
  EXPECT_EQ(bone->filters.size(), 1u);
  EXPECT_FALSE(view->visible);
}

// Three conditions stand before the count: canRub must agree, the pointer itself must be inside
// the area, and movesToFinish moves must follow. Refused moves leave no trace, so the counts run
// 1, 2, 3.
TEST_F(FamiliesTest, ACountedRubIsDoneAfterItsMovesInsideItsAreaOnlyWhileItsGuardHolds) {
  auto s = step();
  prop("belly", 300, 300);
  bool allowed = false;
  std::vector<int> counts;
  int done = 0;
  Rub rub{.targets = {"belly"},
          .pointerInside = true,
          .movesToFinish = 3,
          .canRub = [&] { return allowed; },
          .onCount = [&](int n) { counts.push_back(n); },
          .onAllClean = [&] { ++done; }};
  s->tools[0].onDrop = nullptr;
  s->tools[0].onMove = [&] { rub.move(*s); };
  holdTowel();
  moveBy(300, 300);
  EXPECT_TRUE(counts.empty()) << "the guard refuses the move";
  allowed = true;
  // The belly covers x from 280 to 320, so 330 is 10 outside it, while the towel's twin still
  // overlaps. pointerInside goes by the pointer.
  moveBy(330, 300);  // the twin still touches the belly, the pointer is outside it
  EXPECT_TRUE(counts.empty()) << "only the pointer inside the area counts";
  for (int i = 0; i < 3; ++i) moveBy(300 + i, 300);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(rub.counter, 0) << "the next rub starts from nothing";
  EXPECT_FALSE(rub.clean(*s, "belly")) << "an area rubbed by count has no clean look";
}

// The spots overlap and the twin touches both. By default the first one in the list takes the
// move; with everyTargetTouched both do. One move is enough here, since movesPerStep is left at
// its default.
TEST_F(FamiliesTest, ARubOverTwoTargetsAtOnceCountsForEachOnlyWhenAskedTo) {
  auto s = step();
  auto a = prop("spotA", 300, 300, 2);
  auto b = prop("spotB", 310, 300, 2);
  for (const bool every : {false, true}) {
    SCOPED_TRACE(every ? "every target" : "first target");
    a->gotoAndStop(1);
    b->gotoAndStop(1);
    Rub rub{.targets = {"spotA", "spotB"}, .everyTargetTouched = every};
    s->tools[0].onDrop = nullptr;
    s->tools[0].onMove = [&] { rub.move(*s); };
    holdTowel();
    moveBy(305, 300);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(b->currentFrame(), every ? 2 : 1);
    // The towel must be let go before the pass ends, because onMove refers to this pass's Rub,
    // which is gone after the closing brace.
    releaseOn("writingPad");
  }
}

// A target that takes the rub only at its first frame (a germ that then dies away by itself):
// its step turns no frame, the treatment shows it, and from then on the target is clean.
TEST_F(FamiliesTest, ARubTakesATargetOnlyWhileItsTestHoldsAndMayLeaveItsFramesToTheTreatment) {
  auto s = step();
  auto germ = prop("germ", 300, 300, 3);
  std::vector<std::string> steps;
  // Here a target is clean when takes() refuses it, not when it reaches its last frame.
  // framesPerStep 0 leaves the picture to onStep, so the rub would go on taking the germ until the
  // treatment moves it off frame 1.
  Rub rub{.targets = {"germ"},
          .movesPerStep = 2,
          .framesPerStep = 0,
          .takes = [](const rt::Clip& c) { return c.currentFrame() == 1; },
          .onStep = [&](const std::string& t) { steps.push_back(t); }};
  s->tools[0].onDrop = nullptr;
  s->tools[0].onMove = [&] { rub.move(*s); };
  holdTowel();
  moveBy(300, 300);
  EXPECT_FALSE(rub.clean(*s, "germ"));
  // The second move completes the step of two, so onStep is told once.
  moveBy(301, 300);
  EXPECT_EQ(steps, std::vector<std::string>{"germ"});
  EXPECT_EQ(germ->currentFrame(), 1) << "the step turned no frame";
  germ->gotoAndStop(2);  // the treatment's own look of the step
  EXPECT_TRUE(rub.clean(*s, "germ")) << "clean once it no longer takes the rub";
  for (int i = 0; i < 4; ++i) moveBy(300 + i % 2, 300);
  EXPECT_EQ(steps.size(), 1u) << "a clean target counts no more moves";
  EXPECT_EQ(germ->currentFrame(), 2);
}

// Closing has two stages. The button or the back key sends the clip to its own label and the state
// back to "menu"; the scene leaves the close-up later, when closed() reports the clip's end.
TEST_F(FamiliesTest, AnOverlayClosesByItsLabelsAndReturnsOnlyWhenItsClipHasClosed) {
  auto s = step();
  auto panel = prop("miniPanel", 400, 240, 6);
  // Three resting places: open at 3, closing by the button from 4, closing by the back key at 6.
  panel->label(3, "end");
  panel->label(4, "goback");
  panel->label(6, "gameEnd");
  int returns = 0, byButton = 0, byBack = 0;
  Overlay game{.clip = "miniPanel",
               .state = "miniGame",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "gameEnd",
               .closeButton = "btnGameClose",
               .onClose = [&] { ++byButton; },
               .onBack = [&] { ++byBack; },
               .afterClose = [&] { ++returns; }};
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "back key" : "close button");
    game.open(*s);
    EXPECT_EQ(s->GameState_T, "miniGame");
    EXPECT_EQ(panel->currentFrame(), 2);
    // opened() and closed() are called by hand in this test, because the prop's frames do nothing
    // but stop.
    game.opened(*s);
    EXPECT_EQ(s->currentFrame(), 2) << "the close-up frame";
    panel->gotoAndStop("end");
    if (back) {
      game.backRow(*s).act();
      EXPECT_EQ(panel->currentLabel(), "gameEnd");
    } else {
      NameAction button = game.button(*s);
      EXPECT_EQ(button.name, "btnGameClose");
      // An action carries its own condition in when(), which is to be asked before act(); here it
      // holds because the panel stands at "end".
      ASSERT_TRUE(button.when());
      button.act();
      EXPECT_EQ(panel->currentLabel(), "goback");
    }
    EXPECT_EQ(s->GameState_T, "menu");
    EXPECT_EQ(s->currentFrame(), 2) << "still on the close-up while the clip closes";
    game.closed(*s);  // the clip's last frame
    EXPECT_EQ(s->currentFrame(), 1);
  }
  // afterClose runs on both ways out, while onClose and onBack belong to one way each.
  EXPECT_EQ(returns, 2);
  EXPECT_EQ(byButton, 1);
  EXPECT_EQ(byBack, 1);
  panel->gotoAndStop(1);
  EXPECT_FALSE(game.button(*s).when()) << "the button waits for the open panel";
}

// With onChoose set, choose() passes the item on and still answers true, but closes nothing: the
// state stays "foodPanel".
TEST_F(FamiliesTest, AnItemPanelCanHandItsChoiceToTheTreatment) {
  auto s = step();
  auto panel = prop("foodPanel", 400, 240, 3);
  panel->label(3, "end");
  std::string chosen;
  Overlay food{.clip = "foodPanel",
               .state = "foodPanel",
               .itemPrefix = "FD_",
               .onChoose = [&](const std::string& item) { chosen = item; }};
  food.open(*s);
  panel->gotoAndStop("end");
  EXPECT_TRUE(food.choose(*s, "FD_carrot"));
  EXPECT_EQ(chosen, "FD_carrot");
  EXPECT_EQ(s->GameState_T, "foodPanel") << "the treatment decides what follows";
}

// Reveal and find are separate stages. Two moves over the area show the break whatever canFind
// says; the find needs its consent, and is then followed by a scan before onScanned is called.
TEST_F(FamiliesTest, ATwoStageXraySearchRevealsThenFindsWhereAllowedAndScansBeforeItIsDone) {
  auto s = step();
  prop("xrayview", 400, 240)->visible = false;
  auto area = prop("hiddenarea", 300, 300);
  auto seen = prop("seenbreak", 300, 300, 2);
  auto light = prop("lamp", 600, 100, 2);
  bool allowed = false, found = false, scanned = false;
  XraySearch xray{.view = "xrayview",
                  .hiddenTarget = "hiddenarea",
                  .movesToFind = 2,
                  .onFound = [&] { found = true; },
                  .pointerInside = true,
                  .revealed = "seenbreak",
                  .canFind = [&] { return allowed; },
                  .light = "lamp",
                  .scanFrames = 3,
                  .onScanned = [&] { scanned = true; }};
  s->tools[0].onDrop = nullptr;
  s->tools[0].afterPick = [&] { xray.start(*s); };
  s->tools[0].onMove = [&] { xray.move(*s); };
  // The scan is counted in frames, not moves, so it needs a block of its own in the frame loop.
  s->loop.push_back(own("scan", [&] { xray.scan(*s); }));
  holdTowel();
  moveBy(300, 300);
  moveBy(301, 300);
  EXPECT_EQ(seen->currentFrame(), 2) << "revealed at the threshold";
  EXPECT_FALSE(found) << "but not found while the guard says no";
  allowed = true;
  // The threshold is already met, so a single further move finds the break once the guard allows
  // it.
  moveBy(300, 300);
  EXPECT_TRUE(found);
  EXPECT_TRUE(xray.scanning);
  EXPECT_EQ(light->currentFrame(), 2);
  // When a revealed clip is named, the glow goes on that clip; hiddenarea stays without a filter
  // to the end.
  EXPECT_EQ(seen->filters.size(), 1u);
  EXPECT_FALSE(s->dragObject) << "the machine is left at the break";
  // Looked up by name because dragObject is already null: the pointer has let go, but the twin is
  // not parked at -1000 until the scan is over.
  auto machine = s->child("Dtowel");
  EXPECT_NE(machine->x, -1000);
  // Matches scanFrames. The end of the scan turns the lamp back to frame 1, removes the glow,
  // parks the machine and hides the view.
  driver.wait(3);
  EXPECT_TRUE(scanned);
  EXPECT_EQ(light->currentFrame(), 1);
  EXPECT_TRUE(seen->filters.empty());
  EXPECT_EQ(machine->x, -1000) << "put away after the scan";
  EXPECT_FALSE(s->child("xrayview")->visible);
  EXPECT_TRUE(area->filters.empty());
}

// Ingredients come in groups: those within one group may go in either way round, and the next
// group opens when the current one is complete. So Dpills waits for both Dcotton and Dtowel.
TEST_F(FamiliesTest, CookingTakesAStepsIngredientsInAnyOrderEachOnceAndBowsToThePotsRule) {
  auto s = step();
  prop("pot", 300, 300, 3);
  bool potFree = true;
  std::vector<std::string> added;
  Cooking cooking{.pot = "pot",
                  .groups = {{"Dcotton", "Dtowel"}, {"Dpills"}},
                  .turnsPot = false,
                  .canAdd = [&](const std::string&) { return potFree; },
                  .onAdded = [&](const std::string& t) { added.push_back(t); }};
  EXPECT_FALSE(cooking.isNext("Dpills")) << "not before the first step is in";
  EXPECT_TRUE(cooking.isNext("Dtowel"));
  EXPECT_TRUE(cooking.isNext("Dcotton"));
  s->tools[0].onDrop = [&] { cooking.drop(*s); };
  // canAdd is asked at the drop even for an ingredient that is due. A refusal adds nothing, so the
  // same towel can be brought again below.
  potFree = false;
  holdTowel();
  moveBy(300, 300);
  driver.release({300, 300});
  driver.wait(1);
  EXPECT_TRUE(added.empty()) << "the pot's rule sends it back";
  potFree = true;
  holdTowel();
  moveBy(300, 300);
  driver.release({300, 300});
  driver.wait(1);
  EXPECT_EQ(added, std::vector<std::string>{"Dtowel"});
  EXPECT_FALSE(cooking.isNext("Dtowel")) << "each once";
  EXPECT_FALSE(cooking.isNext("Dpills"));
  EXPECT_TRUE(cooking.isNext("Dcotton"));
  // With turnsPot false an accepted ingredient leaves the pot at its frame, and onAdded tells the
  // treatment to show the change.
  EXPECT_EQ(s->clip("pot")->currentFrame(), 1) << "the pot's frames are the treatment's";
  // Forgets what has gone in, so an ingredient already used is due again.
  cooking.restart();
  EXPECT_TRUE(cooking.isNext("Dtowel")) << "a fresh pot";
}

// The tool is set down at the ear and then worked by hovering. place() shows the dropper, a pass
// of the pointer starts a drop, and fell() reports its landing and makes it ready for the next
// pass.
TEST_F(FamiliesTest, APlacedDropperGivesOneDropAPassWhileReadyAndIsDoneAfterItsDrops) {
  auto s = step();
  prop("ear", 300, 300);
  auto dropper = prop("dropper1", 300, 250, 3);
  dropper->label(3, "blank");
  dropper->visible = false;
  auto arrow = prop("droparrow", 340, 250, 3);
  arrow->label(3, "blank");
  bool turn = false;
  int done = 0;
  Dropper drops{.target = "ear",
                .drops = 2,
                .onDone = [&] { ++done; },
                .placed = "dropper1",
                .arrow = "droparrow",
                .canPlace = [&] { return turn; }};
  s->tools[0].onDrop = [&] { drops.place(*s); };
  // The hover can be registered before the dropper is placed, since its when() is asked later, at
  // the time of a pass.
  s->hovers = {drops.hover(*s)};
  holdTowel();
  moveBy(300, 300);
  driver.release({300, 300});
  driver.wait(1);
  EXPECT_FALSE(dropper->visible) << "not before its turn";
  turn = true;
  holdTowel();
  moveBy(300, 300);
  driver.release({300, 300});
  driver.wait(1);
  // The earlier drop was refused by canPlace and the towel went back, so it could be picked up
  // again for this one.
  ASSERT_TRUE(dropper->visible);
  EXPECT_FALSE(s->dragObject);
  EXPECT_EQ(dropper->currentFrame(), 1) << "ready";
  EXPECT_EQ(arrow->currentFrame(), 2) << "the arrow shows";

  // Taken out and called by hand, so a pass and the end of a drop can be ordered exactly, without
  // moving the pointer.
  NameAction pass = drops.hover(*s);
  ASSERT_TRUE(pass.when());
  pass.act();
  EXPECT_EQ(dropper->currentFrame(), 2);
  EXPECT_EQ(arrow->currentLabel(), "blank");
  EXPECT_FALSE(pass.when()) << "a pass while the drop falls counts nothing";
  // fell() must follow a pass before another may start: it turns the dropper from frame 2 back to
  // 1. The first of two drops leaves onDone uncalled.
  drops.fell(*s);
  EXPECT_EQ(dropper->currentFrame(), 1) << "ready again";
  EXPECT_EQ(done, 0);
  pass.act();
  drops.fell(*s);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(dropper->currentLabel(), "blank");
  // The count is back at zero after the last drop, so the dropper could be placed and used afresh.
  EXPECT_EQ(drops.dropped, 0);
}

// Counted anywhere, the moves reveal the break wherever the machine passes; only the find needs
// the pointer over the hidden area.
TEST_F(FamiliesTest, AnXraySearchCountingAnywhereRevealsOffTheTargetAndFindsOnlyOverIt) {
  // The two stages use different places here: the moves are made near (500, 120), far from the
  // hidden area around (300, 300).
  auto s = step();
  prop("xrayview", 400, 240)->visible = false;
  prop("hiddenarea", 300, 300);
  auto seen = prop("seenbreak", 300, 300, 2);
  bool found = false;
  XraySearch xray{.view = "xrayview",
                  .hiddenTarget = "hiddenarea",
                  .movesToFind = 3,
                  .onFound = [&] { found = true; },
                  .pointerInside = true,
                  .countsAnywhere = true,
                  .revealed = "seenbreak"};
  s->tools[0].onDrop = nullptr;
  s->tools[0].onMove = [&] { xray.move(*s); };
  holdTowel();
  for (int i = 0; i < 3; ++i) moveBy(500 + i, 120);
  EXPECT_EQ(seen->currentFrame(), 2) << "three moves far from the break reveal it";
  EXPECT_FALSE(found);
  // The count of 3 was reached elsewhere, so one move with the pointer over the area is enough for
  // the find.
  moveBy(300, 300);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace treatment_testing

namespace treatment_testing {
namespace {

// A mark reached out of turn is ignored and does not undo the progress made: after m1, m3 does
// nothing, and m2 then m3 still finish the line.
TEST_F(FamiliesTest, ALineOfMarksIsTracedOnlyInItsOrder) {
  auto s = step();
  prop("arr", 400, 100)->visible = false;
  std::vector<int> passed;
  bool traced = false;
  LineTrace stitches{.marks = {"m1", "m2", "m3"},
                     .onMark = [&](int n) { passed.push_back(n); },
                     .onTraced = [&] { traced = true; }};
  stitches.show(*s);
  EXPECT_FALSE(stitches.move(*s, "m2")) << "not from the middle";
  stitches.move(*s, "m1");
  stitches.move(*s, "m3");
  EXPECT_FALSE(traced) << "no mark skipped";
  stitches.move(*s, "m2");
  EXPECT_TRUE(stitches.move(*s, "m3"));
  EXPECT_TRUE(traced);
  // onMark is given the mark's place in the line counted from 1, and is not called for the refused
  // tries.
  EXPECT_EQ(passed, (std::vector<int>{1, 2, 3}));
}

// The Rub keeps the frame each target has reached. When the clip falls back to frame 1, restore()
// sets it to the remembered 2, so the player does not lose the work done.
TEST_F(FamiliesTest, ARubRemembersHowFarEachTargetGotThroughAPoseChange) {
  auto s = step();
  auto spot = prop("spot1", 300, 300, 3);
  // With the default settings one move makes a step, so the single move below takes the spot to
  // frame 2.
  Rub rub{.targets = {"spot1"}};
  s->tools[0].onDrop = nullptr;
  s->tools[0].onMove = [&] { rub.move(*s); };
  holdTowel();
  moveBy(300, 300);
  ASSERT_EQ(spot->currentFrame(), 2);
  spot->gotoAndStop(1);  // the pose made its spot anew
  rub.restore(*s);
  EXPECT_EQ(spot->currentFrame(), 2);
}

// A used bandage flies from the finger into the open bin, one at a time, and lands blank, hidden
// and parked; a bandage that keeps its place and depth flies from where it lies.
TEST_F(FamiliesTest, ABandageFliesIntoTheOpenBinOneAtATimeAndLandsOutOfTheWay) {
  // Both bins have a shut look at frame 1 and an open one at 2. They carry the names BinFlight
  // uses when no bins are given.
  auto s = step();
  auto front = prop("frontdustbin", 650, 420, 2);
  auto back = prop("backdustbin", 650, 400, 2);
  auto first = prop("bandage1", 300, 300, 3);
  auto second = prop("bandage2", 200, 200, 3);
  first->label(2, "red");
  first->label(3, "blank");
  second->label(3, "blank");
  int landed = 0;
  BinFlight bin{.onLanded = [&] { ++landed; }};
  // The pointer is put 20 to the right of the bandage at x 300, so the start from the finger can
  // be told from a start at its own place.
  driver.move({320, 310});
  ASSERT_TRUE(bin.start(*s, first, "red"));
  EXPECT_EQ(first->currentLabel(), "red") << "its colour shown as it flies";
  EXPECT_EQ(first->x, 320) << "from the finger";
  EXPECT_EQ(s->getChildIndex(first.get()), s->numChildren() - 1) << "over everything";
  EXPECT_EQ(front->currentFrame(), 2);
  EXPECT_EQ(back->currentFrame(), 2);
  // A refused start leaves the flight under way untouched; second can be flown afterwards.
  EXPECT_FALSE(bin.start(*s, second)) << "one flight at a time";
  // Waits for the landing but gives up after 30 frames, so a flight that never ended would fail
  // the next check and not hang the test.
  for (int i = 0; i < 30 && bin.flying; ++i) driver.wait(1);
  ASSERT_FALSE(bin.flying);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(first->currentLabel(), "blank");
  EXPECT_FALSE(first->visible);
  EXPECT_LT(first->x, -500) << "parked off the stage";
  EXPECT_EQ(front->currentFrame(), 1) << "the bin shut again";

  // With no bins listed none is opened, and with fromFinger and raise off the bandage keeps its
  // own point and depth when the flight begins.
  BinFlight stays{.bins = {}, .fromFinger = false, .raise = false, .burst = false};
  const int depth = s->getChildIndex(second.get());
  ASSERT_TRUE(stays.start(*s, second));
  EXPECT_EQ(second->x, 200) << "from its own place";
  EXPECT_EQ(s->getChildIndex(second.get()), depth);
  EXPECT_EQ(front->currentFrame(), 1) << "no bin opened";
  for (int i = 0; i < 30 && stays.flying; ++i) driver.wait(1);
  EXPECT_FALSE(stays.flying);
  // The scene has no clip named "nobin", so start() answers false and no flight is left running on
  // this temporary object.
  EXPECT_FALSE(BinFlight{.landing = "nobin"}.start(*s, first)) << "no bin, no flight";
}

}  // namespace
}  // namespace treatment_testing
