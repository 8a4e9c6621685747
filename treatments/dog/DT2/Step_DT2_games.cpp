// The two mini-games: the earbud steered through the maze to seven dust specks without touching
// its walls, and nine bacteria bouncing in the ear until the syringe has burst them all.

#include <cmath>

#include "rt/stage.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/panels/MazeLayout_DT2.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"
#include "treatments/framework/TargetNumber.hpp"

namespace {
using S = SoundController_DT2;
// A null clip, or one without a "blank" label, is left as it is, so callers can pass on whatever
// clip() returned without a test of their own.
void toBlank(const std::shared_ptr<rt::Clip>& c) {
  if (c && c->hasLabel("blank")) c->gotoAndStop("blank");
}
}  // namespace

// ---- The earbud maze ----

void Step_DT2::openMaze() {
  if (isEarbudActDone || busy) return;
  currentZoomObject = "earbud";
  if (auto i = iconOf("earbud")) i->visible = false;
  isWait = false;
  miniGame.open(*this);
  if (auto in = clip("miniGame.inminigame")) in->gotoAndStop("earbud");
}

// Reached from the zoom clip's frame 4. openBacteria starts its game without this zoom, so any
// other zoom object ends the call here. The live maze is laid out before the overlay is told that
// it has opened.
void Step_DT2::zoomedIn() {
  if (currentZoomObject != "earbud") return;
  setEarbud();
  miniGame.opened(*this);
}

void Step_DT2::setEarbud() {
  if (auto bud = clip("earbud1")) {
    bud->visible = true;
    bud->x = earbudStart.x;
    bud->y = earbudStart.y;
    bud->gotoAndPlay(2);  // it blinks until it is pressed
  }
  if (auto walls = child("mazeborder")) walls->visible = true;
  for (const char* c : {"blackpatch", "outEarbudMiniGame"})
    if (auto o = clip(c)) o->gotoAndStop(1);
  // Frame 1 of the zoom clip holds no picture, so the enlarged copy vanishes just as the live
  // board, walls and earbud appear in its place.
  if (auto z = clip("miniGame")) z->gotoAndStop(1);  // hidden while the game runs
  if (auto b = child("btn_MiniGameClose")) b->visible = true;
  handTo("h_cotton");
}

void Step_DT2::pressEarbud() {
  auto bud = clip("earbud1");
  if (!bud || !bud->visible || currentZoomObject != "earbud") return;
  bud->gotoAndStop(1);
  // While this flag is set, chkObjectCollision collects specks. A wall touch, a win or an early
  // close clears it, and only a new press sets it again.
  isDragStart = true;
  handTo(1);
  bud->startDrag(true);  // it follows the pointer, button or not, until it is let go on itself
}

// The wall rule, on every tick while the maze is open: the earbud's point on a wall's very shape.
void Step_DT2::chkCollision() {
  auto bud = child("earbud1");
  auto walls = child("mazeborder");
  if (GameState_T != "miniGame" || currentZoomObject != "earbud" || !bud || !walls ||
      !walls->visible)
    return;
  // The earbud's position is turned into stage coordinates for the hit test. Just that one point
  // counts, so the drawn edge of the earbud may overlap a wall without a miss.
  const rt::Point p = localToGlobal({bud->x, bud->y});
  if (walls->hitTestPoint(p.x, p.y, true)) reset();
}

// A wall touch costs the position, not the progress: dustCount and the blanked specks stay, so
// with 4 of 7 collected the player goes on from 4 after pressing the earbud again.
void Step_DT2::reset() {
  playEffects("miss");
  playEffects("whoops");
  if (auto bud = clip("earbud1")) {
    bud->stopDrag();
    bud->x = earbudStart.x;
    bud->y = earbudStart.y;
    bud->gotoAndPlay(2);
  }
  isDragStart = false;
}

