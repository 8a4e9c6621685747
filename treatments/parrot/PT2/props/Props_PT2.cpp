/*
 * Builds the props that are tapped, dragged or played during the treatment. The FOODS table drives
 * the food icon's frames, labels and child names, so the panel, the icon and the eating pose agree
 * on a food by its item name. The syringe and the falling clip play their own short timelines and
 * report to the scene at the last frame of the movement.
 */
#include "treatments/parrot/PT2/props/Props_PT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"

namespace {
using namespace art;
using rt::Look;
}  // namespace

namespace props_pt2 {

std::string foodWord(std::string_view item) {
  // rfind with position 0 tests only the start of the string; an item without the prefix comes
  // back unchanged.
  return std::string(item.rfind("FD_", 0) == 0 ? item.substr(3) : item);
}

rt::Factory icon(const std::string& caption) { return made<ToolIcon>(caption, 1, 11.0); }

}  // namespace props_pt2

Cherrys_154::Cherrys_154() {
  using props_pt2::FOODS;
  frames(1 + int(FOODS.size()));
  place("look", fittedCaption(Look::round(box(70, 60), 0xFFCCBC), "food: pick one", 11), 1, 1);
  for (std::size_t i = 0; i < FOODS.size(); ++i) {
    // Frame 1 is the icon before a choice, so FD_apple is frame 2 and FD_tomato, the twelfth,
    // frame 13.
    const int f = 2 + int(i);
    label(f, std::string(FOODS[i].name));
    // A clip, so that the drag machine can hide it while its twin is on the finger.
    const rt::Look look =
        fittedCaption(Look::ellipse(box(60, 56), FOODS[i].fill), std::string(FOODS[i].caption), 11);
    place(
        props_pt2::foodWord(FOODS[i].name) + "1",
        [look] {
          // The factory runs after this pass of the loop, hence the look captured by value. With
          // its children off, the named clip itself takes the press.
          auto c = rt::make<rt::Clip>();
          c->place("look", look);
          c->mouseChildren = false;
          c->stop();
          return std::shared_ptr<rt::DisplayObject>(c);
        },
        f, f);
  }
  for (int f = 1; f <= totalFrames(); ++f)
    action(f, [this, f] {
      stop();
      mouseChildren = f > 1;  // the chosen food is dragged; before the choice the icon is tapped
    });
}

injectiontochne_129::injectiontochne_129() {
  frames(END + 1);
  label(END + 1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("syringe", captioned(Look::round(box(70, 22), 0xE1F5FE), "syringe", 10), 1, END)
      .at(1, {-10, 0})
      .at(END, {10, 0});
  // The medicine shrinks towards the right: it spans -30 to 10 at the first key and 7 to 11 at the
  // last.
  place("medicine", Look::round({-30, -5, 40, 10}, 0x42A5F5), 1, END)
      .at(1, {0, 0, 1, 1})
      .at(END, {10, 0, 0.1, 1});
  stopAtEveryFrame(*this);
  // Empty actions replace the stops on frames 2 to 6, so the injection plays through to 7. This
  // has to follow stopAtEveryFrame, which would put the stops back.
  for (int f = 2; f < END; ++f) action(f, [] {});
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT2& s) { s.afterInjection(); });
  });
}

Dustbin_PT2::Dustbin_PT2(bool front) {
  frames(front ? 3 : 2);
  mouseEnabled = false;
  mouseChildren = false;
  if (front) {
    place("opening", hitArea(70, 60), 1, 3);  // the whole bin takes what falls in
    place("rim", Look::round({-38, 8, 76, 22}, 0x546E7A), 1, 3);
    // The bin's own stop doesn't hold this child: the clip starts falling as soon as the front bin
    // is sent to frame 3.
    place<clipdrop_127>("falling", 3, 3).pos(0, -40);
  } else {
    place("bin", captioned(Look::round(box(70, 60), 0x78909C), "bin", 12, color::white), 1, 1);
    place("bin", captioned(Look::round(box(70, 60), 0x90A4AE), "bin open", 11, color::white), 2, 2);
    place("lid", Look::round({-40, -44, 80, 10}, 0x546E7A), 2, 2).pose({0, 0, 1, 1, -20});
  }
  stopAtEveryFrame(*this);
}

clipdrop_127::clipdrop_127() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  place("clip", captioned(Look::round(box(40, 24), 0x90A4AE), "clip", 9))
      .at(1, {0, -10})
      .at(END, {0, 40, 0.6, 0.6});
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT2& s) { s.afterClipDropInDustbin(); });
  });
}
