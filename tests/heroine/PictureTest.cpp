// The placeholder figure shows what Tolly wears: a picture per kind of item in the tests'
// output folder (heroine_pictures/), and each change shows on its own part of her only.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/Vezu.hpp"
#include "rt/bitmap.hpp"
#include "rt/png.hpp"
#include "rt/renderer.hpp"

using namespace heroine_testing;

namespace {

// Starts inside out, so the first point added sets all four edges: add(5, 7) gives left and right
// 5, top and bottom 7. The edges are inclusive, and a box with one pixel is not empty.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < left; }
  void add(int x, int y) {
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
    bottom = std::max(bottom, y);
  }
  // Rounds outwards and adds 2 pixels on each side, leaving room for edges drawn partly over a
  // pixel. An x of 10.4 with a width of 5.2 spans 8 to 18.
  void add(const rt::Rect& r) {
    add(int(std::floor(r.x)) - 2, int(std::floor(r.y)) - 2);
    add(int(std::ceil(r.x + r.width)) + 2, int(std::ceil(r.y + r.height)) + 2);
  }
  // An empty box passes as inside any box around real pixels, so a test that needs a change to
  // show must check empty() as well.
  bool inside(const Box& outer) const {
    return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
  }
};

// Walks the size of the first picture and reads the second at the same places, so both must have
// the same size.
Box changedPixels(const rt::BitmapData& a, const rt::BitmapData& b) {
  Box box;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) box.add(x, y);
  return box;
}

// The items are words, not pointers that may be null: "null" is the same word the plain figure is
// dressed with.
struct Item {
  const char* picture;  // file name
  const char *dress, *cap, *mask, *tool;
  const char* label;               // the pose shown
  std::vector<const char*> parts;  // where the change from the plain figure may show
};

// A dress may change many parts, the other items only one or two. A dotted path narrows the area
// to a child: "head.tolly_cap" allows less than "head" would.
const Item ITEMS[] = {
    {"doctors_dress",
     "docDress3",
     "null",
     "null",
     "null",
     "normal",
     {"body", "arm1", "arm2", "hand1", "hand2", "leg", "shoe1", "shoe2", "head", "extraoutfit"}},
    {"fancy_dress",
     "fancyDress8",
     "null",
     "null",
     "null",
     "normal",
     {"body", "arm1", "arm2", "hand1", "hand2", "leg", "shoe1", "shoe2", "head", "extraoutfit"}},
    {"cap", "null", "cap6", "null", "null", "normal", {"head.tolly_cap"}},
    {"eye_mask", "null", "null", "mask4", "null", "normal", {"eye"}},
    {"mouth_mask", "null", "null", "mask9", "null", "normal", {"lip"}},
    {"gloves", "null", "null", "null", "tool2", "normal", {"pam1", "pam2"}},
    {"body_tool1", "null", "null", "null", "tool1", "normal", {"body.tollytool1"}},
    {"body_tool3", "null", "null", "null", "tool3", "normal", {"body.tollytool3"}},
    {"body_tool5", "null", "null", "null", "tool5", "normal", {"body.tollytool5"}},
};

class PictureTest : public HeroineTest {
 protected:
  // Creating a folder that already exists does nothing, so every picture may ask for it.
  std::filesystem::path folder() {
    auto dir = std::filesystem::path(CLINIC_TEST_BIN_DIR) / "heroine_pictures";
    std::filesystem::create_directories(dir);
    return dir;
  }
  // A figure in the middle of a screen of the given kind.
  template <class Figure>
  std::shared_ptr<Figure> centred(const std::shared_ptr<rt::Clip>& screen) {
    auto figure = show<Figure>(screen);
    figure->x = 400;
    figure->y = 250;
    return figure;
  }
  rt::BitmapData picture(const rt::DisplayObject& screen, const std::string& name) {
    rt::BitmapData image = rt::drawToBitmap(screen);
    std::string error;
    // EXPECT and not ASSERT, because the function returns a value. After a failed save the image
    // still goes back to be compared.
    EXPECT_TRUE(rt::savePng(image, folder() / (name + ".png"), &error)) << error;
    return image;
  }
};

}  // namespace

TEST_F(PictureTest, EachKindOfItemChangesItsOwnPartOnly) {
  auto screen = makeScreen(Owner::Dressup);
  auto tolly = centred<Vezu>(screen);
  wear("null", "null", "null", "null");
  tolly->addNewDress();
  // The only tick of this test comes before the plain picture. With none afterwards the pose
  // stands still, and the differences come from the items alone.
  ticks(1);
  const rt::BitmapData plain = picture(*screen, "plain");
  for (const Item& item : ITEMS) {
    SCOPED_TRACE(item.picture);
    // Sets all four kinds each time, so nothing of the item before stays on.
    wear(item.dress, item.cap, item.mask, item.tool);
    tolly->addNewDress();
    rt::BitmapData dressed = picture(*screen, item.picture);
    // The allowed area is a single box around all the item's parts, measured after the re-dress so
    // that it takes in the new piece. Parts that are missing or have no bounds add nothing.
    Box changed = changedPixels(plain, dressed), allowed;
    for (const char* part : item.parts)
      if (auto p = tolly->intolly()->child(part))
        if (auto bounds = p->getBounds(nullptr)) allowed.add(*bounds);
    EXPECT_FALSE(changed.empty()) << "the item shows";
    EXPECT_TRUE(changed.inside(allowed)) << "changed " << changed.left << "," << changed.top
                                         << " to " << changed.right << "," << changed.bottom;
  }
}

TEST_F(PictureTest, EveryPoseOfTheFloorFigureCanBeSeen) {
  auto screen = makeScreen(Owner::Floor);
  auto tolly = centred<Mc_TYstandinggameplay>(screen);
  wear("docDress6", "cap2", "mask1", "null");
  for (const auto& [frame, label] : tolly->labels()) {
    tolly->gotoAndStop(label);
    // Comes after the move, so that the pose now shown is the one dressed.
    tolly->addNewDress();
    ticks(3);
    rt::BitmapData image = picture(*screen, "floor_" + label);
    // The top left pixel stands for the background: a picture counts as drawn when some pixel
    // differs from it. Only "blank" may come out in one colour.
    bool drawn = std::any_of(image.pixels.begin(), image.pixels.end(),
                             [&](auto px) { return px != image.pixels[0]; });
    EXPECT_EQ(drawn, label != "blank") << label;
  }
  wear("docDress6", "null", "null", "tool10");
  tolly->gotoAndStop("tool10");
  tolly->addNewDress();
  picture(*screen, "pose_tool10");
}