// The dust rule, right after the wall rule: a speck under the pointer while the earbud is held.
void Step_DT2::chkObjectCollision() {
  if (!isDragStart || GameState_T != "miniGame" || currentZoomObject != "earbud") return;
  for (int i = 1; i <= DUST; ++i) {
    const std::string path = "outEarbudMiniGame.dust" + n(i);
    auto speck = clip(path);
    // A collected speck stands on "blank" instead of frame 1, so keeping the pointer over it does
    // not count it twice.
    if (!speck || speck->currentFrame() != 1 || !pointerOver(path)) continue;
    ++dustCount;
    isdust[std::size_t(i)] = true;
    burstOver(*speck);
    speck->gotoAndStop("blank");
  }
  if (dustCount < DUST) return;
  dustCount = 0;
  isEarbudActDone = true;
  // With the flag down, later ticks return at the top and the win runs once. The "goback" below
  // starts the zoom-out, whose last frame reports the overlay closed.
  isDragStart = false;
  if (auto bud = clip("earbud1")) {
    bud->stopDrag();
    bud->visible = false;
  }
  for (const char* c : {"mazeborder", "btn_MiniGameClose"})
    if (auto o = child(c)) o->visible = false;
  toBlank(clip("outEarbudMiniGame"));
  toBlank(clip("blackpatch"));
  if (auto z = clip("miniGame")) z->gotoAndPlay("goback");
}

// ---- The bouncing bacteria ----

void Step_DT2::openBacteria() {
  if (isInjectionActDone || busy) return;
  currentZoomObject = "injection";
  if (auto i = iconOf("injection")) i->visible = false;
  isWait = false;
  promptOff();
  // The state is set by hand because this game has no zoom-in to report that it has opened.
  GameState_T = "miniGame";
  setBacteria();
}

void Step_DT2::setBacteria() {
  playEffects("injgerm");
  for (const char* c : {"blackpatch", "outInjectionMiniGame", "miniGame"})
    if (auto o = clip(c)) o->gotoAndStop(1);
  for (const char* c : {"btn_MiniGameClose", "injection1"})
    if (auto o = child(c)) o->visible = true;
  bactCount = 0;
  rt::Stage* stage = rt::Stage::current();
  // Without a current stage the draw is a fixed 0.5, which makes each speed 0.5 * 6 - 8 = -5.
  const auto random = [stage] { return stage ? stage->services().random.next() : 0.5; };
  // Slot 0 of both tables is filler, so bact1 to bact9 index them by their own number.
  for (int b = 1; b <= BACTERIA; ++b) {
    auto bact = clip("bact" + n(b));
    if (!bact) continue;
    bact->gotoAndStop(1);
    bact->x = bactPosArray[std::size_t(b)].x;
    bact->y = bactPosArray[std::size_t(b)].y;
    // Each speed lies in [-8, -2): every bacterium sets off up and to the left.
    bactSpeed[std::size_t(b)] = {random() * 6 - 8, random() * 6 - 8};
  }
}

void Step_DT2::moveBacteria() {
  for (int b = 1; b <= BACTERIA; ++b)
    if (auto bact = clip("bact" + n(b))) move(*bact, bactSpeed[std::size_t(b)]);
}

// Moves one step, then handles each axis on its own, so a corner turns both speeds. The position
// is the bacterium's centre; with the half sizes taken off, it is held to x 170..610 and y
// 150..348. At x = 172 with speed -5 it reaches 167, its left edge 127 is past 130, so x becomes
// 170 and the speed +5. A bounce of -1 keeps the pace unchanged.
void Step_DT2::move(rt::Clip& bact, Speed& speed) {
  const Box& box = bounceBox;
  bact.x += speed.prevX;
  bact.y += speed.prevY;
  if (bact.x + box.halfWidth > box.right) {
    bact.x = box.right - box.halfWidth;
    speed.prevX *= bounce;
  } else if (bact.x - box.halfWidth < box.left) {
    bact.x = box.left + box.halfWidth;
    speed.prevX *= bounce;
  }
  if (bact.y + box.halfHeight > box.bottom) {
    bact.y = box.bottom - box.halfHeight;
    speed.prevY *= bounce;
  } else if (bact.y - box.halfHeight < box.top) {
    bact.y = box.top + box.halfHeight;
    speed.prevY *= bounce;
  }
}

