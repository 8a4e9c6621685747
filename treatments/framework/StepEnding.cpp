// The ending: the clock and its bar, ShowLevelUp and the two reports, the exit popup, and
// what the scene leaves on the shell on its way out.

#include <cstdio>
#include <utility>

#include "rt/text_field.hpp"
#include "shell/PetResults.hpp"
#include "shell/SWCClass.hpp"
#include "shell/sound/SoundControllerBase.hpp"
#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/framework/TreatmentStep.hpp"

// ---- Clock ----

void TreatmentStep::clockBlock() {
  if (!shell() || !SWCClass::isClockMode) return;
  auto bar = clip("gameBar");
  if (bar) bar->visible = true;
  // From the last star on the clock stands still: a finished cure never runs out of time.
  if (paused() || endGame) return;
  if (tempTime1 < settings.clockSecondFrames - 1) {
    ++tempTime1;
  } else {
    tempTime1 = 0;
    ++levelTime;
    if (settings.barStepFrames == 0 && bar) bar->nextFrame();
    getGameTime(levelTime);
  }
  if (settings.barStepFrames > 0) {
    if (tempTime < settings.barStepFrames - 1) {
      ++tempTime;
    } else {
      tempTime = 0;
      if (bar) bar->nextFrame();
    }
  }
}

void TreatmentStep::onBarFrame(int frame) {
  auto bar = clip("gameBar");
  if (!bar) return;
  auto lose = [&](const char* heart) {
    if (auto h = bar->childAs<rt::Clip>(heart)) h->gotoAndStop(2);
  };
  if (bar->hasLabel("end") && frame == bar->frameOf("end")) {
    lose("bHeart3");
    ShowLevelUp();
  } else if (frame == 50) {
    lose("bHeart1");
    playEffects("smily");
  } else if (frame == 75) {
    lose("bHeart2");
    playEffects("smily");
  }
}

std::string TreatmentStep::timeText(int seconds) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

void TreatmentStep::getGameTime(int lTime) {
  auto report = clip("clockcompletePopup");
  if (!report) return;
  if (auto t = report->childAs<rt::TextField>("txtTime")) t->text = timeText(lTime);
}

// ---- The end ----

void TreatmentStep::ShowLevelUp() {
  TreatmentModule* m = module();
  if (levelUp()) return;  // the report comes once
  endGame = true;
  // Time up ends play as the last star does: no way out but the report's. The loop stops
  // here, so a pad left in its prompt look comes to rest now.
  if (auto back = child(settings.backButton)) back->visible = false;
  hideWhatNoLongerAnswers();
  padToRest();
  if (settings.showLevelUpSetsClickable) isClickable = true;
  if (m) m->moduleStatics().levelup = true;
  if (SoundControllerBase* c = sounds()) {
    c->stopAllSoundEffects();
    for (int id : settings.sounds.stopAtEnd) c->stopSound(id);
    if (settings.showLevelUpRestartsMusic && settings.sounds.music >= 0) {
      c->stopMusic(settings.sounds.music);
      c->playMusic(settings.sounds.music);
    }
  }
  playSound(settings.sounds.levelUp);
  // The report replaces an exit popup still open (its Yes would leave a finished cure
  // uncured) and a checklist still open: a popup would hold the report's buttons too.
  if (auto exit = clip("exitPopup"); exit && exit->currentFrame() != 1) {
    exit->gotoAndStop(1);
    stopSound(settings.sounds.exitQuestion);
  }
  if (auto list = clip("checklistPanel"); list && list->currentFrame() != 1) list->gotoAndStop(1);
  if (popupOpen()) GameState_T = "menu";
  const bool clockMode = shell() && SWCClass::isClockMode;
  auto report = clip(clockMode ? "clockcompletePopup" : "completePopup");
  if (report) {
    report->gotoAndPlay(2);
    setChildIndex(report.get(), numChildren() - 1);
  }
  if (!clockMode && shell()) pet_results::earnHearts(1);
  atShowLevelUp();
}

namespace {
void hideNamed(rt::DisplayObject& o, const std::vector<NameAction>& buttons) {
  o.filters.clear();
  for (const NameAction& row : buttons)
    if (o.name == row.name) o.visible = false;
  if (auto* box = dynamic_cast<rt::Container*>(&o))
    for (const auto& kid : box->children()) hideNamed(*kid, buttons);
}
}  // namespace

// Beside the report nothing of play may look as if it answers: the treatment's own buttons (a
// close-up's close button, a panel's) hide as the Back button does, and no glow stays lit.
void TreatmentStep::hideWhatNoLongerAnswers() {
  glowMc = nullptr;
  canGlow = false;
  for (const auto& kid : children()) hideNamed(*kid, buttons);
}

void TreatmentStep::plainReportSounds(int frame) {
  const SoundRoles& s = settings.sounds;
  // The two sound frames may be one frame: then both lists play there, the first first.
  for (int which : {1, 2}) {
    if (frame != (which == 1 ? settings.art.reportSound : settings.art.reportSecondSound)) continue;
    if (settings.reportSounds == ReportSounds::Direct) {
      for (int id : which == 1 ? s.plainReportFrame5 : s.plainReportFrame6) playSound(id);
    } else if (settings.reportSounds == ReportSounds::Cue) {
      for (const std::string& w : which == 1 ? s.plainReportCues5 : s.plainReportCues6)
        playEffects(w);
    }
  }
}

