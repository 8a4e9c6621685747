#pragma once
// The treatment's scene that shows a clip, found up its parents, and a call on it from one of
// the clip's frames; the scene's class is the one the call takes:
//
//   action(6, [this] { tellScene(*this, [](Step_YCT2& s) { s.afterDrop(); }); });
//
// A clip shown alone (in a test, before it is placed) finds no scene and calls nothing.

#include "rt/display_object.hpp"

template <class Step>
Step* sceneOf(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (auto* scene = dynamic_cast<const Step*>(p)) return const_cast<Step*>(scene);
  return nullptr;
}

namespace scene_detail {
template <class Call>
struct SceneOfCall;
template <class Fn, class Step>
struct SceneOfCall<void (Fn::*)(Step&) const> {
  using type = Step;
};
}  // namespace scene_detail

template <class Fn>
void tellScene(const rt::DisplayObject& o, Fn fn) {
  using Step = typename scene_detail::SceneOfCall<decltype(&Fn::operator())>::type;
  if (Step* s = sceneOf<Step>(o)) fn(*s);
}
