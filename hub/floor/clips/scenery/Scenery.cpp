/*
 * Builds the floor's scenery as timelines: pictures placed on frame ranges, with rests and small
 * actions on single frames. Simple pieces come from a list of frames through plainPiece, while the
 * background, panels, burst, cloud and hint hand lay out their own children. Most clips here do
 * nothing until other code moves them to a frame; the actions then stop them, set the snow's mask
 * or clear a flag on the owner.
 */
#include "hub/floor/clips/scenery/Scenery.hpp"

#include "heroine/TollyOwner.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/floor/clips/weather/Weather.hpp"
#include "shell/art/Placeholder.hpp"

PlainPiece::PlainPiece(const std::vector<PieceFrame>& frameList) {
  frames(int(frameList.size()));
  // Frames count from 1 and the list from 0, hence f - 1. A frame without a look gets no child but
  // still rests, so a piece can have an empty state.
  for (int f = 1; f <= int(frameList.size()); ++f) {
    const PieceFrame& pf = frameList[f - 1];
    if (!pf.label.empty()) label(f, pf.label);
    if (pf.look) place("look", *pf.look, f, f).pos(pf.x, pf.y);
    restAt(f);
  }
}

rt::Factory plainPiece(std::vector<PieceFrame> frameList) {
  // The factory keeps its own copy of the list, so it can be called again and builds a new,
  // separate piece each time.
  return [frameList = std::move(frameList)] {
    return std::shared_ptr<rt::DisplayObject>(rt::make<PlainPiece>(frameList));
  };
}

Background_GamePlay::Background_GamePlay() {
  using namespace art;
  frames(2);
  label(2, "updated");
  place("wall", captioned(rt::Look::rect({0, 0, 800, 300}, color::clinicWall), "", 12), 1, 1);
  place("wall", captioned(rt::Look::rect({0, 0, 800, 300}, 0xE3F2FD), "", 12), 2, 2);
  // From here on the children have no frame range and serve both walls; only the wall picture
  // changes between frames 1 and 2.
  place("window", captioned(rt::Look::rect({0, 0, 160, 100}, color::sky), "", 12)).pos(40, 70);
  place<mc_sceneoutsidewindow_684>("car1").pos(40, 70);
  place<mc_sceneoutsidewindowcopy_695>("car2").pos(40, 70);
  // The snowfall's space (820 by 500 where its flakes start) fits the window, and only the
  // window shows it.
  place("snowMC", [] {
    return std::shared_ptr<rt::DisplayObject>(rt::make<rt::Clip>("snowMC"));
  }).pose(rt::Pose{40, 70, 160.0 / 820, 100.0 / 500});
  // Serves as the snow's mask. A flake falls to y 600 in its own space, which is 70 + 600 × 0.2 =
  // 190 here, 20 below the window's lower edge at 170.
  place("snowWindow", rt::Look::rect({0, 0, 160, 100}, color::white)).pos(40, 70);
  place<rainslow_721>("rainMc").pos(40, 70);
  place<sprklightoutside_723>("thunder").pos(40, 70);
  place("windowFrame", rt::Look::rect({0, 0, 160, 8}, color::white)).pos(40, 120);
  place<Door_GamePlay>("door").pos(250, 255);
  place<Dustbin_GamePlay>("dustbin").pos(768, 160);
  // Both rests set the mask, so it is in place whichever frame the background is sent to.
  restAt(1, [this] { maskSnow(); });
  restAt(2, [this] { maskSnow(); });
}

void Background_GamePlay::maskSnow() {
  auto holder = child("snowMC");
  auto window = child("snowWindow");
  // Does nothing if either child is absent or the mask is already set, so repeated calls are
  // harmless.
  if (holder && window && holder->mask() != window) holder->setMask(window);
}

