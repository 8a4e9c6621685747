#pragma once
// A drag image: what the player carries from an item icon to Tolly. The dress, cap and mask
// images hold one frame per item of their family, labelled with the item's name; a tool's
// image is its own and holds one frame. It looks like the item's icon.

#include <string>
#include <vector>

#include "dressup/icons/ItemPictures.hpp"

class DragImage_GamePlay : public dressup::ItemPictures {
 public:
  explicit DragImage_GamePlay(const std::vector<std::string>& items);
};
