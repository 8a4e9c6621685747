#include "treatments/wcat/WCT2/props/Props_WCT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/wcat/WCT2/Step_WCT2.hpp"
#include "treatments/wcat/WCT2/props/Foods_WCT2.hpp"

namespace {
using namespace art;
using namespace foods_wct2;
using rt::Look;

constexpr std::uint32_t syringeBlue = 0xE1F5FE;
constexpr std::uint32_t trayGrey = 0xCFD8DC;
constexpr std::uint32_t plate = 0xECEFF1;
constexpr std::uint32_t foodBrown = 0xFFCC80;
constexpr std::uint32_t cutRed = 0xAD1457;

// A clip that shows one look and is pressed as a whole (a piece picked up like a tool).
rt::Factory pressable(Look look) {
  return [look] {
    auto c = rt::make<rt::Clip>();
    c->mouseChildren = false;
    c->place("look", look);
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

void deafChild(rt::Clip& c, const std::string& name) {
  if (auto o = c.child(name)) o->mouseEnabled = false;
}

}  // namespace

Twin_WCT2::Twin_WCT2(const std::string& caption, std::uint32_t fill, const std::string& atWork) {
  frames(2);
  place("look", fittedCaption(Look::round(box(66, 52), fill), caption, 12), 1, 1);
  place("look",
        fittedCaption(Look::round(box(70, 56), fill), atWork.empty() ? caption : atWork, 12), 2, 2);
  Look tip = Look::rect(box(16, 16), 0);
  tip.drawn = false;
  place("dghit", tip);
  stopAtEveryFrame(*this);
}

TrayIcon_WCT2::TrayIcon_WCT2(std::vector<std::string> captions) {
  frames(int(captions.size()));
  mouseChildren = false;  // an icon takes presses as a whole
  for (std::size_t i = 0; i < captions.size(); ++i)
    place("look",
          fittedCaption(Look::round(box(64, 56), i == 0 ? color::white : color::cream), captions[i],
                        12),
          int(i) + 1, int(i) + 1);
  stopAtEveryFrame(*this);
}

namespace {
// Frames where the plate takes a press as a whole, where only the pieces do, and where the
// pieces do besides the plate (the others keep what the frame before them set).
constexpr int kWholeFrames[] = {1, 2, 9, 11, 12, 14, 16, 18, 19, 20};
constexpr int kPieceFrames[] = {3, 10, 13, 15, 17};
constexpr int kAlsoPieceFrames[] = {5, 6};

void foodLooks(rt::Clip& c) {
  c.frames(ICON_FRAMES);
  c.place("look", fittedCaption(Look::round(box(64, 56), plate), "food: tap", 12), 1, 1);
  for (const Food& f : FOODS) {
    c.label(f.frame, std::string(f.name));
    c.place("look", fittedCaption(Look::round(box(64, 56), foodBrown), std::string(f.caption), 11),
            f.frame, f.frame);
    if (f.kind == Kind::Portion)
      c.place("look",
              fittedCaption(Look::round(box(64, 56), plate), std::string(f.caption) + " bite", 11),
              f.frame + 1, f.frame + 1);
  }
}
}  // namespace

zdfsd_81::zdfsd_81() {
  foodLooks(*this);
  for (const Food& f : FOODS)
    if (f.kind == Kind::Pieces)
      place(std::string(f.piece),
            pressable(fittedCaption(Look::ellipse(box(44, 36), 0xFFB74D),
                                    "take " + std::string(f.caption), 9)),
            f.frame, f.frame)
          .pos(0, 6);
  for (int f : kWholeFrames)
    action(f, [this] {
      stop();
      mouseEnabled = true;
      mouseChildren = false;
    });
  for (int f : kPieceFrames)
    action(f, [this] {
      stop();
      mouseEnabled = false;
      mouseChildren = true;
    });
  for (int f : kAlsoPieceFrames)
    action(f, [this] {
      stop();
      mouseChildren = true;
    });
  for (int f : {4, 7, 8}) action(f, [this] { stop(); });
}

FoodTwin_WCT2::FoodTwin_WCT2() {
  foodLooks(*this);
  mouseChildren = false;
  stopAtEveryFrame(*this);
}

injectiontochnecopy2_63::injectiontochnecopy2_63() {
  frames(7);
  label(7, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("syringe", captioned(Look::round(box(22, 60), syringeBlue), "", 10), 1, 5)
      .at(1, {30, -20, 1, 1, -60})
      .at(5, {18, -12, 1, 1, -60});
  place("label", text("shot", {-75, -10, 50, 16}, {12, color::ink, true}), 1, 5);
  action(1, [this] { stop(); });
  action(6, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) { s.afterInjection(); });
  });
  action(7, [this] { stop(); });
}

