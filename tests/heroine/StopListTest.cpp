// Arriving at a pose stops the screen's voice lines but the pose's own, on the sound recorder.

#include <gtest/gtest.h>

#include <set>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/Vezu.hpp"
#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

using namespace heroine_testing;
using S = SoundController_GamePlay;

namespace {

// Played in full before each arrival. An expected set can only name lines listed here, because
// arrive() reports on no others.
const std::vector<int> FLOOR_LINES{S::SOUND_WELCOMEDOCTOR, S::SOUND_GIGGLE,    S::SOUND_HAHA,
                                   S::SOUND_DIAG1,         S::SOUND_DIAG2,     S::SOUND_DIAG3,
                                   S::SOUND_DIAG4,         S::SOUND_DIAG5,     S::SOUND_HDIAG1,
                                   S::SOUND_HDIAG2,        S::SOUND_HDIAG3,    S::SOUND_HDIAG4,
                                   S::SOUND_HDIAG5,        S::SOUND_HDIAG6,    S::SOUND_HDIAG7,
                                   S::SOUND_HDIAG8,        S::SOUND_HDIAG9,    S::SOUND_HDIAG10,
                                   S::SOUND_HDIAG11,       S::SOUND_WHATTOEAT, S::SOUND_HI,
                                   S::SOUND_UPDIAG1,       S::SOUND_TAKECALL,  S::SOUND_LAUGH,
                                   S::SOUND_WRITE,         S::SOUND_EAT,       S::SOUND_DRINK,
                                   S::SOUND_YUMMY};
// Some ids, such as SOUND_LAUGH and SOUND_GIGGLE, are floor lines as well, yet a pose's expected
// set differs by screen: "herethere" keeps SOUND_LAUGH on the floor but stops it here.
const std::vector<int> DRESSUP_LINES{
    S::SOUND_WATCH,     S::SOUND_LAUGH,       S::SOUND_CLAP,
    S::SOUND_WOW,       S::SOUND_SUPERB,      S::SOUND_AWESOME,
    S::SOUND_HDIAG1,    S::SOUND_GREATCHOICE, S::SOUND_FABULOUS,
    S::SOUND_FANTASTIC, S::SOUND_COMEON,      S::SOUND_HURRYUP,
    S::SOUND_THANKS,    S::SOUND_HELPDRESSUP, S::SOUND_WHATSHOULDIWEAR,
    S::SOUND_DOUTHINK,  S::SOUND_NOTTHAT,     S::SOUND_GIGGLE,
    S::SOUND_HAHA,      S::SOUND_LALA,        S::SOUND_SCISSOR};
// Sounds of the hub that no pose frame stops.
const std::vector<int> OTHER_SOUNDS{S::SOUND_RING, S::SOUND_CLICK, S::SOUND_HAMMER,
                                    S::SOUND_INJECTION};

using Ids = std::set<int>;
// The left set is taken by value, so the shared constants stay as they are. Plus and minus group
// from the left: SIX - Ids{S::SOUND_LAUGH} + ASKING first drops one id from six, then adds five,
// which makes ten.
Ids operator+(Ids a, const Ids& b) {
  a.insert(b.begin(), b.end());
  return a;
}
// Taking away an id that is not in the set changes nothing.
Ids operator-(Ids a, const Ids& b) {
  for (int id : b) a.erase(id);
  return a;
}

// The floor lines that only the pose itself, or a later one, plays: they run on into any pose.
const Ids SIX{S::SOUND_TAKECALL, S::SOUND_LAUGH, S::SOUND_WRITE,
              S::SOUND_EAT,      S::SOUND_DRINK, S::SOUND_YUMMY};
// Only "hurray" lets these run on.
const Ids PRAISE{S::SOUND_HDIAG1, S::SOUND_HDIAG2,  S::SOUND_HDIAG3, S::SOUND_HDIAG4,
                 S::SOUND_HDIAG5, S::SOUND_HDIAG6,  S::SOUND_HDIAG7, S::SOUND_HDIAG8,
                 S::SOUND_HDIAG9, S::SOUND_HDIAG10, S::SOUND_HDIAG11};
// Kept by "talk" and "normal1".
const Ids ASKING{S::SOUND_DIAG1, S::SOUND_DIAG2, S::SOUND_DIAG3, S::SOUND_DIAG4, S::SOUND_DIAG5};

// One arrival: the label moved to and the lines that must survive it. An empty set means that the
// pose stops every line of its screen.
struct StopRow {
  const char* label;
  Ids keepsSounding;  // of the screen's lines
};

class StopListTest : public HeroineTest {
 protected:
  // Every line of the screen and a few other sounds playing, then the figure arrives at `label`
  // from `from`; returns the screen's lines still sounding.
  Ids arrive(Tolly_Dressup& figure, const std::vector<int>& lines, const std::string& from,
             const std::string& label) {
    // This comes before any sound is played, because arriving at `from` may stop lines too and
    // would spoil the count.
    figure.gotoAndStop(from);
    for (int id : lines) hubSounds().playSound(id);
    // These are played with the lines to show that a pose stops sounds by its own list and does
    // not silence everything.
    for (int id : OTHER_SOUNDS) hubSounds().playSound(id);
    figure.gotoAndStop(label);
    for (int id : OTHER_SOUNDS) EXPECT_TRUE(sounding(id)) << label << " stopped a sound of no pose";
    Ids still;
    for (int id : lines)
      if (sounding(id)) still.insert(id);
    // Leaves silence behind, so a line that survived this arrival cannot be taken for a survivor
    // of the next.
    hubSounds().stopAllSoundEffects();
    return still;
  }
  // Turns ids into names so that a failed comparison can be read. The set is sorted, so equal sets
  // give equal strings whatever order they were built in.
  static std::string names(const Ids& ids) {
    std::string s;
    // The id is used as an index into SOUND_TABLE, so it must lie within that table.
    for (int id : ids) s += std::string(S::SOUND_TABLE[std::size_t(id)].name) + " ";
    return s;
  }
};

}  // namespace

