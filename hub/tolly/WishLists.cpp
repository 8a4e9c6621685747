/*
 * Filters one fixed table into the wish labels for a place and level. Table order and repeats are
 * kept, so an even draw from the result favours a label that is listed more often.
 */
#include "hub/tolly/WishLists.hpp"

#include <array>

namespace tolly {

namespace {
constexpr int ALWAYS = 1;
constexpr int NEVER = 0;

struct Wish {
  const char* label;
  int atDesk;  // the first level it is asked at the desk, NEVER for not there
  int byPets;  // the same by the pets
  bool needsMobile = false;
};

constexpr std::array<Wish, 15> kWishes{{
    {"h_phone", ALWAYS, NEVER},
    {"h_salinebottle", ALWAYS, NEVER},
    {"h_calender", 2, 2},
    {"h_coffee", 3, 3},
    {"h_burger", 4, 4},
    {"h_letterpad", 5, 5},
    {"h_juice", 6, NEVER},
    {"h_plane", 7, 7},
    {"h_horse", 8, 8},
    {"h_dressup", ALWAYS, ALWAYS},
    {"h_pets", ALWAYS, NEVER},
    {"h_seat", NEVER, ALWAYS},
    {"h_dressup", ALWAYS, ALWAYS},
    {"h_dressup", ALWAYS, ALWAYS},
    {"h_mobile", 6, 6, true},
}};
}  // namespace

std::vector<std::string> wishList(bool atDesk, int level, bool mobileReady) {
  std::vector<std::string> list;
  for (const Wish& wish : kWishes) {
    const int from = atDesk ? wish.atDesk : wish.byPets;
    // At the desk on level 2, "h_calender" (from 2) stays and "h_coffee" (from 3) drops out. NEVER
    // is 0, so without its own test it would pass at level 0 and above.
    if (from == NEVER || level < from || (wish.needsMobile && !mobileReady)) continue;
    list.emplace_back(wish.label);
  }
  return list;
}

}  // namespace tolly
