/*
 * Matches the hub's current tool against five names and sets the visibility of the floor prop with
 * the same name, so tool names, prop names and pose labels must stay identical.
 */
#include "hub/tolly/PoseTool.hpp"

#include <array>
#include <string_view>

#include "hub/GamePlay.hpp"

namespace tolly {

std::optional<std::string> heldPoseTool() {
  static constexpr std::array<std::string_view, 5> kPoseTools{"tool6", "tool7", "tool8", "tool9",
                                                              "tool10"};
  const std::string& tool = GamePlay::statics.currentTool;
  for (std::string_view t : kPoseTools)
    if (tool == t) return tool;
  return std::nullopt;
}

void showHeldToolProp(const FloorLookups& floor) {
  if (auto tool = heldPoseTool())
    if (auto prop = floor.child(*tool)) prop->visible = true;
}

void hideHeldToolPropInHerPose(const FloorLookups& floor, const std::shared_ptr<rt::Clip>& figure) {
  const auto tool = heldPoseTool();
  // Any other pose leaves the prop's visibility untouched; making it visible again is left to
  // showHeldToolProp().
  if (!tool || !figure || figure->currentLabel() != *tool) return;
  if (auto prop = floor.child(*tool)) prop->visible = false;
}

}  // namespace tolly