springdrop_59::springdrop_59() {
  frames(3);
  mouseChildren = false;
  place("place", Look::ellipse(box(20, 20), 0xB0BEC5), 1, 3);
  deafChild(*this, "place");
  place("needle", Look::round(box(6, 26), 0x78909C), 2, 3).at(2, {0, -20}).at(3, {0, 0});
  action(1, [this] { stop(); });
  action(2, [this] { mouseEnabled = false; });
  action(3, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) {
      s.isClickable = false;
      // A needle already pulled again waits for the tray: it stays.
      if (auto tray = s.clip("tray"); tray && !s.isNeedleAttach) tray->gotoAndPlay("goback");
    });
  });
}

Mc_Tray_56::Mc_Tray_56() {
  frames(4);
  label(2, "end");
  label(3, "goback");
  place(
      "intray",
      [] {
        auto in = rt::make<rt::Clip>();
        in->frames(2);
        in->place("tray", Look::round({-75, -34, 150, 68}, trayGrey), 1, 2);
        in->place("title", text("needle tray", {-70, -32, 140, 16}, {11, color::ink, true}), 1, 1);
        for (int i = 0; i < 5; ++i)
          in->place<springdrop_59>("needle" + std::to_string(i + 1), 1, 1).pos(-56 + 28 * i, 10);
        in->place("scissor", made<TrayIcon_WCT2>(std::vector<std::string>{"scissors"}), 2, 2);
        for (const char* n : {"tray", "title"})
          if (auto o = in->child(n)) o->mouseEnabled = false;
        stopAtEveryFrame(*in);
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      1, 4)
      .at(1, {0, 140})
      .at(2, {0, 0})
      .at(3, {0, 0})
      .at(4, {0, 140});
  action(1, [this] { stop(); });
  action(2, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) {
      auto in = s.clip("tray.intray");
      if (auto scissor = s.clip("tray.intray.scissor"); in && scissor && in->currentFrame() == 2)
        scissor->filters = {s.gf};
    });
  });
  action(4, [this] { gotoAndStop(1); });
}

stitchecopy_113::stitchecopy_113() {
  frames(14);
  place("cut", captioned(Look::round(box(300, 36), cutRed), "", 12), 1, 8);
  place("cut", captioned(Look::round(box(300, 36), 0xF8BBD0), "all stitched!", 14), 9, 14);
  deafChild(*this, "cut");
  for (int i = 0; i < Step_WCT2::STITCHES; ++i)
    place("line" + std::to_string(i + 1), [] {
      auto line = rt::make<rt::Clip>();
      line->frames(3);
      line->mouseEnabled = false;
      line->mouseChildren = false;
      line->place("look", Look::round(box(14, 70), 0x5D4037), 1, 1);
      line->place("look", captioned(Look::round(box(22, 80), color::gold), "", 8), 2, 2);
      line->place("look", Look::round(box(8, 70), 0x263238), 3, 3);
      stopAtEveryFrame(*line);
      return std::shared_ptr<rt::DisplayObject>(line);
    }).pos(-105 + 70 * i, 0);
  for (int f : {1, 3, 5, 7}) action(f, [this] { stop(); });
  action(9, [this] { tellScene(*this, [](Step_WCT2& s) { s.isClickable = true; }); });
  action(14, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) { s.afterLastStitch(); });
  });
}

