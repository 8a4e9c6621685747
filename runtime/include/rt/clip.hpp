#pragma once
// A container with a timeline: numbered and labelled frames, frame actions, and children
// placed over spans of frames. A symbol derives from Clip and declares its timeline in its
// constructor:
//
//   Curtain() {
//     frames(10);
//     label(1, "closed"); label(6, "curtainopen");
//     place("left", Look::rect({-400, 0, 400, 480}, 0xAA2233), 1, 10)
//         .at(1, {0, 0}).at(5, {400, 0});
//     action(5, [this] { stop(); reportClosed(); });
//   }

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rt/container.hpp"

namespace rt {

class TimelineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A keyframe of a placed child.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;
};

using Factory = std::function<std::shared_ptr<DisplayObject>()>;

// Creates a display object and builds its first frame, so its placed children exist at once.
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
  auto o = std::make_shared<T>(std::forward<A>(args)...);
  o->ensureContent();
  return o;
}

class Clip;

class PlacedChild {
 public:
  // A keyframe: the child takes this pose at `frame`, interpolated between keyframes.
  PlacedChild& at(int frame, Pose pose);
  // The pose through the whole span, when the child does not move.
  PlacedChild& pose(Pose p) { return at(first, p); }
  PlacedChild& pos(double x, double y) { return at(first, Pose{x, y}); }

  std::string name;
  Factory factory;
  // Set by place(): the clip keeps its own copy of the span.
  int first = 1;
  int last = 1;
  int depth = 0;
  std::vector<std::pair<int, Pose>> keys;  // sorted by frame
  Pose poseAt(int frame) const;

 private:
  friend class Clip;
  Clip* clip_ = nullptr;  // the clip it was placed in, told when a keyframe is set
};

class Clip : public Container {
 public:
  Clip();
  explicit Clip(std::string name);
  ~Clip() override;

  // ---- Declaring the timeline ----
  void frames(int total);
  void label(int frame, std::string name);
  // Runs at each arrival at `frame`. One action a frame; a later one replaces it.
  void action(int frame, std::function<void()> fn);
  // A child over frames first..last (last 0: to the end of the timeline).
  PlacedChild& place(std::string name, Factory factory, int first = 1, int last = 0);
  // A plain placeholder clip with a look.
  PlacedChild& place(std::string name, Look look, int first = 1, int last = 0);
  template <class T>
  PlacedChild& place(std::string name, int first = 1, int last = 0) {
    return place(std::move(name), Factory([] { return std::shared_ptr<DisplayObject>(make<T>()); }),
                 first, last);
  }
  // A child made by class name through the stage's class registry.
  PlacedChild& placeClass(std::string name, std::string className, int first = 1, int last = 0);

  // ---- Playback ----
  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void nextFrame();
  void prevFrame();
  int currentFrame() const { return frame_; }
  int totalFrames() const { return total_; }
  bool isPlaying() const { return playing_; }
  std::string currentLabel() const;       // the label at or before the playhead, "" if none
  std::string currentFrameLabel() const;  // the label on this very frame, "" if none
  bool hasLabel(std::string_view label) const;
  int frameOf(std::string_view label) const;  // throws TimelineError for an unknown label
  const std::map<int, std::string>& labels() const { return labels_; }
  // Stops this clip and every clip inside it.
  void stopAll();

  // ---- Used by the stage's tick ----
  // Moves a playing clip one frame on (past the end back to 1). True when it arrived at a new
  // frame.
  bool advance();
  // Runs the action of a frame reached by advance() or by creation, once.
  void runPendingAction();
  bool hasPendingAction() const { return pending_; }

  // Final, so that what a frame asks of it costs no call through the object's table.
  void ensureContent() const final;

 protected:
  void childLeft(DisplayObject& child) override;
  void childJoined(DisplayObject& child) override;

 private:
  friend class PlacedChild;
  void moveTo(int frame);
  void goTo(int frame, bool play);
  void syncChildren();
  // Where placed child i goes among the children: after every placed child declared before it.
  int placeOf(std::size_t i);
  void applyPoses();
  void runAction(int frame);
  void packKeys();
  // Whether a clip plays, and how long it is, decide whether the tick moves it.
  void setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    countTreeEdit();
  }
  void setTotal(int total) {
    if (total == total_) return;
    total_ = total;
    countTreeEdit();
  }
  void setPending(bool pending) {
    if (pending == pending_) return;
    pending_ = pending;
    countDue(pending ? 1 : -1);
  }

  // What a frame reads of a playing clip comes first, next to the container's children (its
  // playhead, then its placed children's slots and keyframes): a walk then finds it in the
  // lines it asked the cache for.
  int total_ = 1;
  int frame_ = 1;
  bool playing_ = true;
  bool pending_ = false;  // a frame has been reached (frame 1 at first) and its action not run yet
  bool syncing_ = false;
  bool keysStale_ = true;
  // What every frame asks of each placed child (same index as placed_), side by side: a
  // large tree does not fit the cache, and reading each child's record or its instance to
  // learn that nothing is to be done costs a trip to memory.
  struct Slot {
    int first = 1;
    int last = 0;       // 0: to the end of the timeline
    bool made = false;  // an instance was made in the current visit of the span
    // The instance while it is a child of this clip (kept by childLeft and childJoined).
    DisplayObject* child = nullptr;
    // Its keyframes in keys_, unless keysStale_.
    std::uint32_t firstKey = 0;
    std::uint32_t keyCount = 0;
  };
  std::vector<Slot> slots_;
  // Every placed child's keyframes one after the other, copied from the children's records
  // whenever one has changed: what moves every frame is read from one block.
  std::vector<std::pair<int, Pose>> keys_;
  std::map<int, std::string> labels_;
  std::map<int, std::function<void()>> actions_;
  std::vector<std::unique_ptr<PlacedChild>> placed_;
  // The instance made in the current visit of the span, wherever it is now: it is the one
  // that takes its place again if the game gives it back.
  std::vector<std::weak_ptr<DisplayObject>> live_;
};

}  // namespace rt
