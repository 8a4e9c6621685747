/*
 * Builds the four overlay panels of the scene: the saline zoom, the wing repair, the bandage
 * colours and the food. The panels hold art and timelines, while progress lives in Step_PT2, which
 * they reach through tellScene from frame actions and from their open and close callbacks. The
 * scene drives them in return by dotted child paths such as "zoomPanel.inpanel.arr1" and by frame
 * labels, so names given to place() and label() must match the strings in the Step_PT2 files.
 */
#include "treatments/parrot/PT2/panels/Panels_PT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"
#include "treatments/parrot/PT2/patient/Mc_parrot_7.hpp"
#include "treatments/parrot/PT2/props/Props_PT2.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

namespace {
using namespace art;
using rt::Look;
using S = SoundController_PT2;

constexpr std::uint32_t saline = 0x81D4FA;

// One row feeds the loose feather, its place on the wing and the gap beneath it. iconAt is in the
// panel's own coordinates, while slotAt is relative to "inwings", which stands at (450, 255): the
// green slot at (0, -20) therefore lies at (450, 235).
struct FeatherRow {
  const char* icon;
  const char* slot;
  const char* caption;
  std::uint32_t fill;
  rt::Point iconAt;
  rt::Pose slotAt;  // in the wing close-up
};
const FeatherRow kFeathers[] = {
    {"redwing", "inredwing", "red feather", 0xE53935, {250, 175}, {-40, -62}},
    {"greenwing", "ingreenwing", "green feather", 0x43A047, {250, 250}, {0, -20}},
    {"bluewing", "inbluewing", "blue feather", 0x1E88E5, {250, 325}, {40, 22}},
};

// Frame 1 shows the arrow's number and frame 2 a tick; supplySaline moves it to frame 2 once the
// pointer has passed it in its turn.
std::shared_ptr<rt::Clip> flowArrow(int n) {
  auto a = rt::make<rt::Clip>();
  a->frames(2);
  a->place("look", captioned(Look::ellipse(box(40, 40), color::white), std::to_string(n), 16), 1,
           1);
  a->place("look", captioned(Look::ellipse(box(40, 40), saline), "✓", 16), 2, 2);
  stopAtEveryFrame(*a);
  a->mouseChildren = false;
  return a;
}
}  // namespace

Mc_TurtleZoomcopy2_216::Mc_TurtleZoomcopy2_216()
    : OverlayPanel({.heading = "Saline drip: slide along the arrows 1, 2, 3, 4",
                    .closeButton = "btnPanelClose",
                    .closedLabel = "zoomEnd",
                    .inside = made<TurtlePopup3_217>(),
                    .open = 2}) {
  place(
      "zoomsaline",
      [] {
        auto holder = rt::make<rt::Clip>();
        holder->place<bag_1_224>("insaline");
        holder->mouseEnabled = false;
        holder->mouseChildren = false;
        holder->stop();
        return std::shared_ptr<rt::DisplayObject>(holder);
      },
      2, 3)
      .pos(250, 200);
  // attachSaline sets isSupply, so supplySaline ignores the arrows until the panel has opened.
  onOpen([this] {
    tellScene(*this, [](Step_PT2& s) {
      s.zoomPanel.opened(s);
      s.attachSaline();
    });
  });
  onClosed([this] {
    tellScene(*this, [](Step_PT2& s) {
      // Also covers a close that comes before the bag's last frame, where the sound is otherwise
      // stopped.
      s.stopSound(S::SOUND_SALINE);
      s.zoomPanel.closed(s);
    });
  });
}

// The timeline waits twice. It rests on frame 1 until supplySaline has counted all four arrows and
// plays it from frame 2; it rests again on FLOWS while the bag empties, and the bag's last frame
// sends it on from "salineback" to END.
TurtlePopup3_217::TurtlePopup3_217() {
  frames(END);
  // One frame past FLOWS, so that resuming here does not run the FLOWS action again, which would
  // stop the clip and restart the bag.
  label(FLOWS + 1, "salineback");
  place("wing", captioned(Look::ellipse(box(150, 100), 0x2E7D32), "", 12)).pos(545, 320);
  place("wingcaption", text("the parrot's wing", {490, 248, 110, 16}, {11}));
  const rt::Point arrows[] = {{330, 250}, {400, 300}, {470, 250}, {530, 310}};
  // The count must equal Step_PT2::MARKS, since the drip starts only when arrow number MARKS has
  // been passed.
  for (int i = 0; i < 4; ++i)
    place("arr" + std::to_string(i + 1), [i] {
      return std::shared_ptr<rt::DisplayObject>(flowArrow(i + 1));
    }).pos(arrows[i].x, arrows[i].y);
  place("drip", captioned(Look::round(box(120, 24), saline), "drip running", 11), 2, END)
      .pos(330, 360);
  action(1, [this] { stop(); });
  action(FLOWS, [this] {
    stop();
    tellScene(*this, [](Step_PT2& s) {
      s.playEffects("saline");
      if (auto bag = s.clip("zoomPanel.zoomsaline.insaline")) bag->gotoAndPlay(2);
    });
  });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT2& s) {
      // Set before the panel closes, because afterZoomPanel finishes the saline tool only if it
      // finds this flag; a panel closed earlier leaves the tool to be done again.
      s.isSalineActDone = true;
      if (auto z = s.clip("zoomPanel")) z->gotoAndPlay("goback");
    });
  });
}

