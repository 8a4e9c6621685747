// The words on the room's pieces can be read on a busy floor: at the last level with every
// improvement and a pet on each seat, nothing drawn later lies over the middle of a caption.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dressup/DressupItems.hpp"
#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

bool shownOnStage(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible || p->alpha <= 0) return false;
  return true;
}

// Every drawn, shown object inside `o` (and `o` itself), in drawing order.
void drawnIn(const std::shared_ptr<rt::DisplayObject>& o,
             std::vector<std::shared_ptr<rt::DisplayObject>>& out) {
  o->ensureContent();
  if (!o->look.empty() && o->look.drawn && shownOnStage(*o)) out.push_back(o);
  if (auto* c = dynamic_cast<rt::Container*>(o.get()))
    for (const auto& child : c->children()) drawnIn(child, out);
}

class CaptionsClearTest : public TollyFloorTest {};

TEST_F(CaptionsClearTest, NothingLiesOverTheMiddleOfARoomCaption) {
  showBusiestFloor();
  const char* pets[]{"patientbird",   "patientdog",    "patientfish", "patientparrot",
                     "patientrabbit", "patientturtle", "patientwcat", "patientycat"};
  for (int s = 1; s <= 8; ++s)
    floor->day().seatPet(*floor->childAs<Patients>(pets[s - 1]), s, "treatment1");
  driver.wait(2);

  // The room's own pieces, each a child of the floor, bottom to top.
  std::vector<std::vector<std::shared_ptr<rt::DisplayObject>>> layers;
  for (const auto& child : floor->children()) {
    layers.emplace_back();
    drawnIn(child, layers.back());
  }
  // Tolly's figures are the heroine's rig, her sleeves under her hands; every other piece is
  // also checked against what it draws above its own caption (a pet's smudge, its tag).
  auto checksItsOwn = [&](std::size_t layer) {
    const std::string& name = floor->children()[layer]->name;
    return name != "tolly1" && name != "tolly2" && name != "dragtolly";
  };
  for (std::size_t i = 0; i < layers.size(); ++i)
    for (std::size_t k = 0; k < layers[i].size(); ++k) {
      const auto& captioned = layers[i][k];
      if (captioned->look.caption.empty()) continue;
      const rt::Point middle = captioned->localToGlobal(captioned->look.box.center());
      if (middle.x < 0 || middle.x > 800 || middle.y < 0 || middle.y > 480) continue;  // parked
      // Points along the caption's middle line and the lines above and below it, where a
      // caption wrapped in two or three lines has its words (a letter about half its size wide).
      const double size = captioned->look.captionSize;
      const double half = std::min(captioned->look.box.width / 2,
                                   0.27 * size * double(captioned->look.caption.size()));
      const double rows = std::min(captioned->look.box.height / 2 - 2, 0.6 * size);
      for (double dy : {-rows, 0.0, rows})
        for (double dx : {-half, -half / 2, 0.0, half / 2, half}) {
          const rt::Point at = captioned->localToGlobal(
              {captioned->look.box.center().x + dx, captioned->look.box.center().y + dy});
          for (std::size_t j = i; j < layers.size(); ++j) {
            if (j == i && !checksItsOwn(i)) continue;
            if (floor->children()[j]->name == "starMc") continue;  // a burst, gone at once
            for (std::size_t m = j == i ? k + 1 : 0; m < layers[j].size(); ++m) {
              const auto& over = layers[j][m];
              if (over->look.fillAlpha > 0.5 && over->ownShapeAt(at))
                ADD_FAILURE() << "\"" << captioned->look.caption << "\" of "
                              << floor->children()[i]->name << " at " << at.x << "," << at.y
                              << " lies under " << over->name << " of "
                              << floor->children()[j]->name;
            }
          }
        }
    }
}

// A tool Tolly holds in a pose lies on the floor while she does not: it says what it is, as
// its icon in the dress-up does, never its key.
TEST_F(CaptionsClearTest, TheHeldToolsOnTheFloorSayWhatTheyAre) {
  showTollyAtDesk();
  for (const char* tool : {"tool4", "tool6", "tool7", "tool8", "tool9", "tool10"}) {
    auto prop = floor->childAs<rt::Clip>(tool);
    ASSERT_TRUE(prop) << tool;
    std::vector<std::shared_ptr<rt::DisplayObject>> drawn;
    prop->visible = true;
    drawnIn(prop, drawn);
    ASSERT_FALSE(drawn.empty()) << tool;
    EXPECT_EQ(drawn.front()->look.caption, dressup::captionOf(tool)) << tool;
    EXPECT_EQ(drawn.front()->look.caption.find("tool"), std::string::npos) << tool;
  }
}

}  // namespace
}  // namespace floor_testing
