/*
 * Runs the mixing game on two timelines, the panel's and the glass's. The panel opens to "end",
 * lights the green tube and tells the scene; the glass then waits at a drop frame until it is sent
 * to a bottle's label, plays that pour and stops at the next drop frame, where the following
 * bottle lights up. After the third pour the glass marks the syrup done on the scene and sends the
 * panel to "goback", which runs on to "miniGameEnd" and reports the close. Glass and bottles are
 * siblings on one table, and they find each other by name.
 */
#include "treatments/ycat/YCT1/syrup/SyrupGame_YCT1.hpp"

#include <string>

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/Sounds_YCT1.hpp"

namespace {
using namespace art;
using rt::Look;
using S = SoundController_YCT1;

rt::Look bottleLook(const Bottle_YCT1& b, bool emptied) {
  // The shape follows the end of the name: "greentube" is drawn as a tall rounded box,
  // "purpleflask" and "orangebottle" as ellipses.
  const bool tube = std::string_view(b.name).ends_with("tube");
  Look l = tube ? Look::round(box(30, 90), emptied ? color::white : b.color)
                : Look::ellipse(box(60, 80), emptied ? color::white : b.color);
  return captioned(l, std::string(b.caption) + (emptied ? " (empty)" : ""), 9);
}

// The bottle picture beside the glass, by name.
std::shared_ptr<rt::Clip> bottleBeside(const rt::Clip& glass, const std::string& name) {
  // The bottles are children of the glass's parent, so a glass not yet placed on a table yields
  // null, which callers check for.
  auto* table = glass.parent();
  return table ? table->childAs<rt::Clip>(name) : nullptr;
}

// The glass shows an emptied bottle again, and the next one glows.
void nextBottle(waterjar_176& glass, const std::string& poured, const std::string& next) {
  // Stops outside the scene call, so the glass waits here whatever happens with the scene.
  glass.stop();
  tellScene(glass, [&](Step_YCT1& s) {
    s.playEffects("highlight");
    if (auto b = bottleBeside(glass, poured)) {
      b->visible = true;
      b->gotoAndStop(2);
    }
    if (auto b = bottleBeside(glass, next)) b->filters = {s.glowFilter()};
  });
}
}  // namespace

Bottle_YCT1Picture::Bottle_YCT1Picture(const Bottle_YCT1& bottle) {
  mouseChildren = false;
  frames(2);
  // Holds the full picture; without this the clip would run on to the emptied one by itself.
  stop();
  place("bottle", shape(bottleLook(bottle, false)), 1, 1);
  place("bottle", shape(bottleLook(bottle, true)), 2, 2);
}

BottleTwin_YCT1::BottleTwin_YCT1(const Bottle_YCT1& bottle) {
  mouseChildren = false;
  place("bottle", shape(bottleLook(bottle, false))).pose({0, 0, 1, 1, -30});
}

waterjar_176::waterjar_176() {
  frames(DONE);
  label(DROP_GREEN, "dropgreentube");
  label(2, "greentube");
  label(DROP_PURPLE, "droppurpleflask");
  label(10, "purpleflask");
  label(DROP_ORANGE, "droporangebottle");
  label(ORANGE, "orangebottle");
  mouseChildren = false;
  place("jar", shape(captioned(Look::rect({-50, -70, 100, 140}, 0xE3F2FD), "glass", 12)));
  // The layers stack upwards in the glass: green spans y 30 to 66, purple -8 to 28, orange -46 to
  // -10, leaving gaps of 2. Each starts at a tenth of its height and is full at 8, 17 or 27,
  // before the glass reaches its next stop.
  place("green", shape(Look::rect({-46, 30, 92, 36}, 0x43A047)), 2)
      .at(2, {0, 0, 1, 0.1})
      .at(8, {0, 0});
  place("purple", shape(Look::rect({-46, -8, 92, 36}, 0x8E24AA)), 10)
      .at(10, {0, 0, 1, 0.1})
      .at(17, {0, 0});
  place("orange", shape(Look::rect({-46, -46, 92, 36}, 0xFB8C00)), ORANGE)
      .at(ORANGE, {0, 0, 1, 0.1})
      .at(27, {0, 0});

  action(DROP_GREEN, [this] {
    stop();
    Sounds_YCT1::stop(S::SOUND_POUR);
  });
  action(7, [this] { tellScene(*this, [](Step_YCT1& s) { s.playEffects("pourstop"); }); });
  action(DROP_PURPLE, [this] { nextBottle(*this, "greentube", "purpleflask"); });
  action(16, [this] { tellScene(*this, [](Step_YCT1& s) { s.playEffects("pourstop"); }); });
  action(DROP_ORANGE, [this] { nextBottle(*this, "purpleflask", "orangebottle"); });
  // Set as the third pour begins at frame 19, not when it ends at 33.
  action(ORANGE, [this] { tellScene(*this, [](Step_YCT1& s) { s.isClickable = true; }); });
  action(25, [this] {
    tellScene(*this, [](Step_YCT1& s) { s.playEffects("pourstop"); });
    Sounds_YCT1::stop(S::SOUND_POUR);
  });
  // The first two bottles are shown emptied by nextBottle at the following drop frame; no drop
  // frame follows the third pour, so its bottle is handled here.
  action(28, [this] {
    if (auto b = bottleBeside(*this, "orangebottle")) {
      b->visible = true;
      b->gotoAndStop(2);
    }
  });
  // isSyrupDone is set before the panel is sent back, so it already holds when the panel's last
  // frame calls closed.
  action(DONE, [this] {
    stop();
    Sounds_YCT1::stop(S::SOUND_POUR);
    tellScene(*this, [](Step_YCT1& s) { s.isSyrupDone = true; });
    // The glass stands on the table, the table in the panel.
    if (auto* panel = ownerAs<Mc_Medicine_166>(2)) panel->gotoAndPlay("goback");
  });
}

