// The pad's prompt look carries the treatment's indicator: left alone, the scene turns the pad
// to its prompt and the indicator, named as the treatment's design names it, blinks over its
// loop; where the design gives it a cue, "select" sounds each time it passes its cue frame and at
// no other tick, and where it gives none the indicator is silent. A press on it is a press on the
// pad (the checklist opens), except where the design gives it no handler: then nothing answers,
// and the rest of the pad still opens the checklist.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "every_treatment/TreatmentTable.hpp"
#include "rt/sound_recorder.hpp"

namespace every_treatment {
namespace {

struct IndicatorRow {
  std::string_view treatment;
  std::string_view name;  // empty: the design gives the pad none
  int cueFrame = 0;       // 0: it plays nothing
  bool pressIsPad = true;
};

constexpr IndicatorRow kIndicators[] = {
    {"YCT1", ""},
    {"YCT2", "indicatoifgfffdf_71", 30},
    {"RT1", "indicatoifgfffdf_10", 30},
    {"RT2", "indicatoifgfffdf_92", 30},
    {"TT1", "indicatoifgfffdf_60", 30},
    {"TT2", "indicatoifgfffdf_57", 30},
    {"WCT1", "BtnNotification"},
    {"WCT2", "indicatoifgfffdf_53", 14},
    {"PT1", "BtnNotification", 30},
    {"PT2", "indicatoifgfffdf_121", 30},
    {"DT1", "indicatoifgfffdf_74", 30},
    {"DT2", "BtnNotification", 30},
    {"BT1", "BtnNotification"},
    {"BT2", ""},
    {"FT1", "BtnNotification", 0, false},
    {"FT2", ""},
};

const IndicatorRow* rowOf(std::string_view treatment) {
  for (const IndicatorRow& row : kIndicators)
    if (row.treatment == treatment) return &row;
  return nullptr;
}

// What a child sees of a clip: the looks of its children shown now.
std::string pictureOf(const rt::Container& c) {
  std::string picture;
  for (const auto& child : c.children())
    if (child->visible)
      picture += child->name + ":" + std::to_string(child->look.fill) + child->look.caption + ";";
  return picture;
}

TEST_P(TreatmentTable, ThePadsPromptCarriesItsBlinkingIndicator) {
  const IndicatorRow* row = rowOf(GetParam().className);
  ASSERT_TRUE(row) << "no row says whether the pad of " << GetParam().className
                   << " has an indicator";
  open();
  auto& sounds = dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  const std::string select = "Selection_" + std::string(GetParam().className);
  settle();
  auto pad = step().clip("writingPad");
  ASSERT_TRUE(pad);
  step().promptOn(false);
  const bool prompted = waitFor(
      [&] {
        step().responseTime = 0;  // the idle reaction held off: the scene only waits
        return pad->currentFrame() == 3;
      },
      step().settings.idleFrames + 10);
  ASSERT_TRUE(prompted) << "the pad never turned to its prompt look";
  const std::string path = "step.writingPad." + std::string(row->name);
  const auto indicator = row->name.empty() ? nullptr : step().clip(path.substr(5));

  if (!row->name.empty()) {
    ASSERT_TRUE(indicator) << row->name << " is not on the pad's prompt look";
    ASSERT_TRUE(shown(path)) << row->name << " is not shown";
    ASSERT_GE(indicator->totalFrames(), std::max(row->cueFrame, 2));
  }
  const int loops = 3;
  const int ticks = loops * (indicator ? indicator->totalFrames() : 40);
  std::set<int> frames;
  std::set<std::string> pictures;
  int cuePasses = 0;
  for (int i = 0; i < ticks; ++i) {
    step().responseTime = 0;
    const int before = sounds.count(rt::SoundLogEntry::Kind::Play, select);
    driver->wait();
    ASSERT_EQ(pad->currentFrame(), 3) << "the pad left its prompt look by itself";
    const bool cued = sounds.count(rt::SoundLogEntry::Kind::Play, select) > before;
    if (!indicator) {
      EXPECT_FALSE(cued) << "\"select\" sounds on a pad without an indicator, tick " << i;
      continue;
    }
    frames.insert(indicator->currentFrame());
    pictures.insert(pictureOf(*indicator));
    const bool atCue = row->cueFrame > 0 && indicator->currentFrame() == row->cueFrame;
    cuePasses += atCue;
    EXPECT_EQ(cued, atCue) << "indicator at frame " << indicator->currentFrame() << ", tick " << i;
  }
  if (!indicator) return;
  EXPECT_GT(frames.size(), 2u) << row->name << " does not run its loop";
  EXPECT_GE(pictures.size(), 2u) << row->name << " does not blink";
  if (row->cueFrame > 0) {
    EXPECT_GE(cuePasses, loops) << row->name << " passes its cue frame too seldom";
  }

  // A press where a child sees the indicator.
  const rt::Point at = driver->centerOf(path);
  const auto target = stage->targetAt(at);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->name, row->pressIsPad ? "writingPad" : row->name)
      << "the topmost object under " << row->name;
  const SceneState before = now();
  driver->tapAt(at);
  driver->wait(10);
  if (row->pressIsPad) {
    EXPECT_TRUE(step().standsAtEnd("checklistPanel"))
        << "a press on " << row->name << " does not open the checklist";
  } else {
    EXPECT_EQ(now(), before) << "a press on " << row->name << " answers";
    EXPECT_FALSE(step().standsAtEnd("checklistPanel"));
    // The pad beside it still opens the checklist.
    const rt::Point padCentre = driver->centerOf("step.writingPad");
    EXPECT_NE(stage->targetAt(padCentre), target) << row->name << " covers the pad's middle";
    driver->tapAt(padCentre);
    driver->wait(10);
    EXPECT_TRUE(step().standsAtEnd("checklistPanel"))
        << "the pad beside " << row->name << " does not open the checklist";
  }
  EXPECT_FALSE(step().child(path.substr(5))) << row->name << " stays on the pad at rest";
}

}  // namespace
}  // namespace every_treatment
