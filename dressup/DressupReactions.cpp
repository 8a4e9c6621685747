// Tolly's reactions on the dress-up: the idle cycle, the asking expression after each item
// put on, the pose reports, the star burst, the exit, the Random outfit and the cue words.

#include <array>

#include "dressup/DressupCues.hpp"
#include "dressup/DressupItems.hpp"
#include "dressup/Dressup_GamePlay.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/stage.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;

constexpr std::array<const char*, 2> STEP1_CUES{"giggle", "haha"};
constexpr std::array<const char*, 2> STEP2_CUES{"helpdressup", "whatshouldiwear"};
constexpr std::array<const char*, 3> ASKING_CUES{"douthink", "notthat", "wow"};
constexpr std::array<const char*, 6> PRAISE_CUES{"awesome",     "hdiag1",   "superb",
                                                 "greatchoice", "fabulous", "fantastic"};
}  // namespace

// Scales the stage's random number to an index and cuts off the fraction: 0.7 with n = 3 gives
// 2.1, so 2. Without a stage, or with n of 0 or less, it gives 0, so a caller must check for an
// empty list before indexing with the result.
int Dressup_GamePlay::draw(int n) {
  auto* stage = rt::Stage::current();
  if (!stage || n <= 0) return 0;
  return int(stage->services().random.next() * n);
}

// ---- The idle cycle ----

void Dressup_GamePlay::vezuReaction() {
  // responseTime counts calls to this method. When the wait is over but the figure is in another
  // pose, the turn is dropped and a full wait begins again, with expCount left where it was.
  if (responseTime >= IDLE_TICKS) {
    auto figure = tolly();
    if (figure && figure->currentLabel() == "normal") {
      ++expCount;
      if (expCount == 1) {
        pose("herethere");
        playEffects(STEP1_CUES[draw(2)]);
      } else if (expCount == 2) {
        pose("talk");
        playEffects(STEP2_CUES[draw(2)]);
      } else {
        // The third turn plays no cue and puts the count back to 0, so the cycle goes herethere,
        // talk, wrong and then herethere again.
        pose("wrong");
        expCount = 0;
      }
    }
    responseTime = 0;
  }
  ++responseTime;
}

// ---- The asking expression ----

void Dressup_GamePlay::setRandomExp() {
  auto figure = tolly();
  if (!figure || expArray.empty()) return;
  // expArray was checked for emptiness above, because draw would still return 0 for it.
  const std::string label = expArray[draw(int(expArray.size()))];
  figure->addNewDress();
  figure->gotoAndStop(label);
  figure->addNewDress();
  if (auto posed = std::dynamic_pointer_cast<rt::Clip>(figure->intolly())) posed->gotoAndPlay(1);
  const std::string cue = ASKING_CUES[draw(int(ASKING_CUES.size()))];
  // The last asking cue is stopped before the next starts, so two questions don't overlap. The
  // word "null" means there is none to stop. None of the asking cues is in NEVER_STOPPED, so the
  // stop takes effect.
  if (prevSound != "null") stopEffects(prevSound);
  currrentSound = cue;
  prevSound = cue;
  playEffects(cue);
}

void Dressup_GamePlay::playStarAnim() {
  playEffects("star");
  auto star = clip("starMc");
  auto figure = tolly();
  if (!star) return;
  star->gotoAndPlay(2);
  // The burst is moved to the figure's position; without a figure it plays where it stands.
  if (figure) {
    star->x = figure->x;
    star->y = figure->y;
  }
}

void Dressup_GamePlay::playRandomHappySound() {
  playEffects(PRAISE_CUES[draw(int(PRAISE_CUES.size()))]);
}

// ---- Pose reports ----

void Dressup_GamePlay::afterExp() {
  // Stopped by id and not through stopEffects, which ignores "watch", "laugh" and "clap".
  for (int id : {Sounds::SOUND_WATCH, Sounds::SOUND_LAUGH, Sounds::SOUND_CLAP, Sounds::SOUND_HAMMER,
                 Sounds::SOUND_INJECTION, Sounds::SOUND_THERMOMETER, Sounds::SOUND_SCISSOR})
    Sounds::stop(id);
  pose("normal");
  responseTime = 0;
}

void Dressup_GamePlay::afterLaugh() {
  if (endGame) return;
  // The first report only counts; the second resets the count and returns the figure to normal, so
  // the laugh pose lasts for two reports.
  if (++laughCount < 2) return;
  laughCount = 0;
  pose("normal");
  responseTime = 0;
}

void Dressup_GamePlay::afterThanks() {
  // The thanks pose may report more than once; the screen leaves once.
  if (thanked_) return;
  // Set before the work below, so that a further report during it returns at once.
  thanked_ = true;
  removeListeners();
  if (auto* h = hub()) {
    h->updateSharedObject();
    GamePlay::statics.isGamePlayScreen = true;
    h->createCurtainScreen();
  }
}

// ---- Random ----

void Dressup_GamePlay::setArray() {
  // Ten doctor dresses followed by ten fancy ones, so an even draw picks either kind equally
  // often.
  randomDressArray = dressup::numberedItems("docDress", 1, 10);
  for (auto& fancy : dressup::numberedItems("fancyDress", 1, 10)) randomDressArray.push_back(fancy);
  radomCapArray = dressup::numberedItems("cap", 1, 10);
  randomMaskArray = dressup::numberedItems("mask", 1, 10);
  randomToolArray = dressup::numberedItems("tool", 1, 10);
}

void Dressup_GamePlay::setRandomDress() {
  auto figure = tolly();
  if (!figure) return;
  auto& s = GamePlay::statics;
  setArray();
  resetCheckMark();

  const std::string dress = randomDressArray[draw(int(randomDressArray.size()))];
  // For each piece the old one is taken off the figure before the current name is overwritten. The
  // prev names are brought up to date only at the end.
  figure->removePreviousDress();
  s.currentDress = dress;

  if (dress.starts_with("docDress")) {
    const std::string cap = radomCapArray[draw(int(radomCapArray.size()))];
    figure->removePreviousCap();
    s.currentCap = cap;
  } else {
    figure->removePreviousCap();
    s.currentCap = "null";  // a fancy dress is worn without a cap
  }

  // cap3 is worn without a mask. A fancy dress has set the cap to "null" by now, so it gets a mask
  // each time.
  if (s.currentCap != "cap3") {
    const std::string mask = randomMaskArray[draw(int(randomMaskArray.size()))];
    figure->removePreviousMask();
    s.currentMask = mask;
  } else {
    figure->removePreviousMask();
    s.currentMask = "null";
  }

  const std::string tool = randomToolArray[draw(int(randomToolArray.size()))];
  figure->removePreviousTool();
  s.currentTool = tool;

  // These four tools have a pose label of the same name; with the others Tolly takes an asking
  // expression instead.
  if (tool == "tool6" || tool == "tool7" || tool == "tool8" || tool == "tool9")
    pose(tool);
  else
    setRandomExp();

  s.prevDress = s.currentDress;
  s.prevCap = s.currentCap;
  s.prevMask = s.currentMask;
  s.prevTool = s.currentTool;
  // The marks and the save come last, once all four pieces are final.
  setCheckMark();
  save();
}

// ---- Cue words ----

void Dressup_GamePlay::playEffects(const std::string& cue) {
  if (auto id = dressup::playedSound(cue)) Sounds::play(*id);
}

void Dressup_GamePlay::stopEffects(const std::string& cue) {
  if (auto id = dressup::stoppedSound(cue)) Sounds::stop(*id);
}
