#include "rt/clip.hpp"

#include <algorithm>
#include <cstdio>
#include <span>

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
  if (clip_) clip_->keysStale_ = true;
  return *this;
}

namespace {
using Keys = std::span<const std::pair<int, Pose>>;

Pose poseAt(Keys keys, int frame) {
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
}  // namespace

Pose PlacedChild::poseAt(int frame) const { return rt::poseAt(keys, frame); }

Clip::Clip() {
  displayKind_ = DisplayKind::Clip;
  setContentPending(true);
  setPending(true);  // frame 1 is reached at once
}
Clip::Clip(std::string n) : Container(std::move(n)) {
  displayKind_ = DisplayKind::Clip;
  setContentPending(true);
  setPending(true);
}
Clip::~Clip() = default;

void Clip::frames(int total) { setTotal(std::max(1, total)); }

void Clip::label(int frame, std::string name) {
  labels_[frame] = std::move(name);
  setTotal(std::max(total_, frame));
}

void Clip::action(int frame, std::function<void()> fn) {
  actions_[frame] = std::move(fn);
  setTotal(std::max(total_, frame));
}

PlacedChild& Clip::place(std::string name, Factory factory, int first, int last) {
  auto pc = std::make_unique<PlacedChild>();
  pc->name = std::move(name);
  pc->factory = std::move(factory);
  pc->first = std::max(1, first);
  pc->last = last;
  pc->depth = int(placed_.size());
  setTotal(std::max({total_, pc->first, last}));
  pc->clip_ = this;
  slots_.push_back({pc->first, pc->last});
  keysStale_ = true;
  placed_.push_back(std::move(pc));
  live_.emplace_back();
  // Made at the next look at the children, so that keyframes chained onto this call apply.
  setContentPending(true);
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
  setContentPending(false);
  const_cast<Clip*>(this)->syncChildren();
}

// Makes the placed children match the current frame: children whose span was left are
// removed, children whose span was entered are made fresh at their own frame 1. A clip moves
// frame every tick, so the usual case (every child in its span and made) takes no reference.
void Clip::syncChildren() {
  if (syncing_) return;
  syncing_ = true;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Read again after the game's code (the factory, the children's handlers) has run: it
    // may place more children.
    const Slot& slot = slots_[i];
    int last = slot.last > 0 ? slot.last : total_;
    bool inSpan = frame_ >= slot.first && frame_ <= last;
    if (!inSpan) {
      if (!slot.made) continue;  // left already
      slots_[i].made = false;
      live_[i].reset();
      if (DisplayObject* child = slots_[i].child) removeChild(child);
      continue;
    }
    // Made in this visit of the span: present, or since taken away by the game.
    if (slot.made) continue;
    slots_[i].made = true;
    const PlacedChild& pc = *placed_[i];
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
    // Known before it is added, so that a handler that takes it away at once is heard.
    slots_[i].child = obj.get();
    insertAt(obj, at);
    if (obj->parent() != this) slots_[i].child = nullptr;
  }
  syncing_ = false;
}

// Keeps placed children in their declared order, below anything the game added itself.
int Clip::placeOf(std::size_t i) {
  const auto& kids = rawChildren();
  for (int j = int(kids.size()) - 1; j >= 0; --j) {
    const DisplayObject* kid = kids[std::size_t(j)].get();
    for (std::size_t k = 0; k < i; ++k) {
      if (slots_[k].child == kid) return j + 1;
    }
  }
  return 0;
}

void Clip::childLeft(DisplayObject& child) {
  for (Slot& slot : slots_) {
    if (slot.child == &child) slot.child = nullptr;
  }
}

// The instance of a placed child that the game gave back takes its place again. Made
// children are known as they are inserted.
void Clip::childJoined(DisplayObject& child) {
  if (syncing_) return;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].made && !slots_[i].child && live_[i].lock().get() == &child)
      slots_[i].child = &child;
  }
}

void Clip::packKeys() {
  keys_.clear();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const auto& keys = placed_[i]->keys;
    slots_[i].firstKey = std::uint32_t(keys_.size());
    slots_[i].keyCount = std::uint32_t(keys.size());
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  }
  keysStale_ = false;
}

void Clip::applyPoses() {
  if (keysStale_) packKeys();
  for (const Slot& slot : slots_) {
    if (slot.keyCount > 1 && slot.child)
      applyPose(*slot.child, poseAt(Keys(keys_).subspan(slot.firstKey, slot.keyCount), frame_));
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
  setPlaying(play);
  if (frame == frame_ && !contentPending_)
    return;  // the frame shown: nothing is made and nothing runs
  checkDepth(*this, frame);
  DepthGuard guard;
  moveTo(frame);
  setPending(false);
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
  setPending(true);
  return true;
}

void Clip::runPendingAction() {
  if (!pending_) return;
  setPending(false);
  runAction(frame_);
}

}  // namespace rt
