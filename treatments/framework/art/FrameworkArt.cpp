/*
 * Draws the clips that treatment steps share: trays with their tools and marks, the writing pad,
 * checklist, clock bar, report and exit popups, hint hand, star and curtain. Each is a short
 * timeline whose frame actions stop it at its resting places. At chosen frames several of them
 * look up the scene or module that holds them and call it back, which is how the end of an
 * animation moves a treatment on. Those lookups are checked, so a clip placed elsewhere still
 * plays, without the callback. Many frame numbers come from EndingFrames, so lengths and labels
 * are worked out from it.
 */
#include "treatments/framework/art/FrameworkArt.hpp"

#include <algorithm>

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using rt::Look;
using rt::Pose;
using namespace art;

constexpr std::uint32_t trayFill = 0xE3F2FD;
constexpr std::uint32_t popupFill = 0xFFFDE7;
constexpr std::uint32_t heartRed = 0xE91E63;

// Opening keyframes of a popup body: small at `from`, full at `open`.
void opens(rt::PlacedChild& body, int from, int open) {
  // Both poses are centred on 400, 240, the middle of the 800 by 480 stage, so the body grows in
  // place.
  body.at(from, Pose{400, 240, 0.3, 0.3, 0, 0.5}).at(open, Pose{400, 240});
}

// A popup's body: its shape with the title along its top edge, so that what the popup shows
// in its middle (hearts, times, rows) never lies over the title.
rt::Factory popupBody(rt::Rect shape, std::string title) {
  // The captures are copies, because the factory can run after the caller's arguments are gone.
  return [shape, title] {
    auto body = rt::make<rt::Clip>();
    body->place("shape", Look::round(shape, popupFill));
    body->place("title", text(title, {shape.x + 10, shape.y + 8, shape.width - 20, 28},
                              {20, color::ink, true}));
    body->mouseChildren = false;
    return std::shared_ptr<rt::DisplayObject>(body);
  };
}

// Frame 1 is a heart still held, frame 2 a lost one. The clock bar's hearts start in sight, those
// of the timed report start hidden.
rt::Factory heart(bool startsHidden) {
  return [startsHidden] {
    auto h = rt::make<rt::Clip>();
    h->frames(2);
    h->place("shape", Look::ellipse(box(34, 30), heartRed, "♥"), 1, 1);
    h->place("shape", Look::ellipse(box(34, 30), 0xBDBDBD, "x"), 2, 2);
    h->mouseChildren = false;
    h->visible = !startsHidden;
    stopAtEveryFrame(*h);
    return std::shared_ptr<rt::DisplayObject>(h);
  };
}
}  // namespace

// Has no picture of its own: whoever places a mark sets its `look`, and the frames carry only the
// state. The tray and the checklist place theirs under the same mark name.
ToolMark::ToolMark() {
  frames(3);
  label(1, "blank");
  label(2, "uncheck");
  label(3, "check");
  stopAtEveryFrame(*this);
}

ToolIcon::ToolIcon(std::string caption, int n, double captionSize) {
  frames(n);
  mouseChildren = false;  // an icon takes presses as a whole
  // Its later frames (a tool in use, used) say the same words: a child reads what the tool is,
  // and the fill tells the frames apart.
  for (int f = 1; f <= n; ++f) {
    Look look = Look::round(box(64, 56), f == 1 ? color::white : color::cream, caption);
    // For a longest word of 8 letters: the room is 64 - 2 * 3.2 = 57.6, a letter takes 0.62 of the
    // size, 57.6 / 4.96 is 11.6, and rounding down to a half gives at most 11.5.
    look.captionSize = wordFittingSize(caption, look.box.width, captionSize);
    place("look", look, f, f);
  }
  stopAtEveryFrame(*this);
}

// One frame for each entry of `looks`; with none, a single frame without a picture. `labels` may
// be shorter than `looks` or hold empty strings, and those frames stay unlabelled.
ToolTwin::ToolTwin(std::vector<std::string> looks, std::uint32_t fill, double w, double h, bool tip,
                   std::vector<std::string> labels) {
  frames(std::max(1, int(looks.size())));
  mouseChildren = false;
  // With a tip, the picture is shifted so that its top left corner lies around the clip's origin,
  // where "dghit" sits. A 60 by 40 twin moves by 24, 14, which puts its corner at -6, -6, the edge
  // of the 12 wide tip. Without a tip the picture is centred on the origin.
  const double dx = tip ? w / 2 - 6 : 0, dy = tip ? h / 2 - 6 : 0;
  for (int f = 1; f <= int(looks.size()); ++f) {
    place("look", fittedCaption(Look::round(box(w, h), fill), looks[std::size_t(f - 1)], 10), f, f)
        .pos(dx, dy);
    if (std::size_t(f) <= labels.size() && !labels[std::size_t(f - 1)].empty())
      label(f, labels[std::size_t(f - 1)]);
  }
  if (tip) place("dghit", captioned(Look::ellipse(box(12, 12), 0xFF1744), "", 8));
  stopAtEveryFrame(*this);
}

