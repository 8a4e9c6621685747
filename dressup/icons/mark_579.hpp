#pragma once
// An item's check mark beside its icon: "blank" while the item is not worn, "check" while it
// is. A checked mark takes no presses.

#include "rt/clip.hpp"

class mark_579 : public rt::Clip {
 public:
  mark_579();
};
