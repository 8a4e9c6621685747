// The idle prompt, the writing pad and its checklist, and the patient's idle reaction.

#include <algorithm>
#include <utility>

#include "treatments/framework/TreatmentStep.hpp"

// The count is tested before it is raised: with idleFrames at 100 the first prompt comes on call
// 101, and as the reset is followed by the increment, later ones come every 100 calls.
void TreatmentStep::popupWritingPad() {
  if (waitTime >= settings.idleFrames) {
    if (auto pad = clip("writingPad"); pad && pad->currentFrame() == 1) {
      pad->gotoAndStop(3);
      if (!settings.padPromptCue.empty()) playEffects(settings.padPromptCue);
    }
    if (!sadSound.empty()) {
      std::string voice = sadSound.front();
      sadSound.erase(sadSound.begin());
      playEffects(voice);
    } else {
      // A prompt that finds the list empty only refills it and plays no voice, so three voices
      // give three spoken prompts and then one without.
      sadSound = settings.coaxingRefill.empty() ? settings.coaxingVoices : settings.coaxingRefill;
    }
    waitTime = 0;
  }
  ++waitTime;
}

// Frame 3 is the prompt look; unless padRest is Always, a pad on another frame is left as it
// stands.
void TreatmentStep::padToRest() {
  auto pad = clip("writingPad");
  if (!pad) return;
  if (settings.padRest == PadRest::Always || pad->currentFrame() == 3) pad->gotoAndStop(1);
}

void TreatmentStep::promptOn(bool keepCount) {
  isWaitP = true;
  if (!keepCount) waitTime = 0;
}

void TreatmentStep::promptOff() { isWaitP = false; }

void TreatmentStep::applyPrompt(Prompt p) {
  switch (p) {
    case Prompt::Unchanged: break;
    case Prompt::Off: promptOff(); break;
    case Prompt::On: promptOn(true); break;
    case Prompt::OnFromZero: promptOn(false); break;
  }
}

void TreatmentStep::openChecklist() {
  holdForPopup();
  applyPrompt(settings.padTap);
  if (settings.padTapClicks) playSound(settings.sounds.click);
  if (auto pad = clip("writingPad")) pad->gotoAndStop(1);
  GameState_T = "writingPad";
  playEffects("popup");
  auto panel = clip("checklistPanel");
  if (!panel) return;
  panel->gotoAndPlay(2);
  setChildIndex(panel.get(), numChildren() - 1);
  auto inner = panel->childAs<rt::Container>("inchkpanel");
  // Ticks are set afresh from the tools' marks at each opening; a mark without a clip in the panel
  // is skipped.
  for (const TrayTable& t : settings.trays)
    for (const TrayTool& tool : t.tools)
      if (markShows(tool.mark, "check"))
        if (auto m = inner ? inner->childAs<rt::Clip>(tool.mark) : nullptr) m->gotoAndStop("check");
  onPadPress();
}

// The state is "menu" at once, so popupOpen() stops holding input while the panel still plays its
// way out.
void TreatmentStep::closeChecklist() {
  if (settings.checklistCloseClicks) playSound(settings.sounds.click);
  applyPrompt(settings.checklistClosed);
  if (auto panel = clip("checklistPanel")) panel->gotoAndPlay("goback");
  GameState_T = "menu";
}

void TreatmentStep::patientReaction() {
  // A step playing inside the pose is no idle moment: the reaction waits for its end.
  if (currentFrame() != 1 || poseHeld_) return;
  if (responseTime >= settings.reactionPeriod) {
    if (auto p = patient()) {
      const std::string pose = p->currentLabel();
      for (const ReactionRow& row : reactions) {
        if (row.pose != pose) continue;
        if (row.act) {
          row.act();
        } else {
          if (!row.cue.empty()) playEffects(row.cue);
          if (!row.to.empty()) patientTo(row.to);
        }
        // One row at most answers, even if several name the same pose.
        break;
      }
    }
    // The count starts again even when no row matched the pose.
    responseTime = 0;
  }
  ++responseTime;
}

// ---- The patient ----

bool TreatmentStep::hasPose(const std::string& pose) const {
  auto p = patient();
  return p && p->hasLabel(pose);
}

// A step's pose asked for behind another step waits too, and no later plain pose drops it: the
// step still has to play.
void TreatmentStep::patientTo(const std::string& pose) {
  if (!hasPose(pose)) return;
  const auto& steps = settings.stepPoses;
  const bool step = std::find(steps.begin(), steps.end(), pose) != steps.end();
  if (poseHeld_) {
    if (step) {
      waitingStep_ = pose;
      waitingPose_.reset();
    } else {
      waitingPose_ = pose;
    }
    return;
  }
  patient()->gotoAndStop(pose);
  // A plain pose leaves the patient free for the next call, while a step pose holds it until
  // releasePose().
  poseHeld_ = step;
}

void TreatmentStep::holdPose() { poseHeld_ = true; }

void TreatmentStep::releasePose() {
  if (!poseHeld_) return;
  // The hold must be lifted first, or patientTo() would only queue the pose again. With both kinds
  // waiting the step goes first and holds the patient anew, so the plain pose comes at the next
  // release.
  poseHeld_ = false;
  if (waitingStep_) {
    const std::string step = *std::exchange(waitingStep_, std::nullopt);
    patientTo(step);
  } else if (waitingPose_) {
    const std::string pose = *std::exchange(waitingPose_, std::nullopt);
    patientTo(pose);
  }
}

std::string TreatmentStep::patientPose() const {
  auto p = patient();
  return p ? p->currentLabel() : std::string{};
}

void TreatmentStep::afterLaugh() {
  // With laughCount set to 3, two laughs only count and the third acts and starts over; after the
  // end none count.
  if (endGame || ++laughCount < settings.laughCount) return;
  laughCount = 0;
  afterLaughs();
  if (settings.laughsRestartPrompt) promptOn();
}
