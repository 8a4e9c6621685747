// The wardrobe as data, and the pieces each figure makes of it.

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <regex>
#include <set>

#include "Allocations.hpp"
#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/Vezu.hpp"
#include "heroine/wardrobe/WardrobeTable.hpp"

using namespace heroine_testing;
using namespace wardrobe;

namespace {

// Every row of the wardrobe as the clinic's costume list gives it: the dress, then the symbol
// of its body, arms, hands, thighs, legs, shoes, hair and outfit (pairs share one symbol).
struct Row {
  // Joined to a slot's prefix, this gives the names of the row's 13 pieces. The other fields are
  // symbols, which several dresses may share.
  const char* dress;
  const char* body;
  // One symbol for both arms: the left and the right piece are two instances of it.
  const char* arm;
  const char* hand;
  const char* thigh;
  const char* leg;
  const char* shoe;
  const char* hair;
  const char* outfit;
  // The symbol of each of the 13 slots, left before right.
  std::array<const char*, SLOT_COUNT> symbols() const {
    // Spreads the eight symbols over 13 slots, the five pairs filling two each. The order has to
    // be that of SLOTS, because the test reads both with the same index: for "docDress1", entries
    // 1 and 2 are both "DocArm1", matching its left and right arm.
    return {body, arm, arm, hand, hand, thigh, thigh, leg, leg, shoe, shoe, hair, outfit};
  }
};
// clang-format off
const Row ROWS[] = {
    {"defaultDress", "DefaultDocDress", "DocArm1", "DocHand1", "DefaultThigh", "DefaultLeg", "DefaultShoe", "DefaultHair", "DefaultOutfit"},
    {"docDress1", "DocDress1", "DocArm1", "DocHand1", "DocThigh1", "DocLeg1", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress2", "DocDress2", "DocArm2", "DefaultHand", "DocThigh2", "DocLeg2", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress3", "DocDress3", "DocArm3", "DocHand3", "DocThigh3", "DocLeg3", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress4", "DocDress4", "DocArm4", "DefaultHand", "DefaultThigh", "DefaultLeg", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress5", "DocDress5", "DocArm5", "DefaultHand", "DefaultThigh", "DefaultLeg", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress6", "DocDress6", "DocArm6", "DocHand6", "DefaultThigh", "DefaultLeg", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress7", "DocDress7", "DocArm1", "DefaultHand", "DefaultThigh", "DefaultLeg", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress8", "DocDress8", "DocArm1", "DefaultHand", "DefaultThigh", "DefaultLeg", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress9", "DocDress9", "DocArm1", "DefaultHand", "DefaultThigh", "DefaultLeg", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"docDress10", "DocDress10", "DocArm1", "DefaultHand", "DocThigh10", "DocLeg10", "DocShoe1", "DefaultHair", "DefaultOutfit"},
    {"fancyDress1", "FancyDress1", "FancyArm1", "FancyHand1", "FancyThigh1", "FancyLeg1", "FancyShoe1", "FancyHair1", "DefaultOutfit"},
    {"fancyDress2", "FancyDress2", "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe10", "FancyHair2", "FancyOutfit2"},
    {"fancyDress3", "FancyDress3", "DefaultArm", "FancyHand3", "DefaultThigh", "DefaultLeg", "FancyShoe3", "FancyHair3", "FancyOutfit3"},
    {"fancyDress4", "FancyDress4", "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe4", "FancyHair4", "FancyOutfit4"},
    {"fancyDress5", "FancyDress5", "DefaultArm", "FancyHand5", "DefaultThigh", "DefaultLeg", "FancyShoe5", "FancyHair5", "FancyOutfit3"},
    {"fancyDress6", "FancyDress6", "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe4", "FancyHair6", "DefaultOutfit"},
    {"fancyDress7", "FancyDress7", "FancyArm7", "FancyHand7", "FancyThigh7", "FancyLeg7", "FancyShoe7", "FancyHair7", "DefaultOutfit"},
    {"fancyDress8", "FancyDress8", "FancyArm8", "FancyHand8", "DefaultThigh", "FancyLeg7", "FancyShoe8", "FancyHair8", "FancyOutfit8"},
    {"fancyDress9", "FancyDress9", "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe9", "FancyHair9", "FancyOutfit9"},
    {"fancyDress10", "FancyDress10", "FancyArm10", "FancyHand10", "DefaultThigh", "DefaultLeg", "FancyShoe10", "FancyHair10", "DefaultOutfit"},
};
// clang-format on

class WardrobeTest : public HeroineTest {};

}  // namespace

