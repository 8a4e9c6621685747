/*
 * Builds four panels that lie over the scene, each by handing OverlayPanel a spec with its
 * buttons, its inside and, for two of them, its open and closed frames. The brain and bone panels
 * also act on opening: the first has the scene hang the laser on the finger, the second empties
 * its places. Once closed, each panel tells the scene through tellScene, which passes the news to
 * the scene's own object for that panel. The joining of lines and the placing of pieces are not
 * decided here; the panels supply the named children for it.
 */
#include "treatments/bird/BT2/panels/Panels_BT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/props/Props_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using rt::Look;

struct BrainLine {
  const char* colour;
  std::uint32_t fill;
  double y;
};
// The colour makes the names, so "yellow" gives lineyellow, hityellow and sparkleyellow. The y
// serves the drawn line, its hit area and its sparkle, so a line moved here takes all three along.
constexpr BrainLine kLines[] = {
    {"yellow", 0xFDD835, 195}, {"green", 0x43A047, 255}, {"blue", 0x1E88E5, 315}};
constexpr double LINE_X = 400;

// A line of the brain: 1 broken in the middle, 2 joined.
rt::Factory brainLine(const BrainLine& line) {
  return [line] {
    auto c = rt::make<rt::Clip>();
    c->frames(2);
    // The halves reach from -85 to -15 and from 15 to 85, and the gap fills the 30 between; the
    // joined line is 170 wide, so its ends stay where they were.
    for (const int side : {-1, 1})
      c->place("half", Look::round(box(70, 12), line.fill), 1, 1).pos(side * 50.0, 0);
    c->place("gap", captioned(Look::round(box(30, 20), color::white), "break", 8), 1, 1);
    c->place("whole", captioned(Look::round(box(170, 12), line.fill), "", 8), 2, 2);
    stopAtEveryFrame(*c);
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

struct BonePlace {
  double x, y, w, h;
};
constexpr BonePlace kSlots[] = {
    {265, 200, 90, 22}, {265, 250, 90, 22}, {265, 300, 90, 22}, {265, 350, 90, 22}};
// Entry 0 is bone 1, as in kSlots. The pieces start out of order: bone 1 lies at (530, 320), low
// on the right, while its place is the topmost, at (265, 200).
constexpr rt::Pose kPieces[] = {{530, 320}, {430, 200}, {530, 200}, {430, 320}};

Look boneLook(int n, double w, double h, std::uint32_t fill) {
  return captioned(Look::round(box(w, h), fill), "bone " + std::to_string(n), 10);
}
}  // namespace

Mc_BudgiezoomBrain_105::Mc_BudgiezoomBrain_105()
    : OverlayPanel(
          {.heading = "Touch each broken line with the laser to join it",
           .closedLabel = "zoomEnd",
           .inside =
               [] {
                 auto in = rt::make<rt::Clip>();
                 in->place("brain", captioned(Look::ellipse(box(300, 220), 0xF8BBD0), "", 12))
                     .pos(LINE_X, 255);
                 for (const BrainLine& l : kLines)
                   in->place("line" + std::string(l.colour), brainLine(l)).pos(LINE_X, l.y);
                 in->mouseEnabled = false;
                 in->mouseChildren = false;
                 in->stop();
                 return std::shared_ptr<rt::DisplayObject>(in);
               },
           .open = 2,
           .closed = 6}) {
  // With the panel closed at 6, the hit areas and sparkles stand on frames 2 to 5, so none is left
  // to catch a tap on the closed panel.
  const int closing = closedFrame() - 1;
  for (const BrainLine& l : kLines) {
    place("hit" + std::string(l.colour), hitArea(170, 40), 2, closing).pos(LINE_X, l.y);
    place("sparkle" + std::string(l.colour), made<StarBurst>(), 2, closing)
        .pose({LINE_X, l.y, 0.6, 0.6});
  }
  onOpen([this] {
    tellScene(*this, [](Step_BT2& s) {
      s.stopSound(SoundController_BT2::SOUND_WRITE);
      s.attachLinkerTool();
    });
  });
  onClosed([this] { tellScene(*this, [](Step_BT2& s) { s.zoomPanel.closed(s); }); });
}

Mc_Budgiezoombone_111::Mc_Budgiezoombone_111()
    : OverlayPanel(
          {.heading = "Put each bone piece in its place on the wing",
           .closeButton = "btn_BonePanelClose",
           .closedLabel = "boneEnd",
           .inside =
               [] {
                 auto in = rt::make<rt::Clip>();
                 in->place("wing", Look::ellipse(box(150, 250), 0x81C784)).pos(265, 262);
                 for (int i = 0; i < 4; ++i) {
                   const BonePlace& p = kSlots[i];
                   in->place("inbone" + std::to_string(i + 1),
                             shape(boneLook(i + 1, p.w, p.h, 0xFFFFFF)))
                       .pos(p.x, p.y);
                   // Where the piece goes, seen while its place is still empty.
                   in->place("place" + std::to_string(i + 1),
                             shape(captioned(Look::round(box(p.w, p.h), 0x4E342E),
                                             "place " + std::to_string(i + 1), 9, color::white)))
                       .pos(p.x, p.y);
                 }
                 // Placed last, so that a loose piece is drawn over the wing and the places. The
                 // press lands on "bone1" itself and not on the drawing inside it.
                 for (int i = 0; i < 4; ++i)
                   in->place("bone" + std::to_string(i + 1),
                             props_bt2::pressedAsAWhole(boneLook(i + 1, 80, 30, 0xFFF8E1)))
                       .pose(kPieces[i]);
                 in->stop();
                 return std::shared_ptr<rt::DisplayObject>(in);
               },
           .open = 2,
           .closed = 6}) {
  // Open at 2 puts this label at 4, one frame after the solved panel's "goback"; both ways out
  // play on to the closed frame.
  label(openFrame() + 2, "goback1");  // the close button's closing
  onOpen([this] {
    // The white pieces are built visible, so they must be hidden on opening, or the places would
    // look filled from the start.
    for (int i = 1; i <= 4; ++i)
      if (auto slot = child("inpanel.inbone" + std::to_string(i))) slot->visible = false;
    tellScene(*this, [](Step_BT2& s) { s.stopSound(SoundController_BT2::SOUND_WRITE); });
  });
  onClosed([this] { tellScene(*this, [](Step_BT2& s) { s.bonePanel.closed(s); }); });
}

// The grid comes from the FOODS table that also labels the frames of Meal_BT2 and zdfsd_99, so a
// food added there appears in all three.
Mc_foodpanel_142::Mc_foodpanel_142()
    : OverlayPanel({.closeButton = "btnFoodClose",
                    .inside = choiceGrid("What shall the budgie eat?", props_bt2::FOODS)}) {
  onClosed([this] { tellScene(*this, [](Step_BT2& s) { s.foodPanel.closed(s); }); });
}

namespace {
// The spec has to be complete before OverlayPanel's constructor runs, so the close button's name
// is set here and not in the panel's constructor body.
PanelSpec bandagePanelSpec() {
  PanelSpec spec = bandageColourPanel();
  spec.closeButton = "btn_BandagePanel";
  return spec;
}
}  // namespace

Mc_pet_bandage4_121::Mc_pet_bandage4_121() : OverlayPanel(bandagePanelSpec()) {
  onClosed([this] { tellScene(*this, [](Step_BT2& s) { s.bandagePanel.closed(s); }); });
}