void placeTwins(rt::Clip& scene, std::span<const ToolTwinRow> rows, double parkedX) {
  for (const ToolTwinRow& t : rows)
    scene.place(t.name, made<ToolTwin>(t.looks, t.color, t.w, t.h, t.tip)).pose({parkedX, 0});
}

// Slots are 84 apart from -125, so four tools stand at -125, -41, 43 and 127 within a tray that
// reaches from -170 to 170. A tool without an icon still uses up its slot. The tray rests on frame
// 1 and tells the scene that it has come in when it reaches "end".
ToolTray::ToolTray(const TrayTable& table) {
  frames(3);
  label(3, "end");
  place("tray", Look::round({-45, -170, 90, 340}, trayFill));
  double y = -125;
  for (const TrayTool& tool : table.tools) {
    // A mark without an icon (a step that follows another tool) stands alone.
    // A plain icon says its caption, the words of its checklist row.
    if (!tool.icon.empty())
      place(tool.icon, tool.art ? tool.art : made<ToolIcon>(tool.caption, 3)).pos(0, y);
    std::string mark = tool.mark;
    // The mark sits on the icon's corner and lets presses through to it.
    place(mark, [mark] {
      auto m = rt::make<ToolMark>();
      m->look = Look::forName(mark, box(22, 22));
      m->mouseEnabled = false;
      return std::shared_ptr<rt::DisplayObject>(m);
    }).pos(30, y - 32);
    y += 84;
  }
  action(1, [this] { stop(); });
  action(3, [this] {
    stop();
    if (auto* s = ownerAs<TreatmentStep>(1)) s->afterPanelCome();
  });
}

// Frame 1 is the idle pad, 2 the pad being written on, 3 the pad calling for attention, with the
// indicator if one is named.
WritingPad::WritingPad(const EndingFrames& art, const PadIndicator& indicator) {
  frames(3);
  // Every press on the pad names "writingPad": its own area takes it through its deaf pictures,
  // so that an indicator answering for itself can still be told apart.
  look = hitArea(96, 64);
  const auto deaf = [](Look l) {
    return rt::Factory([l] {
      auto c = rt::make<rt::Clip>();
      c->look = l;
      c->mouseEnabled = false;
      return std::shared_ptr<rt::DisplayObject>(c);
    });
  };
  place("look", deaf(Look::round(box(96, 64), color::white, "pad")), 1, 1);
  place("look", deaf(Look::round(box(96, 64), color::white, "pad ✎")), 2, 2);
  place(
      "pen",
      [art] {
        const int length = std::max(1, art.pen);
        auto pen = rt::make<rt::Clip>();
        pen->frames(length);
        pen->mouseEnabled = false;
        pen->mouseChildren = false;
        // The nib writes along the pad's foot, under its caption.
        pen->place("nib", Look::ellipse(box(10, 10), color::ink))
            .at(1, {-30, 22})
            .at(length, {30, 22});
        // The action holds a plain pointer to the pen: a shared one would make the pen own itself
        // and never be freed. Without penReturnsPad the pen stops at its last frame and the pad
        // stays on frame 2 until something else moves it.
        pen->action(length, [p = pen.get(), back = art.penReturnsPad] {
          p->stop();
          if (!back) return;
          if (auto* pad = dynamic_cast<rt::Clip*>(p->parent())) pad->gotoAndStop(1);
        });
        return std::shared_ptr<rt::DisplayObject>(pen);
      },
      2, 2);
  place("look", deaf(Look::round(box(96, 64), color::gold, "pad !")), 3, 3);
  // Inside the pad's area, clear of its caption: a press on it that is the pad's lands there.
  if (!indicator.name.empty())
    place(indicator.name, made<NotificationLight>(indicator), 3, 3).pos(34, -18);
  stopAtEveryFrame(*this);
}

