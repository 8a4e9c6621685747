// The order of the tools: the marks at the start, what each finished step makes available,
// and the tools that cannot be used before their turn (the heal cream before the heart is
// found would move the heart away from the scanner; the bandage before the foam would hide
// the burn the foam must reach: either would leave the cure a star short).

#include "BurnsTest.hpp"

namespace wct1_testing {
namespace {

TEST_F(BurnsTest, FourToolsWaitForTheStepBeforeThemAndCannotBePickedUp) {
  showTreatment();
  const struct {
    const char* icon;
    const char* mark;
  } waiting[] = {{"panel1.ointment", "panel1.ointmentChk"},
                 {"panel1.bandage", "panel1.bandageChk"},
                 {"panel2.foam", "panel2.foamChk"},
                 {"panel2.healcream", "panel2.healcreamChk"}};
  for (const auto& w : waiting) {
    SCOPED_TRACE(w.icon);
    EXPECT_EQ(label(w.mark), "uncheck");
    pressOn(w.icon);
    EXPECT_FALSE(step()->dragObject) << "refused while its mark says not yet";
    releaseOn("room");
  }
  for (const char* mark :
       {"panel2.fanChk", "panel2.injectionChk", "panel1.spongeChk", "panel1.ultramachineChk"})
    EXPECT_EQ(label(mark), "blank") << mark;
}

// Each finished step and the marks it turns: "check" for its own, "blank" for the next.
TEST_F(BurnsTest, EachFinishedStepOpensTheNextOne) {
  showTreatment();
  struct Row {
    const char* step;
    std::function<void()> play;
    const char* checked;
    std::vector<const char*> opened;
    std::vector<const char*> stillWaiting;
  };
  const Row rows[] = {
      {"fan", [this] { fan(); }, "panel2.fanChk", {}, {"panel1.ointmentChk"}},
      {"injections", [this] { injections(); }, "panel2.injectionChk", {"panel1.ointmentChk"}, {}},
      {"sponge (first of the two)",
       [this] { sponge(); },
       "panel1.spongeChk",
       {},
       {"panel2.foamChk"}},
      {"ointment (second of the two)",
       [this] { ointment(); },
       "panel1.ointmentChk",
       {"panel2.foamChk"},
       {"panel1.bandageChk"}},
      {"foam", [this] { foam(); }, "panel2.foamChk", {"panel1.bandageChk"}, {}},
      {"bandage and scissors",
       [this] {
         bandage();
         scissors();
       },
       "panel1.bandageChk",
       {},
       {"panel2.healcreamChk"}},
      {"ultrasound",
       [this] { ultrasound(); },
       "panel1.ultramachineChk",
       {"panel2.healcreamChk"},
       {}},
      {"heal cream", [this] { healCream(); }, "panel2.healcreamChk", {}, {}},
  };
  int stars = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    r.play();
    EXPECT_EQ(step()->toolCount, ++stars) << "one star a step";
    EXPECT_EQ(label(r.checked), "check");
    for (const char* m : r.opened) EXPECT_EQ(label(m), "blank") << m;
    for (const char* m : r.stillWaiting) EXPECT_EQ(label(m), "uncheck") << m;
  }
}

// Whichever of the sponge and the ointment ends second opens the foam.
TEST_F(BurnsTest, TheOintmentFirstLeavesTheFoamWaitingForTheSponge) {
  showTreatment();
  injections();
  ointment();
  EXPECT_EQ(label("panel2.foamChk"), "uncheck");
  sponge();
  EXPECT_EQ(label("panel2.foamChk"), "blank");
}

TEST_F(BurnsTest, TheHealCreamIsPickedUpOnlyOnceTheHeartIsFound) {
  showTreatment();
  pressOn("panel2.healcream");
  EXPECT_FALSE(step()->dragObject);
  releaseOn("room");
  ultrasound();
  EXPECT_EQ(label("panel2.healcream"), "shake") << "the heal cream calls for its turn";
  pressOn("panel2.healcream");
  ASSERT_TRUE(step()->dragObject);
  EXPECT_EQ(step()->dragObject->name, "Dhealcream");
  releaseOn("room");
}

// The checklist ticks what is done when it opens, in the words on the trays' icons.
TEST_F(BurnsTest, TheChecklistTicksTheDoneToolsInTheTraysWords) {
  showTreatment();
  fan();
  tapOn("writingPad");
  waitUntil("checklistPanel", "end", 20);
  EXPECT_EQ(label("checklistPanel.inchkpanel.fanChk"), "check");
  EXPECT_EQ(label("checklistPanel.inchkpanel.injectionChk"), "blank");
  EXPECT_EQ(text("checklistPanel.inchkpanel.ultramachineChkText"), "heart scan");
  EXPECT_EQ(text("checklistPanel.inchkpanel.ointmentChkText"), "burn cream");
  EXPECT_EQ(step()->GameState_T, "writingPad");
  EXPECT_FALSE(step()->isWaitP);
}

}  // namespace
}  // namespace wct1_testing
