#pragma once
// The ways a player takes a treatment to its end, played the same for every treatment and
// checked against the treatment's own table of what differs (PlayThroughTable):
//
//   curedUntimed       the plain report with one heart; Next takes the pet home cured by the lift
//   curedAgainstTheClockAndReplayed
//                      the clock report with three hearts; Replay starts a fresh timed scene
//                      and writes nothing, cured again its report writes three hearts, and
//                      Next takes the pet home cured
//   timeRunsOut        the bar loses its hearts at frames 50 and 75 and ends play at 100: the
//                      report without a heart, none written, Next takes the pet home uncured
//   yesUntimed, yesAgainstTheClock
//                      Yes on the exit popup after a first step: home uncured, hearts untouched
//   lastStarBehindTheExitPopup
//                      the back key opens the exit popup while the last star is still coming:
//                      the report takes the popup's place and its Next cures (where the table
//                      says how to begin the last step)
//
//   CLINIC_TREATMENT_PLAY_THROUGH_TEST(TT1Test);
//   TT1TestPlayThrough::Table TT1TestPlayThrough::table() {
//     return {.firstStep = [](auto& t) { t.towel(); }, ...};
//   }
//
// The table's steps and checks are called with the test itself, so they reach the fixture's
// helpers and its driver.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/SWCClass.hpp"
#include "support/module_on_shell.hpp"

namespace testing_support {

enum class WayOut {
  CuredUntimed,
  CuredAgainstTheClockAndReplayed,
  TimeRunsOut,
  YesUntimed,
  YesAgainstTheClock,
  LastStarBehindTheExitPopup,
};

inline std::string nameOf(WayOut way) {
  switch (way) {
    case WayOut::CuredUntimed: return "curedUntimed";
    case WayOut::CuredAgainstTheClockAndReplayed: return "curedAgainstTheClockAndReplayed";
    case WayOut::TimeRunsOut: return "timeRunsOut";
    case WayOut::YesUntimed: return "yesUntimed";
    case WayOut::YesAgainstTheClock: return "yesAgainstTheClock";
    case WayOut::LastStarBehindTheExitPopup: return "lastStarBehindTheExitPopup";
  }
  return "?";
}
inline std::string wayOutName(const ::testing::TestParamInfo<WayOut>& info) {
  return nameOf(info.param);
}
inline void PrintTo(WayOut way, std::ostream* os) { *os << nameOf(way); }

// A sound and how often it has played by then.
struct Plays {
  std::string asset;
  int times;
};

// A clip of the scene and the label it shows.
struct Shows {
  std::string path;
  std::string label;
};

template <class Test>
struct PlayThroughTable {
  using Step = std::function<void(Test&)>;
  // One step from the start, for the ways out that leave the cure unfinished; unset: the first
  // of the fixture's cure steps.
  Step firstStep{};
  // The last tool begun with its star still to come; unset: no such way out.
  Step lastStepBegun{};
  // After the first step, a tool taken up and held as the time runs out.
  Step heldAsTimeRunsOut{};
  // How often the end jingle (LevelUp_<code>) has played once the plain report stands.
  int jinglePlays = 1;
  std::vector<Plays> plainReport{};   // once the plain report stands
  std::vector<Plays> clockReport{};   // once the clock report with three hearts stands
  std::vector<Plays> heartLost{};     // as the bar loses a heart (played in that bar step)
  std::vector<Plays> timeUpReport{};  // once the time-up report stands
  std::vector<Plays> exitPopup{};     // once the exit popup stands
  std::vector<Shows> afresh{};        // after Replay, as the curtain has opened
  // The treatment's own checks at those moments.
  Step atStart{};        // untimed, the curtain open
  Step beforeTheLast{};  // untimed, all but the last tool done
  Step afterTheLast{};   // untimed, the last tool done, before the report
  Step atPlainReport{};  // the plain report standing
  Step afterReplay{};
  Step atTimeUp{};  // the time-up report standing
};

template <class Fixture, class Self>
class PlayThroughTest : public Fixture, public ::testing::WithParamInterface<WayOut> {
 public:
  using Table = PlayThroughTable<Self>;

  static std::vector<WayOut> waysOut() {
    std::vector<WayOut> ways = {WayOut::CuredUntimed, WayOut::CuredAgainstTheClockAndReplayed,
                                WayOut::TimeRunsOut, WayOut::YesUntimed,
                                WayOut::YesAgainstTheClock};
    if (Self::table().lastStepBegun) ways.push_back(WayOut::LastStarBehindTheExitPopup);
    return ways;
  }

