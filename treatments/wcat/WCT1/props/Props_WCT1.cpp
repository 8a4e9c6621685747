/*
 * Builds the tools, trays, panels and screens around the cat, mostly as clips that rest on one
 * frame until the scene moves them. Animated props play from frame 2, and several report at their
 * last step, which is how the scene learns that an injection, the foam or the heart close-up is
 * over. Clips that merely show something take no mouse input. The child names, such as `dghit`,
 * `intray.scissor` and `inheart`, are paths by which the scene reaches into the props, so they
 * must stay in step with it.
 */
#include "treatments/wcat/WCT1/props/Props_WCT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr std::uint32_t syringeBlue = 0xE1F5FE;
constexpr std::uint32_t creamPink = 0xF8BBD0;
constexpr std::uint32_t heartRed = 0xEF5350;
constexpr std::uint32_t screenDark = 0x37474F;

// An undrawn one-pixel look, which lets a clip keep a child named "look" on a frame where nothing
// is to be seen.
Look nothing() {
  Look l = Look::rect(box(1, 1), 0);
  l.drawn = false;
  return l;
}

}  // namespace

Twin_WCT1::Twin_WCT1(const std::string& caption, std::uint32_t fill) {
  frames(2);
  place("look", captioned(Look::round(box(66, 52), fill), caption, 11), 1, 1);
  place("look", captioned(Look::round(box(70, 56), fill), caption + " ✓", 11), 2, 2);
  Look tip = Look::rect(box(16, 16), 0);
  tip.drawn = false;
  // The tip is placed without a frame range, unlike the two looks, so it can be hit-tested on both
  // frames: applyCream switches the twin to 2 and goes on testing `dghit`.
  place("dghit", tip);
  stopAtEveryFrame(*this);
}

TrayIcon_WCT1::TrayIcon_WCT1(const std::string& caption) {
  frames(3);
  mouseChildren = false;  // an icon takes presses as a whole
  for (int f = 1; f <= 3; ++f)
    place("look",
          captioned(Look::round(box(64, 56), f == 1 ? color::white : color::cream), caption, 12), f,
          f);
  stopAtEveryFrame(*this);
}

HealCreamIcon_WCT1::HealCreamIcon_WCT1() {
  frames(9);
  label(2, "shake");
  mouseChildren = false;
  place("look", captioned(Look::round(box(64, 56), color::white), "heal cream", 12))
      .at(1, {0, 0})
      .at(2, {0, 0})
      .at(4, {-5, 0})
      .at(6, {5, 0})
      .at(9, {0, 0});
  action(1, [this] { stop(); });
  // The jump to 2 skips the still frame, so the icon keeps wiggling until the scene sends it back
  // to 1.
  action(9, [this] { gotoAndPlay(2); });
}

