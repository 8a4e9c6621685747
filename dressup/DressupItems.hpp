#pragma once
// The fifty items of the dress-up, the five categories that show them, the drag image each
// item travels on and the drop handler each drag image is released to.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/look.hpp"

namespace dressup {

enum class Family { DocDress, FancyDress, Cap, EyeMask, MouthMask, HandTool, BodyTool, PoseTool };

// What a release over Tolly does with a drag image.
enum class DropHandler { Dress, Cap, Mask, MouthMask, ID, Tool };

struct Category {
  std::string_view icon;      // the category icon on the bar, also the panels' frame label
  std::string_view itemStem;  // items are the stem followed by 1 to 10
};

// The bar's icons, in their order on the bar.
inline constexpr std::array<Category, 5> CATEGORIES{{
    {"doctorDressIcon", "docDress"},
    {"fashionDressIcon", "fancyDress"},
    {"doccapIcon", "cap"},
    {"mmaskIcon", "mask"},
    {"doctoolsIcon", "tool"},
}};

inline constexpr int ITEMS_PER_CATEGORY = 10;
inline constexpr int ITEMS_PER_PANEL = 5;  // items 1 to 5 in the left panel, 6 to 10 in the right

// The category of an icon name, or none.
const Category* categoryOfIcon(std::string_view icon);
// The item names of a category, 1 to 10.
std::vector<std::string> itemsOf(const Category& category);

struct Item {
  Family family;
  int number;  // 1 to 10
};
// The item a name stands for exactly ("cap3"), or none ("cap3Chk", "cap11", "null").
std::optional<Item> itemNamed(std::string_view name);

// The drag image that carries an item: "Ddress", "Dfdress", "Dcap", "Dmask", "Dmask1",
// "Dtool1".."Dtool10".
std::string dragImageOf(std::string_view item);
// Every drag image of the screen.
std::vector<std::string> dragImageNames();
// The drop handler of a drag image, or none for a name that is not one.
std::optional<DropHandler> dropHandlerOf(std::string_view dragImage);

// "cap1", "cap2" ... : the stem followed by first to last.
std::vector<std::string> numberedItems(std::string_view stem, int first, int last);

// The color the item has on Tolly, so that its icon and drag image look like what she wears.
std::uint32_t colorOf(std::string_view item);
// A short caption for an item: "Doc 3", "Fancy 7", "Cap 2", "Mask 9", "Gloves".
std::string captionOf(std::string_view item);

// The size of an item icon and of a drag image.
inline constexpr rt::Rect ICON_BOX{-46, -27, 92, 54};
// The look of an item's icon, plain or selected (worn), and of the drag image that carries it.
rt::Look iconLook(std::string_view item, bool selected);
rt::Look dragLook(std::string_view item);

}  // namespace dressup
