/*
 * Checks that pictures reach the disk whole or not at all, and that the folder they go to follows
 * the user's settings. The tests climb from rt::savePng, which writes one bitmap to a given path,
 * to FolderPhotoRoll, which finds a free file name in its folder and reports a PhotoResult, and on
 * to the two functions that work out the pictures folder. Files go into a ScratchFolder, and saved
 * pictures are read back and compared pixel by pixel. A fixed clock makes file names predictable,
 * and a tiny file size limit plays the full disk.
 */
#include "rt/photo_roll.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "file_size_limit.hpp"
#include "rt/bitmap.hpp"
#include "rt/png.hpp"
#include "scratch_folder.hpp"
#include "support/pictures.hpp"

namespace {

// The game's folder in the pictures folder, as the game names it.
constexpr const char* kGameFolder = "Game Pictures";

using rt::BitmapData;
using rt::FolderPhotoRoll;
using testing_support::ScratchFolder;

// Reads a PNG back as 0xAARRGGBB pixels.
BitmapData loadPng(const std::filesystem::path& file) { return testing_support::loadPngFile(file); }

// Pixels lie row by row, so the index is width * y + x: 7 is the last column of the top row, and 8
// * 3 + 2 = 26 is column 2 of the bottom row. The marks differ in colour and sit off centre, so a
// flipped picture or swapped red and blue would not compare equal.
BitmapData sampleImage() {
  BitmapData image(8, 4, 0xFFFFFFFF);
  image.pixels[0] = 0xFFFF0000;          // opaque red, top left
  // Shows whether alpha gets multiplied into the colour on the way to the file: the green would
  // then come back as about 0x80 instead of 0xFF.
  image.pixels[7] = 0x8000FF00;          // half-transparent green, top right
  image.pixels[8 * 3 + 2] = 0xFF0000FF;  // blue
  return image;
}

// The single-digit parts bring out the zero padding in file names: this time becomes
// 20240501-090807. Being a plain function, it can be handed to FolderPhotoRoll as its clock.
rt::DateTime fixedTime() {
  rt::DateTime t;
  t.year = 2024;
  t.month = 5;
  t.day = 1;
  t.hour = 9;
  t.minute = 8;
  t.second = 7;
  return t;
}

TEST(SavePngTest, WritesThePixelsAsTheyAre) {
  ScratchFolder folder;
  const auto file = folder / "shot.png";
  std::string error;
  ASSERT_TRUE(rt::savePng(sampleImage(), file, &error)) << error;
  const BitmapData back = loadPng(file);
  EXPECT_EQ(back.width, 8);
  EXPECT_EQ(back.height, 4);
  EXPECT_EQ(back.pixels, sampleImage().pixels);
}

TEST(SavePngTest, RefusesBadPicturesAndBadPlaces) {
  ScratchFolder folder;
  BitmapData inconsistent(4, 4);
  // A 4 by 4 picture needs 16 pixels. This leaves 15 while width and height still say 4, so a
  // writer going by the size alone would read past the end.
  inconsistent.pixels.pop_back();
  const struct {
    const char* what;
    BitmapData image;
    std::filesystem::path file;
  } cases[] = {
      {"empty", BitmapData(), folder / "a.png"},
      {"zero width", BitmapData(0, 5), folder / "b.png"},
      {"pixels missing", inconsistent, folder / "c.png"},
      {"no such folder", sampleImage(), folder / "missing" / "d.png"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(rt::savePng(c.image, c.file, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // The error pointer is optional, so a failure must not write through it when it is left out.
  EXPECT_FALSE(rt::savePng(BitmapData(), folder / "e.png")) << "no error text wanted";
}

// A picture that did not reach the disk whole is a failure, and no part of it stays behind;
// an older picture of the same name stays as it was.
TEST(SavePngTest, APictureThatCannotBeWrittenWholeFailsAndLeavesNothing) {
  ScratchFolder folder;
  std::ofstream(folder / "older.png") << "an older shot";
  // Forty bytes run out in the middle of the picture: a PNG's signature takes 8 bytes and its
  // header chunk 25, so 33 fit and 7 are left for the pixel data. The write starts well and then
  // fails, whereas /dev/full refuses data from the start.
  const struct {
    const char* what;
    std::filesystem::path file;
    rlim_t limit;
  } cases[] = {
      {"a full device", "/dev/full", RLIM_INFINITY},
      {"a disk that fills", folder / "shot.png", 40},
      {"a disk that fills, over an older shot", folder / "older.png", 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    // Starts as true so that only a failure reported by savePng can satisfy the check below.
    bool saved = true;
    {
      // The inner block keeps the limit object alive for the save alone; the checks run after it
      // is gone.
      testing_support::FileSizeLimit limit(c.limit);
      saved = rt::savePng(sampleImage(), c.file, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    // One list fits all three cases: neither a cut-off shot.png nor a temporary file may remain,
    // and older.png must still be there.
    EXPECT_EQ(folder.list(), std::vector<std::string>{"older.png"});
    std::ifstream older(folder / "older.png");
    std::string text;
    std::getline(older, text);
    EXPECT_EQ(text, "an older shot");
  }
  // Cleaning up after a failed save by deleting the target's name could take the device node with
  // it when the test runs as root, so this makes sure it is still a device.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST(FolderPhotoRollTest, EveryImageGetsItsOwnFile) {
  ScratchFolder folder;
  // Neither level below the scratch folder is made here, so the first addImage has to create both.
  const auto roll_folder = folder / "Pictures" / kGameFolder;
  // The clock stands still, so all three shots fall in the same second and only the number at the
  // end of the name can keep them apart.
  FolderPhotoRoll roll(roll_folder, fixedTime);
  EXPECT_TRUE(roll.isSupported());
  std::set<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    const auto result = roll.addImage(sampleImage());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(std::filesystem::path(result.path).parent_path(), roll_folder);
    EXPECT_EQ(loadPng(result.path).pixels, sampleImage().pixels);
    paths.insert(result.path);
  }
  EXPECT_EQ(paths.size(), 3u);
  EXPECT_EQ(folder.list(roll_folder).size(), 3u) << "no temporary files left";
}

TEST(FolderPhotoRollTest, NeverOverwritesAPictureAlreadyThere) {
  ScratchFolder folder;
  FolderPhotoRoll first(folder.path(), fixedTime);
  const auto kept = first.addImage(sampleImage());
  ASSERT_TRUE(kept.ok) << kept.error;
  // Number 2 is taken by a file the roll did not write, number 3 by a link that points nowhere. A
  // plain existence check follows the link, finds no target and takes 3 for free; the expected 4
  // proves that the link itself counts as taken.
  std::ofstream(folder / "photo-20240501-090807-2.png") << "someone else's";
  std::filesystem::create_symlink("nowhere", folder / "photo-20240501-090807-3.png");

  // A second roll (the next run) starts counting again at the same second.
  FolderPhotoRoll second(folder.path(), fixedTime);
  const auto added = second.addImage(sampleImage());
  ASSERT_TRUE(added.ok) << added.error;
  EXPECT_NE(added.path, kept.path);
  EXPECT_EQ(std::filesystem::path(added.path).filename(), "photo-20240501-090807-4.png");
  EXPECT_EQ(loadPng(kept.path).pixels, sampleImage().pixels);
  std::ifstream other(folder / "photo-20240501-090807-2.png");
  std::string text;
  std::getline(other, text);
  EXPECT_EQ(text, "someone else's");
}

TEST(FolderPhotoRollTest, AFolderThatCannotBeWrittenGivesAnError) {
  ScratchFolder folder;
  std::ofstream(folder / "a-file") << "in the way";
  // The parent is a regular file, so the folder cannot be created whoever runs the test, root
  // included.
  FolderPhotoRoll roll(folder / "a-file" / kGameFolder);
  const auto result = roll.addImage(sampleImage());
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_TRUE(result.path.empty());
}

TEST(FolderPhotoRollTest, AFolderWithoutWritePermissionGivesAnError) {
  // Permission bits do not hold root back: the save would succeed and the checks below would fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  ScratchFolder folder;
  const auto locked = folder / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(locked, std::filesystem::perms(0555));
  FolderPhotoRoll roll(locked);
  const auto result = roll.addImage(sampleImage());
  // Deleting an entry needs write permission on its folder, so the mode goes back before the
  // checks; a stray file could then still be removed.
  std::filesystem::permissions(locked, std::filesystem::perms(0755));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_TRUE(folder.list(locked).empty());
}

TEST(FolderPhotoRollTest, AFullDiskGivesAnErrorAndLeavesNoFile) {
  ScratchFolder folder;
  FolderPhotoRoll roll(folder.path(), fixedTime);
  // Declared outside the block because the checks need it after the limit has ended.
  rt::PhotoResult result;
  {
    testing_support::FileSizeLimit limit(40);
    result = roll.addImage(sampleImage());
  }
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_TRUE(result.path.empty());
  EXPECT_TRUE(folder.list().empty());
}

TEST(FolderPhotoRollTest, ABadPictureLeavesNoFileBehind) {
  ScratchFolder folder;
  FolderPhotoRoll roll(folder.path());
  // The folder is writable here, so the failure comes from the picture alone, and no reserved name
  // or empty file may be left over from the attempt.
  const auto result = roll.addImage(BitmapData());
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_TRUE(folder.list().empty());
}

TEST(FolderPhotoRollTest, NoFolderAtAllIsUnsupported) {
  // The braces matter: with round brackets this line would declare a function called roll instead
  // of making an object.
  FolderPhotoRoll roll{std::filesystem::path()};
  EXPECT_FALSE(roll.isSupported());
  EXPECT_FALSE(roll.addImage(sampleImage()).ok);
}

// userDirs holds the text of the settings file, not its path; env and home hold the values
// themselves, with "" for none.
struct PicturesCase {
  const char* what;
  const char* userDirs;
  const char* env;
  const char* home;
  const char* expected;  // before the game's own subfolder; "" for none
};

TEST(PicturesFolderTest, FollowsTheUsersFolderSettings) {
  // The rows fix the order of choice: a valid line in the file, then an absolute environment
  // value, then Pictures under home, then nothing. A value naming the home folder itself counts as
  // switched off, and $HOME must be a whole word, so $HOMEDIR/x is passed over. Without a home,
  // only absolute values still give a folder.
  const PicturesCase cases[] = {
      {"home relative", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "", "/home/u", "/home/u/Bilder"},
      {"absolute", "XDG_PICTURES_DIR=\"/data/pics\"\n", "", "/home/u", "/data/pics"},
      {"among others",
       "# a comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = \"$HOME/My Pics\"\r\n",
       "", "/home/u", "/home/u/My Pics"},
      {"escaped quote", "XDG_PICTURES_DIR=\"$HOME/a\\\"b\"\n", "", "/home/u", "/home/u/a\"b"},
      {"the last line counts", "XDG_PICTURES_DIR=\"$HOME/one\"\nXDG_PICTURES_DIR=\"$HOME/two\"\n",
       "", "/home/u", "/home/u/two"},
      {"switched off", "XDG_PICTURES_DIR=\"$HOME/\"\n", "", "/home/u", "/home/u/Pictures"},
      {"relative is not valid", "XDG_PICTURES_DIR=\"Pictures\"\n", "", "/home/u",
       "/home/u/Pictures"},
      {"another variable", "XDG_PICTURES_DIR=\"$HOMEDIR/x\"\n", "", "/home/u", "/home/u/Pictures"},
      {"commented out", "#XDG_PICTURES_DIR=\"/x\"\n", "", "/home/u", "/home/u/Pictures"},
      {"no closing quote", "XDG_PICTURES_DIR=\"/x\n", "", "/home/u", "/home/u/Pictures"},
      {"environment", "", "/env/pics", "/home/u", "/env/pics"},
      {"file before environment", "XDG_PICTURES_DIR=\"/file/pics\"", "/env/pics", "/home/u",
       "/file/pics"},
      {"relative environment", "", "pics", "/home/u", "/home/u/Pictures"},
      {"nothing", "", "", "/home/u", "/home/u/Pictures"},
      {"no home", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "", "", ""},
      {"no home but absolute", "XDG_PICTURES_DIR=\"/data/pics\"\n", "", "", "/data/pics"},
  };
  for (const auto& c : cases) {
    const auto found = rt::picturesFolderFrom(c.userDirs, c.env, c.home, kGameFolder);
    // Joining an empty path with the game's folder would give the relative path "Game Pictures",
    // so the case of no folder needs a branch of its own.
    const std::filesystem::path expected =
        *c.expected ? std::filesystem::path(c.expected) / kGameFolder : std::filesystem::path();
    EXPECT_EQ(found, expected) << c.what;
  }
}

// The settings file is read only when it is a plain file of a sane size: anything else in its
// place (a pipe nobody writes to, an endless device) would hold up the game's start.
TEST(PicturesFolderTest, ReadsTheUsersSettingsFile) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    // Puts the thing to be read at the given path. A failed ASSERT_EQ inside one of these leaves
    // only the lambda, not the test.
    std::function<void(const fs::path&)> make;
    const char* expected;
  } cases[] = {
      {"a settings file",
       [](const fs::path& f) { std::ofstream(f) << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n"; },
       "Fotos"},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "Pictures"},
      {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       "Pictures"},
  };
  // Copied into strings because setenv may replace the text that getenv points to.
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string keptConfig = oldConfig ? oldConfig : "";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    fs::create_directories(folder / "config");
    c.make(folder / "config" / "user-dirs.dirs");
    ::setenv("HOME", folder.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    // With the pipe and the device the call must come back at all, and then fall back to Pictures
    // under the HOME set above.
    const auto found = rt::defaultPicturesFolder(kGameFolder);
    EXPECT_EQ(found, folder / c.expected / kGameFolder);
  }
  ::setenv("HOME", oldHome.c_str(), 1);
  // The old pointer is only tested for null here; the text comes from the copy. Null means the
  // variable was not set, which differs from being set to nothing, so it is removed again.
  if (oldConfig)
    ::setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
