#pragma once
// The hub curtain laid over the shown screen: one child, `curtain`, which closes and hands over
// to the hub.

#include "rt/clip.hpp"

class CurtainScreen_GamePlay : public rt::Clip {
 public:
  CurtainScreen_GamePlay();
};