void Step_DT2::killBacteria() {
  static constexpr const char* kBurstCue[] = {"germ2", "germ3", "germ4"};
  // One pass can burst several bacteria lying under the syringe. The frame test counts each once,
  // since a hit moves it off frame 1.
  for (int b = 1; b <= BACTERIA && !isClickable; ++b) {
    const std::string name = "bact" + n(b);
    auto bact = clip(name);
    if (!bact || bact->currentFrame() != 1 || !heldOver(name, "dghit")) continue;
    // The three cues go round by number: bact1 plays germ2, bact2 germ3, bact3 germ4, and bact4
    // germ2 again.
    playEffects(kBurstCue[(b - 1) % 3]);
    bact->gotoAndStop("burst");
    ++bactCount;
  }
  if (bactCount < BACTERIA) return;
  for (int id : {S::SOUND_GERM1, S::SOUND_GERM2, S::SOUND_GERM3, S::SOUND_GERM4, S::SOUND_INJGERM})
    stopSound(id);
  // Back at zero, the count fails the test above on later calls, so the win is not repeated.
  bactCount = 0;
  isInjectionActDone = true;
  removeDragObject();
  if (auto b = child("btn_MiniGameClose")) b->visible = false;
  toBlank(clip("outInjectionMiniGame"));
  toBlank(clip("blackpatch"));
  if (auto z = clip("miniGame")) z->gotoAndPlay("goback");
}

// ---- Both games ----

// Closed before it was won, by its button or the back key: the attempt is given up.
void Step_DT2::closeMiniGame() {
  // Leaving the "miniGame" state makes both maze rules return early, so no wall or speck acts on a
  // closed game.
  GameState_T = "menu";
  if (auto b = child("btn_MiniGameClose")) b->visible = false;
  toBlank(clip("blackpatch"));
  if (currentZoomObject == "injection" || currentZoomObject == "injection1") {
    if (auto s = child("injection1")) s->visible = false;
    toBlank(clip("outInjectionMiniGame"));
    for (int b = 1; b <= BACTERIA; ++b) toBlank(clip("bact" + n(b)));
  } else if (currentZoomObject == "earbud") {
    if (auto bud = clip("earbud1")) {
      bud->stopDrag();
      bud->x = earbudStart.x;
      bud->y = earbudStart.y;
      bud->visible = false;
      bud->gotoAndStop(1);
    }
    isDragStart = false;  // the hidden earbud follows nothing once the maze is closed
    if (auto walls = child("mazeborder")) walls->visible = false;
    toBlank(clip("outEarbudMiniGame"));
  }
  miniGame.closeByBack(*this);
}

// Called on the zoom-out's frames 5 and 6, to make the shrinking picture match the game just left:
// the right board, without the specks already collected or, after a win, without bacteria.
void Step_DT2::setMiniGameVisibility() {
  auto in = clip("miniGame.inminigame");
  if (!in) return;
  if (currentZoomObject == "injection" || currentZoomObject == "injection1") {
    in->gotoAndStop("injection");
    if (isInjectionActDone)
      for (int b = 1; b <= BACTERIA; ++b) toBlank(in->childAs<rt::Clip>("bact" + n(b)));
  } else if (currentZoomObject == "earbud") {
    in->gotoAndStop("earbud");
    for (int i = 1; i <= DUST; ++i)
      if (isdust[std::size_t(i)]) toBlank(in->childAs<rt::Clip>("dust" + n(i)));
  }
}

// Ends both a won and an abandoned game; the game's done flag tells them apart. The tool's icon
// returns either way, but the check mark, star and laugh come only with a win. After an early
// close the count goes back to zero for the next try.
void Step_DT2::afterMiniGame() {
  isWait = true;
  isClickable = false;
  stopSound(S::SOUND_INJGERM);
  if (currentZoomObject == "injection" || currentZoomObject == "injection1") {
    if (auto i = iconOf("injection")) i->visible = true;
    if (isInjectionActDone) {
      setMark("injection", "check");
      playStarAnim();
      playEffects("laugh");
      patientTo("happy");
    } else {
      bactCount = 0;
    }
  } else if (currentZoomObject == "earbud") {
    if (auto i = iconOf("earbud")) i->visible = true;
    if (isEarbudActDone) {
      setMark("earbud", "check");
      playStarAnim();
      playEffects("laugh");
      patientTo("happy");
    } else {
      dustCount = 0;
    }
  }
  handTo(1);
  // An early close can leave the syringe in the hand; a win has already removed it.
  if (holding("Dinjection1")) removeDragObject();
}
