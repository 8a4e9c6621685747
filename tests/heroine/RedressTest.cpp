// A re-dress after every kind of change, on a pose with every anchor and on poses that lack
// some; figures with nothing to dress.

#include <gtest/gtest.h>

#include <map>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/SmallFigures.hpp"
#include "heroine/figures/Vezu.hpp"

using namespace heroine_testing;

namespace {

// Index s here pairs with PREFIXES[s], and both arrays hold 13 entries, so a change to one needs
// the same change at the same place in the other. Index 3 with "docDress1", for instance, says
// that "hand1.inhand" should hold "LhanddocDress1".
const char* const DRESS_ANCHORS[] = {
    "body.dress", "arm1.arm",         "arm2.arm",          "hand1.inhand", "hand2.inhand",
    "leg.thigh1", "leg.thigh2",       "leg.leg1",          "leg.leg2",     "shoe1.shoe",
    "shoe2.shoe", "head.tolly_hairs", "extraoutfit.outfit"};
// The empty first prefix means the body piece goes by the dress name alone.
const char* const PREFIXES[] = {"",     "Larm", "Rarm",  "Lhand", "Rhand", "Lthigh", "Rthigh",
                                "Lleg", "Rleg", "Lshoe", "Rshoe", "hair",  "outfit"};
// In the order of Worn::tools: tool2 sets both "pam1" and "pam2", which gives {2, 2, 1, 1, 1}.
const char* const TOOL_CLIPS[] = {"pam1", "pam2", "body.tollytool1", "body.tollytool3",
                                  "body.tollytool5"};

// The defaults describe a figure in the default dress with nothing else on, so a row names only
// what differs from that.
struct Worn {
  std::string dress = "defaultDress";           // the dress whose 13 pieces show; "" for none
  std::string cap = {}, eyes = {}, mouth = {};  // the piece in each anchor; "" for none
  // The frame expected of each tool clip: 1 when its tool is not in use, 2 when it is.
  std::array<int, 5> tools{1, 1, 1, 1, 1};
};

// The names handed to wear() and what should show after the next addNewDress(). "null" asks for no
// item, and for the dress that means the default one.
struct Change {
  const char* what;
  const char *dress, *cap, *mask, *tool;
  Worn expected;
};

// The order matters: the rows run one after another on the same figure, so each also checks that
// the row before it was taken off. After "mask2" on the eyes, "mask8" must fill the mouth and
// leave "eye.gogle" empty. The row with unknown names leaves the figure bare, so the last row also
// dresses it from nothing.
const Change CHANGES[] = {
    {"nothing worn", "null", "null", "null", "null", {}},
    {"a doctor's dress", "docDress1", "null", "null", "null", {.dress = "docDress1"}},
    {"another dress with the same arm picture",
     "docDress7",
     "null",
     "null",
     "null",
     {.dress = "docDress7"}},
    {"a fancy dress with a cap",
     "fancyDress7",
     "cap4",
     "null",
     "null",
     {.dress = "fancyDress7", .cap = "cap4"}},
    {"a mask on the eyes",
     "fancyDress7",
     "cap4",
     "mask2",
     "null",
     {.dress = "fancyDress7", .cap = "cap4", .eyes = "mask2"}},
    {"a mask on the mouth instead",
     "fancyDress7",
     "cap4",
     "mask8",
     "null",
     {.dress = "fancyDress7", .cap = "cap4", .mouth = "mask8"}},
    {"the gloves",
     "docDress2",
     "null",
     "mask8",
     "tool2",
     {.dress = "docDress2", .mouth = "mask8", .tools = {2, 2, 1, 1, 1}}},
    {"body tool 1 after the gloves",
     "docDress2",
     "null",
     "null",
     "tool1",
     {.dress = "docDress2", .tools = {1, 1, 2, 1, 1}}},
    {"body tool 3",
     "docDress2",
     "null",
     "null",
     "tool3",
     {.dress = "docDress2", .tools = {1, 1, 1, 2, 1}}},
    {"body tool 5",
     "docDress2",
     "null",
     "null",
     "tool5",
     {.dress = "docDress2", .tools = {1, 1, 1, 1, 2}}},
    {"a pose tool", "docDress2", "null", "null", "tool4", {.dress = "docDress2"}},
    {"another pose tool", "docDress2", "null", "null", "tool8", {.dress = "docDress2"}},
    {"names of no item", "docDress11", "cap0", "mask11", "tool22", {.dress = ""}},
    {"the default dress again, taking the tool off",
     "null",
     "cap10",
     "mask6",
     "null",
     {.cap = "cap10", .eyes = "mask6"}},
};

class RedressTest : public HeroineTest {
 protected:
  // Compares by piece name, so two dresses that share a picture are still told apart:
  // "LarmdocDress1" is not "LarmdocDress7".
  void expectWorn(const rt::Container& pose, const Worn& w, const std::string& context) {
    SCOPED_TRACE(context);
    for (int s = 0; s < 13; ++s) {
      // With no dress the anchor must be empty. Without this case slot 1 would expect the bare
      // prefix "Larm".
      std::string expected = w.dress.empty() ? "" : PREFIXES[s] + w.dress;
      std::string shown = wornIn(pose, DRESS_ANCHORS[s]);
      if (shown != "-") {
        EXPECT_EQ(shown, expected) << DRESS_ANCHORS[s];
      }
    }
    // An anchor the pose lacks ("-") is not checked.
    auto check = [&](const char* anchor, const std::string& expected) {
      std::string shown = wornIn(pose, anchor);
      if (shown != "-") {
        EXPECT_EQ(shown, expected) << anchor;
      }
    };
    check("head.tolly_cap", w.cap);
    check("eye.gogle", w.eyes);
    check("lip.mouthmask", w.mouth);
    for (int t = 0; t < 5; ++t) {
      // A frame of 0 means the pose has no such clip, and it is passed over like a missing anchor.
      if (toolFrame(pose, TOOL_CLIPS[t])) {
        EXPECT_EQ(toolFrame(pose, TOOL_CLIPS[t]), w.tools[t]) << TOOL_CLIPS[t];
      }
    }
  }

