#pragma once
// A desk prop Tolly is not using goes back to rest in its place: the burger on its plate, the
// juice and the letter pad on the desk, the phone on its hook. A prop the floor has not shown
// yet ("blank") stays away.

#include <vector>

#include "hub/floor/FloorLookups.hpp"

namespace tolly {

enum class DeskProp {
  Burger,        // frame 1, its inside kept upgraded when it is
  Juice,         // frame 1
  LetterPad,     // frame 1
  Phone,         // frame 1, or kept at "updated"
  RingingPhone,  // frame 1 only when it rings ("shake")
};

void putBack(const FloorLookups& floor, const std::vector<DeskProp>& props);

}  // namespace tolly