// The cue counts only if it is named and its frame lies within the clip; the light then stays lit
// up to that frame. Otherwise it is lit for three quarters of its length: of 12 frames, 1 to 9 are
// lit and 10 to 12 dark. A clip of one frame has no dark part.
NotificationLight::NotificationLight(const PadIndicator& indicator) {
  frames(std::max(1, indicator.frames));
  const bool cues =
      !indicator.cue.empty() && indicator.cueFrame >= 1 && indicator.cueFrame <= totalFrames();
  const int lit = cues ? indicator.cueFrame : std::max(1, totalFrames() * 3 / 4);
  mouseChildren = false;
  mouseEnabled = !indicator.pressIsPad;
  place("lit", Look::ellipse(box(20, 20), color::red, "!"), 1, lit);
  if (lit < totalFrames()) place("dark", Look::ellipse(box(20, 20), 0xFFCDD2), lit + 1, 0);
  if (cues)
    action(indicator.cueFrame, [this, cue = indicator.cue] {
      // Two levels up, because the light sits in the pad and the pad in the scene.
      if (auto* scene = ownerAs<TreatmentStep>(2)) scene->playEffects(cue);
    });
}

// Rests shut on frame 1, opens over 2 to 6 and waits there; from "goback" it plays on to 9, which
// returns it to frame 1. The close button exists on frame 6 alone, so it cannot be pressed while
// the panel is moving.
ChecklistPanel::ChecklistPanel(const std::vector<TrayTable>& trays,
                               const std::string& closeButton) {
  frames(9);
  label(6, "end");
  label(7, "goback");
  // The shade over the whole stage takes every press meant for what lies under the panel.
  place("shade", panelShade(), 2, 9);
  auto& body = place("bg", popupBody({-180, -170, 360, 340}, "Checklist"), 2, 9);
  opens(body, 2, 6);
  body.at(9, Pose{400, 240, 0.3, 0.3, 0, 0.5});
  std::vector<TrayTable> lists = trays;
  // Placed from frame 1 on, shrunk to almost nothing and fully transparent, so that the marks
  // inside exist and can be set while the panel is shut. Rows of all trays run on in one column,
  // 30 apart.
  place("inchkpanel",
        [lists] {
          auto in = rt::make<rt::Clip>();
          in->mouseEnabled = false;
          in->mouseChildren = false;
          double y = -120;
          for (const TrayTable& t : lists) {
            for (const TrayTool& tool : t.tools) {
              // A row says what its tray icon says, never the tool's inner name.
              std::string mark = tool.mark;
              const std::string& words = tool.caption;
              in->place(mark, [mark] {
                  auto m = rt::make<ToolMark>();
                  m->look = Look::forName(mark, box(26, 26));
                  return std::shared_ptr<rt::DisplayObject>(m);
                }).pos(-60, y);
              in->place(mark + "Text", text(words, {-40, -12, 160, 24},
                                            {16, color::ink, false, rt::TextAlign::Left}))
                  .pos(0, y);
              y += 30;
            }
          }
          return std::shared_ptr<rt::DisplayObject>(in);
        })
      .at(1, Pose{400, 240, 0.01, 0.01, 0, 0})
      .at(6, Pose{400, 240});
  place(closeButton, button(Look::round(box(44, 44), color::red, "X")), 6, 6).pos(560, 90);
  action(1, [this] { stop(); });
  action(6, [this] { stop(); });
  action(9, [this] { gotoAndStop(1); });
}

ClockBar::ClockBar() {
  frames(END);
  label(END, "end");
  mouseChildren = false;
  place("frame", Look::round({-160, -14, 320, 28}, color::white));
  // The rectangle starts at its own x 0, so scaling it keeps the left end at -150 while the right
  // end draws in, from 300 wide to 3 at END.
  place("fill", Look::rect({0, -9, 300, 18}, color::play))
      .at(1, {-150, 0})
      .at(END, Pose{-150, 0, 0.01, 1});
  place("bHeart1", heart(false)).pos(-60, 0);
  place("bHeart2", heart(false)).pos(0, 0);
  place("bHeart3", heart(false)).pos(60, 0);
  action(1, [this] { stop(); });
  for (int f : {FIRST_HEART, SECOND_HEART, END})
    action(f, [this, f] {
      // Stops before calling the scene, so that a scene which moves the bar in its handler is not
      // overruled by a later stop.
      if (f == END) stop();
      if (auto* s = ownerAs<TreatmentStep>(1)) s->onBarFrame(f);
    });
}

