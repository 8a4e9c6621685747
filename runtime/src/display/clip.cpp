#include "rt/clip.hpp"

#include <algorithm>
#include <cstdio>

#include "rt/stage.hpp"

namespace rt {

namespace {
// Gotos nest when a frame action moves another clip (or its own). Past this depth the chain
// is taken to be endless and is stopped with an error rather than a stack overflow.
constexpr int kMaxGotoDepth = 64;
thread_local int gotoDepth = 0;

struct DepthGuard {
  DepthGuard() { ++gotoDepth; }
  ~DepthGuard() { --gotoDepth; }
};

double lerp(double a, double b, double t) { return a + (b - a) * t; }

void applyPose(DisplayObject& o, const Pose& p) {
  o.x = p.x;
  o.y = p.y;
  o.scaleX = p.scaleX;
  o.scaleY = p.scaleY;
  o.rotation = p.rotation;
  o.alpha = p.alpha;
}
}  // namespace

PlacedChild& PlacedChild::at(int frame, Pose p) {
  auto it = std::find_if(keys.begin(), keys.end(), [&](auto& k) { return k.first >= frame; });
  if (it != keys.end() && it->first == frame)
    it->second = p;
  else
    keys.insert(it, {frame, p});
  return *this;
}

Pose PlacedChild::poseAt(int frame) const {
  if (keys.empty()) return {};
  if (frame <= keys.front().first) return keys.front().second;
  if (frame >= keys.back().first) return keys.back().second;
  auto next = std::find_if(keys.begin(), keys.end(), [&](auto& k) { return k.first > frame; });
  auto prev = next - 1;
  double t = double(frame - prev->first) / double(next->first - prev->first);
  const Pose &a = prev->second, &b = next->second;
  return {lerp(a.x, b.x, t),
          lerp(a.y, b.y, t),
          lerp(a.scaleX, b.scaleX, t),
          lerp(a.scaleY, b.scaleY, t),
          lerp(a.rotation, b.rotation, t),
          lerp(a.alpha, b.alpha, t)};
}

Clip::Clip() {
  displayKind_ = DisplayKind::Clip;
  contentPending_ = true;
}
Clip::Clip(std::string n) : Container(std::move(n)) {
  displayKind_ = DisplayKind::Clip;
  contentPending_ = true;
}
Clip::~Clip() = default;

void Clip::frames(int total) { total_ = std::max(1, total); }

void Clip::label(int frame, std::string name) {
  labels_[frame] = std::move(name);
  total_ = std::max(total_, frame);
}

void Clip::action(int frame, std::function<void()> fn) {
  actions_[frame] = std::move(fn);
  total_ = std::max(total_, frame);
}

PlacedChild& Clip::place(std::string name, Factory factory, int first, int last) {
  auto pc = std::make_unique<PlacedChild>();
  pc->name = std::move(name);
  pc->factory = std::move(factory);
  pc->first = std::max(1, first);
  pc->last = last;
  pc->depth = int(placed_.size());
  total_ = std::max({total_, pc->first, last});
  placed_.push_back(std::move(pc));
  live_.emplace_back();
  liveAt_.push_back(nullptr);
  made_.push_back(false);
  // Made at the next look at the children, so that keyframes chained onto this call apply.
  contentPending_ = true;
  return *placed_.back();
}

PlacedChild& Clip::place(std::string name, Look look, int first, int last) {
  return place(std::move(name), Factory([look] {
                 auto c = make<Clip>();
                 c->look = look;
                 return std::shared_ptr<DisplayObject>(c);
               }),
               first, last);
}

PlacedChild& Clip::placeClass(std::string name, std::string className, int first, int last) {
  return place(std::move(name), Factory([className]() -> std::shared_ptr<DisplayObject> {
                 Stage* s = Stage::current();
                 return s ? s->classes().create(className) : nullptr;
               }),
               first, last);
}

void Clip::ensureContent() const {
  if (!contentPending_) return;
  contentPending_ = false;
  const_cast<Clip*>(this)->syncChildren();
}

// Makes the placed children match the current frame: children whose span was left are
// removed, children whose span was entered are made fresh at their own frame 1. A clip moves
// frame every tick, so the usual case (every child in its span and made) takes no reference.
void Clip::syncChildren() {
  if (syncing_) return;
  syncing_ = true;
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const PlacedChild& pc = *placed_[i];
    int last = pc.last > 0 ? pc.last : total_;
    bool inSpan = frame_ >= pc.first && frame_ <= last;
    if (!inSpan) {
      if (!made_[i]) continue;  // left already
      if (auto live = live_[i].lock(); live && live->parent() == this) removeChild(live.get());
      live_[i].reset();
      liveAt_[i] = nullptr;
      made_[i] = false;
      continue;
    }
    // Made in this visit of the span: present, or since taken away by the game.
    if (made_[i]) continue;
    made_[i] = true;
    auto obj = pc.factory ? pc.factory() : nullptr;
    if (!obj) {
      std::fprintf(stderr, "clip '%s': no class for placed child '%s'\n", name.c_str(),
                   pc.name.c_str());
      continue;
    }
    obj->name = pc.name;
    applyPose(*obj, pc.poseAt(frame_));
    int at = placeOf(i);
    live_[i] = obj;
    liveAt_[i] = obj.get();
    insertAt(obj, at);
  }
  syncing_ = false;
}