injectiontochnepus_105::injectiontochnepus_105() {
  frames(9);
  label(9, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  // dropInjection sets the clip to 1 and afterTrace plays it from 2. The syringe sinks 14 units,
  // from -40 to -26, and is gone at 8, when the injection is reported.
  place("syringe", captioned(Look::round(box(24, 64), syringeBlue), "💉", 12), 1, 7)
      .at(1, {0, -40})
      .at(7, {0, -26});
  action(1, [this] { stop(); });
  // Stopping first leaves the scene the last word: if afterInjection moves this clip, no later
  // stop() undoes it.
  action(8, [this] {
    stop();
    tellScene(*this, [](Step_WCT1& s) { s.afterInjection(); });
  });
  action(9, [this] { stop(); });
}

SmokeCloud_WCT1::SmokeCloud_WCT1() {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  Look cloud = Look::ellipse(box(220, 46), 0x9E9E9E, "smoke");
  cloud.fillAlpha = 0.55;
  place("cloud", cloud, 1, 1);
  stopAtEveryFrame(*this);
}

FanArrow_WCT1::FanArrow_WCT1() {
  frames(25);
  mouseEnabled = false;
  mouseChildren = false;
  // The arrow goes clockwise round the four corners. Frame 25 has the same position as frame 2, so
  // the jump back to 2 does not show, and frame 1 stays empty for the arrow at rest.
  place("arrow", Look::ellipse(box(44, 44), color::gold, "↻"), 2, 25)
      .at(2, {-170, -110})
      .at(8, {170, -110})
      .at(14, {170, 110})
      .at(20, {-170, 110})
      .at(25, {-170, -110});
  action(1, [this] { stop(); });
  action(25, [this] { gotoAndPlay(2); });
}

foam_99::foam_99() {
  frames(17);
  mouseEnabled = false;
  mouseChildren = false;
  Look foam = Look::ellipse(box(90, 60), color::white, "foam");
  // The foam grows from 0.3 to 1.1 of its size and is no longer drawn at 17, where afterFoam takes
  // over.
  place("foam", foam, 2, 16).at(2, {0, 0, 0.3, 0.3}).at(16, {0, 0, 1.1, 1.1});
  action(1, [this] { stop(); });
  action(17, [this] {
    stop();
    tellScene(*this, [](Step_WCT1& s) { s.afterFoam(); });
  });
}

Mc_Tray_96::Mc_Tray_96() {
  frames(4);
  label(3, "goback");
  place(
      "intray",
      [] {
        auto in = rt::make<rt::Clip>();
        in->place("tray", Look::round({-70, -34, 140, 68}, 0xCFD8DC));
        // The tray's plate ignores the mouse, leaving presses to the scissors lying on it.
        if (auto t = in->child("tray")) t->mouseEnabled = false;
        in->place("scissor", made<TrayIcon_WCT1>(std::string("scissors")));
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      2, 3);
  action(1, [this] { stop(); });
  // The glow is set here and not in the constructor because `intray` exists only on frames 2 and
  // 3, so the path to the scissors leads nowhere before.
  action(2, [this] {
    stop();
    tellScene(*this, [](Step_WCT1& s) {
      if (auto scissor = s.clip("tray.intray.scissor")) scissor->filters = {s.gf};
    });
  });
  action(4, [this] { stop(); });
}

Mc_pet_bandage4_158::Mc_pet_bandage4_158() : OverlayPanel(bandageColourPanel()) {
  onOpen([this] {
    tellScene(*this, [](Step_WCT1& s) { s.stopSound(SoundController_WCT1::SOUND_WRITE); });
  });
  onClosed([this] { tellScene(*this, [](Step_WCT1& s) { s.bandagePanel.closed(s); }); });
}

Light_WCT1::Light_WCT1(const std::string& caption, std::uint32_t fill) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  place("look", nothing(), 1, 1);
  place("look", captioned(Look::ellipse(box(40, 40), fill), caption, 9), 2, 2);
  stopAtEveryFrame(*this);
}

UltrasoundScreen_WCT1::UltrasoundScreen_WCT1() {
  mouseEnabled = false;
  mouseChildren = false;
  place("screen", Look::round(box(190, 64), screenDark));
  place("label", text("ultrasound: look for the heart", {-90, -24, 180, 48},
                      {13, color::white, true, rt::TextAlign::Center, true}));
  stop();
}

RateMachine_WCT1::RateMachine_WCT1() {
  mouseEnabled = false;
  mouseChildren = false;
  place("screen", Look::round(box(150, 70), screenDark));
  place("label", text("heart rate", {-70, -32, 140, 20}, {13, color::white, true}));
  // The reading starts empty and is filled in from outside through this name.
  place("rateTempTxt", text("", {-70, -10, 140, 36}, {26, 0x76FF03, true}));
  stop();
}

Mc_catyZoom_148::Mc_catyZoom_148() {
  frames(CLOSED_END);
  label(OPEN, "end");
  label(4, "goback");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), 2, 8);
  // The offset at frame 2 keeps the panel centred while it is small. Its centre is at (400, 240);
  // scaled by 0.75 that becomes (300, 180), and adding (100, 60) brings it back to (400, 240).
  place("frame", Look::round({170, 60, 460, 360}, color::panel), 2, 8)
      .at(2, {100, 60, 0.75, 0.75})
      .at(OPEN, {0, 0});
  place("title",
        text("Rub heal cream on the sore spots", {190, 76, 420, 28}, {18, color::ink, true}), 3, 8);
  place(
      "inpanel",
      [] {
        auto in = rt::make<rt::Clip>();
        in->place("heart", [] {
            auto heart = rt::make<rt::Clip>();
            heart->place("inheart", [] {
              auto h = rt::make<rt::Clip>();
              h->frames(2);
              h->place("look", captioned(Look::ellipse(box(200, 170), 0xE57373), "weak heart", 14),
                       1, 1);
              // These tables hold three positions, so HEART_SPOTS must not exceed 3 unless both
              // are extended.
              const double xs[] = {-50, 45, 0};
              const double ys[] = {-30, -25, 40};
              for (int i = 0; i < Step_WCT1::HEART_SPOTS; ++i)
                h->place(
                     "heartspt" + std::to_string(i + 1),
                     [] {
                       auto spot = rt::make<rt::Clip>();
                       // Frame 2 has no look: a sore spot disappears when it is sent there.
                       spot->frames(2);
                       spot->mouseChildren = false;
                       spot->mouseEnabled = false;
                       spot->place("look",
                                   captioned(Look::ellipse(box(44, 44), 0x8E24AA), "sore", 9), 1,
                                   1);
                       stopAtEveryFrame(*spot);
                       return std::shared_ptr<rt::DisplayObject>(spot);
                     },
                     1, 1)
                    .pos(xs[i], ys[i]);
              // The spots are placed on frame 1 only, so moving `inheart` to 2 swaps in the
              // healthy heart and takes all the sore spots away at once.
              h->place("look",
                       captioned(Look::ellipse(box(200, 170), heartRed), "healthy heart ♥", 14), 2,
                       2);
              stopAtEveryFrame(*h);
              return std::shared_ptr<rt::DisplayObject>(h);
            });
            heart->stop();
            return std::shared_ptr<rt::DisplayObject>(heart);
          }).pos(380, 250);
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      2, 8);
  // The cream and the close button exist on frame 3 alone, so neither can be used while the panel
  // is opening or closing.
  place("healcream1", made<TrayIcon_WCT1>(std::string("heal cream")), 3, 3).pos(560, 350);
  place("btnPanelClose", button(Look::round(box(44, 44), color::red, "X")), 3, 3).pos(600, 90);
  action(1, [this] { stop(); });
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_WCT1& s) { s.stopSound(SoundController_WCT1::SOUND_WRITE); });
  });
  // An unhealed heart keeps its low reading; the healed one has written "85" itself.
  action(7, [this] {
    tellScene(*this, [](Step_WCT1& s) {
      if (auto icon = s.iconOf("healcream")) icon->visible = true;
    });
  });
  // Everything drawn ends at 8, so the close-up is already out of sight when the scene hears that
  // it has closed.
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_WCT1& s) { s.heartZoom.closed(s); });
  });
}
