// The soup: the food panel, the cooking game, and the soup given to the patient.

#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"
#include "treatments/ycat/YCT2/soup/SoupGame_YCT2.hpp"

namespace {
// A missing clip counts as resting, as does one on frame 1 or under the label "end"; anywhere else
// the ingredient is still falling.
bool resting(const rt::Clip* fall) {
  return !fall || fall->currentFrame() == 1 || fall->currentLabel() == "end";
}
}  // namespace

// ---- Food panel ----

void Step_YCT2::openFoodPanel() {
  auto icon = iconOf("soup");
  // Frame 2 of the icon is the filled bowl, set by fillSoupIcon and afterSoupPanel, so the panel
  // no longer opens once the soup is cooked.
  if (busy || !icon || icon->currentFrame() != 1) return;
  foodPanel.open(*this);
}

// ---- Cooking ----

void Step_YCT2::soupPanelOpen() {
  playEffects("boil");
  playEffects("highlight");
  // Both ingredients get the filter here; addToPot clears it from the one that has been dropped
  // in.
  for (const char* ingredient : {"carrot", "salt"})
    if (auto c = mini(ingredient)) c->filters = {gf};
  soupGame.opened(*this);
}

bool Step_YCT2::otherFallResting(const std::string& fall) const {
  // For "dropcarrot" this looks at the salt's fall; any other name looks at the carrot's.
  return resting(mini(fall == "dropcarrot" ? "pot.dropsalt" : "pot.dropcarrot").get());
}

void Step_YCT2::addToPot(const std::string& twin) {
  auto pot = mini("pot");
  if (twin == "Dblender") {
    // Clearing both flags keeps afterPutBack from pointing the hand at the blender again.
    isCarrotDrop = false;
    isSaltDrop = false;
    handTo(1);
    playEffects("blender");
    pot->gotoAndStop(Mc_wterbowl_215::BLENDING);
    return;
  }
  // Any twin but "Dblender" and "Dcarrot" counts as salt. "Dcarrot" gives "carrot", so the clip
  // played below is "pot.dropcarrot".
  const std::string ingredient = twin == "Dcarrot" ? "carrot" : "salt";
  if (auto c = mini(ingredient)) c->filters.clear();
  pot->gotoAndStop(Mc_wterbowl_215::FILLING);
  mini("pot.drop" + ingredient)->gotoAndPlay(2);
}

void Step_YCT2::afterVegetableFall() {
  // The salt may have gone in first; its frame then has to stay at 2.
  if (auto salt = mini("salt")) salt->gotoAndStop(isSaltDrop ? 2 : 1);
  isCarrotDrop = true;
  if (auto c = mini("carrot")) {
    c->visible = true;
    showFood(c.get(), "blank");
  }
  // The two falls may end in either order. With the carrot first, isSaltDrop is still false and no
  // hint appears here; afterSaltFall then finds both flags set and gives it.
  if (isSaltDrop) handTo("h_blender");
}

void Step_YCT2::afterSaltFall() {
  isSaltDrop = true;
  if (auto salt = mini("salt")) {
    salt->visible = true;
    salt->gotoAndStop(2);
  }
  if (isCarrotDrop) handTo("h_blender");
}

void Step_YCT2::afterBlending() {
  playEffects("blenderstop");
  playEffects("boilstop");
  handTo("h_pot");
  if (auto blender = mini("blender")) {
    blender->gotoAndStop(2);
    blender->visible = true;
  }
  if (auto flame = mini("gas.ingas.flame")) flame->visible = false;
  // afterPutBack reads this frame to know that the pot is what the game waits for.
  mini("pot")->gotoAndStop(Mc_wterbowl_215::READY);
}

void Step_YCT2::pourSoup() {
  auto bowl = mini("bowl");
  // A drop away from the bowl returns before anything changes, so the held object is not removed
  // here.
  if (!bowl || !heldOver("soupMiniGame.inMini.bowl")) return;
  isClickable = true;
  playEffects("pour");
  handTo(1);
  bowl->gotoAndStop("pour");
  removeDragObject();
}

void Step_YCT2::afterPouring() {
  clip("soupMiniGame")->gotoAndPlay("goback");
  if (auto bowl = mini("bowl")) bowl->gotoAndStop(3);
}

void Step_YCT2::fillSoupIcon() {
  if (auto icon = iconOf("soup")) {
    // The gravy exists only on the icon's frame 2, so the jump must come before the child is
    // looked up.
    icon->gotoAndStop(2);
    showFood(icon->childAs<rt::Clip>("gravy").get());
  }
}

void Step_YCT2::afterSoupPanel() {
  soupGame.closed(*this);
  if (auto icon = iconOf("soup")) icon->gotoAndStop(2);
}

void Step_YCT2::stopCookingSounds() {
  stopSound(SoundController_YCT2::SOUND_BOIL);
  stopSound(SoundController_YCT2::SOUND_BLENDER);
  stopSound(SoundController_YCT2::SOUND_POUR);
}

void Step_YCT2::afterMiniGame() {
  promptOn();
  isClickable = false;
  if (dragObject) removeDragObject();
  // Both flags go back so that the next game starts with nothing counted as in the pot.
  isSaltDrop = false;
  isCarrotDrop = false;
  playSound(SoundController_YCT2::SOUND_CLICK);
  handTo(1);
  stopCookingSounds();
}

// A twin of the game that comes back leaves the hand on what the game waits for.
void Step_YCT2::afterPutBack() {
  auto pot = mini("pot");
  if (!pot || !standsAtEnd("soupMiniGame")) return;
  // With only one ingredient in, neither branch holds and the hand stays as it is.
  if (pot->currentFrame() == Mc_wterbowl_215::READY)
    handTo("h_pot");
  else if (isCarrotDrop && isSaltDrop && pot->currentFrame() == Mc_wterbowl_215::FILLING)
    handTo("h_blender");
}

// ---- Feeding ----

void Step_YCT2::giveSoup() {
  if (!heldOver("cat.hit")) return;
  promptOff();
  // Stays set until afterSoup, which the bowl calls at its frame 42; openFoodPanel refuses to open
  // meanwhile.
  busy = true;
  playEffects("drinksoup");
  handTo(1);
  patientTo("drinksoup");
  auto bowl = clip("soup1");
  // The food child starts at frame 2, so the bowl has to be there before showFood gets it.
  bowl->gotoAndPlay(2);
  showFood(bowl->childAs<rt::Clip>("ingravy").get());
  removeDragObject();
}

void Step_YCT2::afterSoup() {
  // The drinking sound loops, so it has to be ended by hand.
  stopSound(SoundController_YCT2::SOUND_DRINKSOUP);
  playEffects("catpos");
  patientTo("laugh");
  busy = false;
  finishTool("soup");
}
