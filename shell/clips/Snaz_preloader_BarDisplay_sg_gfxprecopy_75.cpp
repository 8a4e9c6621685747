/*
 * Draws the filling bar with two buttons below it and waits on frame 1 until the panel plays it.
 * The last frame turns the waiting button into a working Start button, whose press loads the next
 * module and removes the preloader from the shell.
 */
#include "shell/clips/Snaz_preloader_BarDisplay_sg_gfxprecopy_75.hpp"

#include "shell/ModuleKeys.hpp"
#include "shell/SWCClass.hpp"
#include "shell/clips/ShellLooks.hpp"

namespace {

// The over and down states are copies of the up state, so they keep its caption style and differ
// only in opacity.
void setButtonLooks(rt::SimpleButton& button, std::uint32_t fill, const std::string& caption) {
  auto up = rt::Look::round(rt::Look::centered(200, 60), fill, caption);
  up.captionSize = 24;
  up.captionColor = shell_looks::WHITE;
  auto over = up;
  over.fillAlpha = 0.85;
  auto down = up;
  down.fillAlpha = 0.7;
  button.upState = up;
  button.overState = over;
  button.downState = down;
}

std::shared_ptr<rt::DisplayObject> makeStartButton() {
  auto button = std::make_shared<rt::SimpleButton>();
  setButtonLooks(*button, shell_looks::WAITING, "Loading...");
  return button;
}

std::shared_ptr<rt::DisplayObject> makeIdleButton() {
  auto button = std::make_shared<rt::SimpleButton>();
  auto l = rt::Look::ellipse(rt::Look::centered(44, 44), shell_looks::TRACK, "");
  button->upState = button->overState = button->downState = l;
  return button;
}

}  // namespace

Snaz_preloader_BarDisplay_sg_gfxprecopy_75::Snaz_preloader_BarDisplay_sg_gfxprecopy_75() {
  frames(ARM_FRAME);
  place("track", rt::Look::rect({-250, -12, 500, 24}, shell_looks::TRACK));
  // The shape begins at its own x 0, so scaling widens it to the right from -247: about 10 pixels
  // at 0.02, then 494, ending 3 pixels inside the track.
  place("fill", rt::Look::rect({0, -9, 494, 18}, shell_looks::FILL))
      .at(1, {-247, 0, 0.02, 1})
      .at(ARM_FRAME, {-247, 0, 1, 1});
  place("start2", rt::Factory(makeStartButton)).pos(0, 75);
  place("start1", rt::Factory(makeIdleButton)).pos(160, 75);
  action(1, [this] { stop(); });
  action(ARM_FRAME, [this] {
    stop();
    armStart();
  });
}

void Snaz_preloader_BarDisplay_sg_gfxprecopy_75::armStart() {
  auto start = childAs<rt::SimpleButton>("start2");
  if (!start) return;
  armed_ = true;
  setButtonLooks(*start, shell_looks::START, "Start");
  // The listener is added only now, so a press while the button still says "Loading..." does not
  // reach playGame.
  start->addEventListener(rt::MouseEvent::MOUSE_DOWN, this,
                          &Snaz_preloader_BarDisplay_sg_gfxprecopy_75::playGame);
}

void Snaz_preloader_BarDisplay_sg_gfxprecopy_75::playGame(rt::MouseEvent&) {
  SWCClass* shell = ownerAs<SWCClass>(2);
  if (!shell) return;
  // Keeps this bar alive while it takes its own preloader off the shell.
  auto keep = self();
  SWCClass::GameState = "welcome";
  shell->loadSwf(moduleFileOf("ClinovaIAP"), "ClinovaIAP");
  // These are the shell's children: its "bar" is the hint strip, not this clip of the same name
  // inside the panel.
  for (const char* name : {"mc2", "bar"}) {
    if (auto clip = shell->getChildByName(name)) shell->removeChild(clip);
  }
}
