/*
 * Saves a bitmap as a PNG under a fresh name made of prefix, time and counter. The image is
 * encoded in memory, written to a temporary file in the photo folder, then moved to the first free
 * name by a rename that never replaces. The counter lives in the object and rises with each name
 * tried, so pictures taken in the same second differ.
 */
#include <unistd.h>

#include <cstdio>

#include "../files/durable_write.hpp"
#include "png_bytes.hpp"
#include "rt/photo_roll.hpp"

namespace rt {
namespace {

constexpr int MAX_NAME_TRIES = 10000;

// Zero padding keeps the fields at a fixed width: month 3 and day 5 become "0305", so names with
// one prefix sort by time down to the second.
std::string photoName(const std::string& prefix, const DateTime& t, int counter) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "-%04d%02d%02d-%02d%02d%02d-%d.png", t.year, t.month, t.day,
                t.hour, t.minute, t.second, counter);
  return prefix + buffer;
}

PhotoResult failure(std::string why) {
  PhotoResult result;
  result.error = std::move(why);
  return result;
}

// Removes the temporary file however addImage leaves.
struct RemoveOnExit {
  // Empty means there is nothing to remove, as after a failed write or a finished rename.
  std::filesystem::path path;
  ~RemoveOnExit() {
    if (!path.empty()) ::unlink(path.c_str());
  }
};

}  // namespace

FolderPhotoRoll::FolderPhotoRoll(std::filesystem::path folder, std::function<DateTime()> now,
                                 std::string prefix)
    : folder_(std::move(folder)), now_(std::move(now)), prefix_(std::move(prefix)) {}

PhotoResult FolderPhotoRoll::addImage(const BitmapData& image) {
  if (folder_.empty()) return failure("there is no pictures folder");
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return failure("cannot create " + folder_.string() + ": " + ec.message());

  std::string error;
  const auto bytes = encodePng(image, error);
  if (!bytes) return failure(error);
  // Written under a hidden name first, so a half-written picture never shows in the roll.
  RemoveOnExit temporary{files::writeTemporaryFile(folder_, ".photo-", *bytes, error)};
  if (temporary.path.empty()) return failure(error);

  // Read once, so retries differ only in the counter.
  const DateTime when = now_ ? now_() : Clock::systemNow();
  for (int tries = 0; tries < MAX_NAME_TRIES; ++tries) {
    const std::filesystem::path target = folder_ / photoName(prefix_, when, ++counter_);
    // A name is taken by anything there, a dangling link too.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
    // On failure the temporary file is still there, so the next name can be tried without writing
    // the picture again.
    if (!files::renameNoReplace(temporary.path, target, error)) {
      // taken between the test and the rename
      if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
      return failure(error);
    }
    temporary.path.clear();
    // The result is not checked: the picture already has its final name, so addImage reports
    // success either way.
    files::syncFolder(folder_, error);
    PhotoResult result;
    result.ok = true;
    result.path = target.string();
    return result;
  }
  return failure("no free file name in " + folder_.string());
}

}  // namespace rt
