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
  GamePlay::statics.currentLevel = 8;
  for (const char* improvement :
       {"dustbin", "mobile", "burger", "horse", "salinebottle", "phone", "ac", "floor", "chair"})
    *hub->isFreePer.find(improvement) = true;
  showTollyAtDesk();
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
  for (std::size_t i = 0; i < layers.size(); ++i)
    for (const auto& captioned : layers[i]) {
      if (captioned->look.caption.empty()) continue;
      const rt::Point middle = captioned->localToGlobal(captioned->look.box.center());
      if (middle.x < 0 || middle.x > 800 || middle.y < 0 || middle.y > 480) continue;  // parked
      // The middle and both ends of a line of the caption (a letter about half its size wide).
      const double half =
          std::min(captioned->look.box.width / 2,
                   0.27 * captioned->look.captionSize * double(captioned->look.caption.size()));
      for (double dx : {-half, 0.0, half}) {
        const rt::Point at = captioned->localToGlobal(
            {captioned->look.box.center().x + dx, captioned->look.box.center().y});
        for (std::size_t j = i + 1; j < layers.size(); ++j)
          for (const auto& over : layers[j])
            if (over->look.fillAlpha > 0.5 && over->ownShapeAt(at))
              ADD_FAILURE() << "\"" << captioned->look.caption << "\" of "
                            << floor->children()[i]->name << " at " << at.x << "," << at.y
                            << " lies under " << over->name << " of " << floor->children()[j]->name;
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
