#pragma once
// The frames on which a treatment's framework clips stand, as its own art has them: the scene's
// frames, the "end" of both reports and of the exit popup, the length of the pad's pen, and the
// closed frame of each of its panels. A treatment's test lists the numbers that differ from the
// framework's defaults once, in a table, and checks them on the shown treatment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/clip.hpp"

namespace testing_support {

struct TreatmentFrames {
  int scene = 2;  // the treatment's frame and the close-up frame
  int plainReportEnd = 6;
  int clockReportEnd = 6;
  int exitPopupEnd = 4;
  int pen = 42;  // the frames the pad's pen writes after a star
  struct Panel {
    std::string clip;  // "zoomPanel"
    int end;           // where it stands open
    int closed;        // where it stands closed again, its last frame
  };
  std::vector<Panel> panels{};
};

// Checks the shown treatment's clips against the table; `t` is its TreatmentOnShell fixture.
template <class Fixture>
void expectTreatmentFrames(Fixture& t, const TreatmentFrames& f) {
  auto scene = t.step();
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->totalFrames(), f.scene) << "the scene";
  EXPECT_EQ(t.clip("completePopup")->frameOf("end"), f.plainReportEnd) << "the plain report";
  EXPECT_EQ(t.clip("clockcompletePopup")->frameOf("end"), f.clockReportEnd) << "the clock report";
  EXPECT_EQ(t.clip("exitPopup")->frameOf("end"), f.exitPopupEnd) << "the exit popup";
  // The pen lies on the pad's writing frame only.
  auto pad = t.clip("writingPad");
  pad->gotoAndStop(2);
  auto pen = t.clip("writingPad.pen");
  ASSERT_TRUE(pen) << "the pad's pen";
  EXPECT_EQ(pen->totalFrames(), f.pen) << "the pad's pen";
  pad->gotoAndStop(1);
  for (const TreatmentFrames::Panel& p : f.panels) {
    auto panel = t.clip(p.clip);
    ASSERT_TRUE(panel) << p.clip;
    EXPECT_EQ(panel->frameOf("end"), p.end) << p.clip;
    EXPECT_EQ(panel->totalFrames(), p.closed) << p.clip;
  }
}

}  // namespace testing_support
