#include "treatments/framework/families/MoveTween.hpp"

#include "rt/stage.hpp"
#include "rt/tween.hpp"

void tweenTo(const std::shared_ptr<rt::DisplayObject>& o, double x, double y,
             std::function<void()> onEnd, double seconds) {
  rt::Stage* stage = o && o->stage() ? o->stage() : rt::Stage::current();
  if (!o || !stage) return;
  stage->tweens().to(o, rt::TweenProperty::X, x, seconds);
  stage->tweens().to(o, rt::TweenProperty::Y, y, seconds, std::move(onEnd));
}
