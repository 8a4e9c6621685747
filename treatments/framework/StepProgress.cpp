// Progress: the trays and their marks, the tool star, the end delay, the hint hand, the
// finished work on the patient and the glow cue.

#include <algorithm>
#include <utility>

#include "rt/container.hpp"
#include "rt/stage.hpp"
#include "treatments/framework/TreatmentStep.hpp"

namespace {
// Between a target and the hand's pointer standing below it, so that the two never touch.
constexpr double BELOW_GAP = 3;
}  // namespace

// ---- Trays and marks ----

void TreatmentStep::afterPanelCome() {
  for (const TrayTable& t : settings.trays) {
    auto tray = clip(t.name);
    if (!tray || tray->currentLabel() != "end") continue;
    for (const std::string& mark : t.uncheckOnArrival) setMark(mark, "uncheck");
  }
}

std::shared_ptr<rt::Clip> TreatmentStep::markOf(const std::string& name) const {
  for (const TrayTable& t : settings.trays)
    for (const TrayTool& tool : t.tools)
      if (tool.icon == name || tool.mark == name) {
        auto tray = clip(t.name);
        return tray ? tray->childAs<rt::Clip>(tool.mark) : nullptr;
      }
  return nullptr;
}

std::shared_ptr<rt::Clip> TreatmentStep::iconOf(const std::string& name) const {
  for (const TrayTable& t : settings.trays)
    for (const TrayTool& tool : t.tools)
      if (tool.icon == name || tool.mark == name) {
        auto tray = clip(t.name);
        return tray ? tray->childAs<rt::Clip>(tool.icon) : nullptr;
      }
  return nullptr;
}

std::string TreatmentStep::markLabel(const std::string& name) const {
  auto m = markOf(name);
  return m ? m->currentLabel() : std::string{};
}

bool TreatmentStep::markShows(const std::string& name, std::string_view label) const {
  auto m = markOf(name);
  return m && m->currentLabel() == label;
}

void TreatmentStep::setMark(const std::string& name, const std::string& label) {
  // Under the report a step that ends late (its animation, a release) marks nothing.
  if (levelUp()) return;
  if (auto m = markOf(name); m && m->hasLabel(label)) m->gotoAndStop(label);
}

void TreatmentStep::unlock(const std::string& name) {
  if (markShows(name, "uncheck")) setMark(name, "blank");
}

void TreatmentStep::finishTool(const std::string& icon) {
  if (markShows(icon, "blank")) playStarAnim();
  setMark(icon, "check");
  if (auto i = iconOf(icon)) i->visible = true;
}

// ---- The tool star ----

void TreatmentStep::playStarAnim() {
  if (levelUp()) return;  // no star under the report: play is over
  beforeStar();
  if (settings.starClearsBusy) busy = false;
  playEffects("star");
  ++toolCount;
  if (auto star = clip("starMc")) {
    if (auto at = starPlace()) {
      star->x = at->x;
      star->y = at->y;
    }
    star->gotoAndPlay(2);
  }
  if (settings.starWritesPad)
    if (auto pad = clip("writingPad")) pad->gotoAndStop(2);
  if (toolCount == settings.starTotal) {
    if (settings.lastStarEndsPlay) endPlay();
    atLastStar();
  }
  if (!happySound.empty()) {
    std::string voice = happySound.front();
    happySound.erase(happySound.begin());
    playEffects(voice);
  } else {
    happySound = settings.praiseVoices;
  }
  if (settings.starStopsCoaxing) stopCoaxing();
  afterStar();
}

void TreatmentStep::endPlay() {
  endGame = true;
  if (settings.lastStarSetsClickable) isClickable = true;
  if (auto back = child(settings.backButton)) back->visible = false;
}

std::optional<rt::Point> TreatmentStep::starPlace() const {
  if (settings.starPoint) return settings.starPoint;
  if (settings.starAt.empty()) {
    auto p = patient();
    if (!p) return std::nullopt;
    return globalToLocal(p->localToGlobal({0, 0}));
  }
  auto at = child(settings.starAt);
  auto b = at ? at->getBounds(this) : std::nullopt;
  if (!b) return std::nullopt;
  return rt::Point{b->x + b->width / 2, b->y + b->height / 2};
}

void TreatmentStep::atLastStar() {
  if (!settings.lastStarCue.empty()) playEffects(settings.lastStarCue);
  auto p = patient();
  if (!p || settings.lastStarPose.empty() || !p->hasLabel(settings.lastStarPose)) return;
  const auto& keeps = settings.lastStarKeeps;
  if (std::find(keeps.begin(), keeps.end(), p->currentLabel()) != keeps.end()) return;
  patientTo(settings.lastStarPose);
}

void TreatmentStep::countDown() {
  ++timeCounter1;
  if (timeCounter1 == settings.endDelay) {
    if (auto cursor = bighand()) cursor->visible = false;
    ShowLevelUp();
  }
}

// ---- Hint hand ----

void TreatmentStep::handTo(const std::string& label) {
  if (auto h = hand(); h && h->hasLabel(label)) h->gotoAndStop(label);
  aimHand();
}

void TreatmentStep::handTo(int frame) {
  if (auto h = hand()) h->gotoAndStop(frame);
  aimHand();
}