// Keeps placed children in their declared order, below anything the game added itself.
int Clip::placeOf(std::size_t i) {
  const auto& kids = rawChildren();
  for (int j = int(kids.size()) - 1; j >= 0; --j) {
    const DisplayObject* kid = kids[std::size_t(j)].get();
    for (std::size_t k = 0; k < i; ++k) {
      if (liveAt_[k] == kid && !live_[k].expired()) return j + 1;
    }
  }
  return 0;
}

void Clip::applyPoses() {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    if (!placed_[i]->moves() || live_[i].expired()) continue;
    auto* live = const_cast<DisplayObject*>(liveAt_[i]);  // alive: live_ has not expired
    if (live->parent() != this) continue;
    applyPose(*live, placed_[i]->poseAt(frame_));
  }
}

void Clip::moveTo(int frame) {
  ensureContent();
  frame_ = frame;
  syncChildren();
  applyPoses();
}

void Clip::runAction(int frame) {
  auto it = actions_.find(frame);
  if (it == actions_.end()) return;
  auto fn = it->second;  // the action may replace itself
  auto keepAlive = self();
  fn();
}

static void checkDepth(const Clip& c, int frame) {
  if (gotoDepth >= kMaxGotoDepth) {
    std::string msg = "runaway gotos: clip '" + c.name + "' asked for frame " +
                      std::to_string(frame) + " more than " + std::to_string(kMaxGotoDepth) +
                      " times within one chain";
    std::fprintf(stderr, "%s\n", msg.c_str());
    throw TimelineError(msg);
  }
}

void Clip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, total_);
  playing_ = play;
  if (frame == frame_ && !contentPending_)
    return;  // the frame shown: nothing is made and nothing runs
  checkDepth(*this, frame);
  DepthGuard guard;
  moveTo(frame);
  pending_ = false;
  runAction(frame_);
}

void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
void Clip::gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }

void Clip::nextFrame() {
  if (frame_ < total_)
    gotoAndStop(frame_ + 1);
  else
    stop();
}

void Clip::prevFrame() {
  if (frame_ > 1)
    gotoAndStop(frame_ - 1);
  else
    stop();
}

std::string Clip::currentLabel() const {
  auto it = labels_.upper_bound(frame_);
  if (it == labels_.begin()) return {};
  return std::prev(it)->second;
}

std::string Clip::currentFrameLabel() const {
  auto it = labels_.find(frame_);
  return it == labels_.end() ? std::string{} : it->second;
}

bool Clip::hasLabel(std::string_view label) const {
  return std::any_of(labels_.begin(), labels_.end(), [&](auto& l) { return l.second == label; });
}

int Clip::frameOf(std::string_view label) const {
  for (auto& [f, l] : labels_)
    if (l == label) return f;
  throw TimelineError("clip '" + name + "' has no label '" + std::string(label) + "'");
}

void Clip::stopAll() {
  stop();
  for (auto& c : children())
    if (c->displayKind() == DisplayKind::Clip) static_cast<Clip*>(c.get())->stopAll();
}

bool Clip::advance() {
  ensureContent();
  // A clip whose arrival at its frame has not been acted on yet (made since the last tick)
  // shows that frame for one tick before it moves.
  if (!playing_ || total_ <= 1 || pending_) return false;
  moveTo(frame_ == total_ ? 1 : frame_ + 1);
  pending_ = true;
  return true;
}

void Clip::runPendingAction() {
  if (!pending_) return;
  pending_ = false;
  runAction(frame_);
}

}  // namespace rt
