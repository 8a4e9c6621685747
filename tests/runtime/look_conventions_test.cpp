// The looks instance names imply, when a symbol gives none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/look.hpp"

using namespace rt;

namespace {

// Brightness from 0 to 255, with green weighing most and blue least, as the eye sees them. For
// 0x8888FF it is about 149.6.
double luminance(std::uint32_t c) {
  return 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
}

TEST(LookForName, NamesGiveShapesCaptionsAndVisibility) {
  const Rect box{0, 0, 100, 50};
  struct Case {
    const char* name;
    Shape shape;
    bool drawn;
    const char* caption;
    bool showsLabel;
  };
  // The button names lose "btn" and an underscore and are split at capitals, so btn_NextDay reads
  // "Next Day"; a bare "btn" has nothing left and keeps its name. Dfood1 loses its D and its
  // number, while DefaultHair and DcarrotCut begin with a D too and stay whole.
  for (const Case& c : std::vector<Case>{
           {"hitDoor", Shape::Rect, false, "hitDoor", false},
           {"hitxraybone", Shape::Rect, false, "hitxraybone", false},
           {"btnPlay", Shape::RoundRect, true, "Play", false},
           {"btn_NextDay", Shape::RoundRect, true, "Next Day", false},
           {"BtnBack", Shape::RoundRect, true, "Back", false},
           {"btnChkClose", Shape::RoundRect, true, "Chk Close", false},
           {"btn_RateClose", Shape::RoundRect, true, "Rate Close", false},
           {"btn", Shape::RoundRect, true, "btn", false},
           {"syrupChk", Shape::Rect, true, "", true},
           {"location", Shape::Rect, true, "location", false},
           {"Dinjection", Shape::Rect, true, "injection", false},
           {"Dfood1", Shape::Rect, true, "food", false},
           {"Dneedleremover11", Shape::Rect, true, "needleremover", false},
           {"DefaultHair", Shape::Rect, true, "DefaultHair", false},
           {"DcarrotCut", Shape::Rect, true, "DcarrotCut", false},
           {"writingPad", Shape::Rect, true, "writingPad", false},
       }) {
    Look l = Look::forName(c.name, box);
    EXPECT_EQ(l.shape, c.shape) << c.name;
    EXPECT_EQ(l.drawn, c.drawn) << c.name;
    EXPECT_EQ(l.caption, c.caption) << c.name;
    EXPECT_EQ(l.showsLabel, c.showsLabel) << c.name;
    // A hit area has a caption but is never drawn, and a checklist mark has none, so neither needs
    // readable colors.
    if (c.drawn && !l.caption.empty()) {
      EXPECT_GT(std::abs(luminance(l.fill) - luminance(l.captionColor)), 100)
          << c.name << ": caption must read";
    }
  }
}

TEST(LookForName, TheGamesOwnRulesComeAfterTheGeneralOnesAndBeforeTheRest) {
  // The rule is added to Look itself and not to this test, so the static makes sure it goes in
  // once even if the test is repeated in one process.
  static const bool added = [] {
    Look::addNamingRule([](const std::string& name, Rect box) -> std::optional<Look> {
      // No value means that the rule does not know the name, and the search goes on.
      if (!Look::nameHasWord(name, "robot")) return std::nullopt;
      return Look::ellipse(box, 0x123456, "Robot");
    });
    return true;
  }();
  ASSERT_TRUE(added);
  const Rect box{0, 0, 100, 50};
  EXPECT_EQ(Look::forName("bigrobot", box).caption, "Robot");
  EXPECT_EQ(Look::forName("robotArm", box).caption, "Robot");
  EXPECT_EQ(Look::forName("robots", box).caption, "robots") << "a longer word is another word";
  EXPECT_EQ(Look::forName("btnRobot", box).shape, Shape::RoundRect) << "buttons first";
  EXPECT_FALSE(Look::forName("hitRobot", box).drawn) << "hit areas first";
  // A plain drag copy keeps lower case, as Dfood1 gives "food"; the capital R shows that the added
  // rule answered.
  EXPECT_EQ(Look::forName("Drobot", box).caption, "Robot") << "before drag copies";
}

TEST(LookForName, ADragCopyLooksLikeItsTool) {
  const Rect box{-40, -20, 80, 40};
  for (auto [copy, tool] : std::vector<std::pair<const char*, const char*>>{
           {"Dinjection", "injection"}, {"Dthermometer", "thermometer"}, {"Dtoy1", "toy"}}) {
    // Equal fills mean that the color comes from the tool's name and not from the copy's, with the
    // number in Dtoy1 dropped as well.
    Look a = Look::forName(copy, box), b = Look::forName(tool, box);
    EXPECT_EQ(a.fill, b.fill) << copy;
    EXPECT_EQ(a.caption, b.caption) << copy;
    EXPECT_EQ(a.box, b.box) << copy;
  }
}

TEST(LookForName, KeepsTheBoxExceptForChecklistMarks) {
  const Rect box{10, 20, 100, 60};
  EXPECT_EQ(Look::forName("btnPlay", box).box, box);
  EXPECT_EQ(Look::forName("hitArea", box).box, box);
  EXPECT_EQ(Look::forName("cat", box).box, box);
  // The center of the given box is (60, 50), so the mark runs from (44, 34) to (76, 66).
  Rect mark = Look::forName("milkChk", box).box;
  EXPECT_EQ(mark.width, 32);
  EXPECT_EQ(mark.height, 32);
  EXPECT_EQ(mark.center(), box.center()) << "a small box in the middle of the space given";
}

TEST(LookForName, ColorsFollowTheNameAndStaySteady) {
  const Rect box{0, 0, 50, 50};
  EXPECT_EQ(Look::forName("panel1", box).fill, Look::forName("panel1", box).fill);
  // Here the number counts: two panels that differ in nothing else still get different colors.
  EXPECT_NE(Look::forName("panel1", box).fill, Look::forName("panel2", box).fill);
  EXPECT_NE(Look::forName("btnPlay", box).fill, Look::forName("btnBack", box).fill);
}

}  // namespace
