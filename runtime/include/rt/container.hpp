#pragma once
// An ordered list of children.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "rt/display_object.hpp"

namespace rt {

class Container : public DisplayObject {
 public:
  Container() { isContainer_ = true; }
  explicit Container(std::string name) : DisplayObject(std::move(name)) { isContainer_ = true; }
  ~Container() override;

  bool mouseChildren = true;

  // Adding an object that has a parent moves it here. Returns the child.
  template <class T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    insertAt(child, -1);
    return child;
  }
  template <class T>
  std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
    insertAt(child, index);
    return child;
  }
  // Removed objects stay alive until the end of the current tick.
  void removeChild(const std::shared_ptr<DisplayObject>& child) { removeChild(child.get()); }
  void removeChild(const DisplayObject* child);
  void removeChildAt(int index);
  void removeChildren();

  int numChildren() const;
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);  // clamps the index
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  bool contains(const DisplayObject* o) const;  // o is this or inside it
  std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;

  // "bg.door": the child named bg, then its child named door; none when a step is missing.
  std::shared_ptr<DisplayObject> child(std::string_view path) const;
  template <class T>
  std::shared_ptr<T> childAs(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(child(path));
  }

  const std::vector<std::shared_ptr<DisplayObject>>& children() const {
    if (contentPending_) ensureContent();
    return children_;
  }

 protected:
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  void insertAt(std::shared_ptr<DisplayObject> child, int index);
  // Told after a child is taken out of this container (removed, or moved to another one) and
  // after one is added, not when it only moves among the children.
  virtual void childLeft(DisplayObject&) {}
  virtual void childJoined(DisplayObject&) {}
  // Direct access for timelines, which keep their own order of placed children.
  std::vector<std::shared_ptr<DisplayObject>>& rawChildren() { return children_; }
  // Content that ensureContent() builds lazily is not built yet: set and cleared by the
  // subclass that builds it (through setContentPending), so that the walks ask for it only
  // then.
  mutable bool contentPending_ = false;
  void setContentPending(bool pending) const;
  // Something in here waits for the tick's frame actions: `change` more (or fewer) objects of
  // this subtree have an action due or content not built yet.
  void countDue(int change) const;
  // Counts every change of any object's parent, in any tree: while it stays the same, an
  // object found on a stage is still there, without a climb to the stage to tell.
  static std::uint64_t parentChanges() { return parentChanges_; }
  // Counts every change, in any tree, of what the tick's list of moving clips is found from:
  // a parent, an order of children, content waiting to be built, whether a clip plays, how
  // many frames it has. While it stays the same, the list the last walk found is the one a
  // walk would find now.
  static std::uint64_t treeChanges() { return parentChanges_ + treeEdits_; }
  static void countTreeEdit() { ++treeEdits_; }

 public:
  // Whether anything in here (this container included) has a frame action due or content not
  // built yet: the tick's frame actions pass over what has none without reading it.
  bool hasDueInside() const { return dueInside_ > 0; }

 private:
  static int dueOf(const DisplayObject& o) {
    return o.isContainer() ? static_cast<const Container&>(o).dueInside_ : 0;
  }
  std::vector<std::shared_ptr<DisplayObject>> children_;
  mutable int dueInside_ = 0;
  static inline std::uint64_t parentChanges_ = 0;
  static inline std::uint64_t treeEdits_ = 0;  // what treeChanges() counts besides parents
};

template <class T>
T* DisplayObject::ownerAs(int levels) const {
  if (levels <= 0) return nullptr;
  const DisplayObject* o = this;
  for (int i = 0; i < levels && o; ++i) o = o->parent();
  return o ? dynamic_cast<T*>(const_cast<DisplayObject*>(o)) : nullptr;
}

}  // namespace rt
