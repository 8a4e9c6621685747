// What the child drags looks like what Tolly then wears: each dress, cap and mask icon has the
// color of its piece on the figure. The screen's pictures are also written to the tests'
// output folder, one per category with its items worn.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "dressup/DressupItems.hpp"
#include "dressup/DressupTest.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "rt/bitmap.hpp"
#include "rt/png.hpp"
#include "rt/renderer.hpp"

namespace dressup_testing {
namespace {

class DressupLooksTest : public DressupTest {};

TEST_F(DressupLooksTest, EachIconHasTheColorOfItsPieceOnTolly) {
  showScreen();
  auto figure = screen->tolly();
  int checked = 0;
  for (const auto& category : dressup::CATEGORIES) {
    if (category.itemStem == "tool") continue;  // tools have no pieces
    for (const auto& item : dressup::itemsOf(category)) {
      auto piece = figure->piece(item);
      ASSERT_TRUE(piece) << item;
      EXPECT_EQ(dressup::iconLook(item, false).fill, piece->look.fill) << item;
      EXPECT_EQ(dressup::dragLook(item).fill, piece->look.fill) << item;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 40);
}

// A tool the child drags onto Tolly looks on her as its icon does, and says the same word.
TEST_F(DressupLooksTest, EachToolIconHasTheColorAndTheWordTheFigureShowsItWith) {
  struct Case {
    const char* tool;
    const char* part;  // below the pose clip, where the tool shows once worn
  };
  const Case cases[] = {{"tool1", "body.tollytool1"},
                        {"tool2", "pam1"},
                        {"tool3", "body.tollytool3"},
                        {"tool4", "held"},
                        {"tool5", "body.tollytool5"},
                        {"tool6", "held"},
                        {"tool7", "held"},
                        {"tool8", "held"},
                        {"tool9", "held"},
                        {"tool10", "held"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    putOn(Outfit{});
    showScreen();
    openCategory("doctoolsIcon");
    dragOntoTolly(c.tool);
    auto pose = screen->tolly()->intolly();
    ASSERT_TRUE(pose);
    auto part = pose->child(c.part);
    ASSERT_TRUE(part);
    EXPECT_EQ(dressup::iconLook(c.tool, false).fill, part->look.fill);
    EXPECT_EQ(part->look.caption, dressup::captionOf(c.tool)) << "the word on " << c.part;
    std::string lower = part->look.caption;
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(lower.find("tool"), std::string::npos) << part->look.caption << ": a key";
  }
}

TEST_F(DressupLooksTest, PicturesOfEachCategoryWithItsItemsOn) {
  rt::installDrawing(*stage);
  const auto folder = std::filesystem::path(CLINIC_TEST_BIN_DIR) / "dressup_pictures";
  std::filesystem::create_directories(folder);
  struct Shot {
    const char* icon;
    const char* file;
    Outfit outfit;
  };
  const Shot shots[] = {
      {"doctorDressIcon", "doctor_dresses.png", wearing("docDress3", "cap2", "mask8", "tool2")},
      {"fashionDressIcon", "fancy_dresses.png", wearing("fancyDress7", "null", "mask2", "tool1")},
      {"doccapIcon", "caps.png", wearing("docDress9", "cap5", "null", "tool3")},
      {"mmaskIcon", "masks.png", wearing("null", "cap3", "mask4", "tool5")},
      {"doctoolsIcon", "tools.png", wearing("docDress1", "cap1", "mask9", "tool10")},
  };
  for (const auto& s : shots) {
    SCOPED_TRACE(s.file);
    putOn(s.outfit);
    showScreen();
    openCategory(s.icon);
    std::string error;
    ASSERT_TRUE(rt::savePng(stage->drawToBitmap(*stage), folder / s.file, &error)) << error;
  }
}

}  // namespace
}  // namespace dressup_testing
