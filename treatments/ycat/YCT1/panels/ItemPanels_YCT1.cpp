#include "treatments/ycat/YCT1/panels/ItemPanels_YCT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using rt::Look;
}  // namespace

ItemPanel_YCT1::ItemPanel_YCT1(std::span<const Item_YCT1> items, const std::string& title,
                               const std::string& closeButton) {
  frames(CLOSED);
  label(END, "end");
  label(GOBACK, "goback");
  const rt::Pose small{400, 240, 0.2, 0.2};
  const rt::Pose open{400, 240};
  place("shade", shape(panelShade()), 2, GOBACK);
  place("board",
        picture({{Look::round({-330, -210, 660, 420}, color::panel)},
                 {captioned(Look::rect({-200, -200, 400, 30}, color::panel), title, 20)}}),
        2, GOBACK)
      .at(2, small)
      .at(END, open)
      .at(GOBACK, small);
  place(
      "inpanel",
      [items] {
        auto grid = std::make_shared<rt::Clip>();
        for (int i = 0; i < int(items.size()); ++i) {
          const Item_YCT1& item = items[i];
          grid->place(std::string(item.name),
                      picture({{captioned(Look::round(box(110, 90), item.color),
                                          std::string(item.caption), 14)}}))
              .pos(-225 + (i % 4) * 150, -110 + (i / 4) * 110);
        }
        return std::shared_ptr<rt::DisplayObject>(grid);
      },
      2, GOBACK)
      .at(2, small)
      .at(END, open)
      .at(GOBACK, small);
  place(closeButton, button(Look::round(box(80, 40), color::red, "close")), 2, GOBACK)
      .at(2, small)
      .at(END, {690, 60})
      .at(GOBACK, small);
  action(1, [this] { stop(); });
  action(END, [this] { stop(); });
  action(CLOSED, [this] { stop(); });
}

Mc_pet_toy_197::Mc_pet_toy_197() : ItemPanel_YCT1(kToys_YCT1, "Pick a toy", "btnToyClose") {}
Mc_pet_spary_187::Mc_pet_spary_187() : ItemPanel_YCT1(kFoods_YCT1, "Pick a food", "btnFoodClose") {}
