/*
 * Draws the close-up in which a cut is stitched one line at a time. The cut clip plays from one
 * standing frame to the next for each stitch, and its last frame calls afterBigcut on the scene.
 * The panel tells the scene when it opens and when it has closed, while the needle and the lines
 * only offer frames for others to select.
 */
#include "treatments/turtle/TT2/zoom/Mc_TurtleZoomcopy_80.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr double cutX = 380;
constexpr double cutY = 255;
constexpr double lineGap = 62;

// The count must be 0 to 4, as in the constructor of stitche_82, since it indexes the table
// directly.
const char* stitchedCaption(int done) {
  static const char* captions[] = {"open cut", "1 stitch", "2 stitches", "3 stitches",
                                   "all stitched!"};
  return captions[done];
}
}  // namespace

StitchLine_TT2::StitchLine_TT2(int n) {
  frames(3);
  mouseEnabled = false;
  mouseChildren = false;
  const std::string k = std::to_string(n);
  place("look", captioned(Look::round(box(26, 96), 0x616161), k, 12, color::white), 1, 1);
  place("look", captioned(Look::round(box(30, 100), color::gold), k, 14), 2, 2);
  place("look", captioned(Look::round(box(26, 96), 0x1A237E), "✓", 14, color::white), 3, 3);
  stopAtEveryFrame(*this);
}

StitchNeedle_TT2::StitchNeedle_TT2() {
  frames(2);
  mouseChildren = false;  // pressed as a whole: a press names "thread1"
  place("look", fittedCaption(Look::round(box(90, 34), 0xE0E0E0), "needle", 12), 1, 1);
  // The second picture starts 52 below the origin, so the needle can be placed on a line and hang
  // under it.
  place("look", fittedCaption(Look::round({-45, 52, 90, 30}, 0xE0E0E0), "needle", 12), 2, 2);
  stopAtEveryFrame(*this);
}

stitche_82::stitche_82() {
  frames(END);
  mouseEnabled = false;
  // One look for each two frames: the cut closes a stitch at a time.
  for (int done = 0; done <= 4; ++done) {
    // Stage 0 fills frames 1 and 2, stage 1 frames 3 and 4, up to stage 3 at 7 and 8; stage 4 has
    // frame 9 alone. The gash narrows by 40 each time, from 300 to 140.
    const int first = 1 + 2 * done;
    const int last = done == 4 ? END : first + 1;
    const std::uint32_t fill = done == 4 ? 0xFFCDD2 : 0xC62828;
    place("gash", Look::round(box(300 - 40.0 * done, 34), fill), first, last).pos(cutX, cutY);
    place("state", text(stitchedCaption(done), {cutX - 100, cutY + 58, 200, 20}, {13}), first,
          last);
  }
  // The four lines are centred on the cut: 380 - 93 = 287, then 349, 411 and 473.
  for (int i = 0; i < 4; ++i)
    place("line" + std::to_string(i + 1), made<StitchLine_TT2>(i + 1))
        .pos(cutX - 1.5 * lineGap + lineGap * i, cutY);
  for (int f : {1, 3, 5, 7}) action(f, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_TT2& s) { s.afterBigcut(); });
  });
}

Mc_TurtleZoomcopy_80::Mc_TurtleZoomcopy_80()
    : OverlayPanel({.heading = "Stitch the cut: take the needle to each yellow line",
                    .closeButton = "btnPanelClose",
                    .closedLabel = "zoomEnd",
                    .inside =
                        [] {
                          auto in = rt::make<rt::Clip>();
                          in->place<stitche_82>("bigcut");
                          in->stop();
                          return std::shared_ptr<rt::DisplayObject>(in);
                        },
                    .open = OPEN,
                    .closed = CLOSED}) {
  // Placed on the panel itself, not inside `bigcut`, for frames 2 and 3, so the needle is still
  // there on the first frame of closing.
  place<StitchNeedle_TT2>("thread1", 2, OPEN + 1).pos(540, 345);
  onOpen([this] { tellScene(*this, [](Step_TT2& s) { s.zoomPanel.opened(s); }); });
  onClosed([this] { tellScene(*this, [](Step_TT2& s) { s.zoomPanel.closed(s); }); });
}
