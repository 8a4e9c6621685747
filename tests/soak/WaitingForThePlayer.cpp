/*
 * Decides whether a busy scene is standing still for the player's sake: something is being
 * dragged, the scene's state is not "menu", or an arrow is showing. Arrows are found by name in a
 * walk of the visible tree, and each is then asked separately whether it has anything to see.
 */
#include "soak/WaitingForThePlayer.hpp"

#include "rt/container.hpp"
#include "treatments/framework/TreatmentStep.hpp"

namespace soak {

bool namedAsArrow(const std::string& n) {
  const bool arrow = n.starts_with("arr") || n.ends_with("arr") ||
                     n.find("Arrow") != std::string::npos || n.find("arrow") != std::string::npos;
  // A name like "arrangeTray" starts with "arr" too, so it is ruled out here.
  return arrow && !n.starts_with("arrange");
}

namespace {

void collectArrows(const std::shared_ptr<rt::DisplayObject>& o,
                   std::vector<std::shared_ptr<rt::DisplayObject>>& out) {
  if (!o->visible) return;
  if (namedAsArrow(o->name)) {
    out.push_back(o);
    // The walk ends at a match, so an arrow inside another arrow is not listed again.
    return;
  }
  if (o->isContainer())
    for (auto& c : static_cast<const rt::Container&>(*o).children()) collectArrows(c, out);
}

}  // namespace

std::vector<std::shared_ptr<rt::DisplayObject>> shownArrows(const rt::DisplayObject& root) {
  std::vector<std::shared_ptr<rt::DisplayObject>> out;
  if (!root.visible || !root.isContainer()) return out;
  for (auto& c : static_cast<const rt::Container&>(root).children()) collectArrows(c, out);
  return out;
}

bool drawsSomething(const rt::DisplayObject& o) {
  if (!o.visible || o.alpha <= 0) return false;
  if (auto own = o.ownBounds(); own && own->width > 0 && own->height > 0) return true;
  if (o.isContainer())
    for (auto& c : static_cast<const rt::Container&>(o).children())
      if (drawsSomething(*c)) return true;
  return false;
}

bool waitsForThePlayer(const TreatmentStep& scene) {
  if (scene.dragObject || scene.GameState_T != "menu") return true;
  for (const auto& arrow : shownArrows(scene))
    if (drawsSomething(*arrow)) return true;
  return false;
}

}  // namespace soak
