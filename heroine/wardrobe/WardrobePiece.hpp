#pragma once
// One wardrobe piece: a still picture of a library symbol (a dress's arm, a cap, a mask),
// drawn as the shape of its slot in the symbol's own color, captioned in a player's words
// ("Doctor's coat 3", "Cap 4", "sleeve"). Made once per figure; moved, never copied.

#include <string>
#include <string_view>

#include "rt/clip.hpp"

class WardrobePiece : public rt::Clip {
 public:
  // `part` is the kind of slot ("body", "arm", ... "cap", "goggles", "mouthmask").
  WardrobePiece(std::string name, std::string_view symbol, std::string_view part);
  std::string symbol;  // the library symbol it shows ("DocArm1")
};

namespace wardrobe {
// The placeholder picture of `symbol` in a slot of kind `part`.
rt::Look pieceLook(std::string_view symbol, std::string_view part);
// The symbol's own color, the same wherever it is worn.
std::uint32_t symbolColor(std::string_view symbol);
}  // namespace wardrobe
