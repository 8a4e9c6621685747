// The checklist holds the scene behind it: each tray tool let go over the patient while the
// checklist is open changes no mark, star, state or pose, and the checklist still closes. Every
// tool is made ready first, so that none is refused by its mark alone.

#include "every_treatment/TreatmentTable.hpp"

namespace every_treatment {
namespace {

TEST_P(TreatmentTable, ToolsLetGoBehindTheChecklistDoNothing) {
  auto openChecklist = [this] {
    unlockEveryTool();
    driver->tap("step.writingPad");
    const bool opened = waitFor([this] { return step().standsAtEnd("checklistPanel"); }, 30);
    settle();
    return opened;
  };
  open();
  ASSERT_TRUE(openChecklist()) << "the pad opens no checklist";
  for (const auto& icon : trayTools()) {
    SCOPED_TRACE(icon.path());
    step().responseTime = 0;  // the idle reaction held off: a pose change is the tool's
    const SceneState before = now();
    dragTo(icon.path(), patientCentre());
    driver->wait(10);
    const SceneState after = now();
    EXPECT_EQ(after, before) << icon.tool.icon << " let go over the patient behind the checklist";
    if (after != before) {
      open();
      ASSERT_TRUE(openChecklist()) << "the pad opens no checklist";
    }
  }
  driver->tap("step.checklistPanel." + step().settings.checklistClose);
  EXPECT_TRUE(waitFor([this] { return step().GameState_T == "menu"; }, 10))
      << "the checklist's close button does not answer (" << now() << ")";
}

}  // namespace
}  // namespace every_treatment
