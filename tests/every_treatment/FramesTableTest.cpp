// The frames of each treatment's pen and close-ups, one row a treatment, against its built art:
// how long the pad's pen writes after a star (or that the pad keeps writing until it is opened),
// and for each close-up, panel and mini-game the frame at which it stands open and the frame at
// which its closing ("goback", "goback1", the back key's label) stands closed again.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "every_treatment/TreatmentTable.hpp"
#include "rt/clip.hpp"

namespace every_treatment {
namespace {

struct PanelFrames {
  std::string clip;
  int open;    // where it stands open
  int closed;  // where its closing ends, its last frame
  // The label it stands open on; empty: the frame before its closing ("goback") carries none.
  std::string openLabel = "end";
};

struct TreatmentFrames {
  std::string code;
  std::optional<int> pen;  // none: the pad keeps writing after a star until it is opened
  std::vector<PanelFrames> panels;
};

const std::vector<TreatmentFrames>& frameTable() {
  static const std::vector<TreatmentFrames> table = {
      {"BT1", 15, {{"zoomPanel", 3, 8}}},
      {"BT2",
       15,
       {{"zoomPanel", 2, 6}, {"bonePanel", 2, 6}, {"bandagePanel", 4, 6}, {"foodPanel", 4, 6}}},
      {"DT1",
       16,
       {{"zoomPanel", 3, 5},
        {"bandagePanel", 4, 6},
        {"foodPanel", 4, 6},
        {"chickenMiniGame", 4, 7}}},
      {"DT2", std::nullopt, {{"dropPanel", 4, 6}, {"foodPanel", 4, 6}, {"miniGame", 4, 7, ""}}},
      {"FT1", 12, {{"zoomPanel", 3, 6}, {"toyPanel", 4, 6}}},
      {"FT2",
       15,
       {{"zoomPanel", 3, 7}, {"bonePanel", 3, 7}, {"bandagePanel", 4, 6}, {"toyPanel", 4, 6}}},
      {"PT1", 17, {{"bandagePanel", 4, 6}, {"dropPanel", 2, 5}, {"zoomPanel", 2, 6}}},
      {"PT2",
       15,
       {{"zoomPanel", 2, 4}, {"wingPanel", 3, 6}, {"bandagePanel", 4, 6}, {"foodPanel", 4, 6}}},
      {"RT1",
       std::nullopt,
       {{"zoomPanel", 4, 6, "nailcutter"},
        {"zoomPanel", 3, 6, "injection"},
        {"bandagePanel", 4, 6},
        {"sprayPanel", 4, 6}}},
      {"RT2", 14, {{"zoomPanel", 2, 5}, {"brushMiniGame", 4, 6}}},
      {"TT1", std::nullopt, {{"zoomPanel", 2, 7}, {"bandagePanel", 4, 6}}},
      {"TT2", 4, {{"zoomPanel", 2, 8}, {"bandagePanel", 4, 6}}},
      {"WCT1", 17, {{"zoomPanel", 3, 9}, {"bandagePanel", 4, 6}}},
      {"WCT2", std::nullopt, {{"zoomPanel", 3, 7}, {"bandagePanel", 4, 6}, {"foodPanel", 4, 6}}},
      {"YCT1", 42, {{"syrupMiniGame", 4, 6}, {"toyPanel", 4, 6}, {"foodPanel", 4, 6}}},
      {"YCT2", 42, {{"zoomPanel", 4, 8}, {"foodPanel", 4, 6}, {"soupMiniGame", 4, 6}}},
  };
  return table;
}

TEST_P(TreatmentTable, PenAndCloseUpsStandOnTheirFrames) {
  const auto& table = frameTable();
  const auto row = std::find_if(table.begin(), table.end(), [this](const TreatmentFrames& r) {
    return r.code == GetParam().className;
  });
  ASSERT_NE(row, table.end()) << GetParam().className << " has no row in the frames table";
  open();
  TreatmentStep& s = step();

  auto pad = s.clip("writingPad");
  ASSERT_TRUE(pad);
  pad->gotoAndStop(2);  // the pen lies on the pad's writing frame only
  auto pen = s.clip("writingPad.pen");
  ASSERT_TRUE(pen) << "the pad's pen";
  EXPECT_EQ(s.settings.art.penReturnsPad, row->pen.has_value())
      << (row->pen ? "the pen's end puts the pad back to rest"
                   : "the pad keeps writing until it is opened");
  if (row->pen) {
    EXPECT_EQ(pen->totalFrames(), *row->pen) << "the pen";
  }
  pad->gotoAndStop(1);

  for (const PanelFrames& p : row->panels) {
    SCOPED_TRACE(p.clip + (p.openLabel.empty() ? "" : " at " + p.openLabel));
    auto panel = s.clip(p.clip);
    ASSERT_TRUE(panel);
    const std::string& at = p.openLabel.empty() ? std::string("goback") : p.openLabel;
    ASSERT_TRUE(panel->hasLabel(at)) << "no label " << at;
    EXPECT_EQ(panel->frameOf(at) - (p.openLabel.empty() ? 1 : 0), p.open) << "open";
    EXPECT_EQ(panel->totalFrames(), p.closed) << "closed";
    for (const char* closing : {"goback", "goback1"})
      if (panel->hasLabel(closing)) {
        EXPECT_GT(panel->frameOf(closing), p.open) << closing << " closes it after it opened";
        EXPECT_LT(panel->frameOf(closing), p.closed) << closing;
      }
  }
}

}  // namespace
}  // namespace every_treatment
