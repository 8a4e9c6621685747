#include "dressup/DressupItems.hpp"

#include <charconv>

#include "shell/art/Placeholder.hpp"

namespace dressup {

namespace {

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

// What each tool is, for its caption.
constexpr std::string_view TOOL_NAMES[] = {"Badge",       "Gloves",    "Stethoscope", "Watch",
                                           "Pen",         "Injection", "Doll check",  "Hammer",
                                           "Thermometer", "Scissors"};
// Tools have no pieces on Tolly; each has a colour of its own.
constexpr std::uint32_t TOOL_COLOURS[] = {0x90CAF9, 0xB2EBF2, 0x78909C, 0xFFCC80, 0xCE93D8,
                                          0x80DEEA, 0xF8BBD0, 0xBCAAA4, 0xEF9A9A, 0xC5E1A5};

std::uint32_t nameHash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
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

std::optional<Item> itemNamed(std::string_view name) {
  for (const auto& row : FAMILIES) {
    if (!name.starts_with(row.stem)) continue;
    auto digits = name.substr(row.stem.size());
    if (digits.empty() || digits.front() == '0') continue;
    int n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc{} || end != digits.data() + digits.size() || n < row.first ||
        n > row.last)
      continue;
    return Item{row.family == Family::PoseTool ? toolFamily(n) : row.family, n};
  }
  return std::nullopt;
}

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

std::uint32_t colourOf(std::string_view item) {
  auto it = itemNamed(item);
  if (!it) return art::colour::lilac;
  if (it->family == Family::HandTool || it->family == Family::BodyTool ||
      it->family == Family::PoseTool)
    return TOOL_COLOURS[it->number - 1];
  return nameHash(item) & 0xFFFFFF;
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
    default: return std::string(TOOL_NAMES[it->number - 1]);
  }
}

rt::Look iconLook(std::string_view item, bool selected) {
  rt::Look look = art::captioned(rt::Look::round(ICON_BOX, colourOf(item)),
                                 captionOf(item) + (selected ? " \u2713" : ""), 13);
  look.captionColor = art::colour::ink;
  if (selected) {
    look.line = art::colour::gold;
    look.fillAlpha = 0.55;
  }
  return look;
}

rt::Look dragLook(std::string_view item) {
  rt::Look look = iconLook(item, false);
  look.line = art::colour::ink;
  return look;
}

}  // namespace dressup
