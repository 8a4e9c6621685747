#pragma once
// Every built treatment (support::BUILT_TREATMENTS) against the rules the framework gives them
// all, one test a rule: the real module file opened at once by the real shell on a stage of the
// test's own, headless, with a stand-in hub. A treatment added to the tree is in the table, so
// it meets each rule without a line written for it.
//
// The scene is read through its framework class (TreatmentStep): its settings name the trays,
// their icons and marks, the patient and the back button; its back rows name the states of its
// close-ups and panels.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "rt/driver.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"
#include "support/BuiltTreatments.hpp"
#include "treatments/framework/TreatmentStep.hpp"

namespace support {
inline void PrintTo(const BuiltTreatment& treatment, std::ostream* os) {
  *os << treatment.className;
}
}  // namespace support

namespace every_treatment {

// A tray tool as its tray table names it, and the path of its icon from the module.
struct TrayIcon {
  std::string tray;
  TrayTool tool;
  std::string path() const { return "step." + tray + "." + tool.icon; }
};

// What a tool that does nothing leaves as it was: the state, the stars, every mark, the
// patient's pose, the close-up frame and what is on the finger.
struct SceneState {
  std::string state;
  int stars = 0;
  std::vector<std::string> marks;
  std::string pose;
  int frame = 0;
  std::string held;
  bool operator==(const SceneState&) const = default;
};
std::ostream& operator<<(std::ostream& os, const SceneState& s);

class TreatmentTable : public testing::TestWithParam<support::BuiltTreatment> {
 protected:
  void TearDown() override;

  // A fresh game with the treatment opened at once (against the clock as asked), its curtain
  // open; whatever was shown before goes first.
  void open(bool clock = false);
  // The game taken down; a runtime error it recorded fails the test.
  void close();

  // The scene shown, or none (the hub, a curtain between).
  TreatmentStep* scene() const;
  // The scene shown; fails the test when there is none.
  TreatmentStep& step() const;
  SceneState now() const;

  // Every tool of the trays in the tables' order; `withIcon`: only those with an icon shown.
  std::vector<TrayIcon> trayTools(bool withIcon = true) const;
  // Tray icons a press picks up and a release uses: no tap opens a panel from them.
  std::vector<TrayIcon> draggedTools() const;
  // Every tray tool made ready (its mark from "uncheck" to "blank"), so that each can be picked
  // whatever the order of its steps.
  void unlockEveryTool();
  // The states of the scene's close-ups and panels (its back rows and blocking states).
  std::vector<std::string> overlayStates() const;
  // The overlay states in which a close-up or a panel lies over the scene: all but "pause" (a
  // step's stroke, with nothing laid over the scene).
  std::vector<std::string> closeUpStates() const;
  // The treatment opened afresh and played as a child plays (its untimed play-through, else the
  // one against the clock) up to the close-up of `state`, and then left alone until it stands
  // open, waiting for the child: true when one of them got there.
  bool playUntilOpen(const std::string& state);

  bool shown(std::string_view path) const;
  rt::Point patientCentre() const;
  // Picked at `from`, dragged over `to` and let go there.
  void dragTo(std::string_view from, rt::Point to);
  // Ticks until `done` holds (true), at most maxTicks (false).
  bool waitFor(const std::function<bool()>& done, int maxTicks);
  // Ticks, the idle reaction held off, until the patient's pose has stayed the same for a
  // while: a first pose that turns by itself (an opening sneeze, the parrot's shaking) has turned.
  void settle();
  bool atTheHub() const;
  bool backToTheHub();
  // The Back button tapped, and the exit popup up to its answers (false when it never came).
  bool openExitPopup();

  // The treatment's own play-through (tests/<folder>/play/, untimed or against the clock). With
  // `stop`, it stops at the first tick after which `stop` holds: true when it did. A line of the
  // script that fails fails the test, and sets scriptFailed.
  bool playThrough(bool clock, const std::function<bool()>& stop = {});
  bool scriptFailed = false;

  std::filesystem::path scratch;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<SWCClass> shell;
  std::unique_ptr<rt::Driver> driver;
};

}  // namespace every_treatment
