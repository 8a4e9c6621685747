/*
 * Lays the parents' screen over the title and turns its pages. The constructor only places the
 * children; init() then hooks swipes on the stage and clicks on the screen itself. A swipe moves
 * the pages and their dots to the same frame, and a click on BtnClose takes both listeners off
 * before the owning menu is told to remove the screen. The page shown is kept nowhere but in the
 * playhead of the pages clip.
 */
#include "menu/parents/ParentScreen_ClinovaIAP.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/common/babytollytext_prcopy2nw_3.hpp"
#include "menu/common/closeButtons_01_15.hpp"
#include "menu/parents/ParentPanel_ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "rt/stage.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

ParentScreen_ClinovaIAP::ParentScreen_ClinovaIAP() {
  using namespace art;
  look = rt::Look::rect({0, 0, 800, 480}, color::cream);  // covers the title beneath
  place("title",
        text("For parents", box(400, 44), {.size = 32, .color = color::roof, .bold = true}))
      .pos(400, 42);
  place<ParentPanel_ClinovaIAP>("panel").pos(400, 238);
  place("hint", text("Swipe left or right to turn the pages (the arrow keys work too).",
                     box(560, 24), {.size = 15}))
      .pos(400, 450);
  place<babytollytext_prcopy2nw_3>("logo").pos(115, 42);
  place<closeButtons_01_15>("BtnClose").pos(750, 42);
}

void ParentScreen_ClinovaIAP::init() {
  add_SwipeListener();
  addEventListener(rt::MouseEvent::CLICK, this, &ParentScreen_ClinovaIAP::onClick);
}

// Takes off the click listener only: the swipe listener sits on the stage, not on this clip, and
// needs remove_SwipeListener() as well.
void ParentScreen_ClinovaIAP::remove() {
  removeEventListener(rt::MouseEvent::CLICK, this, &ParentScreen_ClinovaIAP::onClick);
}

// Swipes are heard on the stage, so that a swipe anywhere, and the arrow keys, turn the pages.
// (A touch screen has to be in gesture mode for swipes; the runtime always reports them.)
void ParentScreen_ClinovaIAP::add_SwipeListener() {
  if (rt::Stage* s = rt::Stage::current())
    s->addEventListener(rt::SwipeEvent::SWIPE, this, &ParentScreen_ClinovaIAP::onSwipe);
}

void ParentScreen_ClinovaIAP::remove_SwipeListener() {
  if (rt::Stage* s = rt::Stage::current())
    s->removeEventListener(rt::SwipeEvent::SWIPE, this, &ParentScreen_ClinovaIAP::onSwipe);
}

// Frames count from 1, so 0 means that the panel or its pages were not found.
int ParentScreen_ClinovaIAP::page() const {
  auto pages = childAs<rt::Clip>("panel.inpanel");
  return pages ? pages->currentFrame() : 0;
}

int ParentScreen_ClinovaIAP::pageCount() const {
  auto pages = childAs<rt::Clip>("panel.inpanel");
  return pages ? pages->totalFrames() : 0;
}

void ParentScreen_ClinovaIAP::onSwipe(rt::SwipeEvent& event) {
  auto pages = childAs<rt::Clip>("panel.inpanel");
  auto dots = childAs<rt::Clip>("panel.panelCircle");
  if (!pages || !dots) return;
  const int now = pages->currentFrame();
  int next = now;
  // The ends do not wrap: with three pages, offset -1 takes page 2 to 3 but leaves page 3 where it
  // is, and offset 1 leaves page 1.
  if (event.offsetX == 1 && now > 1) next = now - 1;
  if (event.offsetX == -1 && now < pages->totalFrames()) next = now + 1;
  pages->gotoAndStop(next);
  dots->gotoAndStop(next);
}

void ParentScreen_ClinovaIAP::onClick(rt::MouseEvent& event) {
  if (!event.target || event.target->name != "BtnClose") return;
  remove_SwipeListener();
  remove();
  if (auto* menu = ownerAs<ClinovaIAP>(1)) menu->removeParentScreen();
  Sounds::play(Sounds::SOUND_CLICK);
}
