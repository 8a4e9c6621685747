// The last four tools: the brush (the tooth-paste mixer while it is dry, brushing in the teeth
// close-up once it has paste), the shower, the water remover and the polisher.

#include "rt/stage.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/paste/PasteMixer_RT2.hpp"
#include "treatments/rabbit/RT2/sound/SoundController_RT2.hpp"

// ---- The brush's tap ----

void Step_RT2::pressBrush() {
  // The icon's frame chooses the branch: on 1 the brush is dry and the tap opens the mixer, on 2
  // it has paste and the tap opens the close-up. afterbrushMiniGame moves it to 2. Once
  // isBrushActDone is set, a tap on frame 2 matches neither branch and does nothing.
  auto icon = iconOf("brush");
  if (!icon) return;
  if (icon->currentFrame() == 2 && !isBrushActDone) {
    openZoom("brush");
    if (auto brush = clip("Dbrush")) {
      brush->gotoAndStop(2);
      if (rt::Stage* s = stage()) {
        // The held brush is moved under the pointer before it is attached, converted from the
        // stage's coordinates to the scene's.
        const rt::Point at = globalToLocal(s->pointer());
        brush->x = at.x;
        brush->y = at.y;
      }
    }
    attachByCode("Dbrush");
    if (auto cursor = bighand()) cursor->visible = false;
    icon->visible = false;
  } else if (icon->currentFrame() == 1) {
    openMixer();
  }
}

// ---- The tooth-paste mixer ----

void Step_RT2::openMixer() {
  const bool prompt = isWaitP;  // opening the mixer leaves the idle prompt as it was
  mixerGame.open(*this);
  isWaitP = prompt;
}

// Called from the panel's OPEN frame, the first on which inMini exists; any earlier, mini() would
// find no fruits to highlight.
void Step_RT2::mixerOpened() {
  handTo(1);
  playEffects("highlight");
  for (const FruitRow_RT2& f : kFruits_RT2)
    if (auto fruit = mini(f.name)) fruit->filters = {gf};
  mixerGame.opened(*this);
}

void Step_RT2::dropFruits() {
  auto jar = mini("mixer");
  if (!jar || !heldOver("brushMiniGame.inMini.mixer")) return;
  // Drops the one-letter prefix of the held object's name, so "Dapple" gives "apple". The rest
  // must equal a name in kFruits_RT2, because it is also the label that the looks in the jar are
  // sent to.
  const std::string name = dragObject->name.substr(1);
  // The jar's own frame counts the fruits: 1 takes the first, 2 takes the second, and on 3 or
  // "mix" a drop changes nothing.
  if (jar->currentFrame() == 1) {
    handTo(1);
    for (const FruitRow_RT2& f : kFruits_RT2)
      if (auto fruit = mini(f.name)) {
        if (fruit->visible)
          fruit->filters = {gf};
        else
          fruit->filters.clear();
      }
    // The jar moves first because its fruit1 exists only on frames 2 and 3; on frame 1 the path
    // below finds nothing and the look would stay unset.
    jar->gotoAndStop(2);
    if (auto f1 = mini("mixer.fruit1.infruit.f1")) f1->gotoAndStop(name);
    fruit1 = name;
    removeDragObject();
  } else if (jar->currentFrame() == 2) {
    for (const FruitRow_RT2& f : kFruits_RT2)
      if (auto fruit = mini(f.name)) fruit->filters.clear();
    handTo(1);
    // Frame 3 brings in the second fruit's settling clip, whose last frame calls afterSecondFruit.
    jar->gotoAndStop(3);
    if (auto f2 = mini("mixer.fruit2.infruit.f2")) f2->gotoAndStop(name);
    fruit2 = name;
    removeDragObject();
  }
}

void Step_RT2::afterSecondFruit() { handTo("h_mixerstart"); }

void Step_RT2::startMixer() {
  handTo(1);
  playEffects("mixer");
  auto jar = mini("mixer");
  // The "mix" frame has a fruit pair of its own, so the looks are set again below from fruit1 and
  // fruit2. Moving toothpaste to 2 brings in the swirl, whose last frame calls afterMixing.
  jar->gotoAndStop("mix");
  if (auto b = mini("mixer.mixer_BtnStart")) b->gotoAndStop(2);
  if (auto f = mini("mixer.fruit.fruit1.infruit.f1")) f->gotoAndStop(fruit1);
  if (auto f = mini("mixer.fruit.fruit2.infruit.f2")) f->gotoAndStop(fruit2);
  if (auto spin = mini("mixer.fruit")) spin->play();
  if (auto paste = mini("mixer.toothpaste")) paste->gotoAndStop(2);
}

