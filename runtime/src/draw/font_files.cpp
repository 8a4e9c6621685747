/*
 * Finds the regular and bold font files by trying the environment, then fixed folders, then a
 * recursive search, stopping at the first regular face found. A bold face is only taken to go with
 * that regular one, and a missing one leaves its path empty.
 */
#include "font_files.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rt::draw {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::string searchUnder(const fs::path& root, const std::string& fileName) {
  std::error_code ec;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
  // An error while walking ends the search with an empty result, as if nothing matched, instead of
  // throwing.
  for (; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() == fileName && isFile(it->path())) return it->path().string();
  }
  return {};
}

}  // namespace

FontFiles findFontFiles() {
  FontFiles files;
  if (const char* env = std::getenv("CLINIC_FONT"); env && *env) {
    if (isFile(env)) {
      files.regular = env;
      if (const char* bold = std::getenv("CLINIC_FONT_BOLD"); bold && isFile(bold))
        files.bold = bold;
      return files;
    }
    // The search goes on below, so problem can be set together with a usable regular path.
    files.problem = std::string("CLINIC_FONT is not a readable file: ") + env;
  }
  static const char* const folders[] = {
      "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
      "/usr/local/share/fonts", "/usr/share/fonts/dejavu-sans-fonts"};
  for (const char* folder : folders) {
    fs::path regular = fs::path(folder) / "DejaVuSans.ttf";
    if (isFile(regular)) {
      files.regular = regular.string();
      fs::path bold = fs::path(folder) / "DejaVuSans-Bold.ttf";
      if (isFile(bold)) files.bold = bold.string();
      return files;
    }
  }
  files.regular = searchUnder("/usr/share/fonts", "DejaVuSans.ttf");
  if (!files.regular.empty()) {
    fs::path bold = fs::path(files.regular).parent_path() / "DejaVuSans-Bold.ttf";
    if (isFile(bold)) files.bold = bold.string();
  }
  return files;
}

}  // namespace rt::draw