SnapPanel_GamePlay::SnapPanel_GamePlay() {
  using namespace art;
  frames(2);
  place("snapBack", captioned(rt::Look::round(box(520, 360), color::panel), "", 12), 2, 2);
  // The holder the camera puts the picture in, from its top left corner.
  place(
      "snapMc", [] { return std::shared_ptr<rt::DisplayObject>(rt::make<rt::Clip>("snapMc")); }, 2,
      2)
      .pose(rt::Pose{-220, -165, 0.8, 0.8});
  place("btnSnapClose",
        button(captioned(rt::Look::ellipse(box(40, 40), color::red), "X", 18, color::white)), 2, 2)
      .pos(250, -170);
  place("BtnSave",
        button(captioned(rt::Look::round(box(110, 40), color::play), "Save", 16, color::white)), 2,
        2)
      .pos(-140, 140);
  place("BtnShare",
        button(captioned(rt::Look::round(box(110, 40), color::blue), "Share", 16, color::white)), 2,
        2)
      .pos(0, 140);
  place("BtnEmail", button(captioned(rt::Look::round(box(110, 40), color::gold), "Email", 16)), 2,
        2)
      .pos(140, 140);
  // Closed on the dress-up screen, the picture is no longer shown: Tolly's tool poses sound again.
  action(1, [this] {
    stop();
    // Under an owner of another type the cast gives null, and closing the panel only stops it.
    if (auto* dressup = ownerAs<DressupTollyOwner>(1)) dressup->isImage = false;
  });
  openAt(2);
}

ImageSaved_GamePlay::ImageSaved_GamePlay() {
  using namespace art;
  frames(3);
  label(1, "saved");
  label(2, "notSaved");
  label(3, "blank");
  place("note", captioned(rt::Look::round(box(300, 140), color::cream), "Saved to your photos", 18),
        1, 1);
  place("note",
        captioned(rt::Look::round(box(300, 140), color::pink), "Could not save the picture", 18), 2,
        2);
  // One OK button spans frames 1 and 2 and so serves both notes; the blank frame has neither note
  // nor button.
  place("btnImgSave",
        button(captioned(rt::Look::round(box(90, 40), color::play), "OK", 18, color::white)), 1, 2)
      .pos(0, 40);
  openAt(1);
  openAt(2);
  restAt(3);
}

StarBurst_GamePlay::StarBurst_GamePlay() {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  frames(LAST);
  for (int i = 0; i < 6; ++i) {
    // Two rows of three: star 4 has 4 % 3 - 1 = 0 and is not below 3, so it flies to (0, 40),
    // while star 0 flies to (-50, -40). All start small at the centre and end at alpha 0.
    const double dx = (i % 3 - 1) * 50.0;
    const double dy = (i < 3 ? -1 : 1) * 40.0;
    place("star" + std::to_string(i),
          captioned(rt::Look::ellipse(box(22, 22), color::gold), "*", 14), 2, LAST)
        .at(2, {0, 0, 0.3, 0.3})
        .at(LAST, {dx, dy, 1, 1, 0, 0});
  }
  action(1, [this] { stop(); });
  // Returning to frame 1, where no star is placed, leaves the burst ready to be played from 2
  // again.
  action(LAST, [this] { gotoAndStop(1); });
}

FightCloud_GamePlay::FightCloud_GamePlay() {
  using namespace art;
  place("cloud", captioned(rt::Look::ellipse(box(200, 110), 0xCFD8DC), "fight!", 20)).at(1, {});
  restAt(1);
}

HintHand_GamePlay::HintHand_GamePlay() {
  using namespace art;
  // The hand lies over the very thing to be tapped, so it must not take the tap itself.
  mouseEnabled = false;
  mouseChildren = false;
  frames(7);
  const rt::Look hand = captioned(rt::Look::round(box(50, 30), color::skin), "tap!", 13);
  place("hand", hand, 2, 2).pos(200, 220);  // Tolly at the desk
  place("hand", hand, 3, 3).pos(390, 300);  // the place by the pets
  place("hand", hand, 4, 4).pos(190, 260);  // back to the desk
  place("hand", hand, 7, 7).pos(400, 290);  // Tolly by the pets
  // Every frame stops, so a hint stays until the clip is sent to another frame. Frames 1, 5 and 6
  // have no hand placed and show nothing.
  for (int f = 1; f <= 7; ++f) action(f, [this] { stop(); });
}

// PlainPiece is not in the list: its constructor needs a frame list, and plainPiece supplies it.
void registerScenerySymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Background_GamePlay, SnapPanel_GamePlay, ImageSaved_GamePlay,
                 StarBurst_GamePlay, FightCloud_GamePlay, HintHand_GamePlay);
}