 protected:
  void playTo(WayOut way) {
    table_ = Self::table();
    switch (way) {
      case WayOut::CuredUntimed: return curedUntimed();
      case WayOut::CuredAgainstTheClockAndReplayed: return curedAgainstTheClockAndReplayed();
      case WayOut::TimeRunsOut: return timeRunsOut();
      case WayOut::YesUntimed: return yes(false);
      case WayOut::YesAgainstTheClock: return yes(true);
      case WayOut::LastStarBehindTheExitPopup: return lastStarBehindTheExitPopup();
    }
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  void run(const typename Table::Step& step) {
    if (step) step(self());
  }
  void firstStep() {
    if (table_.firstStep) return table_.firstStep(self());
    const auto steps = this->cureSteps();
    ASSERT_FALSE(steps.empty()) << "the fixture lists no cure steps";
    SCOPED_TRACE("first step: " + steps.front().tool);
    steps.front().play();
  }
  bool stopped() const { return ::testing::Test::HasFatalFailure(); }
  std::string code() { return this->step()->settings.code; }
  int reportTicks() { return this->step()->settings.endDelay + 60; }
  void expectPlays(const std::vector<Plays>& sounds) {
    for (const Plays& p : sounds) EXPECT_EQ(this->plays(p.asset), p.times) << p.asset;
  }
  void expectHome(bool cured) {
    this->backToTheHub();
    EXPECT_EQ(this->shown(), "GamePlay");
    EXPECT_EQ(this->petCured(), cured);
    EXPECT_TRUE(SWCClass::isLiftReturn);
    EXPECT_EQ(HubStandIn::visits, 1);
  }

  void curedUntimed() {
    this->showTreatment();
    if (stopped()) return;
    EXPECT_FALSE(this->clip("gameBar")->visible);
    SWCClass::clockheartCollected = 0;  // so that the report's heart shows
    run(table_.atStart);
    this->cureAllButTheLast();
    if (stopped()) return;
    run(table_.beforeTheLast);
    this->cureTheLast();
    if (stopped()) return;
    const auto& settings = this->step()->settings;
    EXPECT_EQ(this->step()->toolCount, settings.starTotal);
    EXPECT_TRUE(this->step()->endGame);
    EXPECT_FALSE(this->step()->child(settings.backButton)->visible)
        << "the last star hides the back button";
    run(table_.afterTheLast);
    this->waitUntil("completePopup", "end", reportTicks());
    EXPECT_EQ(this->frame("clockcompletePopup"), 1);
    EXPECT_EQ(SWCClass::clockheartCollected, 1);
    EXPECT_EQ(this->plays("LevelUp_" + code()), table_.jinglePlays);
    expectPlays(table_.plainReport);
    run(table_.atPlainReport);
    EXPECT_FALSE(this->petCured()) << "nothing is handed over before Next";
    this->tapOn("completePopup.btnNext");
    expectHome(true);
  }

  void curedAgainstTheClockAndReplayed() {
    this->showTreatment(true);
    if (stopped()) return;
    EXPECT_TRUE(this->clip("gameBar")->visible);
    this->cureAll();
    if (stopped()) return;
    this->waitUntil("clockcompletePopup", "end", reportTicks());
    EXPECT_EQ(SWCClass::clockheartCollected, 3);
    EXPECT_EQ(this->frame("clockcompletePopup.levelTxt"), 1);
    EXPECT_TRUE(this->clip("clockcompletePopup.lHeart3")->visible);
    expectPlays(table_.clockReport);

    const auto first = this->step();
    const std::string music = "IngameSound1_" + code();
    const int musicStarts = this->plays(music);
    SWCClass::clockheartCollected = 7;  // so that a heart written by Replay would show
    this->tapOn("clockcompletePopup.btnReplay");
    this->driver.until("step.curtain", "frame", std::to_string(this->curtainOpenFrame()), 20);
    ASSERT_NE(this->step(), first) << "Replay makes a fresh scene";
    EXPECT_EQ(this->shown(), first->settings.code);
    EXPECT_TRUE(SWCClass::isClockMode) << "Replay keeps the clock";
    EXPECT_EQ(this->plays(music), musicStarts + 1) << "the music from its start";
    EXPECT_EQ(this->step()->toolCount, 0);
    EXPECT_EQ(this->step()->levelTime, 0);
    EXPECT_EQ(this->frame("gameBar"), 1);
    EXPECT_TRUE(this->clip("gameBar")->visible);
    EXPECT_EQ(SWCClass::clockheartCollected, 7) << "kept until the next report writes it";
    EXPECT_FALSE(this->petCured()) << "Replay writes nothing on the shell";
    EXPECT_FALSE(SWCClass::isLiftReturn);
    for (const Shows& s : table_.afresh) EXPECT_EQ(this->label(s.path), s.label) << s.path;
    run(table_.afterReplay);
    if (stopped()) return;

    this->cureAll();
    if (stopped()) return;
    this->waitUntil("clockcompletePopup", "end", reportTicks());
    EXPECT_EQ(SWCClass::clockheartCollected, 3) << "the replayed cure's report writes its hearts";
    this->tapOn("clockcompletePopup.btnNext");
    expectHome(true);
  }

  // Ticks until the bar shows `barFrame` (one bar step at most a clock second apart).
  void tickToBarFrame(int barFrame) {
    for (int i = 0; i < 60 * 100 && this->frame("gameBar") < barFrame; ++i) this->driver.wait(1);
    ASSERT_EQ(this->frame("gameBar"), barFrame);
  }

  void timeRunsOut() {
    this->showTreatment(true);
    if (stopped()) return;
    SWCClass::clockheartCollected = 7;  // what an earlier treatment left
    firstStep();
    run(table_.heldAsTimeRunsOut);
    if (stopped()) return;
    struct HeartLoss {
      int barFrame;
      const char* heart;
    };
    for (const HeartLoss& h :
         {HeartLoss{50, "gameBar.bHeart1"}, HeartLoss{75, "gameBar.bHeart2"}}) {
      tickToBarFrame(h.barFrame - 1);
      if (stopped()) return;
      EXPECT_EQ(this->frame(h.heart), 1) << "whole at bar frame " << h.barFrame - 1;
      std::vector<int> before;
      for (const Plays& p : table_.heartLost) before.push_back(this->plays(p.asset));
      tickToBarFrame(h.barFrame);
      if (stopped()) return;
      EXPECT_EQ(this->frame(h.heart), 2) << "lost at bar frame " << h.barFrame;
      for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(this->plays(table_.heartLost[i].asset) - before[i], table_.heartLost[i].times)
            << table_.heartLost[i].asset << " at bar frame " << h.barFrame;
    }
    tickToBarFrame(99);
    if (stopped()) return;
    EXPECT_EQ(this->frame("clockcompletePopup"), 1) << "still playing at bar frame 99";
    tickToBarFrame(100);
    if (stopped()) return;
    this->waitUntil("clockcompletePopup", "end", 60);
    EXPECT_EQ(this->label("gameBar"), "end");
    EXPECT_EQ(this->frame("clockcompletePopup.levelTxt"), 2);
    EXPECT_TRUE(this->step()->isNotComplete);
    for (int i = 1; i <= 3; ++i)
      EXPECT_FALSE(this->clip("clockcompletePopup.lHeart" + std::to_string(i))->visible) << i;
    EXPECT_EQ(SWCClass::clockheartCollected, 7) << "no heart is written";
    EXPECT_EQ(this->step()->dragObject, nullptr) << "nothing held under the report";
    expectPlays(table_.timeUpReport);
    run(table_.atTimeUp);
    this->tapOn("clockcompletePopup.btnNext");
    expectHome(false);
  }

  void yes(bool clockMode) {
    this->showTreatment(clockMode);
    if (stopped()) return;
    SWCClass::clockheartCollected = 7;
    firstStep();
    if (stopped()) return;
    this->tapOn(this->step()->settings.backButton);
    EXPECT_EQ(this->step()->GameState_T, "exitPopup");
    this->waitUntil("exitPopup", "end", 10);
    expectPlays(table_.exitPopup);
    this->tapOn("exitPopup.btnYes");
    expectHome(false);
    EXPECT_EQ(SWCClass::clockheartCollected, 7) << "untouched";
  }

  void lastStarBehindTheExitPopup() {
    this->showTreatment();
    if (stopped()) return;
    this->cureAllButTheLast();
    if (stopped()) return;
    run(table_.lastStepBegun);
    if (stopped()) return;
    this->driver.back();
    ASSERT_EQ(this->step()->GameState_T, "exitPopup");
    this->waitUntil("completePopup", "end", reportTicks() + 30);
    EXPECT_EQ(this->step()->toolCount, this->step()->settings.starTotal);
    EXPECT_EQ(this->frame("exitPopup"), 1) << "nothing to press under the report";
    this->tapOn("completePopup.btnNext");
    expectHome(true);
  }

  Table table_;
};

}  // namespace testing_support

#define CLINIC_TREATMENT_PLAY_THROUGH_TEST(Fixture)                                \
  class Fixture##PlayThrough                                                       \
      : public ::testing_support::PlayThroughTest<Fixture, Fixture##PlayThrough> { \
   public:                                                                         \
    static Table table();                                                          \
  };                                                                               \
  TEST_P(Fixture##PlayThrough, EndsAsThePlayerLeaves) { playTo(GetParam()); }      \
  INSTANTIATE_TEST_SUITE_P(EveryWayOut, Fixture##PlayThrough,                      \
                           ::testing::ValuesIn(Fixture##PlayThrough::waysOut()),   \
                           ::testing_support::wayOutName)
