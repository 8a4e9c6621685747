#pragma once
// What a busy scene may be waiting for, so that the time it stands still is no dead end: a
// popup, close-up or panel, a tool on the finger, or a swipe arrow that shows the child a line
// to trace. An arrow at its rest frame ("blank", or an empty first frame) draws nothing and
// waits for nobody, even while it stays visible.

#include <memory>
#include <string>
#include <vector>

#include "rt/display_object.hpp"

class TreatmentStep;

namespace soak {

bool namedAsArrow(const std::string& name);
// The swipe arrows shown under `root` ("arr", "arr_2", "droparr", "fanArrow", ...), outermost.
std::vector<std::shared_ptr<rt::DisplayObject>> shownArrows(const rt::DisplayObject& root);
// Something visible is drawn: the object's own picture or a shown child's, not fully faded.
bool drawsSomething(const rt::DisplayObject& o);
bool waitsForThePlayer(const TreatmentStep& scene);

}  // namespace soak
