// How every treatment of the tree ends, on the real shell and its module file: what its back
// button and its clock report at time up sound (each treatment's own row below), and the cure
// left by Yes before its report, paid on the floor as the report would have paid it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "road/RoadTest.hpp"
#include "rt/sound_recorder.hpp"
#include "shell/app/GameRun.hpp"
#include "support/BuiltTreatments.hpp"
#include "support/every_treatment_suite.hpp"

namespace road {
namespace {

// What a treatment sounds as it is left or ends: its back button's popup sound (besides the
// click), and the clock report's smile when the time ran out and no heart is left.
struct EndSounds {
  std::string_view code;
  bool backButtonPopup;
  bool smileAtTimeUp;
};
constexpr EndSounds kEndSounds[] = {
    {"BT1", false, true},  {"BT2", false, true},  {"DT1", true, true},    {"DT2", true, true},
    {"FT1", true, false},  {"FT2", true, true},   {"PT1", true, true},    {"PT2", true, true},
    {"RT1", false, true},  {"RT2", false, true},  {"TT1", false, true},   {"TT2", false, true},
    {"WCT1", false, true}, {"WCT2", false, true}, {"YCT1", false, false}, {"YCT2", false, false},
};

const EndSounds* endSoundsOf(std::string_view code) {
  for (const EndSounds& row : kEndSounds)
    if (row.code == code) return &row;
  return nullptr;
}

class TreatmentEnds : public RoadTest, public testing::WithParamInterface<support::BuiltTreatment> {
 protected:
  int plays(const std::string& asset) const {
    return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound)
        .count(rt::SoundLogEntry::Kind::Play, asset);
  }
  void clearSounds() { dynamic_cast<rt::SoundRecorder&>(*stage->services().sound).clear(); }
};

TEST_P(TreatmentEnds, ItsBackButtonAndItsClockReportAtTimeUpSoundAsItsOwnRowSays) {
  const auto& treatment = GetParam();
  const EndSounds* row = endSoundsOf(treatment.className);
  ASSERT_TRUE(row) << treatment.className << " has no row of its end sounds here";
  const std::string code(treatment.className);
  const std::string smile = (code == "YCT1" ? "SmilySound_" : "SmileySound_") + code;
  const std::string popup = "PopUp_" + code;
  openModule(*shell, std::string(treatment.key), true);
  run("wait 40\n");
  const std::string back = driver->find("step.btn_Back") ? "step.btn_Back" : "step.btnBack";

  clearSounds();
  run("back\nwait 2\nback\nwait 10\n");
  EXPECT_EQ(plays(popup), 0) << "the back key opens the exit popup without it";
  run("tap " + back + "\nuntil step.exitPopup label end max 40\n");
  EXPECT_EQ(plays(popup), row->backButtonPopup ? 1 : 0) << "the back button's popup sound";
  run("tap step.exitPopup.btnNo\nwait 10\n");

  run("until step.gameBar label end max 8000\n");
  clearSounds();
  run("until step.clockcompletePopup label end max 60\n");
  EXPECT_EQ(plays(smile), row->smileAtTimeUp ? 1 : 0) << "the clock report's smile at time up";
  EXPECT_EQ(now(back, "visible"), "false") << "play is over: no way out but the report's";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TreatmentEnds);
INSTANTIATE_FOR_EVERY_TREATMENT(EveryTreatment, TreatmentEnds);

// The white cat's back key keeps its table after the last star: the exit popup opens in the
// end delay, before the report, and Yes there takes the cat home cured and paid.
using YesInTheEndDelay = RoadTest;

TEST_F(YesInTheEndDelay, TheWhiteCatComesBackCuredAndPaid) {
  toTheFloor();
  for (int level = 1; !waitsFor("wcat", "treatment1"); ++level) {
    ASSERT_LT(level, 31) << "no day brings the white cat with its burns";
    skipTheDay();
  }
  const auto heartsBefore = savedNumber("gameHeart");
  sendUp("wcat", "btn_Treatment");
  run("until step.curtain frame 10 max 30\n"
      "play treatments/wcat/WCT1/play/wct1_cure.steps\n"
      "back\n"
      "until step.exitPopup label end max 20\n"
      "expect step.completePopup frame 1\n"
      "tap step.exitPopup.btnYes\n"
      "until step.patientwcat label happy max 900\n");
  EXPECT_EQ(savedNumber("gameHeart"), heartsBefore + 1) << "paid as the report would have paid";
}

}  // namespace
}  // namespace road
