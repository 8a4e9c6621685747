#pragma once
// A placed clip slid to a point: x and y tweened together over 0.4 s with the ease-out, the
// end callback once both are there.

#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
}

void tweenTo(const std::shared_ptr<rt::DisplayObject>& o, double x, double y,
             std::function<void()> onEnd = {}, double seconds = 0.4);
