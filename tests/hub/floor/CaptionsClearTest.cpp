// The words on the room's pieces can be read on a busy floor: at the last level with every
// improvement and a pet on each seat, nothing drawn later lies over the middle of a caption.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dressup/DressupItems.hpp"
#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"
#include "support/captions_clear.hpp"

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

  // Tolly's figures are the heroine's rig, her sleeves under her hands; every other piece is
  // also checked against what it draws above its own caption (a pet's smudge, its tag). A star
  // burst is gone at once.
  const auto pieceOf = [this](const rt::DisplayObject& o) {
    const rt::DisplayObject* p = &o;
    while (p && p->parent() != floor.get()) p = p->parent();
    return p;
  };
  const auto allowed = [&](const rt::DisplayObject& captioned, const rt::DisplayObject& over) {
    const rt::DisplayObject* piece = pieceOf(over);
    if (!piece || piece->name == "starMc") return true;
    const std::string& name = piece->name;
    return piece == pieceOf(captioned) &&
           (name == "tolly1" || name == "tolly2" || name == "dragtolly");
  };
  for (const std::string& line : testing_support::coveredCaptions(*floor, *floor, allowed))
    ADD_FAILURE() << line;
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
