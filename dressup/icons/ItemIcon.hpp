#pragma once
// The item icons of the panels. An icon clip holds, for each item of its family, a plain
// frame labelled with the item's name and right after it the selected frame ("B" + name)
// shown while the item is worn.
//
// Plain, the icon takes presses as a whole and reports the item's name (a drag can start).
// Selected, the icon itself takes none and its hit area does ("hitcap4", "hitDdocDress3",
// "hittool2"), which is what a press to take the item off reports.

#include <string>
#include <vector>

#include "dressup/icons/ItemPictures.hpp"

namespace dressup {

class ItemIcon : public ItemPictures {
 public:
  // `hitPrefix` goes before the item's name in the hit area's name ("hit" or "hitD").
  ItemIcon(const std::vector<std::string>& items, const std::string& hitPrefix);

 protected:
  void arrived(int frame) override;
};

}  // namespace dressup

// Doctor's dresses 1 to 10.
class hangledresss_564 : public dressup::ItemIcon {
 public:
  hangledresss_564();
};
// Fancy dresses 1 to 10.
class hangledresss2_587 : public dressup::ItemIcon {
 public:
  hangledresss2_587();
};
// Caps 1 to 10.
class Mc_hat_610 : public dressup::ItemIcon {
 public:
  Mc_hat_610();
};
// The eye masks 1 to 6.
class mc_swimgoglecopy_608 : public dressup::ItemIcon {
 public:
  mc_swimgoglecopy_608();
};
// The mouth masks 7 to 10.
class tly_maskcopy_609 : public dressup::ItemIcon {
 public:
  tly_maskcopy_609();
};

// A tool's own icon: frame 1 plain, frame 2 selected with the hit area "hittool<n>".
template <int N>
class ToolIcon : public dressup::ItemIcon {
 public:
  ToolIcon() : dressup::ItemIcon({"tool" + std::to_string(N)}, "hit") {}
};
// The ten tools' icons by their class names.
using Mc_tool1_Dressup = ToolIcon<1>;
using handdd_631 = ToolIcon<2>;  // the gloves
using Mc_tool3_Dressup = ToolIcon<3>;
using Mc_tool4_Dressup = ToolIcon<4>;
using Mc_tool5_Dressup = ToolIcon<5>;
using Mc_tool6_Dressup = ToolIcon<6>;
using Mc_tool7_Dressup = ToolIcon<7>;
using doll_620 = ToolIcon<8>;
using Mc_tool9_Dressup = ToolIcon<9>;
using siser_622 = ToolIcon<10>;  // the scissors
