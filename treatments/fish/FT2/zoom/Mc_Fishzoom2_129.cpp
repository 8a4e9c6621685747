/*
 * Builds the close-up panel with its fish, x-ray picture, hit areas and watch, and the bone puzzle
 * panel. The clips draw and place things, while the rules of play stay in Step_FT2, which they
 * reach through tellScene when a panel opens or closes, the inside appears or the watch runs out.
 * Fish, x-ray and hit areas share one origin and one scale, so a mark, its picture and its hit
 * area stay together when the fish is moved or resized.
 */
#include "treatments/fish/FT2/zoom/Mc_Fishzoom2_129.hpp"

#include "rt/text_field.hpp"
#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/fish/FT2/patient/FishMarks_FT2.hpp"
#include "treatments/fish/FT2/patient/Mc_fishtank2_7.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using rt::Look;

// Where the close-up fish lies, and its scale against a fish 160 wide.
constexpr double fishX = 400;
constexpr double fishY = 262;
// 250 / 160 = 1.5625; sizes and offsets given for the 160-wide fish are multiplied by it.
constexpr double k = layout_ft2::zoomFishWidth / 160.0;
constexpr rt::Point breakAt{-50, -4};  // the broken bone, in the fish's own space

// The bone pieces lie below the fish in an order other than their places'.
constexpr int pieceOrder[] = {3, 1, 4, 2};
}  // namespace

Mc_Fishzoom2_129::Mc_Fishzoom2_129()
    : OverlayPanel({.closeButton = "btnPanelClose",
                    .closedLabel = "zoomEnd",
                    .inside = made<FishPopup2_130>(),
                    .open = OPEN,
                    .closed = CLOSED}) {
  label(CLOSE_BUTTON_CLOSING, "goback1");
  // The watch sits on the panel's own timeline, not in the inside. Its range ends at frame 6, so
  // neither closed frame, 1 or 7, shows it.
  place<watch2_147>("temp", 2, CLOSED - 1).pos(592, 200);
  // The lookup may find nothing, hence the test before the picture is hidden.
  const auto hideXray = [this] {
    if (auto x = child("inpanel.blackfish")) x->visible = false;
  };
  action(2, [this, hideXray] {
    hideXray();
    tellScene(*this, [](Step_FT2& s) { s.setZoomVisibility(); });
  });
  // The tool is attached before zoomPanel hears of the opening, so the work done in opened() comes
  // after it.
  onOpen([this, hideXray] {
    hideXray();
    tellScene(*this, [](Step_FT2& s) {
      s.attachZoomTool();
      s.zoomPanel.opened(s);
    });
  });
  action(MARKS_AGAIN, [this, hideXray] {
    hideXray();
    tellScene(*this, [](Step_FT2& s) { s.setZoomVisibility(); });
  });
  onClosed([this] { tellScene(*this, [](Step_FT2& s) { s.zoomPanel.closed(s); }); });
}

FishPopup2_130::FishPopup2_130() {
  place("title", text("", {190, 104, 380, 20}, {13}));
  // Wobble 0 keeps the big fish still, and the last argument asks for the close-up form with the
  // bandage.
  place("zoomfish", made<FishPicture_FT2>(art::FishMood::Sick, layout_ft2::zoomFishWidth,
                                          std::string(), 0, true))
      .pos(fishX, fishY);
  place<XrayFish_FT2>("blackfish").pos(fishX, fishY);
  // Takes the centre in the fish's own space and scales it here, but takes width and height
  // already scaled. For `hitxraybone` the centre (-50, -4) becomes (400 - 78.125, 262 - 6.25) =
  // (321.875, 255.75), and the caller passes 62.5 by 53.125.
  const auto area = [this](const std::string& name, double x, double y, double w, double h) {
    place(name, hitArea(w, h)).pos(fishX + x * k, fishY + y * k);
  };
  // Widens the areas of the marks; the broken bone's area keeps the exact size of its picture.
  const double s = fish_marks::hitSlack;
  area("hitxraybone", breakAt.x, breakAt.y, 40 * k, 34 * k);
  // Each area is named "hit" plus the mark's name, so `spot1` gives `hitspot1`; renaming a mark
  // renames its area. The size goes by kind, and a new kind gets no area until it has a line here.
  for (const fish_marks::Mark& m : fish_marks::body) {
    const std::string name = m.name;
    if (m.kind == fish_marks::Kind::Spot) area("hit" + name, m.x, m.y, 20 * k * s, 20 * k * s);
    if (m.kind == fish_marks::Kind::Scratch) area("hit" + name, m.x, m.y, 44 * k * s, 10 * k * s);
    if (m.kind == fish_marks::Kind::Cut) area("hit" + name, m.x, m.y, 30 * k * s, 16 * k * s);
  }
  // The wing's mark is not in the body list, so its area is added by hand.
  area("hitspot3", fish_marks::wing.x, fish_marks::wing.y, 16 * k * s, 16 * k * s);
  action(1, [this] {
    stop();
    // Passes this very clip, so the scene arms the areas of the inside just made.
    tellScene(*this, [this](Step_FT2& st) { st.armZoomAreas(*this); });
  });
}

