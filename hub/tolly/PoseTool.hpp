#pragma once
// The tools Tolly holds with a pose of her own on the floor (thermometer, doll, hammer,
// scissors, injection: "tool6" to "tool10"). While she holds one but does not show its pose,
// its floor prop stands on the floor.

#include <memory>
#include <optional>
#include <string>

#include "hub/floor/FloorLookups.hpp"

namespace tolly {

// The pose tool the hub says Tolly holds, or none.
std::optional<std::string> heldPoseTool();

// Shows the held pose tool's floor prop, when she holds one.
void showHeldToolProp(const FloorLookups& floor);

// Hides the held pose tool's floor prop while she shows its pose, so it is never seen twice.
void hideHeldToolPropInHerPose(const FloorLookups& floor, const std::shared_ptr<rt::Clip>& figure);

}  // namespace tolly
