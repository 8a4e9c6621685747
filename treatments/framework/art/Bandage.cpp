/*
 * Builds a treatment's bandage art from one table, BANDAGE_COLOURS: the panel to pick from and a
 * run of frames in the table's order. A colour's frame label is its choice's name, so a picked
 * name can be used to find its look.
 */
#include "treatments/framework/art/Bandage.hpp"

#include <algorithm>

#include "shell/art/Placeholder.hpp"

PanelSpec bandageColourPanel(int open) {
  return {.closeButton = "btnBandageClose",
          .closedLabel = "bandageEnd",
          .inside = choiceGrid("Pick a colour for the bandage", BANDAGE_COLOURS),
          .open = open};
}

// With `first` at 2, the plain bandage stands on frame 2 and the twelve colours on 3 to 14; a clip
// that is already longer keeps its length.
void placeBandageLooks(rt::Clip& clip, int first, double width, double height, double captionSize) {
  constexpr std::uint32_t PLAIN = 0xFFF3E0;
  const auto look = [&](std::uint32_t fill) {
    return art::captioned(rt::Look::round(art::box(width, height), fill), "bandage", captionSize);
  };
  clip.frames(std::max(clip.totalFrames(), first + int(BANDAGE_COLOURS.size())));
  clip.label(first, "default");
  clip.place("look", look(PLAIN), first, first);
  for (std::size_t i = 0; i < BANDAGE_COLOURS.size(); ++i) {
    const int f = first + 1 + int(i);
    clip.label(f, std::string(BANDAGE_COLOURS[i].name));
    clip.place("look", look(BANDAGE_COLOURS[i].fill), f, f);
  }
  for (int f = first; f <= first + int(BANDAGE_COLOURS.size()); ++f)
    clip.action(f, [&clip] { clip.stop(); });
}

BandageOnPatient::BandageOnPatient(double width, double height, double captionSize) {
  label(1, "blank");
  placeBandageLooks(*this, 2, width, height, captionSize);
  mouseChildren = false;
  action(1, [this] {
    stop();
    mouseEnabled = false;
  });
  // Must follow placeBandageLooks, which sets the length this loop runs to.
  for (int f = 2; f <= totalFrames(); ++f)
    action(f, [this] {
      stop();
      mouseEnabled = true;
    });
}