namespace {
// The clock bar's hearts still whole: 3, 2, 1 or none.
int heartsOnBar(const rt::Clip* bar) {
  if (!bar) return 0;
  const char* bHearts[] = {"bHeart1", "bHeart2", "bHeart3"};
  for (int i = 0; i < 3; ++i) {
    auto h = bar->childAs<rt::Clip>(bHearts[i]);
    if (h && h->currentFrame() == 1) return 3 - i;
  }
  return 0;
}
}  // namespace

void TreatmentStep::checkLevelHeart() {
  auto report = clip("clockcompletePopup");
  if (!report) return;
  const char* lHearts[] = {"lHeart1", "lHeart2", "lHeart3"};
  for (const char* h : lHearts)
    if (auto o = report->child(h)) o->visible = false;
  if (!clip("gameBar")) return;
  // The smile comes first, and at time up, with no heart left, alone.
  if (settings.heartsSmile) {
    if (settings.reportSounds == ReportSounds::Direct)
      playSound(settings.sounds.smile);
    else if (settings.reportSounds == ReportSounds::Cue)
      playEffects("smily");
  }
  const int hearts = heartsOnBar(clip("gameBar").get());
  if (hearts == 0) return;
  for (int i = 0; i < hearts; ++i)
    if (auto o = report->child(lHearts[i])) o->visible = true;
  const std::size_t voice = std::size_t(3 - hearts);
  if (settings.reportSounds == ReportSounds::Direct && voice < settings.sounds.heartVoices.size()) {
    stopSound(settings.sounds.heartVoices[voice]);  // played again from its beginning
    playSound(settings.sounds.heartVoices[voice]);
  } else if (settings.reportSounds == ReportSounds::Cue &&
             voice < settings.sounds.heartCues.size()) {
    playEffects(settings.sounds.heartCues[voice]);
  }
  if (shell()) pet_results::earnHearts(hearts);
}

void TreatmentStep::checkLevelText() {
  auto bar = clip("gameBar");
  if (!bar || bar->currentLabel() != "end") return;
  if (auto report = clip("clockcompletePopup"))
    if (auto t = report->childAs<rt::Clip>("levelTxt")) t->gotoAndStop(2);
  isNotComplete = true;
}

// ---- Exit popup ----

void TreatmentStep::openExitPopup(bool byBackKey) {
  // A tool held while the popup opens goes back (released behind the popup it would still act).
  holdForPopup();
  applyPrompt(byBackKey ? settings.backKeyOpensExit : settings.backButtonOpensExit);
  if (!byBackKey) playSound(settings.sounds.click);
  if (!byBackKey && !settings.backButtonCue.empty()) playEffects(settings.backButtonCue);
  if (GameState_T != "exitPopup") stateUnderExit = GameState_T;
  GameState_T = "exitPopup";
  if (auto c = clip("exitPopup")) {
    if (settings.exitPopupOnTop) setChildIndex(c.get(), numChildren() - 1);
    c->gotoAndPlay(2);
  }
}

void TreatmentStep::exitPopupReady() {
  stopCoaxing();
  playEffects("tollyp1");
  onExitPopupOpened();
}

void TreatmentStep::closeExitPopup() {
  applyPrompt(settings.noClosesExit);
  GameState_T = std::exchange(stateUnderExit, "menu");
  playSound(settings.sounds.click);
  stopSound(settings.sounds.exitQuestion);
  if (auto c = clip("exitPopup")) c->gotoAndPlay("goback");
  onExitPopupClosed();
}

// ---- Leaving ----

void TreatmentStep::leave() {
  playSound(settings.sounds.click);
  if (settings.nextStopsExitQuestion) stopSound(settings.sounds.exitQuestion);
  inputOn_ = false;  // a second tap does nothing
  const bool reportDone = standsAtEnd("completePopup") || standsAtEnd("clockcompletePopup");
  if (shell()) {
    SWCClass::isLiftReturn = true;
    // Yes in the end delay leaves a cure as finished as Next on its report (not before a
    // finale that follows the last star has ended play).
    const bool cured =
        !isNotComplete && (reportDone || (endGame && toolCount >= settings.starTotal));
    if (cured)
      if (bool* flag = pet_results::curedFlagOf(settings.petKey)) *flag = true;
    // Yes before the report pays what the report would have paid; the bar stands still from
    // the last star, so its hearts are the report's.
    if (cured && !levelUp())
      pet_results::earnHearts(SWCClass::isClockMode ? heartsOnBar(clip("gameBar").get()) : 1);
  }
  if (TreatmentModule* m = module()) m->createCurtainScreen();
}

void TreatmentStep::replay() {
  if (SoundControllerBase* c = sounds()) c->stopAllSoundEffects();
  inputOn_ = false;
  auto keepAlive = self();  // the module drops this scene inside the call below
  if (TreatmentModule* m = module()) m->startLevel();
}
