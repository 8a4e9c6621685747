// The camera on the waiting room, pressed through the settings menu as a player does: the
// picture leaves out the buttons and HUD and carries the title, the floor shows them again
// afterwards, and saving writes a PNG to the photo roll, or says it could not.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "hub/camera/SnapshotCamera.hpp"
#include "hub/floor/FloorTest.hpp"
#include "rt/photo_roll.hpp"
#include "rt/scratch_folder.hpp"
#include "support/pictures.hpp"

namespace floor_testing {
namespace {

namespace fs = std::filesystem;

class FloorCameraTest : public FloorTest {
 protected:
  FloorCameraTest() { usePhotoRoll(pictures); }

  void usePhotoRoll(const fs::path& folder) {
    stage->services().photos = std::make_unique<rt::FolderPhotoRoll>(folder);
  }

  // The floor is seated and the player opens the settings menu and presses the camera.
  void pressCamera() {
    showFloor(2);
    floor->canClick = true;
    tap("btn_Setting");
    driver.wait(2);
    tap("BtnCamera");
  }

  std::shared_ptr<rt::Bitmap> shownPicture() const {
    auto holder = floor->childAs<rt::Container>("snapPanel.snapMc");
    return holder && holder->numChildren() == 1
               ? std::dynamic_pointer_cast<rt::Bitmap>(holder->getChildAt(0))
               : nullptr;
  }

  std::vector<fs::path> written() const { return testing_support::filesIn(pictures); }

  rt::ScratchFolder scratch;
  fs::path pictures = scratch.path() / "Pictures" / "Tolly Clinic";
};

using testing_support::differsOver;

bool differsOver(const rt::BitmapData& a, const rt::BitmapData& b, const rt::DisplayObject& what) {
  return differsOver(a, b, what.getBounds(nullptr));
}

TEST_F(FloorCameraTest, ThePictureLeavesOutTheButtonsAndShowsTheTitleOnlyThere) {
  pressCamera();
  EXPECT_EQ(floor->GameState_Step, "cameraPopup");
  EXPECT_TRUE(GamePlay::statics.isPopUp);
  EXPECT_EQ(frameOf("snapPanel"), 2);
  EXPECT_EQ(floor->getChildIndex(floor->child("snapPanel").get()), floor->numChildren() - 1)
      << "in front of all";
  ASSERT_TRUE(floor->camera().jData);
  EXPECT_EQ(floor->camera().jData->width, 800);
  EXPECT_EQ(floor->camera().jData->height, 480);
  for (std::uint32_t pixel : floor->camera().jData->pixels)
    ASSERT_EQ(pixel >> 24, 0xFFu) << "the picture is opaque";

  auto shown = shownPicture();
  ASSERT_TRUE(shown) << "the picture is in the panel's holder";
  EXPECT_DOUBLE_EQ(shown->scaleX, snapshot::PANEL_SCALE_X);
  EXPECT_DOUBLE_EQ(shown->scaleY, snapshot::PANEL_SCALE_Y);

  // The floor afterwards: every button back, the title gone.
  for (const char* name : {"btn_Setting", "nameHud", "hud", "writingpad"}) {
    ASSERT_TRUE(floor->child(name)) << name;
    EXPECT_TRUE(floor->child(name)->visible) << name << " shows again";
  }
  EXPECT_EQ(labelOf("gameName"), "blank");

  // Drawn again now, with the panel put aside: where the buttons are, and where the title is,
  // the snapshot differs from the floor as it shows.
  floor->child("snapPanel")->visible = false;
  const auto now = snapshot::drawScreen(*floor);
  for (const char* name : {"btn_Setting", "nameHud", "hud", "writingpad"})
    EXPECT_TRUE(differsOver(*floor->camera().jData, *now, *floor->child(name)))
        << name << " is not on the picture";
  clip("gameName")->gotoAndStop(1);
  const auto titled = snapshot::drawScreen(*floor);
  const auto title = floor->child("gameName")->getBounds(nullptr);
  clip("gameName")->gotoAndStop("blank");
  ASSERT_TRUE(title);
  EXPECT_TRUE(differsOver(*now, *titled, title)) << "the title shows when on";
  EXPECT_FALSE(differsOver(*floor->camera().jData, *titled, title))
      << "the picture carries the title";
}

TEST_F(FloorCameraTest, TheCameraWaitsForTheSeatedDayAndForAFightToEnd) {
  struct Case {
    const char* what;
    bool canClick;
    bool isFight;
  };
  for (const Case& c : {Case{"before the patients are seated", false, false},
                        Case{"while two pets fight", true, true}}) {
    showFloor(2);
    tap("btn_Setting");
    driver.wait(2);
    floor->canClick = c.canClick;
    floor->isFight = c.isFight;
    tap("BtnCamera");
    EXPECT_EQ(floor->GameState_Step, "menu") << c.what;
    EXPECT_EQ(frameOf("snapPanel"), 1) << c.what;
    EXPECT_FALSE(floor->camera().jData) << c.what;
  }
}

TEST_F(FloorCameraTest, SavingWritesOnePngEachTimeAndSaysSo) {
  pressCamera();
  for (int n = 1; n <= 2; ++n) {
    tap("BtnSave");
    EXPECT_EQ(floor->GameState_Step, "cameraImgPopup");
    EXPECT_EQ(labelOf("imgSave"), "saved");
    const auto files = written();
    ASSERT_EQ(files.size(), std::size_t(n)) << "each press adds one more copy";
    std::ifstream png(files.back(), std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    tap("btnImgSave");
    EXPECT_EQ(floor->GameState_Step, "cameraPopup");
    EXPECT_EQ(labelOf("imgSave"), "blank");
  }
}

TEST_F(FloorCameraTest, AFolderThatCannotBeWrittenShowsNoSavedNote) {
  // The pictures folder would have to be made inside a plain file.
  std::ofstream(scratch.path() / "not-a-folder") << "x";
  pictures = scratch.path() / "not-a-folder" / "Tolly Clinic";
  usePhotoRoll(pictures);
  pressCamera();
  tap("BtnSave");
  EXPECT_EQ(labelOf("imgSave"), "notSaved");
  EXPECT_NE(labelOf("imgSave"), "saved");
  EXPECT_TRUE(written().empty());
}

TEST_F(FloorCameraTest, DeviceWithoutPhotoRollSavesNothingAndSaysSo) {
  stage->services().photos.reset();
  pressCamera();
  tap("BtnSave");
  EXPECT_EQ(labelOf("imgSave"), "notSaved");
}

TEST_F(FloorCameraTest, ClosingThePanelGivesTheFloorBack) {
  struct Case {
    const char* how;
    bool byButton;
  };
  for (const Case& c : {Case{"by its button", true}, Case{"by the back key", false}}) {
    pressCamera();
    EXPECT_TRUE(floor->busy) << "Tolly stands still while the panel is open";
    if (c.byButton) {
      tap("btnSnapClose");
    } else {
      stage->keyDown(rt::Key::BACK);
      driver.wait(1);
    }
    EXPECT_EQ(floor->GameState_Step, "menu") << c.how;
    EXPECT_EQ(frameOf("snapPanel"), 1) << c.how;
    EXPECT_FALSE(floor->busy) << c.how;
    EXPECT_EQ(labelOf("gameName"), "blank") << c.how;
    driver.wait(1);
    EXPECT_FALSE(GamePlay::statics.isPopUp) << c.how;
  }
}

}  // namespace
}  // namespace floor_testing