CompletePopup::CompletePopup(const EndingFrames& art) {
  const int end = art.reportEnd;
  // The sounds have frames of their own, so the clip is made long enough for whichever of the
  // three comes last.
  frames(std::max({end, art.reportSound, art.reportSecondSound}));
  label(end, "end");
  opens(place("bg", popupBody({-200, -150, 400, 300}, "Well done!"), 2, totalFrames()), 2, end);
  place("hearts", text("♥", {-40, -20, 80, 40}, {30, heartRed, true}), end, totalFrames())
      .pos(400, 240);
  place("btnNext", button(Look::round(box(120, 48), color::play, "Next")), end, totalFrames())
      .pos(400, 340);
  action(1, [this] { stop(); });
  action(end, [this] { stop(); });
  for (int f : {art.reportSound, art.reportSecondSound})
    action(f, [this, f, end] {
      // Repeated here so that the popup stands still at its end even when a sound shares that
      // frame.
      if (f == end) stop();
      if (auto* s = ownerAs<TreatmentStep>(1)) s->plainReportSounds(f);
    });
}

ClockCompletePopup::ClockCompletePopup(const EndingFrames& art) {
  // A clockReportEnd of 0 or less means that the timed report ends on the same frame as the plain
  // one.
  const int end = art.clockReportEnd > 0 ? art.clockReportEnd : art.reportEnd;
  const int hearts = art.reportSound;
  frames(std::max(end, hearts));
  label(end, "end");
  opens(place("bg", popupBody({-200, -160, 400, 320}, "Time"), 2, totalFrames()), 2, end);
  // Placed without a frame range, so the clock can write to it before the popup opens.
  place("txtTime", [] {
    auto t = makeText("00:00", {-40, -12, 80, 24});
    t->visible = false;  // kept up by the clock; the end time shows in txtTime1
    return std::shared_ptr<rt::DisplayObject>(t);
  }).pos(400, 240);
  place(
      "levelTxt",
      [] {
        auto t = rt::make<rt::Clip>();
        t->frames(2);
        t->place("look", Look::rect(box(260, 30), popupFill, "Done in time!"), 1, 1);
        t->place("look", Look::rect(box(260, 30), popupFill, "Time is up!"), 2, 2);
        stopAtEveryFrame(*t);
        return std::shared_ptr<rt::DisplayObject>(t);
      },
      2, totalFrames())
      .pos(400, 140);
  place("txtTime1", text("", {-50, -14, 100, 28}, {22, color::ink, true}), 2, totalFrames())
      .pos(400, 185);
  place("lHeart1", heart(true), 2, totalFrames()).pos(340, 250);
  place("lHeart2", heart(true), 2, totalFrames()).pos(400, 250);
  place("lHeart3", heart(true), 2, totalFrames()).pos(460, 250);
  place("btnReplay", button(Look::round(box(120, 48), color::blue, "Replay")), end, totalFrames())
      .pos(330, 340);
  place("btnNext", button(Look::round(box(120, 48), color::play, "Next")), end, totalFrames())
      .pos(470, 340);
  action(1, [this] { stop(); });
  // The text is checked on the frames before the hearts, then with them, then at the end.
  for (int f = 3; f < hearts && f < end; ++f)
    action(f, [this] {
      if (auto* s = ownerAs<TreatmentStep>(1)) s->checkLevelText();
    });
  // With hearts on 5 and the end on 6, frames 3 and 4 check the text, 5 the hearts and the text,
  // and 6 runs the end action. If both fall on one frame, this action is left out and the end
  // checks the hearts only when clockReportFrame6Hearts is set.
  if (hearts != end)
    action(hearts, [this] {
      if (auto* s = ownerAs<TreatmentStep>(1)) {
        s->checkLevelHeart();
        s->checkLevelText();
      }
    });
  action(end, [this] {
    stop();
    auto from = childAs<rt::TextField>("txtTime");
    auto to = childAs<rt::TextField>("txtTime1");
    // Copied once, at the end, so the time in sight does not change afterwards.
    if (from && to) to->text = from->text;
    if (auto* s = ownerAs<TreatmentStep>(1)) {
      for (int id : s->settings.sounds.clockReportEnd) s->playSound(id);
      if (s->settings.clockReportFrame6Hearts) s->checkLevelHeart();
      s->checkLevelText();
    }
  });
}