TEST_F(WardrobeTest, TheTableHoldsTheTwentyOneDressesInOrder) {
  // An assertion that ends the test, because the loop below indexes up to 20.
  ASSERT_EQ(DRESSES.size(), 21u);
  // Only the name is compared, as the body symbol "DefaultDocDress" does not follow the numbered
  // pattern checked below.
  EXPECT_EQ(DRESSES[0].dress, "defaultDress");
  // One pass covers both families: n = 3 checks "docDress3" at index 3 and "fancyDress3" at index
  // 13.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(DRESSES[n].dress, "docDress" + std::to_string(n));
    EXPECT_EQ(DRESSES[n].body, "DocDress" + std::to_string(n));
    EXPECT_EQ(DRESSES[10 + n].dress, "fancyDress" + std::to_string(n));
    EXPECT_EQ(DRESSES[10 + n].body, "FancyDress" + std::to_string(n));
  }
}

TEST_F(WardrobeTest, EachSlotOfAFigureHoldsThePieceOfItsSymbol) {
  // Made but never shown on a screen: the pieces must be there from construction.
  auto figure = rt::make<Mc_TYstandinggameplay>();
  // With equal counts, no dress in the table can go without a row here.
  ASSERT_EQ(std::size(ROWS), DRESSES.size());
  for (const Row& row : ROWS) {
    const auto symbols = row.symbols();
    for (int s = 0; s < SLOT_COUNT; ++s) {
      // Slot 1 of "docDress7" gives "LarmdocDress7", whose symbol is "DocArm1": the name follows
      // the dress, the symbol follows the picture.
      std::string name = std::string(SLOTS[s].prefix) + row.dress;
      auto piece = figure->piece(name);
      // Ends the test on a missing piece, since the next lines read through the pointer.
      ASSERT_TRUE(piece) << name;
      EXPECT_EQ(piece->name, name);
      EXPECT_EQ(piece->symbol, symbols[s]) << name;
    }
  }
}

