#pragma once
// The base of everything on the stage.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/geometry.hpp"
#include "rt/listener.hpp"
#include "rt/look.hpp"

namespace rt {

class Container;
class Stage;
class Renderer;
namespace draw {
struct KeptShapes;
struct ForgetKeptShapes {
  void operator()(KeptShapes* kept) const;
};
struct TextMemos;
struct ForgetTextMemos {
  void operator()(TextMemos* memos) const;
};
}  // namespace draw

// What the tick and the renderer tell apart on every object of every frame, where a class
// test would cost far more: set once, by the constructor of each such class.
enum class DisplayKind : std::uint8_t { Plain, Clip, Stage, Button, Text, Picture };

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  explicit DisplayObject(std::string name) : name(std::move(name)) {}
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  ~DisplayObject() override;

  // Its properties (name, transform, look, ...) are declared at the end, in the order of use.

  DisplayKind displayKind() const { return displayKind_; }

  Container* parent() const { return parent_; }
  // The stage this object is shown on, or nullptr when it is not on one.
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }

  // The owner `levels` steps up the parent chain, if it is of class T.
  template <class T>
  T* ownerAs(int levels) const;

  // Transforms.
  Matrix matrix() const { return Matrix::of(x, y, scaleX, scaleY, rotation); }
  Matrix concatenatedMatrix() const;  // local to stage
  Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
  Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

  // Bounds of this object and everything inside it, in the space of `space` (nullptr: the
  // stage). An object with nothing in it has no bounds; a mask inside it adds none.
  std::optional<Rect> getBounds(const DisplayObject* space) const;
  std::optional<Rect> boundsInParent() const;
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  bool hitTestObject(const DisplayObject& other) const;
  // With shape, the drawn shapes are tested instead of the bounding box. Stage coordinates.
  bool hitTestPoint(double stageX, double stageY, bool shape = false) const;

  // Masks: the mask may live anywhere in the tree; it is not drawn itself.
  void setMask(const std::shared_ptr<DisplayObject>& m);
  std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }
  bool isMask() const { return maskedBy_ > 0; }

  // Dragging: the registration point follows the pointer until stopDrag.
  void startDrag(bool lockCenter = true, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();

  // A Container (set by its constructors): asked of every object in every walk, where a
  // virtual call would cost more than the answer.
  bool isContainer() const { return isContainer_; }

  // Tree hooks for subclasses.
  // Content bounds of this object alone (its look), in its own space.
  virtual std::optional<Rect> ownBounds() const;
  // Whether the local point lies on this object's own drawn shape.
  virtual bool ownShapeContains(Point local) const;
  // The stage point in this object's own space; none where no point of it lies there: a point
  // that is no number, or a transform squashed to nothing on the way down.
  std::optional<Point> ownPointAt(Point stagePoint) const;
  // Whether the stage point lies on this object's own drawn shape (its children aside).
  bool ownShapeAt(Point stagePoint) const;
  // Brings lazily built content up to date (timeline children of the first frame).
  virtual void ensureContent() const {}

  // Taken off the stage and not back on it: its handlers, on whatever they are registered,
  // are not called. An object that never was on the stage hears what it registered for.
  bool hearsEvents() const override { return !offStage_; }

  // Empty for an object not held by a shared_ptr.
  std::shared_ptr<DisplayObject> self() { return weak_from_this().lock(); }
  std::shared_ptr<const DisplayObject> self() const { return weak_from_this().lock(); }

 protected:
  friend class Container;
  friend class Stage;
  // Announce ADDED_TO_STAGE / REMOVED_FROM_STAGE to this object (containers: and inside it).
  virtual void onAddedToStage();
  virtual void onRemovedFromStage();
  void listenedFor(std::string_view type) override;

 private:
  friend class Renderer;
  // Every object that has registered for the per-frame event, whether or not those
  // registrations are still there (the stage drops the ones that are not): the stage finds
  // its listeners in these, where a walk of the whole tree would read every object.
  static std::vector<DisplayObject*>& heardEveryFrame();
  bool offStage_ = false;  // removed from the stage, not added again
  bool inHeardEveryFrame_ = false;
  // What a renderer made of this object's shapes in its last frames (renderer.cpp), so that
  // an unchanged object is not made again; it goes with the object.
  mutable std::unique_ptr<draw::KeptShapes, draw::ForgetKeptShapes> keptShapes_;
  // A hash of what each of its kept parts was last made from: what moves every frame is told
  // by these alone, without a trip to keptShapes_.
  mutable std::array<std::uint64_t, 3> keptHashes_{};
  // Which cached textures its texts were last drawn with (renderer.cpp), found again without
  // a lookup while their keys stay the same.
  mutable std::unique_ptr<draw::TextMemos, draw::ForgetTextMemos> textMemos_;
  std::weak_ptr<DisplayObject> mask_;
  int maskedBy_ = 0;

  // A walk asks the cache for the next objects ahead of reaching them: a tree larger than the
  // cache has left it by the time a walk comes back, and a trip to memory for each object
  // costs more than the walk's own work on it. The tick's walks read the fields from `x` on
  // (with a container's children and a clip's playhead, which follow); the drawing reads
  // nearly everything from the kept shapes on.
  static void prefetch(const void* from, int lines) {
    auto at = reinterpret_cast<std::uintptr_t>(from);
    for (int i = 0; i < lines; ++i)
      __builtin_prefetch(reinterpret_cast<const void*>(at + 64 * std::uintptr_t(i)));
  }
  void prefetchForWalk() const { prefetch(&x, 3); }
  void prefetchForDraw() const { prefetch(&keptShapes_, 6); }

 public:
  std::string name;
  std::vector<GlowFilter> filters;
  Look look;
  // What every walk of the tree reads or writes of every object (the transform, the parent,
  // the kind) comes last, so that with a container's children and a clip's playhead (their
  // first members) it lies in one or two cache lines: a large tree no longer fits the cache,
  // and each line a walk touches costs a trip to memory.
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;
  bool buttonMode = false;  // shows a pointing hand; no other effect

 private:
  Container* parent_ = nullptr;

 protected:
  DisplayKind displayKind_ = DisplayKind::Plain;
  bool isContainer_ = false;
};

template <class T>
std::shared_ptr<T> as(const std::shared_ptr<DisplayObject>& o) {
  return std::dynamic_pointer_cast<T>(o);
}

}  // namespace rt

#include "rt/container.hpp"