// With exitPopupEnd at 6 there are 8 frames: opening from 2, waiting with its buttons on 6,
// "goback" on 7, and an empty resting frame 8.
ExitPopup::ExitPopup(const EndingFrames& art) {
  const int end = art.exitPopupEnd;
  frames(end + 2);
  label(end, "end");
  label(end + 1, "goback");
  // The shade over the whole stage takes every press meant for the trays and the pad beneath.
  place("shade", panelShade(), 2, end + 1);
  auto& body = place("bg", popupBody({-180, -110, 360, 220}, "Leave the clinic?"), 2, end + 1);
  opens(body, 2, end);
  body.at(end + 1, Pose{400, 240, 0.5, 0.5, 0, 0.5});
  place("btnYes", button(Look::round(box(110, 48), color::play, "Yes")), end, end).pos(320, 300);
  place("btnNo", button(Look::round(box(110, 48), color::red, "No")), end, end).pos(480, 300);
  action(1, [this] {
    stop();
    // Runs whenever the popup comes to frame 1, so the spoken question does not go on over a popup
    // that is shut.
    if (auto* s = ownerAs<TreatmentStep>(1)) s->stopSound(s->settings.sounds.exitQuestion);
  });
  action(end, [this] {
    stop();
    if (auto* s = ownerAs<TreatmentStep>(1)) s->exitPopupReady();
  });
  action(end + 2, [this] { stop(); });
}

// Frame 1 shows no hand, and the labels start at frame 2. Three labels and two extra frames make
// 6: labels on 2 to 4, while 5 and 6 show the hand unlabelled. It takes no presses, so it cannot
// block what it points at.
HintHand::HintHand(const std::vector<std::string>& labels, int extraFrames) {
  const int total = 1 + int(labels.size()) + extraFrames;
  frames(total);
  mouseEnabled = false;
  mouseChildren = false;
  for (std::size_t i = 0; i < labels.size(); ++i) label(int(i) + 2, labels[i]);
  place("pointer", Look::ellipse(box(40, 40), color::gold, "☝"), 2, total);
  // Each frame's label "h_<place>" is aimed by the scene (TreatmentStep::aimHand).
  for (int f = 1; f <= total; ++f)
    action(f, [this] {
      stop();
      if (auto* scene = dynamic_cast<TreatmentStep*>(parent())) scene->aimHand();
    });
}

// Rests empty on frame 1; one run from frame 2 lifts, grows, turns and fades the star, then goes
// back to 1, ready to be played again.
StarBurst::StarBurst() {
  frames(LAST);
  mouseEnabled = false;
  mouseChildren = false;
  place("star", Look::ellipse(box(60, 60), color::gold, "★"), 2, LAST)
      .at(2, Pose{0, 0, 0.2, 0.2})
      .at(LAST - 1, Pose{0, -30, 1.6, 1.6, 90, 0.2});
  action(1, [this] { stop(); });
  action(LAST, [this] { gotoAndStop(1); });
}

// Each half is 400 wide and waits just outside the stage; at x 400 the two meet in the middle and
// cover it. The closed pose is keyed on both closingFrame and the frame after it, so opening
// starts from fully closed at "curtainopen".
TreatmentCurtain::TreatmentCurtain(int closingFrame, int openingFrame) {
  constexpr std::uint32_t velvet = 0xB71C1C;
  frames(openingFrame);
  label(closingFrame + 1, "curtainopen");
  place("left", Look::rect({-400, 0, 400, 480}, velvet))
      .at(1, {0, 0})
      .at(closingFrame, {400, 0})
      .at(closingFrame + 1, {400, 0})
      .at(openingFrame, {0, 0});
  place("right", Look::rect({0, 0, 400, 480}, velvet))
      .at(1, {800, 0})
      .at(closingFrame, {400, 0})
      .at(closingFrame + 1, {400, 0})
      .at(openingFrame, {800, 0});
  action(1, [this] { stop(); });
  action(closingFrame, [this] {
    stop();
    // The module is looked for two levels up, past the screen or step that holds the curtain; the
    // opening below calls the step directly above.
    if (auto* m = ownerAs<TreatmentModule>(2)) m->afterCurtainClose();
  });
  action(openingFrame, [this] {
    stop();
    if (auto* s = ownerAs<TreatmentStep>(1)) s->afterCurtainOpen();
  });
}

// Holds nothing but the curtain, which stands open on frame 1 until it is played.
TreatmentCurtainScreen::TreatmentCurtainScreen(int closingFrame, int openingFrame) {
  place("curtain", made<TreatmentCurtain>(closingFrame, openingFrame));
}