namespace {
// The close-up's inside: the big cut with its stitch lines, or the nail puzzle.
std::shared_ptr<rt::DisplayObject> closeUpInside() {
  auto in = rt::make<rt::Clip>();
  in->frames(2);
  in->label(1, "stiches");
  in->label(2, "nailcut");
  in->place("help",
            text("Pick up the thread and pull it over the lit line", {190, 132, 420, 20},
                 {14, color::ink}),
            1, 1);
  in->place<stitchecopy_113>("bigcut", 1, 1).pos(380, 250);
  in->place("help", text("Put each nail piece in its place", {190, 132, 420, 20}, {14, color::ink}),
            2, 2);
  in->place("paw", captioned(Look::ellipse(box(240, 150), 0xF5F5F5), "", 12), 2, 2).pos(330, 270);
  const char* nails[] = {"smallnail", "mediumnail", "bignail"};
  const char* words[] = {"small nail", "middle nail", "big nail"};
  const double sizes[] = {30, 38, 46};
  for (int i = 0; i < 3; ++i) {
    const std::string n = nails[i];
    in->place(
          "drop" + n,
          [w = std::string(words[i]), s = sizes[i]] {
            auto slot = rt::make<rt::Clip>();
            slot->frames(2);
            slot->mouseEnabled = false;
            slot->mouseChildren = false;
            Look empty = Look::round(box(s + 8, s + 8), color::white);
            empty.line = 0x8D6E63;
            slot->place("look", fittedCaption(empty, w + " here", 8), 1, 1);
            slot->place("look", fittedCaption(Look::round(box(s, s), color::cream), "✓", 12), 2, 2);
            stopAtEveryFrame(*slot);
            return std::shared_ptr<rt::DisplayObject>(slot);
          },
          2, 2)
        .pos(260 + 70 * i, 320);
    in->place(
          n,
          pressable(fittedCaption(Look::round(box(sizes[i], sizes[i]), color::cream), words[i], 9)),
          2, 2)
        .pos(560, 180 + 62 * i);
  }
  for (const char* n : {"help", "paw"})
    if (auto o = in->child(n)) o->mouseEnabled = false;
  stopAtEveryFrame(*in);
  return in;
}
}  // namespace

Mc_catyzoom_111::Mc_catyzoom_111()
    : OverlayPanel({.heading = "Close-up of the paw",
                    .closeButton = "btnPanelClose",
                    .closedLabel = "zoomEnd",
                    .inside = closeUpInside,
                    .open = 3,
                    .closed = 7}) {
  place("thread1", made<TrayIcon_WCT2>(std::vector<std::string>{"thread", "thread"}), 2, 6)
      .pos(560, 350);
  action(2, [this] { tellScene(*this, [](Step_WCT2& s) { s.setZoomVisibility(); }); });
  onOpen([this] { tellScene(*this, [](Step_WCT2& s) { s.zoomOpened(); }); });
  // Closing: the tool the close-up was for, by what it showed.
  action(4, [this] {
    auto in = childAs<rt::Clip>("inpanel");
    const std::string inner = in ? in->currentLabel() : std::string{};
    tellScene(*this, [&inner](Step_WCT2& s) {
      if (inner == "stiches") s.currentZoomObject = "thread";
      if (inner == "nailcut") s.currentZoomObject = "glue";
    });
  });
  onClosed([this] { tellScene(*this, [](Step_WCT2& s) { s.zoom.closed(s); }); });
}

Mc_pet_bandage4_126::Mc_pet_bandage4_126() : OverlayPanel(bandageColourPanel()) {
  onClosed([this] { tellScene(*this, [](Step_WCT2& s) { s.bandagePanel.closed(s); }); });
}

Mc_pet_foodpanel_147::Mc_pet_foodpanel_147()
    : OverlayPanel({.closeButton = "btnFoodClose",
                    .inside = choiceGrid("Pick a food for the cat", FOOD_CHOICES)}) {}
