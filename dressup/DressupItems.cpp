/*
 * Turns an item's name into what the screen needs to draw, drag and drop it. itemNamed is the
 * gate: it parses the name against FAMILIES, and dragImageOf, colorOf and captionOf start from its
 * answer, each with its own fallback for a name it rejects. iconLook combines color and caption,
 * and dragLook builds on iconLook. On release, RELEASES leads from the drag image to its handler.
 * No state is kept, so calls may come in any order.
 */
#include "dressup/DressupItems.hpp"

#include "heroine/wardrobe/WardrobePiece.hpp"
#include "heroine/wardrobe/WardrobeTable.hpp"
#include "shell/art/Placeholder.hpp"

namespace dressup {

namespace {

// One stem may have several rows with separate number ranges; the first row whose stem and range
// both fit wins, so ranges of the same stem must not overlap.
struct FamilyRow {
  std::string_view stem;
  int first, last;
  Family family;
};
// Longer stems first, so that "mask" never swallows another family's name.
constexpr FamilyRow FAMILIES[] = {
    {"docDress", 1, 10, Family::DocDress}, {"fancyDress", 1, 10, Family::FancyDress},
    {"cap", 1, 10, Family::Cap},           {"mask", 1, 6, Family::EyeMask},
    {"mask", 7, 10, Family::MouthMask},    {"tool", 1, 10, Family::PoseTool},
};

// Splits the single "tool" row by number. RELEASES makes the same split, sending tools 1, 2, 3 and
// 5 to ID and the others to Tool, so change both together.
Family toolFamily(int n) {
  if (n == 2) return Family::HandTool;
  if (n == 1 || n == 3 || n == 5) return Family::BodyTool;
  return Family::PoseTool;
}

// The release table: which drop handler a drag image goes to.
struct ReleaseRow {
  std::string_view dragImage;
  DropHandler handler;
};
constexpr ReleaseRow RELEASES[] = {
    {"Ddress", DropHandler::Dress},     {"Dfdress", DropHandler::Dress},
    {"Dcap", DropHandler::Cap},         {"Dmask", DropHandler::Mask},
    {"Dmask1", DropHandler::MouthMask}, {"Dtool1", DropHandler::ID},
    {"Dtool2", DropHandler::ID},        {"Dtool3", DropHandler::ID},
    {"Dtool4", DropHandler::Tool},      {"Dtool5", DropHandler::ID},
    {"Dtool6", DropHandler::Tool},      {"Dtool7", DropHandler::Tool},
    {"Dtool8", DropHandler::Tool},      {"Dtool9", DropHandler::Tool},
    {"Dtool10", DropHandler::Tool},
};

// Each tool's color as the figure shows it: the chest, pocket and belt tools and the gloves in
// their own colors, the tools held in a pose as the figure's golden prop. What each tool is
// called is the wardrobe's (wardrobe::toolWords), the same on Tolly.
constexpr std::uint32_t HELD_PROP = art::color::gold;
// Indexed by tool number minus one, so the order matters and there must be an entry for each of
// the ten tools.
constexpr std::uint32_t TOOL_COLORS[] = {
    0x37474F,  0x1E88E5,  0x6A1B9A,  HELD_PROP, 0x5D4037,
    HELD_PROP, HELD_PROP, HELD_PROP, HELD_PROP, HELD_PROP,
};

// Weighted brightness from 0 to 255, with green counting most. 0x1E88E5 gives about 9 + 80 + 26 =
// 115, which is below 140, so it counts as dark.
bool isDark(std::uint32_t rgb) {
  const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return 0.299 * r + 0.587 * g + 0.114 * b < 140;
}

// The wardrobe symbol that shows the item on Tolly: a dress's body piece, the cap, the mask.
std::string symbolOf(const Item& it, std::string_view item) {
  // The default is for both mask families. Tools must not come here: colorOf answers for them
  // before it calls this.
  switch (it.family) {
    case Family::DocDress:
    case Family::FancyDress:
      return std::string(wardrobe::DRESSES[*wardrobe::dressIndex(item)].body);
    case Family::Cap: return "Cap" + std::to_string(it.number);
    default: return "Mask" + std::to_string(it.number);
  }
}

}  // namespace

const Category* categoryOfIcon(std::string_view icon) {
  for (const auto& c : CATEGORIES)
    if (c.icon == icon) return &c;
  return nullptr;
}

std::vector<std::string> numberedItems(std::string_view stem, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(std::string(stem) + std::to_string(n));
  return names;
}

std::vector<std::string> itemsOf(const Category& category) {
  return numberedItems(category.itemStem, 1, ITEMS_PER_CATEGORY);
}

// For "mask8" the first mask row ends at 6 and is passed over, and the second, 7 to 10, makes it a
// MouthMask. "tool2" matches the PoseTool row and is then refined to HandTool.
std::optional<Item> itemNamed(std::string_view name) {
  for (const auto& row : FAMILIES) {
    auto n = wardrobe::itemNumber(name, row.stem, ITEMS_PER_CATEGORY);
    if (!n || *n < row.first || *n > row.last) continue;
    return Item{row.family == Family::PoseTool ? toolFamily(*n) : row.family, *n};
  }
  return std::nullopt;
}

// Dresses, caps and masks share one image per family, while each tool has its own: "cap3" travels
// on "Dcap", "tool4" on "Dtool4". An unknown name gives an empty string, for which dropHandlerOf
// has no row.
std::string dragImageOf(std::string_view item) {
  auto it = itemNamed(item);
  if (!it) return {};
  switch (it->family) {
    case Family::DocDress: return "Ddress";
    case Family::FancyDress: return "Dfdress";
    case Family::Cap: return "Dcap";
    case Family::EyeMask: return "Dmask";
    case Family::MouthMask: return "Dmask1";
    default: return "D" + std::string(item);
  }
}

// Read from the release table, so each name listed here has a drop handler.
std::vector<std::string> dragImageNames() {
  std::vector<std::string> names;
  for (const auto& row : RELEASES) names.emplace_back(row.dragImage);
  return names;
}

std::optional<DropHandler> dropHandlerOf(std::string_view dragImage) {
  for (const auto& row : RELEASES)
    if (row.dragImage == dragImage) return row.handler;
  return std::nullopt;
}

std::uint32_t colorOf(std::string_view item) {
  auto it = itemNamed(item);
  if (!it) return art::color::lilac;
  // The number is within 1 to 10 once itemNamed has accepted the name, which keeps the index
  // inside TOOL_COLORS.
  if (it->family == Family::HandTool || it->family == Family::BodyTool ||
      it->family == Family::PoseTool)
    return TOOL_COLORS[it->number - 1];
  return wardrobe::symbolColor(symbolOf(*it, item));
}

std::string captionOf(std::string_view item) {
  auto it = itemNamed(item);
  if (!it) return std::string(item);
  const std::string n = std::to_string(it->number);
  switch (it->family) {
    case Family::DocDress: return "Doctor " + n;
    case Family::FancyDress: return "Fancy " + n;
    case Family::Cap: return "Cap " + n;
    case Family::EyeMask: return "Goggles " + n;
    case Family::MouthMask: return "Mouth mask " + n;
    default: return std::string(wardrobe::toolWords(it->number));
  }
}

rt::Look iconLook(std::string_view item, bool selected) {
  rt::Look look = art::captioned(rt::Look::round(ICON_BOX, colorOf(item)),
                                 captionOf(item) + (selected ? " \u2713" : ""), 13);
  // Chosen from the fill color alone; the lower alpha of a selected icon does not change it.
  look.captionColor = isDark(look.fill) ? art::color::white : art::color::ink;
  if (selected) {
    look.line = art::color::gold;
    look.fillAlpha = 0.55;
  }
  return look;
}

rt::Look dragLook(std::string_view item) {
  // Built from the unselected look, so a worn item is dragged without the check mark or the faded
  // fill.
  rt::Look look = iconLook(item, false);
  look.line = art::color::ink;
  return look;
}

}  // namespace dressup