bag_1_224::bag_1_224() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  place("bag", Look::round(box(70, 90), 0xE1F5FE));
  // The water sinks as it shrinks: its top and bottom go from -30 and 40 to 33.5 and 37 (scaled by
  // 0.05, then moved down 35), a thin layer low in the bag.
  place("water", Look::round({-30, -30, 60, 70}, saline))
      .at(1, {0, 0, 1, 1})
      .at(END, {0, 35, 1, 0.05});
  place("caption", text("saline bag", {-40, 48, 80, 16}, {11}));
  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT2& s) {
      s.stopSound(S::SOUND_SALINE);
      if (auto in = s.clip("zoomPanel.inpanel")) in->gotoAndPlay("salineback");
    });
  });
}

Feather_PT2::Feather_PT2(std::string caption, std::uint32_t fill, bool slot) {
  mouseChildren = false;
  const double size = wordFittingSize(caption, 64, 10);
  place("look", captioned(Look::ellipse(box(64, 40), fill), caption, size, color::white));
  if (slot) {
    place("hit", hitArea(64, 40));
    mouseEnabled = false;
  }
  stop();
}

TurtlePopup4_226::TurtlePopup4_226() {
  for (const FeatherRow& f : kFeathers)
    place(f.icon, made<Feather_PT2>(std::string(f.caption), f.fill, false))
        .pos(f.iconAt.x, f.iconAt.y);
  place("inwings", [] {
    auto w = rt::make<rt::Clip>();
    w->frames(2);
    // The white title stands where the wing is wide enough for all its letters.
    w->place("look", captioned(Look::ellipse(box(230, 240), 0x2E7D32), "", 10));
    w->place("title", text("the parrot's wing", {-70, -100, 140, 16}, {11, color::white}));
    for (const FeatherRow& f : kFeathers) {
      // The gap's words give way to the feather shown in its place (a preview or the feather).
      w->place(std::string(f.slot) + "Gap",
               captioned(Look::ellipse(box(64, 40), 0x1B5E20), "feather here", 9, color::white))
          .pose(f.slotAt);
      w->place(f.slot, made<Feather_PT2>(std::string(f.caption), f.fill, true)).pose(f.slotAt);
    }
    // The wound and the bandage share one spot; for a bandaged wing wingPanelOpened blanks the
    // wound and shows the bandage in its chosen colour.
    w->place<injury_71>("wound1").pos(0, 78);
    w->place("inbandage", made<BandageOnPatient>(58.0, 30.0, 9.0)).pos(0, 78);
    w->place("clip", captioned(Look::round(box(50, 28), 0x90A4AE), "clip", 10), 2, 2).pos(62, -58);
    stopAtEveryFrame(*w);
    w->mouseChildren = false;
    return std::shared_ptr<rt::DisplayObject>(w);
  }).pos(450, 255);
  stop();
}

Mc_parrotwing_225::Mc_parrotwing_225()
    : OverlayPanel({.heading = "Mend the wing: each feather in its place, then the clip",
                    .closeButton = "btn_wingPanel",
                    .closedLabel = "wingEnd",
                    .inside = made<TurtlePopup4_226>(),
                    .open = 3,
                    .closed = 6}) {
  place(
      "clip1",
      [] {
        auto c = rt::make<rt::Clip>();
        c->place("look", captioned(Look::round(box(60, 34), 0x90A4AE), "wing clip", 10));
        c->mouseChildren = false;
        c->stop();
        return std::shared_ptr<rt::DisplayObject>(c);
      },
      2, closedFrame() - 1)
      .pos(585, 345);
  // Empties the feather places a frame before the panel counts as open, so the finished wing does
  // not show first.
  action(2, [this] { tellScene(*this, [](Step_PT2& s) { s.hideWingSlots(); }); });
  onOpen([this] { tellScene(*this, [](Step_PT2& s) { s.wingPanelOpened(); }); });
  // Puts the clip back on the close-up wing (its frame 2) when the clip step is already done.
  action(openFrame() + 1, [this] {
    tellScene(*this, [](Step_PT2& s) {
      if (!s.isClipActDone) return;
      if (auto w = s.clip("wingPanel.inpanel.inwings")) w->gotoAndStop(2);
    });
  });
  // Lies past the frame that checks isClipActDone, so a jump to this label skips that check.
  label(openFrame() + 2, "goback1");  // the close button's closing
  onClosed([this] { tellScene(*this, [](Step_PT2& s) { s.wingPanel.closed(s); }); });
}

Mc_pet_bandage3_201::Mc_pet_bandage3_201() : OverlayPanel(bandageColourPanel(4)) {
  onClosed([this] { tellScene(*this, [](Step_PT2& s) { s.bandagePanel.closed(s); }); });
}

Mc_pet_foodpanel_214::Mc_pet_foodpanel_214()
    : OverlayPanel({.closeButton = "btnFoodClose",
                    .closedLabel = "foodEnd",
                    .inside = choiceGrid("What shall the parrot eat?", props_pt2::FOODS),
                    .open = 4}) {
  onClosed([this] { tellScene(*this, [](Step_PT2& s) { s.foodPanel.closed(s); }); });
}
