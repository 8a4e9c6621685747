// The figures' pose labels stand at their frames and show their pose clips.

#include <gtest/gtest.h>

#include <typeinfo>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/SmallFigures.hpp"
#include "heroine/figures/Vezu.hpp"
#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/FloorPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "heroine/poses/ToolPoses.hpp"

using namespace heroine_testing;

namespace {

// One expected label of a figure. The pose is held as a pointer to a typeid object, which lives as
// long as the program, so the tables may keep it without owning anything.
struct Frame {
  const char* label;
  int frame;
  const std::type_info* pose;  // nullptr: no pose clip
};

class FigureFramesTest : public HeroineTest {
 protected:
  // The size check and the row checks work together: the rows show that each listed label exists,
  // and the equal count then leaves no room for a label the table lacks. This holds only while a
  // table names no label twice.
  void expectFrames(Tolly_Dressup& figure, const std::vector<Frame>& frames) {
    EXPECT_EQ(figure.labels().size(), frames.size());
    for (const Frame& f : frames) {
      SCOPED_TRACE(f.label);
      // A failed ASSERT returns from this helper at once, so the rows after it go unchecked. It
      // also compiles only in a function that returns void.
      ASSERT_TRUE(figure.hasLabel(f.label));
      EXPECT_EQ(figure.frameOf(f.label), f.frame);
      figure.gotoAndStop(f.label);
      // Read with no tick in between: the pose must be in place as soon as gotoAndStop returns.
      auto pose = figure.intolly();
      // For a row without a pose, the hit area has to be gone too. The continue keeps the checks
      // below from dereferencing a null pose.
      if (!f.pose) {
        EXPECT_FALSE(pose);
        EXPECT_FALSE(figure.tollyhit());
        continue;
      }
      ASSERT_TRUE(pose);
      // typeid of the dereferenced pointer gives the object's real class, so a class derived from
      // the expected one would fail here.
      EXPECT_EQ(typeid(*pose), *f.pose);
      EXPECT_TRUE(figure.tollyhit()) << "every pose frame has its hit area";
      EXPECT_FALSE(figure.isPlaying()) << "a figure stays on its pose";
    }
  }
};

}  // namespace

// The frame numbers have gaps, such as "no" at 5 and "hurray" at 10, so a row is checked by its
// number and not by its place in the table.
TEST_F(FigureFramesTest, TheFloorFigureHas26Labels) {
  auto figure = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  expectFrames(*figure, {
                            {"normal", 1, &typeid(TY_Normal_335)},
                            {"phonetalk", 2, &typeid(TY_phonetalk)},
                            {"laugh", 3, &typeid(TY_Laugh1_337)},
                            {"planelaugh", 4, &typeid(TY_Laugh1copy_338)},
                            {"no", 5, &typeid(TY_No_339)},
                            {"hurray", 10, &typeid(TY_Hurry_351)},
                            {"herethere", 11, &typeid(TY_movinghead_353)},
                            {"lookpet", 12, &typeid(TY_Normallookatice_355)},
                            {"lookpet1", 13, &typeid(TY_shock_356)},
                            {"phone", 17, &typeid(TY_phonerecive_360)},
                            {"welcome", 18, &typeid(TY_Hitly_372)},
                            {"phone1", 20, &typeid(TY_phonerecive2_375)},
                            {"mobile", 21, &typeid(TY_phonerecive2mo_379)},
                            {"eat", 27, &typeid(TY_Eat_382)},
                            {"drink", 28, &typeid(TY_drinking_394)},
                            {"drinkcoffee", 29, &typeid(TY_drinkingcoffe_399)},
                            {"write", 35, &typeid(TY_Writing_403)},
                            {"tool6", 36, &typeid(TY_Injection_407)},
                            {"tool7", 37, &typeid(TY_dollcheq_411)},
                            {"tool8", 38, &typeid(TY_dollhammer_418)},
                            {"tool9", 39, &typeid(TY_Thermometer_423)},
                            {"tool10", 40, &typeid(TY_scissor_427)},
                            {"talk", 42, &typeid(TY_pleasehelp_432)},
                            {"thanks", 43, &typeid(TY_momsee_433)},
                            {"normal1", 44, &typeid(TY_normal1)},
                            {"blank", Mc_TYstandinggameplay::BLANK, nullptr},
                        });
}

// The poses shared with the floor figure stand at other frames here: "tool6" is frame 15 instead
// of 36, with the same class. "talk" differs in class as well, TY_talk_442 against the floor's
// TY_pleasehelp_432.
TEST_F(FigureFramesTest, TheDressupFigureHasItsPoses) {
  auto figure = show<Vezu>(makeScreen(Owner::Dressup));
  expectFrames(*figure, {
                            {"normal", 1, &typeid(TY_Normal_335)},
                            {"wrong", 4, &typeid(TY_Wrong1_342)},
                            {"herethere", 8, &typeid(TY_movinghead_353)},
                            {"tool6", 15, &typeid(TY_Injection_407)},
                            {"tool7", 16, &typeid(TY_dollcheq_411)},
                            {"tool8", 17, &typeid(TY_dollhammer_418)},
                            {"tool9", 18, &typeid(TY_Thermometer_423)},
                            {"tool10", 19, &typeid(TY_scissor_427)},
                            {"tool4", 20, &typeid(TY_tool4)},
                            {"thanks", 21, &typeid(TY_momsee_433)},
                            {"talk", 22, &typeid(TY_talk_442)},
                            {"talk1", 23, &typeid(TY_talkcopy_443)},
                        });
}

// "talk" and "talk1" show the same pose class, so only the frames 2 and 3 tell them apart.
TEST_F(FigureFramesTest, TheUpgradeFigureAnswersItsFourLabels) {
  auto figure = show<UpgradeVezu>(makeScreen(Owner::Upgrade));
  expectFrames(*figure, {
                            {"normal", 1, &typeid(TY_Normal_335)},
                            {"talk", 2, &typeid(TY_upgrade_446)},
                            {"talk1", 3, &typeid(TY_upgrade_446)},
                            {"watch", 4, &typeid(TY_movinghead_353)},
                        });
}
