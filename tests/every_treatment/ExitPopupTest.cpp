// The exit popup holds the whole scene: each tray icon beside it pressed, dragged over the
// patient and let go there, and the popup's No and then its Yes still answer. Behind the popup
// the drag changes nothing: after No the scene is as it was before the popup opened. Every tool
// is made ready first, so that none is refused by its mark alone.

#include "every_treatment/TreatmentTable.hpp"

namespace every_treatment {
namespace {

TEST_P(TreatmentTable, ExitPopupAnswersAfterATrayIconIsDraggedBesideIt) {
  auto fresh = [this] {
    open();
    settle();
    unlockEveryTool();
  };
  fresh();
  const auto icons = trayTools();
  ASSERT_FALSE(icons.empty()) << "no tray icon is shown";
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.path());
    const SceneState before = now();
    ASSERT_TRUE(openExitPopup()) << "the Back button opens no exit popup";
    dragTo(icon.path(), patientCentre());
    driver->tap("step.exitPopup.btnNo");
    const bool closed = waitFor(
        [this] { return step().GameState_T == "menu" && !step().standsAtEnd("exitPopup"); }, 10);
    EXPECT_TRUE(closed) << icon.tool.icon << " dragged beside the popup: No does not answer ("
                        << now() << (step().standsAtEnd("exitPopup") ? ", the popup shown" : "")
                        << ")";
    if (!closed) {
      fresh();
      continue;
    }
    step().responseTime = 0;
    EXPECT_EQ(now(), before) << icon.tool.icon << " dragged beside the popup acted behind it";
    ASSERT_TRUE(openExitPopup()) << "the Back button opens no exit popup after No (" << now()
                                 << ")";
    dragTo(icon.path(), patientCentre());
    driver->tap("step.exitPopup.btnYes");
    EXPECT_TRUE(backToTheHub()) << icon.tool.icon
                                << " dragged beside the popup: Yes does not answer (" << now()
                                << ")";
    fresh();  // the next icon on a fresh scene
  }
}

}  // namespace
}  // namespace every_treatment