  // Runs the changes in order on a figure at `label`; returns the anchors the pose lacks.
  template <class Figure>
  std::string runChanges(const std::string& label) {
    // One figure and one pose serve the whole list, so what a row leaves behind is still there for
    // the next.
    auto figure = show<Figure>(makeScreen(Owner::Floor));
    figure->gotoAndStop(label);
    for (const Change& c : CHANGES) {
      wear(c.dress, c.cap, c.mask, c.tool);
      figure->addNewDress();
      expectWorn(*figure->intolly(), c.expected, label + ": " + c.what);
    }
    // expectWorn() passes over missing anchors without a word, so the caller compares this list to
    // prove that the others were really checked. Names are joined by single spaces, dress anchors
    // first, and "" means that none of those looked for is missing.
    std::string missing;
    for (const char* a : DRESS_ANCHORS)
      if (wornIn(*figure->intolly(), a) == "-")
        missing += std::string(missing.empty() ? "" : " ") + a;
    // The two "pam" entries are clips whose frame is read, not anchors that hold a piece, so the
    // child itself is looked up.
    for (const char* a : {"lip.mouthmask", "pam1", "pam2"})
      if (!figure->intolly()->child(a)) missing += std::string(missing.empty() ? "" : " ") + a;
    return missing;
  }
};

}  // namespace

TEST_F(RedressTest, EveryKindOfChangeShowsOnAPoseWithEveryAnchor) {
  EXPECT_EQ(runChanges<Mc_TYstandinggameplay>("normal"), "");
}

TEST_F(RedressTest, PosesThatLackAnchorsDressTheRest) {
  EXPECT_EQ(runChanges<Mc_TYstandinggameplay>("eat"), "lip.mouthmask");
  EXPECT_EQ(runChanges<Mc_TYstandinggameplay>("tool9"), "pam1 pam2");
  // This pose still has "pam2", so the gloves are checked there on one hand only.
  EXPECT_EQ(runChanges<Mc_TYstandinggameplay>("tool10"), "pam1");
  EXPECT_EQ(runChanges<Mc_TYstanding1p>("normal"),
            "leg.thigh1 leg.thigh2 leg.leg1 leg.leg2 extraoutfit.outfit");
}