namespace {
// The first descendant named `name`, level by level from the scene down.
std::shared_ptr<rt::DisplayObject> findByName(const rt::Container& root, const std::string& name) {
  std::vector<const rt::Container*> level{&root};
  while (!level.empty()) {
    std::vector<const rt::Container*> next;
    for (const rt::Container* box : level)
      for (const auto& kid : box->children()) {
        if (kid->name == name) return kid;
        if (auto* inner = dynamic_cast<const rt::Container*>(kid.get())) next.push_back(inner);
      }
    level = std::move(next);
  }
  return nullptr;
}
}  // namespace

std::shared_ptr<rt::DisplayObject> TreatmentStep::handTarget() const {
  auto h = hand();
  if (!h || h->currentFrame() == 1) return nullptr;
  const std::string at = h->currentFrameLabel();
  if (at.rfind("h_", 0) != 0) return nullptr;
  for (const HandLabel& l : settings.handLabels)
    if (l.label == at && !l.target.empty()) return child(l.target);
  return findByName(*this, at.substr(2));
}

void TreatmentStep::aimHand() {
  auto h = hand();
  auto target = handTarget();
  auto pointer = h ? h->child("pointer") : nullptr;
  if (!target || !pointer || target.get() == h.get()) return;
  const auto bounds = target->getBounds(this);
  if (!bounds) return;
  h->x = 0;
  h->y = 0;
  pointer->x = bounds->x + bounds->width / 2;
  pointer->y = bounds->y + bounds->height / 2;
  const std::string at = h->currentFrameLabel();
  for (const HandLabel& l : settings.handLabels)
    if (l.label == at && l.aim == HandLabel::Aim::Below)
      if (const auto own = pointer->getBounds(pointer.get()))
        pointer->y = bounds->y + bounds->height - own->y + BELOW_GAP;
}

void TreatmentStep::burstAt(const rt::DisplayObject& target, BurstOptions burst) {
  auto star = clip(burst.star);
  if (!star) return;
  rt::Point p;
  if (burst.atBoundsCentre) {
    const auto b = target.getBounds(this);
    if (!b) return;
    p = {b->x + b->width / 2, b->y + b->height / 2};
  } else {
    auto* from = target.parent();
    if (!from) return;
    p = globalToLocal(from->localToGlobal({target.x, target.y}));
  }
  star->x = p.x;
  star->y = p.y;
  setChildIndex(star.get(), numChildren() - 1);
  if (burst.raiseHands) raiseHands();
  star->gotoAndPlay(2);
}

void TreatmentStep::raiseHands() {
  for (const char* name : {"hand", "bighand", "curtain"})
    if (auto o = child(name)) setChildIndex(o.get(), numChildren() - 1);
}

void TreatmentStep::SetHand() {
  for (const HandRow& row : handRows) {
    if (!row.twin.empty() && !holding(row.twin)) continue;
    if (row.when && !row.when()) continue;
    if (!row.label.empty()) handTo(row.label);
    if (row.frame > 0) handTo(row.frame);
    if (row.act) row.act();
    break;
  }
  aimHand();
}

void TreatmentStep::setVisibility() {}

// ---- Glow cue ----

std::function<std::vector<std::shared_ptr<rt::DisplayObject>>()> TreatmentStep::childrenAt(
    std::vector<std::string> paths) {
  return [this, paths = std::move(paths)] {
    std::vector<std::shared_ptr<rt::DisplayObject>> out;
    for (const std::string& p : paths)
      if (auto c = child(p)) out.push_back(c);
    return out;
  };
}

std::function<bool()> TreatmentStep::onPatientUntil(const bool& done) {
  return [this, &done] { return currentFrame() == 1 && !busy && !done; };
}

std::function<bool(rt::DisplayObject&)> clipAtFrame(int frame) {
  return [frame](rt::DisplayObject& o) {
    auto* c = dynamic_cast<rt::Clip*>(&o);
    return c && c->currentFrame() == frame;
  };
}

std::function<bool(rt::DisplayObject&)> clipAtLabel(std::string label) {
  return [label = std::move(label)](rt::DisplayObject& o) {
    auto* c = dynamic_cast<rt::Clip*>(&o);
    return c && c->currentLabel() == label;
  };
}

std::function<bool(rt::DisplayObject&)> clipNotAtLabel(std::string label) {
  return [label = std::move(label)](rt::DisplayObject& o) {
    auto* c = dynamic_cast<rt::Clip*>(&o);
    return c && c->currentLabel() != label;
  };
}

void TreatmentStep::armGlow(int frames) {
  canGlow = true;
  glowCount = frames;
}

void TreatmentStep::disarmGlow() { canGlow = false; }

void TreatmentStep::clearGlow() {
  if (glowMc) glowMc->filters.clear();
  glowMc = nullptr;
}

void TreatmentStep::startGlow() {
  for (const GlowCue& cue : glowCues) {
    if (!cue.twin.empty() && !holding(cue.twin)) continue;
    if (cue.when && !cue.when()) continue;
    auto targets = cue.targets ? cue.targets() : std::vector<std::shared_ptr<rt::DisplayObject>>{};
    if (targets.empty()) return;
    rt::Stage* stage = rt::Stage::current();
    double r = stage ? stage->services().random.next() : 0;
    glowMcNo = int(r * double(targets.size()));
    auto target = targets[std::size_t(glowMcNo)];
    if (target && (!cue.untreated || cue.untreated(*target))) {
      if (!cue.quiet) playEffects(settings.glowCue);
      canGlow = false;
      if (cue.pointHand) {
        handTo("h_" + target->name);
      } else {
        clearGlow();
        target->filters = {gf};
        glowMc = target;
      }
    } else {
      armGlow(settings.glowRetry);
    }
    return;
  }
}
