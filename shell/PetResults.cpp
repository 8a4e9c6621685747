// The one table from a pet to its cured flag on the shell.
#include "shell/PetResults.hpp"

#include "shell/SWCClass.hpp"

namespace pet_results {
namespace {

// Holds the flag's address, not its value, so the table can be constant while the flags change.
struct CuredFlag {
  std::string_view pet;
  bool* flag;
};

constexpr std::array<CuredFlag, PET_KEYS.size()> CURED_FLAGS{{
    {"rabbit", &SWCClass::rabbithappy},
    {"ycat", &SWCClass::ycathappy},
    {"turtle", &SWCClass::turtlehappy},
    {"wcat", &SWCClass::wcathappy},
    {"parrot", &SWCClass::parrothappy},
    {"bird", &SWCClass::birdhappy},
    {"fish", &SWCClass::fishhappy},
    {"dog", &SWCClass::doghappy},
}};

// Compares row by row at compile time, so reordering PET_KEYS without this table stops the build.
constexpr bool inTheHubsOrder() {
  for (std::size_t i = 0; i < PET_KEYS.size(); ++i)
    if (CURED_FLAGS[i].pet != PET_KEYS[i]) return false;
  return true;
}
static_assert(inTheHubsOrder(), "a cured flag for every pet, in PET_KEYS' order");

}  // namespace

// The pointer leads to the shell's own flag: writing through it changes the shared state. Check
// for nullptr first.
bool* curedFlagOf(std::string_view pet) {
  for (const auto& row : CURED_FLAGS)
    if (row.pet == pet) return row.flag;
  return nullptr;
}

int earnedHearts() { return SWCClass::clockheartCollected; }

void earnHearts(int hearts) { SWCClass::clockheartCollected = hearts; }

// The hearts go back to 0 even when the key is no pet; only the flag is skipped then.
void paidFor(std::string_view pet) {
  if (bool* cured = curedFlagOf(pet)) *cured = false;
  SWCClass::clockheartCollected = 0;
}

// Leaves the earned hearts as they are, unlike paidFor().
void clearCuredFlags() {
  for (const auto& row : CURED_FLAGS) *row.flag = false;
}

}  // namespace pet_results