Mc_Medicine_166::Mc_Medicine_166() {
  frames(MINI_GAME_END);
  label(END, "end");
  label(GOBACK, "goback");
  label(MINI_GAME_END, "miniGameEnd");
  const rt::Pose small{400, 240, 0.2, 0.2};
  const rt::Pose open{400, 240};
  place("shade", shape(panelShade()), 2, GOBACK);
  place("board",
        picture({{Look::round({-360, -220, 720, 440}, 0xFFF3E0)},
                 {captioned(Look::rect({-300, -205, 600, 30}, 0xFFF3E0),
                            "Mix the syrup: green, then purple, then orange", 18)}}),
        2, GOBACK)
      .at(2, small)
      .at(END, open)
      .at(GOBACK, small);
  place(
      "inpanel",
      [] {
        // Each run of this factory builds a new table, with the glass at its first frame and the
        // bottles full.
        auto table = std::make_shared<rt::Clip>();
        table->place<waterjar_176>("glass").pos(0, 40);
        const double xs[] = {-300, -220, -140, 140, 220, 300, -300};
        const double ys[] = {-60, -60, -60, -60, -60, -60, 120};
        int i = 0;
        // Steps of 3 modulo 7 visit the slots 0, 3, 6, 2, 5, 1, 4, so no two bottles share a
        // place: green gets slot 0, purple 3, orange 6. An eighth bottle would land on slot 0
        // again, so more bottles need more positions and a new modulus.
        for (const Bottle_YCT1& b : kBottles_YCT1) {
          // The three right bottles and the decoys are mixed on the table.
          const int slot = (i * 3) % 7;
          table
              ->place(std::string(b.name),
                      [&b] {
                        // Capturing by reference holds up after the loop because b refers to an
                        // element of the constant array kBottles_YCT1, which lives as long as the
                        // program.
                        return std::shared_ptr<rt::DisplayObject>(rt::make<Bottle_YCT1Picture>(b));
                      })
              .pos(xs[slot], ys[slot]);
          ++i;
        }
        return std::shared_ptr<rt::DisplayObject>(table);
      },
      2, GOBACK)
      .at(2, small)
      .at(END, open)
      .at(GOBACK, small);
  place("btnMiniGameClose", button(Look::round(box(90, 40), color::red, "close")), 2, GOBACK)
      .at(2, small)
      .at(END, {710, 50})
      .at(GOBACK, small);

  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [this](Step_YCT1& s) {
      s.playEffects("highlight");
      // The first glow is given here because the glass lights only the second and third bottles.
      if (auto green = childAs<rt::Clip>("inpanel.greentube")) green->filters = {s.glowFilter()};
      s.syrupGame.opened(s);
    });
  });
  // Silences the pour before reporting: a panel closed in mid-pour may leave the glass short of
  // its own stop at 7, 16 or 25.
  action(MINI_GAME_END, [this] {
    stop();
    Sounds_YCT1::stop(S::SOUND_POUR);
    tellScene(*this, [](Step_YCT1& s) { s.syrupGame.closed(s); });
  });
}
