#pragma once
// Clips that show one item by its label: frame 1 empty, then a frame per item. The food strip
// has a frame after "FD_candy" (the stick left) and one after "FD_soup", "noSpoon" (the bowl
// without its spoon), shown while those are carried.

#include <span>
#include <string>

#include "rt/clip.hpp"
#include "treatments/ycat/YCT1/panels/Items_YCT1.hpp"

class ItemStrip_YCT1 : public rt::Clip {
 protected:
  // emptyCaption: what frame 1 shows (the icon before a choice); empty for none.
  ItemStrip_YCT1(std::span<const Item_YCT1> items, const std::string& emptyCaption, double size,
                 bool withAfterFrames);
};

class ToyShown_YCT1 : public ItemStrip_YCT1 {
 public:
  ToyShown_YCT1();
};
class FoodShown_YCT1 : public ItemStrip_YCT1 {
 public:
  FoodShown_YCT1();
};
// The tray icons `toy` and `food`, taken by the pointer as a whole.
class ToyIcon_YCT1 : public ItemStrip_YCT1 {
 public:
  ToyIcon_YCT1();
};
class FoodIcon_YCT1 : public ItemStrip_YCT1 {
 public:
  FoodIcon_YCT1();
};
// The drag twins `Dtoy1` and `Dfood1`.
class Dtoy1_YCT1 : public ItemStrip_YCT1 {
 public:
  Dtoy1_YCT1();
};
class Dfood1_YCT1 : public ItemStrip_YCT1 {
 public:
  Dfood1_YCT1();
};
