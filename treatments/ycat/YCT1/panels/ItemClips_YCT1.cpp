#include "treatments/ycat/YCT1/panels/ItemClips_YCT1.hpp"

#include "shell/art/Placeholder.hpp"

namespace {
using namespace art;
using rt::Look;

rt::Factory itemPicture(const Item_YCT1& item, const std::string& suffix, double size) {
  return shape(captioned(Look::round(box(size, size), item.color),
                         std::string(item.caption) + suffix, size * 0.22));
}
}  // namespace

ItemStrip_YCT1::ItemStrip_YCT1(std::span<const Item_YCT1> items, const std::string& emptyCaption,
                               double size, bool withAfterFrames) {
  mouseChildren = false;
  int frame = 2;
  auto placeItem = [&](const Item_YCT1& item, const std::string& suffix) {
    place("item", itemPicture(item, suffix, size), frame, frame);
    ++frame;
  };
  // Count the frames first: one per item, and the two after-frames of the food strip.
  int total = 1 + int(items.size());
  if (withAfterFrames) total += 2;
  frames(total);
  if (!emptyCaption.empty())
    place("item",
          shape(captioned(Look::round(box(size, size), color::white), emptyCaption, size * 0.2)), 1,
          1);
  for (const Item_YCT1& item : items) {
    label(frame, std::string(item.name));
    placeItem(item, "");
    if (!withAfterFrames) continue;
    if (item.name == "FD_candy") placeItem(item, " (stick)");
    if (item.name == "FD_soup") {
      label(frame, "noSpoon");
      placeItem(item, " (no spoon)");
    }
  }
  stop();
}

ToyShown_YCT1::ToyShown_YCT1() : ItemStrip_YCT1(kToys_YCT1, "", 44, false) {}
FoodShown_YCT1::FoodShown_YCT1() : ItemStrip_YCT1(kFoods_YCT1, "", 40, true) {}
ToyIcon_YCT1::ToyIcon_YCT1() : ItemStrip_YCT1(kToys_YCT1, "toy: tap to choose", 64, false) {}
FoodIcon_YCT1::FoodIcon_YCT1() : ItemStrip_YCT1(kFoods_YCT1, "food: tap to choose", 64, true) {}
Dtoy1_YCT1::Dtoy1_YCT1() : ItemStrip_YCT1(kToys_YCT1, "", 64, false) {}
Dfood1_YCT1::Dfood1_YCT1() : ItemStrip_YCT1(kFoods_YCT1, "", 64, true) {}
