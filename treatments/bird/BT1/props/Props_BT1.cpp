/*
 * Builds the props as small clips whose frames are their states; most stand still until the scene
 * moves them to another frame. Two of them also time a step: the syringe and the falling drop run
 * to their last frame, stop and tell the scene, which goes on from there. The scene and these
 * clips therefore depend on each other's frame numbers and labels.
 */
#include "treatments/bird/BT1/props/Props_BT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using rt::Look;
}  // namespace

namespace props_bt1 {
rt::Factory icon(const std::string& caption) { return made<ToolIcon>(caption, 1, 11.0); }
}  // namespace props_bt1

// One frame a caption, the first white and the later ones cream: {"syringe", "used syringe"} gives
// two frames, the second for the used look.
LooksIcon_BT1::LooksIcon_BT1(std::vector<std::string> captions) {
  frames(int(captions.size()));
  mouseChildren = false;
  for (int f = 1; f <= totalFrames(); ++f)
    place("look",
          fittedCaption(Look::round(box(64, 56), f == 1 ? color::white : color::cream),
                        captions[std::size_t(f - 1)], 11),
          f, f);
  stopAtEveryFrame(*this);
}

Healingdropcopy_127::Healingdropcopy_127() {
  mouseChildren = false;
  place("look", fittedCaption(Look::round(box(64, 56), 0xB3E5FC), "heal drops", 11));
  stop();
}

Mc_tissue_box_78::Mc_tissue_box_78() {
  frames(LAST);
  label(SHAKE, "shake");
  mouseChildren = false;
  place("look", fittedCaption(Look::round(box(64, 56), color::white), "tissues", 11), 1, 1);
  place("look", fittedCaption(Look::round(box(64, 56), color::cream), "tissue out", 11), 2, 2);
  place("look", fittedCaption(Look::round(box(64, 56), color::gold), "tissues!", 11), SHAKE, LAST)
      .at(SHAKE, {-4, 0})
      .at(SHAKE + 2, {4, 0})
      .at(SHAKE + 4, {-4, 0})
      .at(LAST, {4, 0});
  action(1, [this] { stop(); });
  action(2, [this] { stop(); });
  // Jumping back to 3 repeats the shake over frames 3 to 10 until the scene sends the box
  // elsewhere, as tissueDone does with frame 1.
  action(LAST, [this] { gotoAndPlay(SHAKE); });
}

injectiontochnecopy2_116::injectiontochnecopy2_116() {
  frames(END + 1);
  label(END + 1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("syringe", captioned(Look::round(box(64, 20), 0xE1F5FE), "syringe", 9), 1, END);
  place("medicine", Look::round({-26, -5, 36, 10}, 0x7E57C2), 1, END)
      .at(2, {0, 0, 1, 1})
      .at(END, {-12, 0, 0.1, 1});
  // The needle waits here while the arrow is traced; afterTrace plays it on from 2.
  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_BT1& s) { s.afterInjection(); });
  });
  // Frame 9, "blank", lies past the injection's end and draws nothing; afterInjection sends the
  // syringe there.
  action(END + 1, [this] { stop(); });
}

SwipeArrow_BT1::SwipeArrow_BT1() {
  place("line", captioned(Look::round({-50, -8, 100, 16}, color::gold), "swipe →", 9));
  place("h1", captioned(Look::ellipse(box(34, 34), color::white), "1", 14)).pos(-50, 0);
  place("h2", captioned(Look::ellipse(box(34, 34), color::white), "2", 14)).pos(50, 0);
  stop();
}

MassageArrow_BT1::MassageArrow_BT1() {
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::round(box(130, 24), color::gold), "↔ rub the tummy ↔", 10));
  stop();
}

droo_133::droo_133() {
  frames(LANDS);
  mouseEnabled = false;
  mouseChildren = false;
  place("drop", Look::ellipse(box(12, 16), 0x29B6F6)).at(1, {0, -10}).at(LANDS, {0, 14});
  action(LANDS, [this] {
    stop();
    auto* button = dynamic_cast<rt::Clip*>(parent());
    if (!button) return;
    // The name is copied before the button goes to "blank", because that frame has no drop and
    // this clip leaves with it. From then on only the button and the copy are used, not this
    // clip's own members.
    const std::string name = button->name;
    button->gotoAndStop("blank");
    tellScene(*button, [name](Step_BT1& s) { s.afterDrop(name); });
  });
}

DropButton_BT1::DropButton_BT1() {
  frames(3);
  label(3, "blank");
  mouseChildren = false;  // a move over any of it names the button
  place("look", captioned(Look::round(box(44, 40), 0x81D4FA), "drop", 10), 1, 2);
  // The drop exists on frame 2 only, so entering that frame starts the fall, while the button
  // itself stands still.
  place<droo_133>("drop", 2, 2).pos(0, 16);
  stopAtEveryFrame(*this);
}

SwipeHand_BT1::SwipeHand_BT1() {
  frames(2);
  // Here "blank" is the first frame, so the hint starts hidden; applyHealdrop shows it and
  // swipeDrop hides it again.
  label(1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", fittedCaption(Look::round(box(110, 22), color::white), "slide over the drop ↓", 9),
        2, 2);
  stopAtEveryFrame(*this);
}
