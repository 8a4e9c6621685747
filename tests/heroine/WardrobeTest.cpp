// The wardrobe as data, and the pieces each figure makes of it.

#include <gtest/gtest.h>

#include <set>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/Vezu.hpp"
#include "heroine/wardrobe/WardrobeTable.hpp"

using namespace heroine_testing;
using namespace wardrobe;

namespace {

// Rows of the wardrobe, slot by slot, as the clinic's costume list gives them.
struct Row {
  const char* dress;
  std::array<const char*, SLOT_COUNT> symbols;
};
const Row SAMPLE_ROWS[] = {
    {"defaultDress",
     {"DefaultDocDress", "DocArm1", "DocArm1", "DocHand1", "DocHand1", "DefaultThigh",
      "DefaultThigh", "DefaultLeg", "DefaultLeg", "DefaultShoe", "DefaultShoe", "DefaultHair",
      "DefaultOutfit"}},
    {"docDress7",
     {"DocDress7", "DocArm1", "DocArm1", "DefaultHand", "DefaultHand", "DefaultThigh",
      "DefaultThigh", "DefaultLeg", "DefaultLeg", "DocShoe1", "DocShoe1", "DefaultHair",
      "DefaultOutfit"}},
    {"docDress10",
     {"DocDress10", "DocArm1", "DocArm1", "DefaultHand", "DefaultHand", "DocThigh10", "DocThigh10",
      "DocLeg10", "DocLeg10", "DocShoe1", "DocShoe1", "DefaultHair", "DefaultOutfit"}},
    {"fancyDress5",
     {"FancyDress5", "DefaultArm", "DefaultArm", "FancyHand5", "FancyHand5", "DefaultThigh",
      "DefaultThigh", "DefaultLeg", "DefaultLeg", "FancyShoe5", "FancyShoe5", "FancyHair5",
      "FancyOutfit3"}},
    {"fancyDress8",
     {"FancyDress8", "FancyArm8", "FancyArm8", "FancyHand8", "FancyHand8", "DefaultThigh",
      "DefaultThigh", "FancyLeg7", "FancyLeg7", "FancyShoe8", "FancyShoe8", "FancyHair8",
      "FancyOutfit8"}},
};

class WardrobeTest : public HeroineTest {};

}  // namespace

TEST_F(WardrobeTest, TheTableHoldsTheTwentyOneDressesInOrder) {
  ASSERT_EQ(DRESSES.size(), 21u);
  EXPECT_EQ(DRESSES[0].dress, "defaultDress");
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(DRESSES[n].dress, "docDress" + std::to_string(n));
    EXPECT_EQ(DRESSES[n].body, "DocDress" + std::to_string(n));
    EXPECT_EQ(DRESSES[10 + n].dress, "fancyDress" + std::to_string(n));
    EXPECT_EQ(DRESSES[10 + n].body, "FancyDress" + std::to_string(n));
  }
}

TEST_F(WardrobeTest, EachSlotOfAFigureHoldsThePieceOfItsSymbol) {
  auto figure = rt::make<Mc_TYstandinggameplay>();
  for (const Row& row : SAMPLE_ROWS) {
    for (int s = 0; s < SLOT_COUNT; ++s) {
      std::string name = std::string(SLOTS[s].prefix) + row.dress;
      auto piece = figure->piece(name);
      ASSERT_TRUE(piece) << name;
      EXPECT_EQ(piece->name, name);
      EXPECT_EQ(piece->symbol, row.symbols[s]) << name;
    }
  }
}

TEST_F(WardrobeTest, AFigureMakes293PiecesOfItsOwn) {
  auto tolly1 = rt::make<Mc_TYstandinggameplay>();
  auto tolly2 = rt::make<Mc_TYstandinggameplay>();
  auto dressUp = rt::make<Vezu>();
  std::set<const WardrobePiece*> seen;
  std::set<std::string> names;
  for (const auto& figure : {std::static_pointer_cast<Tolly_Dressup>(tolly1),
                             std::static_pointer_cast<Tolly_Dressup>(tolly2),
                             std::static_pointer_cast<Tolly_Dressup>(dressUp)}) {
    ASSERT_EQ(figure->pieces().size(), 293u);
    names.clear();
    for (const auto& piece : figure->pieces()) {
      EXPECT_TRUE(seen.insert(piece.get()).second) << piece->name << " is shared between figures";
      names.insert(piece->name);
    }
    EXPECT_EQ(names.size(), 293u) << "every piece has a name of its own";
  }
  // A pair is two instances of one symbol; two dresses of one symbol have their own too.
  EXPECT_NE(tolly1->piece("LarmdocDress1"), tolly1->piece("RarmdocDress1"));
  EXPECT_EQ(tolly1->piece("LarmdocDress1")->symbol, tolly1->piece("RarmdocDress1")->symbol);
  EXPECT_NE(tolly1->piece("LarmdocDress1"), tolly1->piece("LarmdocDress7"));
  EXPECT_EQ(tolly1->piece("cap3")->symbol, "Cap3");
  EXPECT_EQ(tolly1->piece("mask10")->symbol, "Mask10");
}

TEST_F(WardrobeTest, NamesOfNoPieceFindNothing) {
  auto figure = rt::make<Mc_TYstandinggameplay>();
  for (const char* name : {"", "null", "cap0", "cap11", "cap01", "mask", "docDress11",
                           "LarmfancyDress0", "Larm", "tool2", "LarmLarmdocDress1", "armdocDress1"})
    EXPECT_FALSE(figure->piece(name)) << name;
}

TEST_F(WardrobeTest, TwoFloorFiguresNeverTakeEachOthersPieces) {
  auto floor = makeScreen(Owner::Floor);
  auto tolly1 = show<Mc_TYstandinggameplay>(floor);
  auto tolly2 = show<Mc_TYstandinggameplay>(floor);
  wear("docDress4", "cap2", "mask8", "tool2");
  tolly1->addNewDress();
  tolly2->addNewDress();
  tolly1->addNewDress();
  for (const auto& figure : {tolly1, tolly2})
    for (const auto& name : piecesIn(*figure->intolly()))
      EXPECT_TRUE(figure->intolly()->contains(figure->piece(name).get()))
          << name << " is not the figure's own";
  EXPECT_EQ(piecesIn(*tolly1->intolly()).size(), 15u);
  EXPECT_EQ(piecesIn(*tolly2->intolly()).size(), 15u);
}
