/*
 * Draws the tools as small clips whose frames stand for states: an icon at rest, held or shaking,
 * a twin empty or loaded. Most clips with several frames stop at rest and change when they are
 * sent to another frame; the shaking icons then loop by themselves and play a scene cue on each
 * round, while the arrow bobs from the start. Icons and twins share toolLook and the colours of
 * tools_yct1, so a tool keeps its look when dragged.
 */
#include "treatments/ycat/YCT1/tools/Tools_YCT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"

namespace {
using namespace art;
using rt::Look;
namespace c = tools_yct1;

Look toolLook(const std::string& caption, std::uint32_t color, double w = 64, double h = 64) {
  return fittedCaption(Look::round(box(w, h), color), caption, 11);
}

void shakeCue(const rt::DisplayObject& icon) {
  if (auto* scene = sceneOf<Step_YCT1>(icon)) scene->playEffects("shake");
}

// A shake loop of an icon: wobbling over [first, last], cue at `cueFrame`, round again.
void shakeLoop(rt::Clip& icon, const std::string& caption, std::uint32_t color, int first, int last,
               int cueFrame) {
  // Nothing leads into this label by itself, as the icons stop on the frames before it.
  icon.label(first, "shake");
  // The tweezers loop over 2 to 30 with the middle at 16, the tissues over 4 to 20 with the middle
  // at 12. The first and last poses are equal, so the jump back does not show.
  const int mid = (first + last) / 2;
  icon.place("icon", shape(toolLook(caption, color)), first, last)
      .at(first, {0, 0, 1, 1, -12})
      .at(mid, {0, 0, 1.1, 1.1, 12})
      .at(last, {0, 0, 1, 1, -12});
  // Holding the icon by reference works because the action is registered on that same icon; the
  // icon must not be copied or moved afterwards.
  icon.action(cueFrame, [&icon] { shakeCue(icon); });
  // Returns to `first`, not to frame 1, so the shaking goes on until the icon is sent elsewhere.
  icon.action(last, [&icon, first] { icon.gotoAndPlay(first); });
}
}  // namespace

ToolIcon_YCT1::ToolIcon_YCT1(const std::string& caption, std::uint32_t color) {
  mouseChildren = false;
  place("icon", shape(toolLook(caption, color)));
}

ChimtaIcon_YCT1::ChimtaIcon_YCT1() {
  mouseChildren = false;
  frames(30);
  place("icon", shape(toolLook("tweezers", c::chimta)), 1, 1);
  action(1, [this] { stop(); });
  shakeLoop(*this, "tweezers", c::chimta, SHAKE, 30, 25);
}

TissueIcon_YCT1::TissueIcon_YCT1() {
  mouseChildren = false;
  frames(20);
  place("icon", shape(toolLook("tissues", c::tissue)), 1, 1);
  place("icon", shape(toolLook("tissue box (one out)", c::tissue)), HELD, HELD);
  place("icon", shape(toolLook("tissues again", c::tissue)), CAME_BACK, CAME_BACK);
  // All three resting frames need a stop, or the icon would play on from one state into the next
  // and then into the shake.
  for (int f : {1, HELD, CAME_BACK}) action(f, [this] { stop(); });
  shakeLoop(*this, "tissues", c::tissue, SHAKE, 20, 16);
}

// Both variants use frame 2 for the mixed state, so the icon and the bottle picture can be
// switched with the same frame number.
SyrupIcon_YCT1::SyrupIcon_YCT1(bool bottle) {
  mouseChildren = false;
  frames(2);
  stop();
  if (bottle) {
    place("pic", shape(toolLook("empty bottle", color::white, 34, 60)), 1, 1);
    place("pic", shape(toolLook("syrup", c::syrup, 34, 60)), 2, 2);
  } else {
    place("icon", shape(toolLook("syrup: tap to mix", c::syrup)), 1, 1);
    place("icon", shape(toolLook("mixed syrup", c::syrup)), 2, 2);
  }
}

// The bars leave an opening from -60 to 60 both ways, exactly the 120 by 120 of `blackpatch`;
// resize them together, or the x-ray would be cut short or spill over the frame.
Dxraymachine_YCT1::Dxraymachine_YCT1() {
  mouseChildren = false;
  // A frame round the window, so that the x-ray picture shows through it.
  place("frame", picture({{Look::rect({-70, -70, 140, 10}, c::xray)},
                          {Look::rect({-70, 60, 140, 10}, c::xray)},
                          {Look::rect({-70, -60, 10, 120}, c::xray)},
                          {Look::rect({60, -60, 10, 120}, c::xray)},
                          {captioned(Look::round({-30, 70, 60, 24}, c::xray), "x-ray", 11)}}));
  // The window is the mask of the x-ray picture; it is not drawn itself.
  place("blackpatch", Look::rect({-60, -60, 120, 120}, 0x000000));
}

Dultramachine_YCT1::Dultramachine_YCT1() {
  mouseChildren = false;
  place("probe", shape(captioned(Look::round({-18, 0, 36, 90}, c::ultra), "probe", 10)));
  // Centred on the clip's origin, where the probe's upper end lies, so the tip touches and not the
  // handle, which reaches down to 90.
  place("hit", Look::forName("hit", {-18, -18, 36, 36}));
}

Dchimta_YCT1::Dchimta_YCT1() {
  mouseChildren = false;
  frames(2);
  stop();
  place("tweezers", shape(toolLook("tweezers", c::chimta, 30, 80)));
  // The tweezers have no frame range and stay on both frames; the fish is added on frame 2 alone.
  place("fish", shape(captioned(Look::ellipse(box(50, 18), 0xECEFF1), "fish bone", 9)), 2, 2)
      .pos(0, -45);
}

Dmassagehand_YCT1::Dmassagehand_YCT1() {
  mouseChildren = false;
  frames(2);
  stop();
  place("hand", shape(toolLook("massage hand", c::massage, 70, 60)), 1, 1);
  place("hand", shape(toolLook("rubbing...", c::massage, 70, 60)), 2, 2).pose({0, 0, 1, 1, 10});
}

ToolTwin_YCT1::ToolTwin_YCT1(const std::string& caption, std::uint32_t color) {
  mouseChildren = false;
  place("tool", shape(toolLook(caption, color)));
}

SpareMassageHand_YCT1::SpareMassageHand_YCT1() {
  frames(2);
  label(2, "blank");
  stop();
  // Nothing is placed on frame 2, which is what makes "blank" empty.
  place("hand", shape(toolLook("hand", c::massage, 50, 40)), 1, 1);
}

Arrow_YCT1::Arrow_YCT1() {
  // Keeps the arrow from catching the pointer meant for what lies under it.
  mouseEnabled = false;
  frames(20);
  // With no stop the arrow bobs on; frames 1 and 20 share y 10, so the loop closes without a jump.
  place("arrow", shape(captioned(Look::rect(box(24, 70), color::gold), "^", 20)))
      .at(1, {0, 10})
      .at(10, {0, -10})
      .at(20, {0, 10});
}