TEST_F(RedressTest, AMouthMaskWaitsInThePoseLeftUntilAPoseWithAMouthComes) {
  auto figure = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  wear("null", "null", "mask9", "null");
  figure->addNewDress();
  // Holding the pose keeps it alive after the figure leaves it, so its mask can still be read
  // below.
  auto standing = figure->intolly();
  figure->gotoAndStop("eat");
  figure->addNewDress();
  // The 13 pieces of the default dress and nothing more.
  EXPECT_EQ(piecesIn(*figure->intolly()).size(), 13u) << "the eating pose shows no mouth mask";
  EXPECT_EQ(wornIn(*standing, "lip.mouthmask"), "mask9") << "it stays where it was";
  figure->gotoAndStop("normal");
  figure->addNewDress();
  EXPECT_EQ(wornIn(*figure->intolly(), "lip.mouthmask"), "mask9");
}

TEST_F(RedressTest, ANewPoseIsBareUntilTheNextRedressMovesThePiecesOver) {
  auto figure = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  // This makes 15 pieces: 13 of the dress, a cap and a mask. The tool adds none, as it shows as a
  // clip's frame.
  wear("docDress5", "cap1", "mask3", "tool2");
  figure->addNewDress();
  auto before = figure->intolly();
  figure->gotoAndStop("laugh");
  EXPECT_TRUE(piecesIn(*figure->intolly()).empty());
  EXPECT_EQ(piecesIn(*before).size(), 15u);
  // The tool has to be set again on the new pose too: its clip starts on frame 1 although "tool2"
  // is still chosen.
  EXPECT_EQ(toolFrame(*figure->intolly(), "pam1"), 1);
  figure->addNewDress();
  EXPECT_EQ(piecesIn(*figure->intolly()).size(), 15u);
  EXPECT_TRUE(piecesIn(*before).empty()) << "moved, not copied";
  EXPECT_EQ(toolFrame(*figure->intolly(), "pam2"), 2);
}

TEST_F(RedressTest, TheDefaultDressGoesOnWithoutTakingAnythingOff) {
  auto figure = show<Vezu>(makeScreen(Owner::Dressup));
  wear("fancyDress2", "cap7", "null", "null");
  figure->addNewDress();
  // Only the 13 dress pieces come off here. The cap stays on, which is why "cap7" is still
  // expected below.
  figure->removePreviousDress();
  figure->setDefault();
  // The default dress is expected although "fancyDress2" is still the chosen one: setDefault()
  // does not look at the choice.
  expectWorn(*figure->intolly(), {.cap = "cap7"}, "after setDefault");
  figure->setDefault();
  EXPECT_EQ(wornIn(*figure->intolly(), "body.dress"), "defaultDress")
      << "a second time changes nothing";
}

TEST_F(RedressTest, FiguresWithoutAPoseIgnoreEveryOperation) {
  // Real items are chosen so that each call below would have something to put on.
  wear("docDress3", "cap3", "mask3", "tool2");
  auto blank = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  blank->gotoAndStop("blank");
  // This figure is never put on a screen, while the other one is on a screen but at a label
  // without a pose. Both give a null intolly().
  auto bare = rt::make<Tolly_Dressup>();
  // Plain pointers are enough, since `blank` and `bare` own the figures beyond the loop. The cast
  // gives both entries of the list the same type.
  for (Tolly_Dressup* figure : {static_cast<Tolly_Dressup*>(blank.get()), bare.get()}) {
    figure->addNewDress();
    figure->setDefault();
    figure->setInitState();
    figure->removePreviousDress();
    figure->removePreviousCap();
    figure->removePreviousMask();
    figure->removePreviousTool();
    EXPECT_FALSE(figure->intolly());
  }
  EXPECT_TRUE(piecesIn(*blank).empty());
  // The pieces exist even here, but none may have been attached to anything.
  for (const auto& piece : bare->pieces()) EXPECT_FALSE(piece->parent()) << piece->name;
}

TEST_F(RedressTest, ANewFigureIsDressedInTheClothesOfTheMoment) {
  wear("fancyDress3", "null", "mask7", "tool5");
  // No addNewDress() follows, so what is checked next was put on while the figure was made and
  // shown.
  auto figure = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  expectWorn(*figure->intolly(),
             {.dress = "fancyDress3", .mouth = "mask7", .tools = {1, 1, 1, 1, 2}}, "at creation");
  wear("null", "cap2", "null", "null");
  auto plain = show<DragTolly>(makeScreen(Owner::Floor));
  expectWorn(*plain->intolly(), {.cap = "cap2"}, "default dress at creation");
  EXPECT_FALSE(plain->mouseChildren) << "the one-frame figures are hit as a whole";
}