TEST_F(WardrobeTest, AFigureMakes293PiecesOfItsOwn) {
  // All three figures stay alive to the end of the test, so equal addresses in `seen` can only
  // mean a shared piece, never memory used again.
  auto tolly1 = rt::make<Mc_TYstandinggameplay>();
  auto tolly2 = rt::make<Mc_TYstandinggameplay>();
  auto dressUp = rt::make<Vezu>();
  // Gathers pieces over all the figures, while `names` starts afresh for each: objects must differ
  // everywhere, names only within one figure.
  std::set<const WardrobePiece*> seen;
  std::set<std::string> names;
  for (const auto& figure : {std::static_pointer_cast<Tolly_Dressup>(tolly1),
                             std::static_pointer_cast<Tolly_Dressup>(tolly2),
                             std::static_pointer_cast<Tolly_Dressup>(dressUp)}) {
    // 21 dresses of 13 pieces make 273, and ten caps and ten masks bring that to 293.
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
  // Both dresses use "DocArm1", yet each has its own left arm, so moving one never disturbs the
  // other.
  EXPECT_NE(tolly1->piece("LarmdocDress1"), tolly1->piece("LarmdocDress7"));
  EXPECT_EQ(tolly1->piece("cap3")->symbol, "Cap3");
  EXPECT_EQ(tolly1->piece("mask10")->symbol, "Mask10");
}

// A new figure has its whole wardrobe: a re-dress only moves its pieces, so putting an item on
// for the first time, as the dress-up does, makes no more than putting it on again, and asking
// for any piece makes nothing.
TEST_F(WardrobeTest, AFigureIsMadeWithEveryPieceAndARedressMakesNone) {
  // Shown on a screen, because a re-dress needs a pose to put the pieces on.
  auto figure = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  struct Outfit {
    std::string dress, cap, mask;
  };
  // Returns the allocations of the re-dress alone: choosing the clothes and clearing up after the
  // last change happen outside the counted call.
  auto redressIn = [&](const Outfit& o) {
    wear(o.dress, o.cap, o.mask, "null");
    stage->collect();  // what the last re-dress took off is let go, as at the end of a tick
    return allocationsDuring([&] { figure->addNewDress(); });
  };
  // The cap's and the masks' anchors take their first piece (their lists grow once).
  Outfit before{"null", "cap10", "mask10"};
  // The two masks belong to different anchors, "mask6" to the eyes and "mask10" to the mouth, so
  // both are used once before counting starts.
  redressIn({"null", "cap10", "mask6"});
  redressIn(before);
  // Starts at 1 because the default dress is already on, as the outfit to change from.
  for (std::size_t d = 1; d < DRESSES.size(); ++d) {
    // Runs through 1 to 9: d = 8 gives 9, d = 9 gives 1, d = 20 gives 3. It never gives 10, the
    // number worn at the start, and differs from one round to the next, so the cap and the mask
    // change every time.
    const std::string n = std::to_string(d % 9 + 1);
    const Outfit outfit{std::string(DRESSES[d].dress), "cap" + n, "mask" + n};
    SCOPED_TRACE(outfit.dress + ", " + outfit.cap + ", " + outfit.mask);
    const auto firstTime = redressIn(outfit);
    // Goes back to the outfit worn before, so that the second count measures the very same change
    // as the first. Counted from another outfit, the two numbers could differ for reasons that
    // have nothing to do with a first wearing.
    redressIn(before);
    EXPECT_EQ(firstTime, redressIn(outfit)) << "worn for the first time, and again";
    // The next round sets out from this outfit, so changes between neighbouring dresses of the
    // table are covered, not only those from the default one.
    before = outfit;
  }
  // Counts the lookups that return the very piece asked for. Without it, a lookup that found
  // nothing would also pass as making no allocation.
  std::size_t found = 0;
  EXPECT_EQ(allocationsDuring([&] {
              for (const auto& piece : figure->pieces())
                if (figure->piece(piece->name) == piece) ++found;
            }),
            0u);
  EXPECT_EQ(found, 293u);
}

TEST_F(WardrobeTest, NamesOfNoPieceFindNothing) {
  auto figure = rt::make<Mc_TYstandinggameplay>();
  // Mostly near misses: numbers just out of range, a leading zero, a prefix without a dress, a
  // prefix given twice or cut short. "tool2" can be worn but is no piece, as tools show as clip
  // frames.
  for (const char* name : {"", "null", "cap0", "cap11", "cap01", "mask", "docDress11",
                           "LarmfancyDress0", "Larm", "tool2", "LarmLarmdocDress1", "armdocDress1"})
    EXPECT_FALSE(figure->piece(name)) << name;
}

TEST_F(WardrobeTest, TwoFloorFiguresNeverTakeEachOthersPieces) {
  auto floor = makeScreen(Owner::Floor);
  auto tolly1 = show<Mc_TYstandinggameplay>(floor);
  auto tolly2 = show<Mc_TYstandinggameplay>(floor);
  // Both figures read the same choice, so each looks for pieces of the same names, and only the
  // owner can tell them apart.
  wear("docDress4", "cap2", "mask8", "tool2");
  tolly1->addNewDress();
  tolly2->addNewDress();
  // The first figure is dressed again after the second, so a piece taken in either direction would
  // show.
  tolly1->addNewDress();
  for (const auto& figure : {tolly1, tolly2})
    for (const auto& name : piecesIn(*figure->intolly()))
      EXPECT_TRUE(figure->intolly()->contains(figure->piece(name).get()))
          << name << " is not the figure's own";
  // Also guards the loop above, which would pass without checking anything if no pieces were worn.
  // The 15 are 13 of the dress, the cap and the mask.
  EXPECT_EQ(piecesIn(*tolly1->intolly()).size(), 15u);
  EXPECT_EQ(piecesIn(*tolly2->intolly()).size(), 15u);
}

TEST_F(WardrobeTest, PiecesAreCaptionedInAPlayersWordsNotByTheirSymbols) {
  auto figure = rt::make<Mc_TYstandinggameplay>();
  // Covers each form a caption takes here: numbered for bodies, caps and masks, a plain word
  // without side or number for the small parts, and empty for the default hair and leg. Masks are
  // worded by where they sit, so "mask2" is "Goggles 2" and "mask9" is "Mouth mask 9".
  const std::pair<const char*, const char*> named[]{{"defaultDress", "White coat"},
                                                    {"docDress1", "Doctor's coat 1"},
                                                    {"docDress10", "Doctor's coat 10"},
                                                    {"fancyDress7", "Fancy dress 7"},
                                                    {"cap4", "Cap 4"},
                                                    {"mask2", "Goggles 2"},
                                                    {"mask9", "Mouth mask 9"},
                                                    {"LarmdocDress3", "sleeve"},
                                                    {"LshoefancyDress5", "shoe"},
                                                    {"hairfancyDress8", "hair"},
                                                    {"hairdefaultDress", ""},
                                                    {"RlegdefaultDress", ""}};
  for (const auto& [piece, caption] : named) {
    ASSERT_TRUE(figure->piece(piece)) << piece;
    EXPECT_EQ(figure->piece(piece)->look.caption, caption) << piece;
  }
  // The list above is a sample. This holds all 293 pieces to the general rule, which an empty
  // caption also meets.
  for (const auto& piece : figure->pieces()) {
    const std::string& caption = piece->look.caption;
    EXPECT_EQ(caption.find(piece->symbol), std::string::npos) << piece->name << ": " << caption;
    // No shorthand such as "Def", "Doc3", "Fan7" or "Mask9": a number comes after a space.
    EXPECT_FALSE(caption == "Def" || std::regex_search(caption, std::regex("[A-Za-z][0-9]")))
        << piece->name << ": " << caption;
  }
}
