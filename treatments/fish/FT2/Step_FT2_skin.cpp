// The bandage: laid on the cut, given a colour, watched until it glows, tapped off and thrown
// into the bin. (The ointment and the cotton are rubs: their rows are in Step_FT2.cpp.)

#include "rt/stage.hpp"
#include "rt/text_field.hpp"
#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/framework/families/MoveTween.hpp"

// Works only while the close-up cut still stands on frame 1. Moving the cut to "blank" here makes
// a second drop fail that check, so one bandage is laid once. Two clips are made ready: the one on
// the close-up fish, and the scene's hidden copy that will later fly to the bin.
void Step_FT2::applyBandage() {
  auto fish = zoomFish();
  auto cut = fish ? fish->childAs<rt::Clip>("body.cut1") : nullptr;
  if (!cut || cut->currentFrame() != 1 || !pointerOver("zoomPanel.inpanel.hitcut1")) return;
  promptOff();
  playEffects("bandage");
  disarmGlow();
  handTo(1);
  cut->gotoAndStop("blank");
  currentBandage = fish->childAs<rt::Clip>("body.inbandage");
  if (currentBandage) currentBandage->gotoAndStop("default");
  currentBandage1 = clip("inbandage");
  if (currentBandage1) {
    currentBandage1->visible = false;
    currentBandage1->gotoAndStop("default");
  }
  bandagePanel.open(*this);
  removeDragObject();
}

void Step_FT2::selectBandage(const std::string& name) {
  if (name.find("bcolor") == std::string::npos || !standsAtEnd("bandagePanel")) return;
  // Both copies take the colour, so the one that flies matches the one on the fish; a copy without
  // that label keeps its look.
  for (const auto& b : {currentBandage, currentBandage1})
    if (b && b->hasLabel(name)) b->gotoAndStop(name);
  if (auto panel = clip("bandagePanel")) panel->gotoAndPlay("goback");
}

void Step_FT2::afterBandagePanel() {
  isBandage = true;
  // The watch is started only from frame 1, so a run already under way is not restarted.
  if (auto watch = clip("zoomPanel.temp"); watch && watch->currentFrame() == 1)
    watch->gotoAndPlay(2);
  if (auto icon = iconOf("bandage")) icon->visible = true;
  GameState_T = "zoomScreen";
  if (auto title = childAs<rt::TextField>("zoomPanel.inpanel.title"))
    title->text = "Keep the bandage on until the watch rings, then tap it";
  raiseBin();
}

void Step_FT2::afterWatch() {
  playEffects("highlight");
  if (currentBandage) currentBandage->filters = {gf};
}

// Before the watch reaches "end" a tap can only open the colour panel, and only while no bandage
// is on. At "end" the tap hands over from the fish's bandage to the scene's copy, and isTween
// makes holdsBack() true for the flight.
void Step_FT2::tapCut() {
  auto watch = clip("zoomPanel.temp");
  const bool watched = watch && watch->currentLabel() == "end";
  if (watched && !isTween && currentBandage && currentBandage1) {
    promptOff();
    if (auto cut = child("zoomPanel.inpanel.hitcut1")) cut->mouseEnabled = false;
    playEffects("removebandage");
    isTween = true;
    isBandage = false;
    for (const char* bin : {"backdustbin", "frontdustbin"})
      if (auto b = clip(bin)) b->gotoAndStop(2);
    tweenMc = currentBandage1;
    tweenMc->visible = true;
    tweenMc->filters.clear();
    // The look must be read before the fish's bandage goes to "blank", or the copy would fly
    // blank.
    const std::string look = currentBandage->currentLabel();
    if (tweenMc->hasLabel(look)) tweenMc->gotoAndStop(look);
    currentBandage->gotoAndStop("blank");
    if (rt::Stage* stage = this->stage()) {
      // The copy starts under the pointer, converted from stage to scene coordinates.
      const rt::Point p = globalToLocal(stage->pointer());
      tweenMc->x = p.x;
      tweenMc->y = p.y;
    }
    raiseBin();
    if (auto bin = child("backdustbin"))
      tweenTo(tweenMc, bin->x, bin->y, [this] { onMotionFinish(); });
    return;
  }
  if (!watched && !isBandageActDone && !isBandage) bandagePanel.open(*this);
}

// The done flag is set before the close-up plays "goback", because afterZoomPanel reads it to
// choose between finishing the tool and giving the icon back. The null check makes a repeated call
// harmless.
void Step_FT2::onMotionFinish() {
  if (!tweenMc) return;
  isBandageActDone = true;
  tweenMc->gotoAndStop("blank");
  tweenMc->x = PARKED_X;
  tweenMc = nullptr;
  isTween = false;
  for (const char* bin : {"backdustbin", "frontdustbin"})
    if (auto b = clip(bin)) b->gotoAndStop(1);
  if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
}
