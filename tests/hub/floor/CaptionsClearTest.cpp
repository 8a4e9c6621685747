// The words on the room's pieces can be read on a busy floor: at the last level with every
// improvement and a pet on each seat, nothing drawn later lies over the middle of a caption.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "dressup/DressupItems.hpp"
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/hints/Hints.hpp"
#include "hub/tolly/TollyFloorTest.hpp"
#include "rt/text_field.hpp"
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

// A seat's reminder, shown, is its pet's picture with the pet's name; nothing of the room, nor
// of the bubble itself, lies over the name.
TEST_F(CaptionsClearTest, EachSeatReminderShowsItsPetsNameWhenItPops) {
  showBusiestFloor();
  const char* pets[]{"patientbird",   "patientdog",    "patientfish", "patientparrot",
                     "patientrabbit", "patientturtle", "patientwcat", "patientycat"};
  for (int s = 1; s <= 8; ++s)
    floor->day().seatPet(*floor->childAs<Patients>(pets[s - 1]), s, "treatment1");
  for (int s = 1; s <= 8; ++s) {
    const std::string bubble = "hint" + std::to_string(s);
    SCOPED_TRACE(bubble);
    clip(bubble)->gotoAndPlay(2);
    driver.wait(8);  // fully grown
    ASSERT_GT(frameOf(bubble), 6);
    std::vector<std::shared_ptr<rt::DisplayObject>> drawn;
    drawnIn(clip(bubble + ".hint"), drawn);
    ASSERT_FALSE(drawn.empty());
    EXPECT_FALSE(drawn.back()->look.caption.empty()) << "the pet's name on its picture";
    for (const std::string& line : testing_support::coveredCaptions(*floor, *clip(bubble)))
      ADD_FAILURE() << line;
    clip(bubble)->gotoAndStop(1);
  }
}

// The words of each of Tolly's wishes read apart: the calendar's date and weekday too.
TEST_F(CaptionsClearTest, EachWishsWordsReadApart) {
  showTollyAtDesk();
  FloorState::statics.hintDate = "09";
  FloorState::statics.hintDay = "WED";
  for (const char* wish : Mc_hintbubbletly1_862::WISHES) {
    SCOPED_TRACE(wish);
    floor->tolly().showHint(wish);
    driver.wait(3);
    ASSERT_EQ(labelOf("tollyhint"), "end");
    for (const std::string& line : testing_support::overlappingWords(*clip("tollyhint")))
      ADD_FAILURE() << line;
    if (std::string(wish) == "h_calender") {
      EXPECT_EQ(floor->childAs<rt::TextField>("tollyhint.tollyhint1.hDateTxt")->text, "09");
      EXPECT_EQ(floor->childAs<rt::TextField>("tollyhint.tollyhint1.hDayTxt")->text, "WED");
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
    std::string words = drawn.front()->look.caption;
    for (char& c : words) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(words.find("tool"), std::string::npos) << tool << ": " << drawn.front()->look.caption;
  }
}

}  // namespace
}  // namespace floor_testing