TEST_F(StopListTest, FloorPosesStopTheFloorsLinesButTheirOwn) {
  // The tool poses are written as this set less one: of the 28 lines, 27 sound on and only
  // SOUND_LAUGH stops.
  const Ids allFloor(FLOOR_LINES.begin(), FLOOR_LINES.end());
  // Each set is what stays, not what stops: "laugh" keeps the lines in SIX, so the other 22 must
  // fall silent.
  const StopRow rows[] = {
      {"normal", {S::SOUND_EAT, S::SOUND_DRINK, S::SOUND_YUMMY}},
      {"phonetalk", {S::SOUND_TAKECALL}},
      {"laugh", SIX},
      {"planelaugh", {S::SOUND_TAKECALL, S::SOUND_LAUGH, S::SOUND_YUMMY}},
      {"no", SIX - Ids{S::SOUND_LAUGH}},
      {"hurray", SIX + PRAISE},
      {"herethere", SIX + Ids{S::SOUND_GIGGLE, S::SOUND_HAHA}},
      {"lookpet", SIX + Ids{S::SOUND_GIGGLE, S::SOUND_HAHA}},
      {"lookpet1", SIX},
      {"phone", SIX + Ids{S::SOUND_HI}},
      {"welcome", SIX + Ids{S::SOUND_WELCOMEDOCTOR}},
      {"phone1", SIX + Ids{S::SOUND_HI}},
      {"mobile", SIX + Ids{S::SOUND_HI}},
      {"eat", SIX},
      {"drink", SIX},
      {"drinkcoffee", SIX},
      {"write", SIX - Ids{S::SOUND_LAUGH}},
      {"tool6", allFloor - Ids{S::SOUND_LAUGH}},
      {"tool7", allFloor - Ids{S::SOUND_LAUGH}},
      {"tool8", allFloor - Ids{S::SOUND_LAUGH}},
      {"tool9", allFloor - Ids{S::SOUND_LAUGH}},
      {"tool10", allFloor - Ids{S::SOUND_LAUGH}},
      {"talk", SIX - Ids{S::SOUND_LAUGH} + ASKING + Ids{S::SOUND_UPDIAG1}},
      {"thanks", SIX - Ids{S::SOUND_LAUGH}},
      {"normal1", SIX - Ids{S::SOUND_LAUGH} + ASKING},
      {"blank", allFloor},
  };
  auto figure = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  for (const StopRow& row : rows) {
    // The start must differ from the target, since a move to the label already shown runs nothing.
    // "blank" is the usual start because it stops no floor line, and its own row starts from
    // "normal".
    std::string from = std::string(row.label) == "blank" ? "normal" : "blank";
    EXPECT_EQ(names(arrive(*figure, FLOOR_LINES, from, row.label)), names(row.keepsSounding))
        << row.label;
  }
}

