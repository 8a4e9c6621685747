// Progress: the trays and their marks, the tool star, the end delay, the hint hand, the
// finished work on the patient and the glow cue.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
// What the hand can point at: shown, with something in it, and on the stage. A mark without
// bounds, a part hidden or parked off the stage is no place to point at.
bool pointable(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  const auto b = o.getBounds(nullptr);
  return b && b->x + b->width > 0 && b->x < rt::Stage::WIDTH && b->y + b->height > 0 &&
         b->y < rt::Stage::HEIGHT;
}

// The first pointable descendant named `name`, level by level from the scene down.
std::shared_ptr<rt::DisplayObject> findByName(const rt::Container& root, const std::string& name) {
  std::vector<const rt::Container*> level{&root};
  while (!level.empty()) {
    std::vector<const rt::Container*> next;
    for (const rt::Container* box : level)
      for (const auto& kid : box->children()) {
        if (kid->name == name && pointable(*kid)) return kid;
        if (auto* inner = dynamic_cast<const rt::Container*>(kid.get())) next.push_back(inner);
      }
    level = std::move(next);
  }
  return nullptr;
}
}  // namespace

const HandLabel* TreatmentStep::handLabel() const {
  auto h = hand();
  if (!h || h->currentFrame() == 1) return nullptr;
  const std::string at = h->currentFrameLabel();
  for (const HandLabel& l : settings.handLabels)
    if (l.label == at) return &l;
  return nullptr;
}

std::shared_ptr<rt::DisplayObject> TreatmentStep::handTarget() const {
  auto h = hand();
  if (!h || h->currentFrame() == 1) return nullptr;
  const std::string at = h->currentFrameLabel();
  if (at.rfind("h_", 0) != 0) return nullptr;
  // The path the label names while it shows; else what the label's own name names.
  if (const HandLabel* l = handLabel(); l && !l->target.empty())
    if (auto target = child(l->target); target && pointable(*target)) return target;
  return findByName(*this, at.substr(2));
}

namespace {
// Whether something of `o` is drawn (a hit area alone shows nothing a hand could hide).
bool drawsSomething(const rt::DisplayObject& o) {
  if (!o.visible) return false;
  o.ensureContent();
  if (o.look.drawn && !o.look.empty()) return true;
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (const auto& kid : c->children())
      if (drawsSomething(*kid)) return true;
  return false;
}

// What the pointer must leave in sight, in the scene's space: the words of every caption shown
// and the middle of everything a child presses. The tool on the finger and the star bursts,
// which move on by themselves, and the hands are left out.
class InSight {
 public:
  InSight(const TreatmentStep& scene, std::set<std::string> pressed)
      : scene_(scene), pressed_(std::move(pressed)) {
    for (const auto& kid : scene.children()) gather(*kid);
  }

  // How many of them a pointer of radius `r` standing at `p` hides.
  long hiddenAt(rt::Point p, double r) const {
    return std::count_if(areas_.begin(), areas_.end(), [&](const rt::Rect& a) {
      const double dx = std::max({0.0, a.x - p.x, p.x - (a.x + a.width)});
      const double dy = std::max({0.0, a.y - p.y, p.y - (a.y + a.height)});
      return dx * dx + dy * dy < r * r;
    });
  }

 private:
  void gather(const rt::DisplayObject& o) {
    if (!o.visible || o.alpha <= 0 || &o == scene_.dragObject.get()) return;
    if (o.name == "hand" || o.name == "bighand" || o.name.rfind("starMc", 0) == 0) return;
    o.ensureContent();
    const rt::Look& look = o.look;
    if (look.drawn && !look.caption.empty()) {
      // Where a caption's words lie (a letter about half its size wide, up to three lines).
      const double half = std::max(
          0.0, std::min(look.box.width / 2, 0.27 * look.captionSize * double(look.caption.size())));
      const double rows = std::max(0.0, std::min(look.box.height / 2 - 2, 0.6 * look.captionSize));
      const rt::Point c = look.box.center();
      add(o, {c.x - half, c.y - rows, 2 * half, 2 * rows});
    }
    if ((o.displayKind() == rt::DisplayKind::Button || pressed_.count(o.name)) && drawsSomething(o))
      if (const auto b = o.getBounds(&scene_))
        areas_.push_back({b->x + b->width / 2, b->y + b->height / 2, 0, 0});
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
      for (const auto& kid : c->children()) gather(*kid);
  }

  void add(const rt::DisplayObject& o, const rt::Rect& local) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const rt::Point corner :
         {rt::Point{local.x, local.y}, rt::Point{local.x + local.width, local.y},
          rt::Point{local.x, local.y + local.height},
          rt::Point{local.x + local.width, local.y + local.height}}) {
      const rt::Point p = scene_.globalToLocal(o.localToGlobal(corner));
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    areas_.push_back({x0, y0, x1 - x0, y1 - y0});
  }

  const TreatmentStep& scene_;
  std::set<std::string> pressed_;
  std::vector<rt::Rect> areas_;
};
}  // namespace

