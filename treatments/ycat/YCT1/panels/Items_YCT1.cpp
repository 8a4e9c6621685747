#include "treatments/ycat/YCT1/panels/Items_YCT1.hpp"

namespace {
struct FoodRow {
  std::string_view food;
  FoodWay_YCT1 way;
};
constexpr FoodRow kFoodTable[] = {
    {"FD_ice", {"eaticecream", ""}},      {"FD_candy", {"eaticecream", ""}},
    {"FD_cake", {"eatcake", ""}},         {"FD_apple", {"eatcake", ""}},
    {"FD_soup", {"drinksyrup", "syrup"}},
};
constexpr FoodWay_YCT1 kAnyOtherFood{"drinkmilk", "sip"};
}  // namespace

FoodWay_YCT1 foodWay_YCT1(std::string_view food) {
  for (const auto& row : kFoodTable)
    if (row.food == food) return row.way;
  return kAnyOtherFood;
}

std::string_view toyPose_YCT1(std::string_view toy) {
  if (toy == "T_ballon") return "playballon";
  if (toy == "T_rattle") return "playrattle";
  return "playrat";
}