XrayFish_FT2::XrayFish_FT2() {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  place("body", Look::ellipse(box(150 * k, 100 * k), 0x263238));
  place("tail", Look::ellipse(box(60 * k, 80 * k), 0x263238)).pos(-78 * k, 0);
  place("spine", Look::rect(box(120 * k, 5 * k), 0xECEFF1));
  // Seven ribs, 15 apart, run from -45 to 45 before scaling, within the spine's -60 to 60.
  for (int i = 0; i < 7; ++i)
    place("rib" + std::to_string(i + 1), Look::rect(box(4 * k, 50 * k), 0xECEFF1))
        .pos((-45 + 15.0 * i) * k, 0);
  place("fine", captioned(Look::round(box(130, 24), 0x37474F), "bones", 11, color::white), 1, 1)
      .pos(0, 36 * k);
  // Same offset and size as `hitxraybone`, so the red patch appears just where the player
  // searched.
  place("break",
        captioned(Look::round(box(40 * k, 34 * k), 0xFF5252), "broken bone!", 11, color::white), 2,
        2)
      .pos(breakAt.x * k, breakAt.y * k);
  stopAtEveryFrame(*this);
}

watch2_147::watch2_147() {
  frames(END);
  label(END, "end");
  mouseEnabled = false;
  mouseChildren = false;
  place("face", Look::ellipse(box(56, 56), color::white));
  // The hand stands at 0 on frames 1 and 2, then makes one full turn by frame 38: 360 degrees over
  // 36 frames, ten a frame on average.
  place("hand", Look::rect({-2, -24, 4, 24}, color::ink))
      .at(1, {0, 0})
      .at(2, {0, 0})
      .at(END, {0, 0, 1, 1, 360});
  place("words", captioned(Look::round(box(90, 22), color::white), "watch", 10), 1, 1).pos(0, 42);
  place("words", captioned(Look::round(box(90, 22), color::white), "wait…", 10), 2, END - 1)
      .pos(0, 42);
  place("words", captioned(Look::round(box(110, 34), color::gold), "now tap the bandage", 10), END,
        END)
      .pos(0, 46);
  // Rests here until something sends the watch on to frame 2.
  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_FT2& s) { s.afterWatch(); });
  });
}

BoneSlot_FT2::BoneSlot_FT2(int n) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  // This `k` is the bone's number as text and hides the file's scale `k` inside the constructor.
  const std::string k = std::to_string(n);
  place("look",
        captioned(Look::round(box(62, 34), 0x455A64), "bone " + k + " here", 9, color::white), 1,
        1);
  place("look", captioned(Look::round(box(62, 34), color::cream), "bone " + k + " ✓", 10), 2, 2);
  stopAtEveryFrame(*this);
}

BonePiece_FT2::BonePiece_FT2(int n) {
  mouseChildren = false;  // a press names the piece
  place("look", captioned(Look::round(box(62, 34), color::cream), "bone " + std::to_string(n), 11));
  stop();
}

Mc_Budgiezoombone2_148::Mc_Budgiezoombone2_148()
    : OverlayPanel({.heading = "Put each bone back in its place",
                    .closeButton = "btnBonePanelClose",
                    .closedLabel = "bonePanelEnd",
                    .inside =
                        [] {
                          auto in = rt::make<rt::Clip>();
                          in->place("fin", Look::round({220, 160, 360, 110}, 0xFFCC80));
                          in->place("finWords", text("the fin's bones", {220, 164, 360, 18}, {11}));
                          // Places count from 1, so the first lies at 190 + 84 = 274 and the
                          // fourth at 526.
                          for (int i = 1; i <= Step_FT2::BONES; ++i)
                            in->place("inbone" + std::to_string(i), made<BoneSlot_FT2>(i))
                                .pos(190 + 84.0 * i, 215);
                          // Pieces count from 0 and start at 274, which puts them in the same
                          // columns, 115 lower. By pieceOrder the columns hold bones 3, 1, 4 and
                          // 2, so no piece starts under its own place. pieceOrder needs an entry
                          // for each of the BONES.
                          for (int i = 0; i < Step_FT2::BONES; ++i)
                            in->place("bone" + std::to_string(pieceOrder[i]),
                                      made<BonePiece_FT2>(pieceOrder[i]))
                                .pos(274 + 84.0 * i, 330);
                          in->stop();
                          return std::shared_ptr<rt::DisplayObject>(in);
                        },
                    .open = OPEN,
                    .closed = CLOSED}) {
  label(CLOSE_BUTTON_CLOSING, "goback1");
  onClosed([this] { tellScene(*this, [](Step_FT2& s) { s.bonePanel.closed(s); }); });
}