std::set<std::string> TreatmentStep::pressedNames() const {
  std::set<std::string> names = {settings.backButton, "writingPad"};
  for (const NameAction& row : buttons) names.insert(row.name);
  for (const NameAction& row : taps) names.insert(row.name);
  for (const TreatmentTool& tool : tools)
    if (tool.kind == ToolKind::Click && !tool.prefix) names.insert(tool.name);
  for (const TrayTable& tray : settings.trays)
    for (const TrayTool& tool : tray.tools)
      if (!tool.icon.empty()) names.insert(tool.icon);
  return names;
}

void TreatmentStep::aimHand() {
  auto h = hand();
  auto pointer = h ? h->child("pointer") : nullptr;
  if (!pointer || h->currentFrame() == 1) return;
  const std::string at = h->currentFrameLabel();
  if (at.rfind("h_", 0) != 0) {  // a frame by number points where its art puts it
    pointer->visible = true;
    return;
  }
  auto target = handTarget();
  // A label with nothing to point at shows no pointer, rather than one at a stale place; it
  // shows again once its target does.
  pointer->visible = target && target.get() != h.get();
  if (!pointer->visible) return;
  const auto b = target->getBounds(this);
  const auto own = pointer->getBounds(pointer.get());
  if (!b || !own) return;
  h->x = 0;
  h->y = 0;
  // One choice a tick for a target where it stands: SetHand, the label's frame action and the
  // loop's SetHand block all aim the hand within the same frame.
  const rt::Stage* stage = this->stage();
  if (stage && lastAim_ && lastAim_->tick == stage->frameCount() && lastAim_->label == at &&
      lastAim_->target.lock() == target && lastAim_->bounds == *b) {
    pointer->x = lastAim_->at.x;
    pointer->y = lastAim_->at.y;
    return;
  }
  // The places around the target, in order: its centre (unless aimed below), then under it
  // (the finger points up: the middle, the ends, the corners), then over it, to its right and
  // to its left, each a small gap off the target. The first on the stage that hides no words
  // and nothing to press is taken; else the one on the stage that hides least.
  const double gap = BELOW_GAP;
  const double left = b->x - (own->x + own->width) - gap, right = b->x + b->width - own->x + gap;
  const double top = b->y - (own->y + own->height) - gap, under = b->y + b->height - own->y + gap;
  const double x0 = b->x - own->x, x1 = b->x + b->width - (own->x + own->width);
  const double y0 = b->y - own->y, y1 = b->y + b->height - (own->y + own->height);
  const rt::Point mid{b->x + b->width / 2, b->y + b->height / 2};
  std::vector<rt::Point> places;
  const HandLabel* l = handLabel();
  if (!l || l->aim != HandLabel::Aim::Below) places.push_back(mid);
  places.insert(places.end(), {{mid.x, under},
                               {x0, under},
                               {x1, under},
                               {right, under},
                               {left, under},
                               {mid.x, top},
                               {right, mid.y},
                               {left, mid.y},
                               {right, top},
                               {left, top},
                               {x0, top},
                               {x1, top},
                               {right, y0},
                               {right, y1},
                               {left, y0},
                               {left, y1}});
  const auto onStage = [&](rt::Point p) {
    const rt::Point a = localToGlobal({p.x + own->x, p.y + own->y});
    const rt::Point z = localToGlobal({p.x + own->x + own->width, p.y + own->y + own->height});
    return a.x >= 0 && a.y >= 0 && z.x <= rt::Stage::WIDTH && z.y <= rt::Stage::HEIGHT;
  };
  const InSight sight(*this, pressedNames());
  const double radius = std::max(own->width, own->height) / 2;
  rt::Point p = places.front();
  long least = -1;
  for (const rt::Point place : places) {
    if (!onStage(place)) continue;
    const long hidden = sight.hiddenAt(
        {place.x + own->x + own->width / 2, place.y + own->y + own->height / 2}, radius);
    if (least < 0 || hidden < least) {
      least = hidden;
      p = place;
    }
    if (hidden == 0) break;
  }
  pointer->x = p.x;
  pointer->y = p.y;
  if (stage) lastAim_ = HandAim{stage->frameCount(), at, target, *b, p};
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

bool TreatmentStep::backButtonRefused(const std::string& state) const {
  const auto& refused = settings.backButtonRefusedIn;
  return std::find(refused.begin(), refused.end(), state) != refused.end();
}

void TreatmentStep::raiseBackButtonOver(const rt::DisplayObject& overlay) {
  auto back = child(settings.backButton);
  if (!back || backButtonRefused(GameState_T) || back->parent() != this || overlay.parent() != this)
    return;
  const int at = getChildIndex(&overlay);
  setChildIndex(back.get(), getChildIndex(back.get()) < at ? at : at + 1);
}

void TreatmentStep::SetHand() {
  if (carryWaits_) return;  // a carry waiting behind a popup holds its hint (carryOn)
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
