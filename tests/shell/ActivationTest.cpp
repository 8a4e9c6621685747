// Activation and deactivation, and the orientation guard.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/ShellTest.hpp"

namespace shell_testing {
namespace {

using Activation = ShellTest;

// Sends the shell to the background and back, and turns the device, then checks the state the
// shell leaves behind. The evidence is the flags on SWCClass, the effects volume read here from
// the shared sound controller (0 while inactive, 0.8 once active again), and the module logs,
// which show who handled an event first. The orientation tests set the processor name and starting
// position before the shell starts, then ask for one turn.
double shellEffectsVolume() { return SWCClass::soundController->_soundTransform.volume; }

TEST_F(Activation, BackgroundAndBackLeavesTheRunStateAsThePlayerNeedsIt) {
  startShell();
  toTreatment();
  driver.tap("btnPopup");
  // Confirms the open popup has cleared the flag, so the round trip below really runs with a popup
  // open.
  ASSERT_FALSE(SWCClass::canBackApp);

  driver.deactivate();
  EXPECT_TRUE(SWCClass::isHandleDeactive);
  EXPECT_DOUBLE_EQ(shellEffectsVolume(), 0.0);

  driver.activate();
  EXPECT_FALSE(SWCClass::isHandleDeactive);
  EXPECT_DOUBLE_EQ(shellEffectsVolume(), 0.8);
  EXPECT_TRUE(stage->application().keepAwake);
}

// The earlier false is not restored after the round trip: canBackApp ends up true.
TEST_F(Activation, DeactivationSetsCanBackAppEvenWhenAPopupHadClearedIt) {
  startShell();
  driver.wait(2);
  SWCClass::canBackApp = false;
  stage->deactivate();
  stage->activate();
  driver.wait(1);
  EXPECT_TRUE(SWCClass::canBackApp);
  EXPECT_FALSE(SWCClass::isHandleDeactive);
  EXPECT_DOUBLE_EQ(shellEffectsVolume(), 0.8);
}

// The flag value in the module's own notes proves the order: it already reads true in the module's
// deactivate and false again in its activate, so the shell changed it first.
TEST_F(Activation, TheShellsHandlersRunBeforeTheModules) {
  startShell();
  toTitleMenu();
  clearModuleLogs();
  driver.deactivate();
  driver.activate();
  EXPECT_EQ(moduleLog("ClinovaIAP"),
            (std::vector<std::string>{"ClinovaIAP.deactivate, isHandleDeactive true",
                                      "ClinovaIAP.pauseGame",
                                      "ClinovaIAP.activate, isHandleDeactive false"}));
}

TEST_F(Activation, TheShellsSoundsAreNeverPlayed) {
  startShell();
  toTitleMenu();
  driver.deactivate();
  driver.activate();
  for (const char* name : {"QuillonSound", "ClickSound"})
    EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play, name), 0) << name;
}

// ---- The orientation guard ----

struct Turn {
  const char* cpu;
  rt::Orientation from;
  rt::Orientation to;
  bool happens;
  friend void PrintTo(const Turn& t, std::ostream* os) {
    *os << t.cpu << " " << int(t.from) << "->" << int(t.to);
  }
};

class OrientationGuard : public ShellTest, public testing::WithParamInterface<Turn> {};

TEST_P(OrientationGuard, RefusesOnlyATurnFromAQuarterTurnBackToUpright) {
  const Turn& t = GetParam();
  stage->application().cpuArchitecture = t.cpu;
  // Set before the shell starts, so the guard judges only the turn made by turnTo.
  stage->setOrientation(t.from);
  startShell();
  stage->turnTo(t.to);
  driver.wait(1);
  EXPECT_EQ(stage->orientation(), t.happens ? t.to : t.from);
}

using O = rt::Orientation;
// On ARM a quarter turn may change to the other quarter turn but not to Default or UpsideDown,
// while turns that start from those two go through. On x86_64 the refused kinds of turn are
// allowed.
INSTANTIATE_TEST_SUITE_P(Turns, OrientationGuard,
                         testing::Values(Turn{"ARM", O::RotatedLeft, O::RotatedRight, true},
                                         Turn{"ARM", O::RotatedRight, O::RotatedLeft, true},
                                         Turn{"ARM", O::RotatedLeft, O::Default, false},
                                         Turn{"ARM", O::RotatedLeft, O::UpsideDown, false},
                                         Turn{"ARM", O::RotatedRight, O::Default, false},
                                         Turn{"ARM", O::RotatedRight, O::UpsideDown, false},
                                         Turn{"ARM", O::Default, O::RotatedLeft, true},
                                         Turn{"ARM", O::UpsideDown, O::Default, true},
                                         Turn{"x86_64", O::RotatedLeft, O::Default, true},
                                         Turn{"x86_64", O::RotatedRight, O::UpsideDown, true}));

// Activating three times in a row must neither stack up further copies of the guard nor remove it.
TEST_F(Activation, OnArmTheGuardStaysRegisteredOnceAfterActivations) {
  stage->application().cpuArchitecture = "ARM";
  startShell();
  for (int i = 0; i < 3; ++i) driver.activate();
  const auto& regs = stage->registrations();
  EXPECT_EQ(
      std::count_if(regs.begin(), regs.end(),
                    [](auto& r) { return r.type == rt::OrientationEvent::ORIENTATION_CHANGING; }),
      1);
}

}  // namespace
}  // namespace shell_testing
