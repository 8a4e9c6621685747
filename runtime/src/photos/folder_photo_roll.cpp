#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../files/durable_write.hpp"
#include "../files/unique_fd.hpp"
#include "rt/photo_roll.hpp"
#include "rt/png.hpp"

namespace rt {
namespace {

constexpr int MAX_NAME_TRIES = 10000;

std::string photoName(const DateTime& t, int counter) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "tolly-clinic-%04d%02d%02d-%02d%02d%02d-%d.png", t.year,
                t.month, t.day, t.hour, t.minute, t.second, counter);
  return buffer;
}

PhotoResult failure(std::string why) {
  PhotoResult result;
  result.error = std::move(why);
  return result;
}

// Removes the temporary file however addImage leaves.
struct RemoveOnExit {
  std::filesystem::path path;
  ~RemoveOnExit() {
    if (!path.empty()) ::unlink(path.c_str());
  }
};

}  // namespace

FolderPhotoRoll::FolderPhotoRoll(std::filesystem::path folder, std::function<DateTime()> now)
    : folder_(std::move(folder)), now_(std::move(now)) {}

PhotoResult FolderPhotoRoll::addImage(const BitmapData& image) {
  if (folder_.empty()) return failure("there is no pictures folder");
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return failure("cannot create " + folder_.string() + ": " + ec.message());

  // Written under a hidden name first, so a half-written picture never shows in the roll.
  std::string pattern = (folder_ / ".photo-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  files::UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
  if (!fd) return failure("cannot write in " + folder_.string() + ": " + std::strerror(errno));
  RemoveOnExit temporary{name.data()};

  std::string error;
  if (!savePng(image, temporary.path, &error)) return failure(error);
  if (::fsync(fd.get()) != 0)
    return failure("cannot sync " + temporary.path.string() + ": " + std::strerror(errno));
  fd.reset();

  const DateTime when = now_ ? now_() : Clock::systemNow();
  for (int tries = 0; tries < MAX_NAME_TRIES; ++tries) {
    const std::filesystem::path target = folder_ / photoName(when, ++counter_);
    if (std::filesystem::exists(target, ec)) continue;
    if (!files::renameNoReplace(temporary.path, target, error)) {
      if (std::filesystem::exists(target, ec)) continue;  // taken between the test and the rename
      return failure(error);
    }
    temporary.path.clear();
    files::syncFolder(folder_, error);
    PhotoResult result;
    result.ok = true;
    result.path = target.string();
    return result;
  }
  return failure("no free file name in " + folder_.string());
}

}  // namespace rt
