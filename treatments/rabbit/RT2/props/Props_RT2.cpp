/*
 * Draws the tools of the treatment: the tray icons, the twins that follow the pointer, the syringe
 * with its swipe arrow and the polish areas. Most of them hold still on a frame that the scene
 * picks, and that frame is their state, such as dry or with paste. Twins with a working tip carry
 * a `dghit` area at their origin, where the pointer is. The syringe is the one that plays through
 * and reports back to the scene.
 */
#include "treatments/rabbit/RT2/props/Props_RT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr std::uint32_t steel = 0xB0BEC5;
constexpr std::uint32_t carrot = 0xFF9800;
constexpr std::uint32_t leaf = 0x66BB6A;
constexpr std::uint32_t paste = 0x80DEEA;

rt::Look tool(double w, double h, std::uint32_t fill, const std::string& caption,
              double size = 11) {
  return captioned(Look::round(box(w, h), fill), caption, size);
}
}  // namespace

TrayIcon_RT2::TrayIcon_RT2(const std::string& caption) {
  mouseChildren = false;  // an icon takes presses as a whole
  place("look", tool(64, 56, color::white, caption, 11));
  stop();
}

BrushIcon_RT2::BrushIcon_RT2() {
  frames(2);
  mouseChildren = false;
  place("look", tool(64, 56, color::white, "brush", 11), 1, 1);
  place("look", tool(64, 56, paste, "brush with paste", 11), 2, 2);
  stopAtEveryFrame(*this);
}

// Without a tip the picture is centred on the pointer and there is no `dghit` child to test
// against.
Twin_RT2::Twin_RT2(std::string caption, std::uint32_t color, double w, double h, bool tip) {
  mouseChildren = false;
  if (!tip) {
    place("look", tool(w, h, color, caption));
  } else {
    // The working tip lies under the finger and the tool stands above it, so that the finger
    // sees what it works on.
    place("look", tool(w, h, color, caption)).pos(0, -h / 2 - 10);
    place("end", Look::ellipse(box(16, 16), color)).pos(0, 0);
    place("dghit", hitArea(24, 24));
  }
  stop();
}

BrushTwin_RT2::BrushTwin_RT2() {
  frames(2);
  mouseChildren = false;
  place("handle", Look::round({-8, -70, 16, 60}, 0x42A5F5));
  place("head", tool(46, 26, color::white, "brush", 10), 1, 1).pos(0, 0);
  place("head", tool(46, 26, paste, "paste", 10), 2, 2).pos(0, 0);
  // Has no frame range, so the bristles can touch things with or without paste.
  place("dghit", hitArea(40, 24));
  stopAtEveryFrame(*this);
}

NeedleRemovercarrotcopy_116::NeedleRemovercarrotcopy_116() {
  frames(3);
  // These labels are the words that ZoomPiece_RT2 puts on its pieces, and the two sets must stay
  // the same.
  label(2, "orange");
  label(3, "green");
  mouseChildren = false;
  place("tongs", tool(46, 80, steel, "picker", 10)).pos(0, -50);
  place("piece", Look::round(box(18, 26), carrot), 2, 2);
  place("piece", Look::round(box(18, 26), leaf), 3, 3);
  stopAtEveryFrame(*this);
}

// The base constructor has already set the three frames, so the tip is there on each of them, with
// a piece or without.
NeedleRemovercarrotcopy3_181::NeedleRemovercarrotcopy3_181() { place("dghit", hitArea(16, 16)); }

injectiontochnecopy_75::injectiontochnecopy_75() {
  frames(DONE + 1);
  label(DONE + 1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("syringe", tool(90, 26, 0xE1F5FE, "injection", 10), 1, DONE)
      .at(1, {30, -20, 1, 1, -30})
      .at(DONE, {12, -8, 1, 1, -30});
  place("ouch", captioned(Look::ellipse(box(60, 24), color::white), "ouch!", 11), 3, DONE)
      .pos(-40, -50);
  action(1, [this] { stop(); });
  // The syringe stays in view here until something sends the clip on to "blank".
  action(DONE, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.afterInjection(); });
  });
  action(DONE + 1, [this] { stop(); });
}

SwipeArrow_RT2::SwipeArrow_RT2() {
  place("line", Look::rect({-4, -40, 8, 80}, color::gold));
  place("tip", Look::ellipse(box(22, 22), color::gold, "▼")).pos(0, 40);
  place("say", captioned(Look::round(box(110, 22), color::white), "swipe down", 11)).pos(0, -62);
  // h1 spans -56 to -16 and h2 spans 20 to 60, so a touch at one end can't count for both.
  place("h1", hitArea(60, 40)).pos(0, -36);
  place("h2", hitArea(60, 40)).pos(0, 40);
  stop();
}

PolishArea_RT2::PolishArea_RT2() {
  frames(2);
  // The area covers both frames, so the frame number is purely a mark that the spot has been
  // touched.
  place("area", hitArea(70, 44));
  stopAtEveryFrame(*this);
}
