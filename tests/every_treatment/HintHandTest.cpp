// The hint hand shows the child where to go: at every tick of the treatment's own play-through
// at which the hand shows a label, its pointer stands on the stage, away from the corner, on or
// just beside the shown object its label names, and over no caption and no button a child must
// press (the hand takes no presses, but a child cannot see what lies under it). Every fault of
// a treatment is told in one message, each label and fault once, at the tick it first showed.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "every_treatment/TreatmentTable.hpp"
#include "support/captions_clear.hpp"

namespace every_treatment {
namespace {

constexpr double STAGE_WIDTH = 800;
constexpr double STAGE_HEIGHT = 480;
// The corner where an unaimed hand stands, and the Back button with it.
constexpr double CORNER = 40;
// How far the pointer's disc may stand from its target's bounds: a pointer just under its
// target (HandLabel::Aim::Below) keeps a small gap.
constexpr double BESIDE = 8;

bool shownUp(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible || p->alpha <= 0) return false;
  return true;
}

bool inside(const rt::DisplayObject& o, const rt::DisplayObject& part) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (p == &part) return true;
  return false;
}

std::string where(rt::Point p) {
  return std::to_string(int(std::lround(p.x))) + "," + std::to_string(int(std::lround(p.y)));
}

std::string where(const rt::Rect& r) {
  return where(rt::Point{r.x, r.y}) + " " + std::to_string(int(std::lround(r.width))) + "x" +
         std::to_string(int(std::lround(r.height)));
}

// The distance between two rectangles (0 where they meet).
double gapBetween(const rt::Rect& a, const rt::Rect& b) {
  const double dx = std::max({0.0, b.x - (a.x + a.width), a.x - (b.x + b.width)});
  const double dy = std::max({0.0, b.y - (a.y + a.height), a.y - (b.y + b.height)});
  return std::hypot(dx, dy);
}

// Whether something of `o` is drawn at the stage point (a hit area alone hides nothing).
bool drawnAt(const rt::DisplayObject& o, rt::Point p) {
  if (!o.visible) return false;
  o.ensureContent();
  if (o.look.drawn && !o.look.empty() && o.ownShapeAt(p)) return true;
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (const auto& kid : c->children())
      if (drawnAt(*kid, p)) return true;
  return false;
}

// A star burst flies over whatever was just treated and is gone at once.
bool inStarBurst(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (p->name.rfind("starMc", 0) == 0) return true;
  return false;
}

void shownNamed(const rt::DisplayObject& o, const std::set<std::string>& names,
                std::vector<const rt::DisplayObject*>& out) {
  if (!o.visible) return;
  if (names.count(o.name) || o.displayKind() == rt::DisplayKind::Button) out.push_back(&o);
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (const auto& kid : c->children()) shownNamed(*kid, names, out);
}

// What a child must press in the scene: the back button, the pad, the popups' buttons, the
// treatment's own buttons and taps, its tapped tools and the tray icons.
std::set<std::string> buttonsOf(const TreatmentStep& scene) {
  const TreatmentSettings& s = scene.settings;
  std::set<std::string> names = {s.backButton, "writingPad", s.checklistClose, "btnYes", "btnNo"};
  for (const auto& row : scene.buttons) names.insert(row.name);
  for (const auto& row : scene.taps) names.insert(row.name);
  for (const auto& tool : scene.tools)
    if (tool.kind == ToolKind::Click && !tool.prefix) names.insert(tool.name);
  for (const TrayTable& tray : s.trays)
    for (const TrayTool& tool : tray.tools)
      if (!tool.icon.empty()) names.insert(tool.icon);
  return names;
}

class HandWatch {
 public:
  explicit HandWatch(rt::Stage& stage) : stage_(stage) {}

  void look(const TreatmentStep& scene, int tick) {
    auto hand = scene.hand();
    auto pointer = hand ? hand->child("pointer") : nullptr;
    if (!hand || !pointer || hand->currentFrame() == 1 || !shownUp(*hand)) return;
    const std::string label = hand->currentFrameLabel();
    const std::string shows =
        label.empty() ? "frame " + std::to_string(hand->currentFrame()) : label;
    const rt::Point at = pointer->localToGlobal({0, 0});
    const auto disc = pointer->getBounds(nullptr);
    auto fault = [&](const std::string& kind, const std::string& detail) {
      const std::string key = shows + " " + kind;
      if (faults_.count(key)) return;
      faults_[key] = shows + " (tick " + std::to_string(tick) + ", state " + scene.GameState_T +
                     "): pointer at " + where(at) + " " + detail;
    };
    const bool hint = label.rfind("h_", 0) == 0;
    if (hint && !scene.handTarget()) fault("nothing", "names nothing shown");
    if (!shownUp(*pointer)) return;
    if (at.x < 0 || at.x > STAGE_WIDTH || at.y < 0 || at.y > STAGE_HEIGHT)
      fault("off", "is off the stage");
    else if (at.x < CORNER && at.y < CORNER)
      fault("corner", "stands in the stage's corner");
    if (auto target = hint ? scene.handTarget() : nullptr) {
      const auto bounds = target->getBounds(nullptr);
      if (!shownUp(*target))
        fault("hidden", "aims at " + target->name + ", which is hidden");
      else if (!bounds)
        fault("bounds", "aims at " + target->name + ", which shows nothing (no bounds)");
      else if (bounds->x + bounds->width < 0 || bounds->x > STAGE_WIDTH ||
               bounds->y + bounds->height < 0 || bounds->y > STAGE_HEIGHT)
        fault("target off", "aims at " + target->name + " off the stage, at " + where(*bounds));
      else if (disc && gapBetween(*disc, *bounds) > BESIDE)
        fault("away", "stands away from " + target->name + " at " + where(*bounds));
    }
    for (const std::string& caption : testing_support::coveredCaptions(
             stage_, scene, [&](const rt::DisplayObject&captioned, const rt::DisplayObject&over) {
               // The tool on the finger comes to the hand's target with the finger.
               const bool held = scene.dragObject && inside(captioned, *scene.dragObject);
               return !inside(over, *hand) || held || inStarBurst(captioned);
             }))
      fault("caption " + caption.substr(0, caption.find(" at ")), "covers " + caption);
    std::vector<const rt::DisplayObject*> buttons;
    shownNamed(scene, buttonsOf(scene), buttons);
    for (const rt::DisplayObject* button : buttons) {
      const auto b = button->getBounds(nullptr);
      if (!b) continue;
      const rt::Point centre{b->x + b->width / 2, b->y + b->height / 2};
      auto pressed = stage_.targetAt(centre);
      if (!pressed || !inside(*pressed, *button) || !drawnAt(*button, centre) ||
          !pointer->hitTestPoint(centre.x, centre.y, true))
        continue;
      fault("button " + button->name, "covers the button " + button->name + " at " + where(centre));
    }
  }

  std::string report() const {
    std::ostringstream out;
    for (const auto& [key, line] : faults_) out << "\n  " << line;
    return out.str();
  }
  bool clean() const { return faults_.empty(); }

 private:
  rt::Stage& stage_;
  std::map<std::string, std::string> faults_;
};

TEST_P(TreatmentTable, HintHandPointsAtWhatItsLabelNames) {
  open();
  HandWatch watch(*stage);
  int tick = 0;
  playThrough(false, [&] {
    ++tick;
    if (auto* s = scene()) watch.look(*s, tick);
    return false;
  });
  EXPECT_TRUE(watch.clean()) << GetParam().className << "'s hint hand:" << watch.report();
}

}  // namespace
}  // namespace every_treatment