void Step_RT2::afterMixing() { handTo("h_mixerpour"); }

void Step_RT2::pourPaste() {
  handTo(1);
  isClickable = true;
  playEffects("mixerstop");
  if (auto b = mini("mixer.mixer_BtnPour")) b->gotoAndStop(2);
  if (auto spin = mini("mixer.fruit")) spin->stop();
  if (auto paste = mini("mixer.toothpaste")) paste->gotoAndStop(3);
  // The tube plays from 2 to its DONE frame, which calls afterTube.
  if (auto tube = mini("tube")) tube->gotoAndPlay(2);
}

void Step_RT2::afterTube() {
  // Set before the panel closes, because afterbrushMiniGame reads it to decide whether the brush
  // comes back with paste.
  isToothPasteDone = true;
  if (auto m = clip("brushMiniGame")) m->gotoAndPlay("goback");
}

void Step_RT2::afterbrushMiniGame() {
  isClickable = false;
  // If the mixer closes before the tube is full, the brush keeps its frame, and a tap on a dry one
  // opens the mixer again.
  if (isToothPasteDone) {
    if (auto b = clip("Dbrush")) b->gotoAndStop(2);
    if (auto b = iconOf("brush")) b->gotoAndStop(2);
  }
  stopSound(SoundController_RT2::SOUND_MIXER);
  stopSound(SoundController_RT2::SOUND_HIGHLIGHT);
  handTo(1);
  showIcon("brush");
  // A fruit can still be on the pointer when the mixer closes.
  if (dragObject) removeDragObject();
  GameState_T = "menu";
}

// ---- Brushing ----

void Step_RT2::startBrushing() {
  if (!standsAtEnd("zoomPanel")) return;
  for (const char* hint : {"hintbrush", "hintarr"})
    if (auto h = zoomTeeth(hint)) h->visible = true;
  brushing.move(*this);
}

void Step_RT2::afterBrushing() {
  for (const char* hint : {"hintbrush", "hintarr"})
    if (auto h = zoomTeeth(hint)) h->visible = false;
  foamCount = 0;
  // afterZoomPanel reads this flag to choose between finishing the tool and resetting its count,
  // so it is set before the panel starts to close.
  isBrushActDone = true;
  clip("zoomPanel")->gotoAndPlay("goback1");
  removeDragObject();
}

// ---- The shower ----

void Step_RT2::afterShower() {
  showerCount = 0;
  teethClean = true;
  if (auto t = mouth("teeth")) t->gotoAndStop(2);
  showIcon("shower");
  setMark("shower", "check");
  unlock("waterremoverChk");
  playStarAnim();
  removeDragObject();
  playEffects("showerstop");
}

// ---- The water remover ----

void Step_RT2::removeWater() {
  if (!markShows("waterremover", "blank") || !pointerOver("rabbit.inrabbit.mouth")) return;
  promptOff();
  busy = true;
  handTo(1);
  playEffects("watersuck");
  // Marks one drain in progress. afterWaterRemove returns unless it is set and clears it at once,
  // so a repeated call cannot give the star or unlock the polisher twice.
  waterRemoving = true;
  if (auto w = mouth("water")) w->gotoAndPlay("remove");
  if (auto r = mouth("waterremover1")) r->gotoAndStop(2);
  removeDragObject();
}

void Step_RT2::afterWaterRemove() {
  if (!waterRemoving) return;
  waterRemoving = false;
  waterGone = true;
  stopSound(SoundController_RT2::SOUND_WATERSUCK);
  showIcon("waterremover");
  setMark("waterremover", "check");
  unlock("polisherChk");
  // FOAMS also serves as the count here, so hp1 to hp6 take the mouse from the moment the water is
  // gone.
  for (int i = 1; i <= FOAMS; ++i)
    if (auto a = child("hp" + std::to_string(i))) a->mouseEnabled = true;
  playStarAnim();
}

// ---- The polisher ----

void Step_RT2::afterPolish() {
  handTo(1);
  p = {};
  if (auto m = mouth()) m->gotoAndStop(2);
  showIcon("polisher");
  setMark("polisher", "check");
  // Tested before it is set on the next line, so the star plays on the first finish only, while
  // the laugh and the mark follow each time.
  if (!isPolisherActDone) playStarAnim();
  isPolisherActDone = true;
  removeDragObject();
  playEffects("polisherstop");
  playEffects("rabbitlaugh");
  patientTo("laugh");
}
