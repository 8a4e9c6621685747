// The items as data: which names are items, the drag image each travels on, and the drop
// handler each drag image is released to.

#include <gtest/gtest.h>

#include "dressup/DressupItems.hpp"

namespace {

using dressup::DropHandler;

TEST(DressupItems, OnlyExactItemNamesAreItems) {
  struct Case {
    const char* name;
    bool isItem;
  };
  // An item is a family stem and a number from 1 to 10, with nothing around it. The refused names
  // each break one part of that: cap0 and cap11 the range, mask07 the plain number, cap3Chk the
  // end, hitcap3 and BdocDress3 the start. "null" and "defaultDress" are values an outfit can
  // hold, yet not items.
  const Case cases[] = {{"docDress1", true},
                        {"docDress10", true},
                        {"fancyDress10", true},
                        {"cap3", true},
                        {"mask6", true},
                        {"mask7", true},
                        {"tool10", true},
                        {"cap3Chk", false},
                        {"hitcap3", false},
                        {"BdocDress3", false},
                        {"cap0", false},
                        {"cap11", false},
                        {"mask07", false},
                        {"null", false},
                        {"defaultDress", false},
                        {"tool", false},
                        {"doctorDressIcon", false},
                        {"", false}};
  for (const auto& c : cases) EXPECT_EQ(dressup::itemNamed(c.name).has_value(), c.isItem) << c.name;
}

TEST(DressupItems, EachItemTravelsOnItsFamilysDragImage) {
  struct Case {
    const char* item;
    const char* image;
  };
  // A dress or cap family shares one image, while masks change theirs between mask6 and mask7 and
  // each tool has its own. A name that is no item gives an empty string.
  const Case cases[] = {
      {"docDress1", "Ddress"}, {"docDress10", "Ddress"}, {"fancyDress4", "Dfdress"},
      {"cap10", "Dcap"},       {"mask1", "Dmask"},       {"mask6", "Dmask"},
      {"mask7", "Dmask1"},     {"mask10", "Dmask1"},     {"tool1", "Dtool1"},
      {"tool10", "Dtool10"},   {"cap3Chk", ""}};
  for (const auto& c : cases) EXPECT_EQ(dressup::dragImageOf(c.item), c.image) << c.item;
}

TEST(DressupItems, TheReleaseTableSendsEachDragImageToItsDropHandler) {
  struct Case {
    const char* image;
    DropHandler handler;
  };
  // The tools do not split in number order: 1, 2, 3 and 5 go to ID, while 4 and 6 to 10 go to
  // Tool.
  const Case cases[] = {
      {"Ddress", DropHandler::Dress},     {"Dfdress", DropHandler::Dress},
      {"Dcap", DropHandler::Cap},         {"Dmask", DropHandler::Mask},
      {"Dmask1", DropHandler::MouthMask}, {"Dtool1", DropHandler::ID},
      {"Dtool2", DropHandler::ID},        {"Dtool3", DropHandler::ID},
      {"Dtool5", DropHandler::ID},        {"Dtool4", DropHandler::Tool},
      {"Dtool6", DropHandler::Tool},      {"Dtool7", DropHandler::Tool},
      {"Dtool8", DropHandler::Tool},      {"Dtool9", DropHandler::Tool},
      {"Dtool10", DropHandler::Tool},
  };
  for (const auto& c : cases) EXPECT_EQ(dressup::dropHandlerOf(c.image), c.handler) << c.image;
  // Ties the table above to the code: a sixteenth drag image fails here until it gets a row.
  EXPECT_EQ(dressup::dragImageNames().size(), std::size(cases));
  // An unknown image gives an empty optional, not some default handler.
  EXPECT_FALSE(dressup::dropHandlerOf("Dtool11"));
  EXPECT_FALSE(dressup::dropHandlerOf("tolly"));
}

TEST(DressupItems, EveryItemOfEveryCategoryHasADragImageWithAHandler) {
  int items = 0;
  for (const auto& category : dressup::CATEGORIES) {
    for (const auto& item : dressup::itemsOf(category)) {
      ++items;
      // Follows both lookups in a row, as from docDress1 to Ddress to the Dress handler, so an
      // item added without an image or a handler is caught.
      EXPECT_TRUE(dressup::dropHandlerOf(dressup::dragImageOf(item))) << item;
    }
  }
  // Five families of ten; the count also keeps the loops from passing over empty lists.
  EXPECT_EQ(items, 50);
}

}  // namespace
