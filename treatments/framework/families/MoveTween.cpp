#include "treatments/framework/families/MoveTween.hpp"

#include "rt/stage.hpp"
#include "rt/tween.hpp"
#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"

void tweenTo(const std::shared_ptr<rt::DisplayObject>& o, double x, double y,
             std::function<void()> onEnd, double seconds) {
  rt::Stage* stage = o && o->stage() ? o->stage() : rt::Stage::current();
  if (!o || !stage) return;
  stage->tweens().to(o, rt::TweenProperty::X, x, seconds);
  // A motion started in play and still running when play ends (the last star, time up) comes
  // to its point without effect: nothing lands, marks or closes behind the report.
  TreatmentStep* step = sceneOf<TreatmentStep>(*o);
  const bool startedInPlay = step && !step->endGame;
  std::weak_ptr<rt::DisplayObject> scene = step ? step->self() : nullptr;
  stage->tweens().to(o, rt::TweenProperty::Y, y, seconds,
                     [scene, startedInPlay, onEnd = std::move(onEnd)] {
                       auto* s = dynamic_cast<TreatmentStep*>(scene.lock().get());
                       if (startedInPlay && s && s->endGame) return;
                       if (onEnd) onEnd();
                     });
}
