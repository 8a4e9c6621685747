/*
 * Builds the clips of both mini-games in their constructors: labelled frames, the art placed on
 * them and a few frame actions. The zoom clip drives the scene, reporting that the maze may open,
 * that its picture needs refreshing and that it has closed. The boards and bacteria rest on a
 * frame until the scene moves them, while rules and counts stay in Step_DT2. Positions come from
 * the maze layout and the scene's constants, so the zoomed picture and the live game line up.
 */
#include "treatments/dog/DT2/panels/MiniGames_DT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/panels/MazeLayout_DT2.hpp"
#include "treatments/dog/DT2/patient/Mc_Dogear_6.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using namespace maze_dt2;
using rt::Look;
constexpr std::uint32_t dustBrown = 0x8D6E63;
constexpr std::uint32_t germGreen = 0x7CB342;

// Takes the clip and its children out of pointer targeting, so that presses go to what lies
// beneath.
void still(rt::Clip& c) {
  c.mouseEnabled = false;
  c.mouseChildren = false;
}
rt::Factory dust() { return made<EarSpot_DT2>(std::string("dust"), dustBrown, 34.0, 30.0); }
}  // namespace

MiniGameInside_DT2::MiniGameInside_DT2() {
  frames(2);
  label(1, "earbud");
  label(2, "injection");
  still(*this);
  // Drawn about the centre of the game's board, so that the zoom grows from the middle.
  const double cx = 400, cy = 250;
  place("board", captioned(Look::round({140 - cx, 120 - cy, 520, 272}, 0xFFF3E0), "", 10), 1, 1);
  // Taking off the centre is undone by the zoom clip, which places this picture at (400, 250):
  // dust1 at (215, 330) is stored as (-185, 80) and at full size lands on its live position.
  for (int i = 0; i < DUST; ++i)
    place("dust" + n(i + 1), dust(), 1, 1).pos(dustAt[i].x - cx, dustAt[i].y - cy);
  place("board", captioned(Look::round({130 - cx, 128 - cy, 520, 242}, 0xF8BBD0), "", 10), 2, 2);
  for (int b = 1; b <= Step_DT2::BACTERIA; ++b) {
    const rt::Point at = Step_DT2::bactPosArray[std::size_t(b)];
    place("bact" + n(b), made<EarSpot_DT2>(std::string("germ"), germGreen, 60.0, 34.0), 2, 2)
        .pos(at.x - cx, at.y - cy);
  }
  stopAtEveryFrame(*this);
}

Mc_pet_minigame_212::Mc_pet_minigame_212() {
  frames(CLOSED);
  label(5, "goback");
  label(CLOSED, "miniGameEnd");
  still(*this);
  // The picture exists on frames 2 to 6 only, so the clip shows nothing on 1 and 7.
  place<MiniGameInside_DT2>("inminigame", 2, CLOSED - 1)
      .at(2, {400, 250, 0.3, 0.3})
      .at(OPEN, {400, 250, 1, 1})
      .at(5, {400, 250, 1, 1})
      .at(CLOSED - 1, {400, 250, 0.3, 0.3});
  action(1, [this] { stop(); });
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.zoomedIn(); });
  });
  // A win in the bacteria game jumps from frame 1 straight to 5, so the picture is newly placed
  // and must be told which game to show.
  for (int f : {5, 6})
    action(f, [this] { tellScene(*this, [](Step_DT2& s) { s.setMiniGameVisibility(); }); });
  action(CLOSED, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.miniGame.closed(s); });
  });
}

BlackPatch_DT2::BlackPatch_DT2() {
  frames(2);
  label(2, "blank");
  mouseChildren = false;
  Look l = Look::rect({0, 0, 800, 480}, color::shade);
  l.fillAlpha = 0.55;
  place("shade", l, 1, 1);
  stopAtEveryFrame(*this);
}

MazeBoard_DT2::MazeBoard_DT2() {
  frames(2);
  label(2, "blank");
  place("board", Look::round({140, 120, 520, 272}, 0xFFF3E0), 1, 1);
  place("title",
        text("Steer the earbud to the 7 dust specks, without touching the walls!",
             {140, 44, 520, 30}, {14, color::white, true}),
        1, 1);
  for (int i = 0; i < DUST; ++i)
    place("dust" + n(i + 1), dust(), 1, 1).pos(dustAt[i].x, dustAt[i].y);
  still(*this);
  stopAtEveryFrame(*this);
}

MazeWalls_DT2::MazeWalls_DT2() {
  still(*this);
  int i = 0;
  // Separate rectangles leave the gaps open to an exact shape test: the first inner wall ends at y
  // = 300 and the floor begins at 392.
  for (const rt::Rect& w : walls) place("wall" + n(++i), Look::rect(w, 0x6D4C41));
  stop();
}

cottonwoolusep_226::cottonwoolusep_226() {
  frames(5);
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(34, 34), color::white), "earbud", 8), 1, 1);
  place("look", captioned(Look::ellipse(box(34, 34), 0xFFF59D), "press me", 7), 2, 5)
      .at(2, {0, 0, 1, 1})
      .at(4, {0, 0, 1.25, 1.25})
      .at(5, {0, 0, 1, 1});
  action(1, [this] { stop(); });
  action(5, [this] { gotoAndPlay(2); });
}

InjectionBoard_DT2::InjectionBoard_DT2() {
  frames(2);
  label(2, "blank");
  still(*this);
  // The board is drawn from the same box that bounces the bacteria, so changing it moves both.
  const Step_DT2::Box b = Step_DT2::bounceBox;
  place("board", Look::round({b.left, b.top, b.right - b.left, b.bottom - b.top}, 0xF8BBD0), 1, 1);
  place("title",
        text("Burst every germ with the syringe!", {b.left, 44, b.right - b.left, 30},
             {15, color::white, true}),
        1, 1);
  stopAtEveryFrame(*this);
}

gumssscopy_216::gumssscopy_216() {
  frames(END);
  still(*this);
  place("water1", captioned(Look::ellipse(box(80, 44), 0x81D4FA), "pop!", 10))
      .at(1, {0, 0, 0.6, 0.6})
      .at(END, {0, 0, 1.3, 1.3});
  action(END, [this] {
    stop();
    // Going to "blank" takes this burst clip off its parent's timeline, so it is the last thing
    // done here.
    if (auto* bacterium = dynamic_cast<rt::Clip*>(parent())) bacterium->gotoAndStop("blank");
  });
}

Bacterium_DT2::Bacterium_DT2() {
  frames(3);
  label(2, "burst");
  label(3, "blank");
  still(*this);
  // The 80 by 44 ellipse is twice the half sizes in bounceBox (40 and 22); change them together,
  // or the edges no longer meet the walls.
  place("look", captioned(Look::ellipse(box(80, 44), germGreen), "germ", 10, color::white), 1, 1);
  place<gumssscopy_216>("burst", 2, 2);
  stopAtEveryFrame(*this);
}
