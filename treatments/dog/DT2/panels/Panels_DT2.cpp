/*
 * Builds the ear-drop mixing panel and the music-toy panel by handing OverlayPanel a factory for
 * the contents, the name of the close button and the open frame. Opening and closing come back
 * through onOpen and onClosed, which reach Step_DT2 by tellScene; its dropPanel and foodPanel
 * carry on from there.
 */
#include "treatments/dog/DT2/panels/Panels_DT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/props/Props_DT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

namespace {
using namespace art;
using rt::Look;

struct TubeRow {
  const char* name;
  const char* caption;
  std::uint32_t fill;
};
// The three tubes in the glass's order, then the two bottles that pour nothing.
const TubeRow kTubes[] = {{"greentube", "green", 0x43A047},
                          {"pinktube", "pink", 0xEC407A},
                          {"bluetube", "blue", 0x1E88E5},
                          {"orangebottle", "orange", 0xFB8C00},
                          {"purplebottle", "purple", 0x8E24AA}};

rt::Factory dropPanelInside() {
  return [] {
    auto in = rt::make<rt::Clip>();
    in->place<waterjarcopy_177>("glass").pos(400, 315);
    // The table index sets the place, 75 apart: greentube stands at x 250, bluetube (i = 2) at 400
    // above the glass, purplebottle at 550.
    for (std::size_t i = 0; i < std::size(kTubes); ++i)
      in->place(kTubes[i].name,
                made<MixingTubeClip>(std::string(kTubes[i].caption), kTubes[i].fill))
          .pos(250 + 75.0 * double(i), 190);
    in->stop();
    return std::shared_ptr<rt::DisplayObject>(in);
  };
}

// The twelve toys as the panel's choices.
std::span<const PanelChoice> toyChoices() {
  // Built on the first call, because toys is a vector filled in another source file and may not
  // exist yet while this one is being initialised. It is static so that the returned span stays
  // valid.
  static const std::vector<PanelChoice> choices = [] {
    std::vector<PanelChoice> out;
    for (const props_dt2::Toy& t : props_dt2::toys) out.push_back({t.item, t.caption, t.fill});
    return out;
  }();
  return choices;
}
}  // namespace

Mc_Medicinecopy_170::Mc_Medicinecopy_170()
    : OverlayPanel({.heading = "Ear drops: pour the tube the glass asks for",
                    .closeButton = "btn_DropPanel",
                    .closedLabel = "dropPanelEnd",
                    .inside = dropPanelInside(),
                    .open = OPEN}) {
  onOpen([this] { tellScene(*this, [](Step_DT2& s) { s.dropPanelOpened(); }); });
  onClosed([this] { tellScene(*this, [](Step_DT2& s) { s.dropPanel.closed(s); }); });
}

Mc_pet_foodpanel_186::Mc_pet_foodpanel_186()
    : OverlayPanel({.closeButton = "btnFoodClose",
                    .inside = choiceGrid("Choose a music toy for the dog", toyChoices()),
                    .open = OPEN}) {
  onClosed([this] {
    // This panel names no closedLabel, so it returns to its closed frame itself, before the scene
    // is told.
    gotoAndStop(1);
    tellScene(*this, [](Step_DT2& s) { s.foodPanel.closed(s); });
  });
}
