/*
 * Builds the things around the budgie: tools, food and bowl, the x-ray picture, the shock gauge
 * and the scissors tray. Most of them stand still and keep one look to a frame, so the scene shows
 * a state by sending them to a frame or label. The tray is the one that plays, sliding in to wait
 * and out again on "goback". The x-ray picture takes its places from the layout the patient uses,
 * so its findings lie where the bird's own head and wing are.
 */
#include "treatments/bird/BT2/props/Props_BT2.hpp"

#include <algorithm>

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/patient/Layout_BT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using namespace layout_bt2;
using props_bt2::FOODS;
using props_bt2::pressedAsAWhole;
using rt::Look;

Look foodLook(const PanelChoice& food, double w, double h, const std::string& extra = "") {
  return fittedCaption(Look::round(box(w, h), food.fill), std::string(food.caption) + extra, 10);
}
}  // namespace

namespace props_bt2 {
// With mouseChildren off, a press lands on the clip, which carries the name given by place(), and
// not on the drawing in it. The factory keeps the look, so it can make more than one clip.
rt::Factory pressedAsAWhole(rt::Look look) {
  return [look = std::move(look)] {
    auto c = rt::make<rt::Clip>();
    c->place("look", look);
    c->mouseChildren = false;
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

// The portioned foods are the first PORTIONED_FOODS entries of FOODS, so the order of that table
// matters. An unknown name gives false.
bool portioned(const std::string& food) {
  return std::any_of(FOODS.begin(), FOODS.begin() + PORTIONED_FOODS,
                     [&](const PanelChoice& c) { return c.name == food; });
}
}  // namespace props_bt2

Twin_BT2::Twin_BT2(std::string caption, std::uint32_t fill, double w, double h, Part part) {
  mouseChildren = false;
  if (part == Part::Lens) {
    // The lens is the round window the x-ray picture is seen through; the tool's body hangs
    // below it, so that the window sits right under the finger.
    place("blackpatch", Look::ellipse(box(110, 110), color::white));
    // 55 is half the window's 110, so the top edge of the body just touches the bottom of the
    // window.
    place("look", fittedCaption(Look::round(box(w, h), fill), caption, 11)).pos(0, 55 + h / 2);
  } else if (part == Part::Tip) {
    // The tip lies under the finger, the handle below it.
    frames(2);
    // The handle's top edge lies 10 below the finger whatever its height: with h at 40 its centre
    // is at 30 and it covers 10 to 50.
    place("look", fittedCaption(Look::round(box(w, h), fill), caption, 11), 1, 1)
        .pos(0, 10 + h / 2);
    place("look", fittedCaption(Look::round(box(w, h), 0xFF5252), caption + " on", 11), 2, 2)
        .pos(0, 10 + h / 2);
    place("beam", Look::ellipse(box(22, 22), 0xFFEB3B), 2, 2);
    // Placed on both frames and centred on the finger, it reaches 10 each way and so ends where
    // the handle begins.
    place("dghit", hitArea(20, 20));
    stopAtEveryFrame(*this);
  } else {
    place("look", fittedCaption(Look::round(box(w, h), fill), caption, 11));
  }
  stop();
}

Meal_BT2::Meal_BT2() {
  frames(int(FOODS.size()));
  mouseChildren = false;
  for (std::size_t i = 0; i < FOODS.size(); ++i) {
    // Frames count from 1 and the table from 0, so the first food is on frame 1.
    const int f = int(i) + 1;
    label(f, std::string(FOODS[i].name));
    place("look", foodLook(FOODS[i], 56, 40), f, f);
  }
  stopAtEveryFrame(*this);
}

zdfsd_99::zdfsd_99() {
  // One frame for the plain bowl, one for each food and one more for each portioned food. The
  // count must match what the loop below fills.
  int total = 1 + int(FOODS.size()) + props_bt2::PORTIONED_FOODS;
  frames(total);
  mouseChildren = false;
  place("look", fittedCaption(Look::round(box(70, 56), color::white), "food bowl", 11), 1, 1);
  int f = 2;
  for (std::size_t i = 0; i < FOODS.size(); ++i) {
    label(f, std::string(FOODS[i].name));
    place("look", foodLook(FOODS[i], 70, 56), f, f);
    ++f;
    // The bitten look has no label and is found as the frame right after its food's. With two
    // portioned foods, for example, the labels would fall on 2, 4, 6, 7, 8 and so on.
    if (int(i) < props_bt2::PORTIONED_FOODS) {
      place("look", foodLook(FOODS[i], 70, 56, " (a bite gone)"), f, f);
      ++f;
    }
  }
  stopAtEveryFrame(*this);
}

XrayBird_BT2::XrayBird_BT2() {
  mouseEnabled = false;
  mouseChildren = false;
  place("dark", captioned(Look::ellipse(box(300, 340), 0x263238), "", 12)).pos(0, -40);
  // Head and body are separate clips with their own frame 2, so one finding can show while the
  // other stays plain; pickSearchTool sends the other part back to 1.
  place("head", [] {
    auto c = rt::make<rt::Clip>();
    c->frames(2);
    c->place("skull", captioned(Look::ellipse(box(96, 80), 0xCFD8DC), "skull", 11)).pose(head);
    c->place("hurt", captioned(Look::ellipse(box(40, 34), 0xFF5252), "hurt!", 10, color::white), 2,
             2)
        .pose(brain);
    stopAtEveryFrame(*c);
    return std::shared_ptr<rt::DisplayObject>(c);
  });
  place("body", [] {
    auto c = rt::make<rt::Clip>();
    c->frames(2);
    c->place("spine", captioned(Look::round(box(16, 150), 0xCFD8DC), "", 10)).pos(0, 0);
    c->place("ribs", captioned(Look::round(box(90, 60), 0xB0BEC5), "bones", 10)).pos(0, -10);
    c->place("wingbone", Look::round(box(12, 90), 0xCFD8DC)).pos(-58, 20);
    c->place("wingbone2", Look::round(box(12, 90), 0xCFD8DC), 1, 1).pos(brokenBone.x, 20);
    // The whole bone reaches from y -25 to 65. Broken, only a stump from -28 to 12 is left, which
    // ends just above the mark at 16 to 44.
    c->place("wingbone2", Look::round(box(12, 40), 0xCFD8DC), 2, 2).pos(brokenBone.x, -8);
    c->place("break", captioned(Look::round(box(54, 28), 0xFF5252), "broken!", 10, color::white), 2,
             2)
        .pose(brokenBone);
    stopAtEveryFrame(*c);
    return std::shared_ptr<rt::DisplayObject>(c);
  });
  stop();
}

TwoLooks_BT2::TwoLooks_BT2(Look first, Look second) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  place("look", first, 1, 1);
  place("look", second, 2, 2);
  stopAtEveryFrame(*this);
}

ShockBar_BT2::ShockBar_BT2() {
  frames(FULL);
  mouseEnabled = false;
  mouseChildren = false;
  place("frame", captioned(Look::round({-22, -100, 44, 200}, color::white), "", 10));
  place("title", text("shocks", {-40, -124, 80, 20}, {13}));
  for (int f = 1; f <= FULL; ++f) {
    // The fill grows from 0 on frame 1 to 190 on frame FULL. Its top is at 95 - h, so its foot
    // stays at 95 and it rises like a column; frame 1 gets no fill at all.
    const double h = 190.0 * double(f - 1) / double(FULL - 1);
    if (h > 0) place("fill", Look::round({-17, 95 - h, 34, h}, 0xFFCA28), f, f);
  }
  stopAtEveryFrame(*this);
}

Mc_Tray_118::Mc_Tray_118() {
  frames(6);
  label(4, "goback");
  place("tray", Look::round(box(150, 70), 0xCFD8DC), 2, 5)
      .at(2, {-120, 0})
      .at(3, {0, 0})
      .at(5, {-120, 0, 1, 1, 0, 0});
  // These positions repeat the tray's, frame for frame, so the scissors ride on it; a change to
  // one slide has to be made in both.
  place(
      "intray",
      [] {
        auto in = rt::make<rt::Clip>();
        in->place("scissor", pressedAsAWhole(fittedCaption(Look::round(box(96, 44), 0xE0E0E0),
                                                           "scissors", 12)));
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      2, 5)
      .at(2, {-120, 0})
      .at(3, {0, 0})
      .at(5, {-120, 0, 1, 1, 0, 0});
  action(1, [this] { stop(); });
  // The tray waits here, in full view, until it is sent to "goback". The scissors have been there
  // since frame 2, so the lookup finds them and gives them the scene's filter.
  action(3, [this] {
    stop();
    tellScene(*this, [](Step_BT2& s) {
      if (auto scissors = s.child("tray.intray.scissor")) scissors->filters = {s.gf};
    });
  });
  // Tray and scissors are placed up to 5 only, so the clip rests here showing nothing.
  action(6, [this] { stop(); });
}
