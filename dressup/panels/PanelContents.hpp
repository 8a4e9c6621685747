#pragma once
// What an item panel shows: frame 1 rests empty; each of the next five frames, labelled with
// a category icon's name, shows five item icons of that category (items 1 to 5 on the left,
// 6 to 10 on the right), each named after its item with its check mark "<item>Chk" beside it,
// and the panel's close button.

#include <string>

#include "rt/clip.hpp"

namespace dressup {
class PanelContent : public rt::Clip {
 public:
  // `firstItem` is 1 on the left and 6 on the right.
  PanelContent(int firstItem, const std::string& closeButton);
};
}  // namespace dressup

class UIpanaldressupL_624 : public dressup::PanelContent {
 public:
  UIpanaldressupL_624();
};
class UIpanaldressupR_555 : public dressup::PanelContent {
 public:
  UIpanaldressupR_555();
};
