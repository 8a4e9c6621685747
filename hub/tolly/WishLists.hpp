#pragma once
// The wishes Tolly draws from, by where she stands and the clinic's level. Each is a frame
// label of the wish bubble's picture; "h_dressup" comes three times, so half or more of her
// wishes ask for a change of clothes.

#include <string>
#include <vector>

namespace tolly {

// `mobileReady`: the mobile has been earned and shows "updated", so it may ring. Levels
// above 8 use the level-8 list.
std::vector<std::string> wishList(bool atDesk, int level, bool mobileReady);

}  // namespace tolly
