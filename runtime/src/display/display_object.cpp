/*
 * Supplies the geometry, hit testing, masking, dragging and stage notices of display objects.
 * Matrices are gathered upwards through the parents; bounds and shape tests go downwards through
 * the children, with masks nested inside the tested object left out. Dragging is recorded on the
 * stage, while objects listening for frames are kept in one list shared by all.
 */
#include "rt/display_object.hpp"

#include "rt/stage.hpp"

namespace rt {

DisplayObject::~DisplayObject() {
  // The mask counts the objects that use it, so a dying user has to take itself off. The shared
  // list holds raw pointers and must lose this one too.
  if (auto m = mask_.lock()) --m->maskedBy_;
  if (inHeardEveryFrame_) std::erase(heardEveryFrame(), this);
}

std::vector<DisplayObject*>& DisplayObject::heardEveryFrame() {
  static std::vector<DisplayObject*> objects;
  return objects;
}

void DisplayObject::listenedFor(std::string_view type) {
  // The flag keeps an object in the list once, however many frame listeners it gets.
  if (inHeardEveryFrame_ || type != Event::ENTER_FRAME) return;
  inHeardEveryFrame_ = true;
  heardEveryFrame().push_back(this);
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->displayKind_ == DisplayKind::Stage ? static_cast<Stage*>(const_cast<DisplayObject*>(o))
                                               : nullptr;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // Parents multiply from the left, so a point passes through the innermost matrix first. A child
  // at x = 10 in a parent at x = 100 with scale 2 lands at 120.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

std::optional<Rect> DisplayObject::ownBounds() const {
  if (look.empty()) return std::nullopt;
  return look.box;
}

bool DisplayObject::ownShapeContains(Point p) const {
  if (look.empty() || !look.box.contains(p)) return false;
  if (look.shape == Shape::Ellipse) {
    Point c = look.box.center();
    double rx = look.box.width / 2, ry = look.box.height / 2;
    // A flat ellipse contains nothing, and its zero radius would be divided by below.
    if (rx <= 0 || ry <= 0) return false;
    double dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
    // For a 100 by 50 box, a point 30 right of and 15 below the centre gives 0.36 + 0.36 = 0.72
    // and is inside; the corner gives 2 and is outside.
    return dx * dx + dy * dy <= 1.0;
  }
  return true;
}

std::optional<Point> DisplayObject::ownPointAt(Point stagePoint) const {
  if (!isFinite(stagePoint)) return std::nullopt;
  const Matrix m = concatenatedMatrix();
  // An object scaled to zero on an axis has no inverse, so no stage point maps into it. The check
  // after the inversion catches results that overflow.
  if (m.determinant() == 0) return std::nullopt;
  const Point local = m.inverted().apply(stagePoint);
  if (!isFinite(local)) return std::nullopt;
  return local;
}

bool DisplayObject::ownShapeAt(Point stagePoint) const {
  if (!ownBounds()) return false;
  const auto local = ownPointAt(stagePoint);
  return local && ownShapeContains(*local);
}

namespace {
// As with shapes below: a mask inside the object is no part of it, the object asked about
// has its bounds whatever it is (so a dragged lens can be tested against what it covers).
void accumulateBounds(const DisplayObject& o, const Matrix& toSpace, std::optional<Rect>& acc,
                      bool top = true) {
  // Only masks are skipped; invisible objects still count towards bounds, unlike in shapeContains.
  if (!top && o.isMask()) return;
  if (auto own = o.ownBounds()) {
    Rect r = toSpace.mapRect(*own);
    acc = acc ? acc->united(r) : r;
  }
  if (o.isContainer()) {
    for (auto& c : static_cast<const Container&>(o).children())
      accumulateBounds(*c, toSpace * c->matrix(), acc, false);
  }
}
}  // namespace

std::optional<Rect> DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toSpace = concatenatedMatrix();
  // Without a space the result is in the coordinates of the topmost parent; with one, it is
  // carried back through that object's inverse.
  if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  std::optional<Rect> acc;
  accumulateBounds(*this, toSpace, acc);
  return acc;
}

std::optional<Rect> DisplayObject::boundsInParent() const {
  // Starts from the object's own matrix, so width and height include its scale and its children.
  std::optional<Rect> acc;
  accumulateBounds(*this, matrix(), acc);
  return acc;
}

double DisplayObject::width() const {
  auto b = boundsInParent();
  return b ? b->width : 0;
}

double DisplayObject::height() const {
  auto b = boundsInParent();
  return b ? b->height : 0;
}

void DisplayObject::setWidth(double w) {
  double cur = width();
  // Scales relative to the present size: 50 wide at scaleX 2, set to 100, gives scaleX 4. A
  // mirrored object keeps its negative sign, and one without width is left alone to avoid dividing
  // by zero.
  if (cur > 0) scaleX *= w / cur;
}

void DisplayObject::setHeight(double h) {
  double cur = height();
  if (cur > 0) scaleY *= h / cur;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  auto a = getBounds(nullptr);
  auto b = other.getBounds(nullptr);
  // Compares boxes, not shapes, so two ellipses can hit at their empty corners.
  return a && b && a->intersects(*b);
}

namespace {
// A mask inside the tested object is no part of its picture; the object asked about is
// tested whatever it is (a mask is asked about when the pointer is tested against it).
bool shapeContains(const DisplayObject& o, Point stagePoint, bool top = true) {
  // An invisible object hides its whole subtree from the test.
  if (!o.visible || (!top && o.isMask())) return false;
  if (o.ownShapeAt(stagePoint)) return true;
  if (o.isContainer()) {
    for (auto& c : static_cast<const Container&>(o).children()) {
      if (shapeContains(*c, stagePoint, false)) return true;
    }
  }
  return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shape) const {
  if (!isFinite({stageX, stageY})) return false;
  if (shape) return shapeContains(*this, {stageX, stageY});
  auto b = getBounds(nullptr);
  return b && b->contains({stageX, stageY});
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& m) {
  // The old mask is released before the new one is counted, so setting the same mask again leaves
  // its count unchanged. Null just clears it.
  if (auto old = mask_.lock()) --old->maskedBy_;
  mask_ = m;
  if (m) ++m->maskedBy_;
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  Stage* s = stage();
  if (!s) s = Stage::current();
  if (!s) return;
  Point offset{0, 0};
  if (!lockCenter && parent_) {
    Point local = parent_->globalToLocal(s->pointer());
    // Measured in the parent's coordinates: an object at x = 100 gripped at 130 has an offset of
    // 30. With lockCenter, or without a parent, it stays zero.
    offset = {local.x - x, local.y - y};
  }
  s->setDragged(this, offset, bounds);
}

void DisplayObject::stopDrag() {
  Stage* s = stage();
  if (!s) s = Stage::current();
  // Another object's drag is left running.
  if (s && s->dragged() == this) s->setDragged(nullptr, {}, std::nullopt);
}

void DisplayObject::onAddedToStage() {
  // Cleared before the handlers run, the mirror of removal, where it is set after them.
  offStage_ = false;
  Event e(Event::ADDED_TO_STAGE);
  e.target = self();
  e.currentTarget = e.target;
  invokeHandlers(e);
}

void DisplayObject::onRemovedFromStage() {
  Event e(Event::REMOVED_FROM_STAGE);
  e.target = self();
  e.currentTarget = e.target;
  invokeHandlers(e);
  offStage_ = true;  // after its own last word: from now on it hears nothing
}

double MouseEvent::localX() const {
  // Without a current target the stage coordinate is returned as it is.
  return currentTarget ? currentTarget->globalToLocal({stageX, stageY}).x : stageX;
}
double MouseEvent::localY() const {
  return currentTarget ? currentTarget->globalToLocal({stageX, stageY}).y : stageY;
}

}  // namespace rt
