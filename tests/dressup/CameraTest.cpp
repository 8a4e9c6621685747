// The camera on the dress-up screen, pressed as a player does: the picture leaves out the
// buttons, the category bar, the item panels and the cursor hand and carries the title; saving
// writes it as a PNG to the photo roll, or says it could not; Tolly's tool poses are silent
// while the picture is shown; closing gives the screen back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dressup/DressupTest.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "hub/camera/SnapshotCamera.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/photo_roll.hpp"
#include "rt/scratch_folder.hpp"
#include "shell/SWCClass.hpp"
#include "support/pictures.hpp"

namespace dressup_testing {
namespace {

namespace fs = std::filesystem;
using S = SoundController_GamePlay;
using testing_support::differsOver;

class CameraTest : public DressupTest {
 protected:
  CameraTest() { usePhotoRoll(pictures); }

  void usePhotoRoll(const fs::path& folder) {
    stage->services().photos = std::make_unique<rt::FolderPhotoRoll>(folder);
  }

  // A later visit (the camera shows from the start), the snapshot taken.
  void takeSnapshot() {
    showScreen();
    driver.tap("btnSnap");
  }

  std::vector<fs::path> written() const { return testing_support::filesIn(pictures); }

  rt::ScratchFolder scratch;
  fs::path pictures = scratch.path() / "Pictures" / "Tolly Clinic";
};

TEST_F(CameraTest, TheSavedPngLeavesOutButtonsBarPanelsAndHandAndCarriesTheTitle) {
  struct Case {
    const char* what;
    const char* category;  // opened before the picture, or none: the bar is in
    std::vector<const char*> offThePicture;
  };
  const Case cases[] = {
      {"with the category bar in",
       nullptr,
       {"btnSnap", "btnRandom", "btnBack", "iconPanel", "bighand"}},
      {"with a category open",
       "doccapIcon",
       {"btnSnap", "btnRandom", "btnBack", "panel1", "panel2"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(pictures);
    showScreen();
    if (c.category) openCategory(c.category);
    driver.tap("btnSnap");
    EXPECT_EQ(screen->GameState_Dressup, "cameraPopup") << c.what;
    EXPECT_TRUE(GamePlay::statics.isPopUp) << c.what;
    EXPECT_EQ(clip("snapPanel")->currentFrame(), 2) << c.what;
    ASSERT_TRUE(screen->jData) << c.what;
    driver.tap("BtnSave");
    const auto files = written();
    ASSERT_EQ(files.size(), 1u) << c.what;
    const rt::BitmapData png = testing_support::loadPngFile(files.front());
    ASSERT_EQ(png.width, 800) << c.what;
    ASSERT_EQ(png.height, 480) << c.what;
    EXPECT_EQ(png.pixels, screen->jData->pixels) << c.what << ": the file is the picture shown";

    // The screen afterwards: everything back, the title gone.
    for (const char* name : c.offThePicture) EXPECT_TRUE(screen->child(name)->visible) << name;
    EXPECT_EQ(labelOf("gameName"), "blank") << c.what;

    // Drawn again with the panel and note put aside: where each hidden part is, the picture
    // differs from the screen; where the title is, it matches the screen with its title on.
    clip("snapPanel")->visible = false;
    clip("imgSave")->visible = false;
    const auto now = snapshot::drawScreen(*screen);
    for (const char* name : c.offThePicture)
      EXPECT_TRUE(differsOver(png, *now, screen->child(name)->getBounds(nullptr)))
          << name << " is not on the picture " << c.what;
    clip("gameName")->gotoAndStop(1);
    const auto titled = snapshot::drawScreen(*screen);
    const auto title = screen->child("gameName")->getBounds(nullptr);
    clip("gameName")->gotoAndStop("blank");
    ASSERT_TRUE(title);
    EXPECT_TRUE(differsOver(*now, *titled, title)) << "the title shows when on";
    EXPECT_FALSE(differsOver(png, *titled, title)) << "the picture carries the title " << c.what;
  }
}

TEST_F(CameraTest, EachSaveAddsOneCopyAndTheNoteCloses) {
  takeSnapshot();
  for (std::size_t n = 1; n <= 2; ++n) {
    driver.tap("BtnSave");
    EXPECT_EQ(screen->GameState_Dressup, "cameraImgPopup");
    EXPECT_EQ(labelOf("imgSave"), "saved");
    EXPECT_EQ(written().size(), n) << "each press adds one more copy";
    driver.tap("btnImgSave");
    EXPECT_EQ(screen->GameState_Dressup, "cameraPopup");
    EXPECT_EQ(labelOf("imgSave"), "blank");
    EXPECT_EQ(clip("snapPanel")->currentFrame(), 2) << "the panel stays open";
  }
}

TEST_F(CameraTest, APictureThatIsNotSavedShowsNoSavedNote) {
  struct Case {
    const char* what;
    bool roll;  // false: the device has no photo roll
  };
  for (const Case& c :
       {Case{"a folder that cannot be written", true}, Case{"no photo roll", false}}) {
    // The pictures folder would have to be made inside a plain file.
    std::ofstream(scratch.path() / "not-a-folder") << "x";
    pictures = scratch.path() / "not-a-folder" / "Tolly Clinic";
    usePhotoRoll(pictures);
    if (!c.roll) stage->services().photos.reset();
    takeSnapshot();
    driver.tap("BtnSave");
    EXPECT_EQ(screen->GameState_Dressup, "cameraImgPopup") << c.what;
    EXPECT_EQ(labelOf("imgSave"), "notSaved") << c.what;
    EXPECT_TRUE(written().empty()) << c.what;
    driver.tap("btnImgSave");
    EXPECT_EQ(labelOf("imgSave"), "blank") << c.what << ": the note closes all the same";
  }
}

TEST_F(CameraTest, ToolPosesAreSilentWhileThePictureShowsAndSoundAgainAfter) {
  struct Case {
    const char* pose;
    int sound;
  };
  const Case cases[] = {
      {"tool6", S::SOUND_INJECTION},   {"tool7", S::SOUND_GIGGLE},   {"tool8", S::SOUND_HAMMER},
      {"tool9", S::SOUND_THERMOMETER}, {"tool10", S::SOUND_SCISSOR},  // through the screen's cue
                                                                      // word
  };
  auto heardAfterPose = [this](const Case& c) {
    screen->tolly()->gotoAndStop("normal");
    recorder().clear();
    screen->tolly()->gotoAndStop(c.pose);
    driver.wait(20);
    return !recorder().playsOf(assetOf(c.sound)).empty();
  };
  for (const Case& c : cases) {
    takeSnapshot();
    EXPECT_TRUE(screen->isImage) << c.pose;
    EXPECT_FALSE(heardAfterPose(c)) << c.pose << " is silent while the picture shows";
    driver.tap("btnSnapClose");
    EXPECT_FALSE(screen->isImage) << c.pose;
    EXPECT_TRUE(heardAfterPose(c)) << c.pose << " sounds again once the panel is closed";
  }
}

TEST_F(CameraTest, ClosingThePanelRestartsTheIdleReactionsAndTheBackKey) {
  struct Case {
    const char* how;
    bool byButton;
  };
  for (const Case& c : {Case{"by its button", true}, Case{"by the back key", false}}) {
    takeSnapshot();
    EXPECT_FALSE(screen->isWait) << "no idle reactions while the panel is open";
    driver.wait(1);
    EXPECT_FALSE(SWCClass::canBackApp) << "the shell leaves the back key to the screen";
    screen->responseTime = 40;
    if (c.byButton)
      driver.tap("btnSnapClose");
    else
      driver.back();
    EXPECT_EQ(screen->GameState_Dressup, "menu") << c.how;
    EXPECT_EQ(clip("snapPanel")->currentFrame(), 1) << c.how;
    EXPECT_FALSE(screen->isImage) << c.how;
    EXPECT_TRUE(screen->isWait) << c.how;
    EXPECT_FALSE(GamePlay::statics.isPopUp) << c.how;
    EXPECT_EQ(labelOf("gameName"), "blank") << c.how;
    EXPECT_LT(screen->responseTime, 5) << c.how << ": the idle count starts afresh, not from 40";
    driver.wait(1);
    EXPECT_TRUE(SWCClass::canBackApp) << c.how;
  }
}

TEST_F(CameraTest, TheBackKeyOverTheSavedNoteClosesOnlyTheNote) {
  takeSnapshot();
  driver.tap("BtnSave");
  driver.back();
  EXPECT_EQ(screen->GameState_Dressup, "cameraPopup");
  EXPECT_EQ(labelOf("imgSave"), "blank");
  EXPECT_EQ(clip("snapPanel")->currentFrame(), 2);
  EXPECT_TRUE(screen->isImage);
}

TEST_F(CameraTest, WhileThePictureShowsOnlyTheCameraAnswersPresses) {
  takeSnapshot();
  // Above the panel's top edge, the back button shows again around the open panel.
  const auto back = screen->child("btnBack")->getBounds(nullptr);
  ASSERT_TRUE(back);
  const rt::Point above{back->x + back->width / 2, back->y + 3};
  driver.tapAt(above);
  EXPECT_EQ(screen->str, "btnBack") << "the press reached the back button";
  EXPECT_FALSE(screen->endGame) << "Tolly does not leave under the picture";
  EXPECT_NE(screen->tolly()->currentLabel(), "thanks");
  driver.tap("btnSnapClose");
  driver.tapAt(above);
  EXPECT_TRUE(screen->endGame) << "closed, the back button answers again";
}

}  // namespace
}  // namespace dressup_testing
