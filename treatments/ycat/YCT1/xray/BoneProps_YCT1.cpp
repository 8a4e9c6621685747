/*
 * Builds the clips for the x-ray and ultrasound steps from captioned shapes laid on numbered
 * frames. The two-frame clips stop in their constructors and change their look when sent to the
 * other frame. The tray and the fish work as a pair: the fish lies inside the tray's dish, and on
 * its last frame it sends the tray away.
 */
#include "treatments/ycat/YCT1/xray/BoneProps_YCT1.hpp"

#include "shell/art/Placeholder.hpp"

namespace {
using namespace art;
using rt::Look;
constexpr std::uint32_t xrayDark = 0x263238;
constexpr std::uint32_t boneWhite = 0xECEFF1;
}  // namespace

XrayBone_YCT1::XrayBone_YCT1() {
  frames(2);
  stop();
  mouseChildren = false;
  place("hidden", shape(Look::ellipse(box(60, 20), 0x455A64)), 1, 1);
  place("seen", shape(captioned(Look::ellipse(box(60, 20), boneWhite), "bone", 10)), 2, 2);
}

XrayCat_YCT1::XrayCat_YCT1() {
  mouseEnabled = false;
  mouseChildren = false;
  place("shadow",
        shape(captioned(Look::ellipse({-85, -150, 170, 280}, xrayDark), "x-ray", 12, boneWhite)));
  place("body", [] {
    auto body = std::make_shared<rt::Clip>();
    body->place("ribs", shape(Look::rect({-40, -30, 80, 6}, 0x78909C))).pos(0, -10);
    body->place("spine", shape(Look::rect({-3, -140, 6, 250}, 0x78909C)));
    body->place<XrayBone_YCT1>("bone").pos(0, 50);
    return std::shared_ptr<rt::DisplayObject>(body);
  });
}

FishBone_YCT1::FishBone_YCT1() {
  frames(2);
  stop();
  mouseEnabled = false;
  // Covers frame 2 only, so the clip is empty while it rests on frame 1.
  place("bone", shape(captioned(Look::ellipse(box(60, 20), boneWhite), "fish bone", 9)), 2, 2);
}

RedLight_YCT1::RedLight_YCT1() {
  frames(2);
  stop();
  place("lamp", shape(Look::ellipse(box(22, 22), 0x5D4037)), 1, 1);
  place("lamp", shape(captioned(Look::ellipse(box(22, 22), 0xFF1744), "scan", 9)), 2, 2);
}

UltraTool_YCT1::UltraTool_YCT1() {
  mouseEnabled = false;
  mouseChildren = false;
  place("screen", shape(captioned(Look::rect({-95, -170, 190, 22}, 0x37474F), "ultrasound", 12,
                                  color::white)));
  // The window lies over the cat's chest and belly, where the bone travels.
  place("ultrapatch", Look::rect({-70, -120, 140, 230}, 0x000000)).pos(0, 0);
}

InFish_YCT1::InFish_YCT1() {
  frames(4);
  stop();
  mouseEnabled = false;
  place("fish", shape(captioned(Look::ellipse(box(50, 18), boneWhite), "fish bone", 9)), 2, 4)
      .at(2, {0, -40})
      .at(4, {0, 0});
  action(4, [this] {
    // Without this stop the fish would loop and send the tray off again.
    stop();
    // Two levels up: the dish holds the fish, and the tray holds the dish.
    if (auto* tray = ownerAs<FishTray_YCT1>(2)) tray->gotoAndPlay(FishTray_YCT1::GOBACK);
  });
}

FishTray_YCT1::FishTray_YCT1() {
  // Frames 1 to 6 bring the dish from y 200 to 0, and frames 7 to 11 take it back.
  frames(AWAY);
  label(IN, "in");
  label(GOBACK, "goback");
  const rt::Pose out{0, 200};
  place("intray",
        [] {
          auto dish = std::make_shared<rt::Clip>();
          dish->place("dish", shape(captioned(Look::ellipse(box(130, 50), 0xB0BEC5), "tray", 12)));
          dish->place<InFish_YCT1>("infish");
          return std::shared_ptr<rt::DisplayObject>(dish);
        })
      .at(1, out)
      .at(IN, {0, 0})
      .at(GOBACK, {0, 0})
      .at(AWAY, out);
  action(1, [this] { stop(); });
  action(IN, [this] { stop(); });
  action(AWAY, [this] { stop(); });
}
