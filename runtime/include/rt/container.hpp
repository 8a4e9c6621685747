#pragma once
// An ordered list of children.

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
  // Direct access for timelines, which keep their own order of placed children.
  std::vector<std::shared_ptr<DisplayObject>>& rawChildren() { return children_; }
  // Content that ensureContent() builds lazily is not built yet: set and cleared by the
  // subclass that builds it, so that the walks ask for it only then.
  mutable bool contentPending_ = false;

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

template <class T>
T* DisplayObject::ownerAs(int levels) const {
  if (levels <= 0) return nullptr;
  const DisplayObject* o = this;
  for (int i = 0; i < levels && o; ++i) o = o->parent();
  return o ? dynamic_cast<T*>(const_cast<DisplayObject*>(o)) : nullptr;
}

}  // namespace rt
