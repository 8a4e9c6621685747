/*
 * Builds the x-ray and ointment twins, the fish's bandage and the two choice panels out of placed
 * looks and framework parts. The twins and the bandage hold no game state: they stand on a frame
 * until something else moves them. The panels report back through tellScene, which hands the
 * running Step_FT2 to a small callback, so what happens after a choice is decided in the scene.
 */
#include "treatments/fish/FT2/props/Props_FT2.hpp"

#include <array>

#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/fish/FT2/props/Toys_FT2.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"

namespace {
using namespace art;
using rt::Look;

// Copies name, caption and fill of each toy and leaves out its place, which the panel has no use
// for. The size comes from TOYS, so a toy added there gets its button here too.
constexpr std::array<PanelChoice, toys_ft2::TOYS.size()> toyChoices() {
  std::array<PanelChoice, toys_ft2::TOYS.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {toys_ft2::TOYS[i].name, toys_ft2::TOYS[i].caption, toys_ft2::TOYS[i].fill};
  return out;
}
constexpr auto TOY_CHOICES = toyChoices();
}  // namespace

XrayTwin_FT2::XrayTwin_FT2() {
  mouseChildren = false;
  place("look", captioned(Look::round({-66, -90, 132, 40}, 0x607D8B), "x-ray", 12, color::white));
  // Fill alpha 0 leaves just the outline, so the ring does not cover the picture in the window. At
  // 124 against the window's 112 it leaves a rim of 6 on each side.
  Look ring = Look::ellipse(box(124, 124), 0x607D8B);
  ring.fillAlpha = 0;
  ring.line = 0x37474F;
  place("ring", ring);
  // The window: a mask is not drawn, it only lets the x-ray picture show inside it.
  place("blackpatch", Look::ellipse(box(112, 112), color::white));
  stop();
}

OintmentTwin_FT2::OintmentTwin_FT2() {
  mouseChildren = false;
  frames(2);
  // The finger holds the tube by its tip: the tip rubs where the finger is.
  place("look", fittedCaption(Look::round({-24, -84, 48, 70}, 0xE1F5FE), "ointment", 10), 1, 1);
  // Both looks share the name "look" but have frame ranges that do not overlap, while the tip and
  // `dghit` have no range and so stay through rest and rubbing.
  place("look", fittedCaption(Look::round({-24, -84, 48, 70}, 0xB3E5FC), "rub rub", 10), 2, 2);
  place("tip", Look::ellipse(box(18, 18), color::white));
  place("dghit", hitArea(22, 22));
  stopAtEveryFrame(*this);
}

FishBandage_FT2::FishBandage_FT2(double width, double height, double captionSize) {
  label(1, "blank");
  // The looks begin at frame 2, which keeps frame 1 free as the bare "blank".
  placeBandageLooks(*this, 2, width, height, captionSize);
  mouseEnabled = false;
  mouseChildren = false;
  action(1, [this] { stop(); });
}

Mc_pet_bandagewtr_159::Mc_pet_bandagewtr_159() : OverlayPanel(bandageColourPanel(4)) {
  onOpen([this] {
    tellScene(*this, [](Step_FT2& s) { s.stopSound(SoundController_FT2::SOUND_WRITE); });
  });
  onClosed([this] { tellScene(*this, [](Step_FT2& s) { s.bandagePanel.closed(s); }); });
}

Mc_pet_wtrtoy_114::Mc_pet_wtrtoy_114()
    : OverlayPanel({.closeButton = "btnToyClose",
                    .inside = choiceGrid("Pick a toy for the tank", TOY_CHOICES),
                    .open = 4}) {
  onClosed([this] { tellScene(*this, [](Step_FT2& s) { s.afterToyPanel(); }); });
}
