#pragma once
// The toy panel and the food panel: closed at frame 1, opening 2-3, open at 4 ("end"),
// closing from 5 ("goback"), closed again at 6. `inpanel` offers the twelve items by name.

#include <span>
#include <string>

#include "rt/clip.hpp"
#include "treatments/ycat/YCT1/panels/Items_YCT1.hpp"

class ItemPanel_YCT1 : public rt::Clip {
 public:
  static constexpr int END = 4;
  static constexpr int GOBACK = 5;
  static constexpr int CLOSED = 6;

 protected:
  ItemPanel_YCT1(std::span<const Item_YCT1> items, const std::string& title,
                 const std::string& closeButton);
};

class Mc_pet_toy_197 : public ItemPanel_YCT1 {
 public:
  Mc_pet_toy_197();
};

class Mc_pet_spary_187 : public ItemPanel_YCT1 {
 public:
  Mc_pet_spary_187();
};
