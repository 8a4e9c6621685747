/*
 * Keeps an ordered list of shared children in step with each child's raw parent pointer. Adding
 * and removing follow one path: change the list and the pointer, correct the due counts up the
 * ancestors, tell the childLeft or childJoined hook, and only then run stage handlers, which
 * therefore see a finished tree. Removed children are handed to a stage for release, so they can
 * outlast the handler that removed them.
 */
#include "rt/container.hpp"

#include <algorithm>

#include "rt/stage.hpp"

namespace rt {

Container::~Container() {
  if (!children_.empty()) ++parentChanges_;
  // A child may outlive its container through another shared pointer, so its raw parent pointer
  // must not be left behind.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Container::insertAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child || child.get() == this) return;
  ensureContent();
  if (child->isContainer() && static_cast<const Container&>(*child).contains(this))
    return;  // no cycles
  // A child that is already here is only reordered: no hook and no stage handler runs. A negative
  // index means the last place.
  if (child->parent_ == this) {
    if (index < 0) index = int(children_.size()) - 1;
    setChildIndex(child.get(), index);
    return;
  }
  // Read before the child is detached. A child moved between two containers on the stage is on it
  // before and after, so it hears neither handler.
  bool wasOnStage = child->onStage();
  if (Container* was = child->parent_) {
    auto& sibs = was->children_;
    sibs.erase(std::find(sibs.begin(), sibs.end(), child));
    child->parent_ = nullptr;
    // The child's whole due count leaves the old ancestors here and joins the new ones below;
    // skipping either side would leave dueInside_ wrong all the way up.
    was->countDue(-dueOf(*child));
    was->childLeft(*child);
  }
  // With three children, -1 and 9 both append at 3.
  index = index < 0 ? int(children_.size()) : std::clamp(index, 0, int(children_.size()));
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  ++parentChanges_;
  countDue(dueOf(*child));
  childJoined(*child);
  bool nowOnStage = onStage();
  if (nowOnStage && !wasOnStage) child->onAddedToStage();
  if (!nowOnStage && wasOnStage) child->onRemovedFromStage();
}

void Container::removeChild(const DisplayObject* child) {
  auto it =
      std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  removeChildAt(int(it - children_.begin()));
}

void Container::removeChildAt(int index) {
  if (index < 0 || index >= int(children_.size())) return;
  // This reference keeps the child alive once the list has let go of it, through the hook and the
  // handlers.
  std::shared_ptr<DisplayObject> c = children_[index];
  bool wasOnStage = c->onStage();
  children_.erase(children_.begin() + index);
  c->parent_ = nullptr;
  ++parentChanges_;
  countDue(-dueOf(*c));
  childLeft(*c);
  // Released into the stage it was on, which frees it at the end of its own tick.
  Stage* s = stage();
  if (wasOnStage) c->onRemovedFromStage();
  if (!s) s = Stage::current();
  if (s) s->release(std::move(c));
}

void Container::setContentPending(bool pending) const {
  // Repeating the same value must not count twice, since each change adds or takes exactly one in
  // every ancestor.
  if (pending == contentPending_) return;
  contentPending_ = pending;
  if (pending) countTreeEdit();
  countDue(pending ? 1 : -1);
}

void Container::countDue(int change) const {
  if (change == 0) return;
  for (const Container* c = this; c; c = c->parent_) c->dueInside_ += change;
}

void Container::removeChildren() {
  while (!children_.empty()) removeChildAt(int(children_.size()) - 1);
}

int Container::numChildren() const { return int(children().size()); }

std::shared_ptr<DisplayObject> Container::getChildAt(int index) const {
  auto& cs = children();
  if (index < 0 || index >= int(cs.size())) return nullptr;
  return cs[index];
}

int Container::getChildIndex(const DisplayObject* child) const {
  auto& cs = children();
  for (int i = 0; i < int(cs.size()); ++i)
    if (cs[i].get() == child) return i;
  return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  // The index is the final position, after the child has been taken out: moving a to 2 in a, b, c,
  // d gives b, c, a, d.
  index = std::clamp(index, 0, int(children_.size()) - 1);
  if (index == from) return;
  countTreeEdit();
  auto keep = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0 || i == j) return;
  countTreeEdit();
  std::swap(children_[i], children_[j]);
}

bool Container::contains(const DisplayObject* o) const {
  // The walk starts at the object itself, so a container contains itself.
  for (; o; o = o->parent())
    if (o == this) return true;
  return false;
}

std::shared_ptr<DisplayObject> Container::getChildByName(std::string_view name) const {
  for (auto& c : children())
    if (c->name == name) return c;
  return nullptr;
}

// Follows names separated by dots: "menu.ok" finds menu among the children, then ok inside it. A
// missing name, or a step into something that is no container, gives null.
std::shared_ptr<DisplayObject> Container::child(std::string_view path) const {
  const Container* at = this;
  std::shared_ptr<DisplayObject> found;
  while (true) {
    auto dot = path.find('.');
    auto step = path.substr(0, dot);
    if (!at) return nullptr;
    found = at->getChildByName(step);
    if (!found) return nullptr;
    if (dot == std::string_view::npos) return found;
    path.remove_prefix(dot + 1);
    at = found->isContainer() ? static_cast<const Container*>(found.get()) : nullptr;
  }
}

// The children are taken before any handler runs: handlers may add or remove children
// (which announce themselves as they come and go) and build a clip's first frame.
void Container::onAddedToStage() {
  const auto kids = children_;
  DisplayObject::onAddedToStage();
  for (const auto& c : kids) {
    // An earlier handler may have moved this child elsewhere; it is then no longer this
    // container's to notify.
    if (c->parent_ == this) c->onAddedToStage();
  }
}

void Container::onRemovedFromStage() {
  const auto kids = children_;
  DisplayObject::onRemovedFromStage();
  for (const auto& c : kids) {
    if (c->parent_ == this) c->onRemovedFromStage();
  }
}

}  // namespace rt
