/*
 * Builds icon clips with two frames per item, plain then selected, so odd frames are plain and
 * even ones selected. arrived() uses that parity to switch presses between the whole icon and its
 * hit area.
 */
#include "dressup/icons/ItemIcon.hpp"

#include "dressup/DressupItems.hpp"

namespace dressup {

namespace {
std::vector<PictureFrame> plainAndSelected(const std::vector<std::string>& items) {
  std::vector<PictureFrame> frames;
  for (const auto& item : items) {
    frames.push_back({item, iconLook(item, false)});
    frames.push_back({"B" + item, iconLook(item, true)});
  }
  return frames;
}
}  // namespace

ItemIcon::ItemIcon(const std::vector<std::string>& items, const std::string& hitPrefix)
    : ItemPictures(plainAndSelected(items)) {
  for (int i = 0; i < int(items.size()); ++i) {
    const std::string hit = hitPrefix + items[i];
    // Items count from 0 here: cap4 has i = 3, so its plain frame is 7 and its selected one 8.
    const int selected = 2 * i + 2;
    place(hit, rt::Look::forName(hit, ICON_BOX), selected, selected);
  }
  // The base constructor cannot reach this class's override, so frame 1 gets its mouse flags here.
  arrived(1);
}

void ItemIcon::arrived(int frame) {
  const bool selected = frame % 2 == 0;
  mouseEnabled = !selected;
  mouseChildren = selected;
}

}  // namespace dressup

hangledresss_564::hangledresss_564()
    : ItemIcon(dressup::numberedItems("docDress", 1, 10), "hitD") {}
hangledresss2_587::hangledresss2_587()
    : ItemIcon(dressup::numberedItems("fancyDress", 1, 10), "hitD") {}
Mc_hat_610::Mc_hat_610() : ItemIcon(dressup::numberedItems("cap", 1, 10), "hit") {}
mc_swimgoglecopy_608::mc_swimgoglecopy_608()
    : ItemIcon(dressup::numberedItems("mask", 1, 6), "hit") {}
tly_maskcopy_609::tly_maskcopy_609() : ItemIcon(dressup::numberedItems("mask", 7, 10), "hit") {}