TEST_F(StopListTest, DressupPosesStopTheDressupsLinesButTheirOwn) {
  // No row keeps a line shared by the whole screen, so each set is written out in full. The five
  // rows with {} silence all 21 lines.
  const StopRow rows[] = {
      {"normal", {S::SOUND_LALA}},
      {"wrong", {S::SOUND_COMEON, S::SOUND_HURRYUP}},
      {"herethere", {S::SOUND_GIGGLE, S::SOUND_HAHA}},
      {"tool6", {}},
      {"tool7", {}},
      {"tool8", {}},
      {"tool9", {}},
      {"tool4", {}},
      {"tool10", {S::SOUND_SCISSOR}},
      {"thanks", {S::SOUND_THANKS}},
      {"talk", {S::SOUND_HELPDRESSUP, S::SOUND_WHATSHOULDIWEAR}},
      {"talk1", {S::SOUND_DOUTHINK, S::SOUND_NOTTHAT}},
  };
  auto figure = show<Vezu>(makeScreen(Owner::Dressup));
  for (const StopRow& row : rows) {
    // As on the floor, the start must not be the target, so the "talk" row comes from "talk1".
    std::string from = std::string(row.label) == "talk" ? "talk1" : "talk";
    EXPECT_EQ(names(arrive(*figure, DRESSUP_LINES, from, row.label)), names(row.keepsSounding))
        << row.label;
  }
}

TEST_F(StopListTest, AMoveToThePoseShownRunsNothingAndKeepsThePose) {
  auto figure = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  figure->gotoAndStop("laugh");
  // Moves the pose on to its third frame, so that a restart would show in the frame number at the
  // end.
  ticks(3);
  auto pose = figure->intolly();
  // "laugh" stops this line on arrival, so it sounds on only if the second move does nothing.
  hubSounds().playSound(S::SOUND_GIGGLE);
  figure->gotoAndStop("laugh");
  EXPECT_TRUE(sounding(S::SOUND_GIGGLE));
  // The same object, not merely a pose that looks the same.
  EXPECT_EQ(figure->intolly(), pose);
  // The cast is not checked at run time: it relies on this pose being a clip.
  EXPECT_EQ(std::static_pointer_cast<rt::Clip>(pose)->currentFrame(), 3);
}

TEST_F(StopListTest, TheDressupsNormalRedressesOnArrival) {
  auto figure = show<Vezu>(makeScreen(Owner::Dressup));
  // The figure has to leave "normal" first, or the move back to it would count as no move and
  // dress nothing.
  figure->gotoAndStop("talk");
  // No addNewDress() follows: the arrival at "normal" alone must put these on.
  wear("docDress9", "cap5", "null", "null");
  figure->gotoAndStop("normal");
  EXPECT_EQ(wornIn(*figure->intolly(), "body.dress"), "docDress9");
  EXPECT_EQ(wornIn(*figure->intolly(), "head.tolly_cap"), "cap5");
}

TEST_F(StopListTest, WithoutTheHubsSoundsAPoseStopsNothingAndGoesOn) {
  // Dropped before the figures are made, so their creation has to cope without the controller as
  // well as the moves below.
  GamePlay::statics.soundController.reset();
  auto dressUp = show<Vezu>(makeScreen(Owner::Dressup));
  auto floor = show<Mc_TYstandinggameplay>(makeScreen(Owner::Floor));
  dressUp->gotoAndStop("talk");
  floor->gotoAndStop("eat");
  floor->addNewDress();
  // Lets the poses play for a while, so that frames after the arrival are run without the
  // controller too.
  ticks(40);
  EXPECT_EQ(floor->currentLabel(), "eat");
}
