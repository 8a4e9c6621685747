#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../files/read_regular_file.hpp"
#include "rt/photo_roll.hpp"

namespace rt {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The value of XDG_PICTURES_DIR="...": "$HOME/..." resolved against `home`, or an absolute path.
std::optional<std::filesystem::path> parsePicturesLine(std::string_view line,
                                                       const std::filesystem::path& home) {
  line = trim(line);
  constexpr std::string_view key = "XDG_PICTURES_DIR";
  if (line.substr(0, key.size()) != key) return std::nullopt;
  line = trim(line.substr(key.size()));
  if (line.empty() || line.front() != '=') return std::nullopt;
  line = trim(line.substr(1));
  if (line.size() < 2 || line.front() != '"') return std::nullopt;
  std::string value;
  bool closed = false;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      value += line[++i];
    } else if (c == '"') {
      closed = true;
      break;
    } else {
      value += c;
    }
  }
  if (!closed) return std::nullopt;
  constexpr std::string_view homeVar = "$HOME";
  if (value.compare(0, homeVar.size(), homeVar) == 0) {
    const std::string rest = value.substr(homeVar.size());
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // "$HOMEX" is another variable
    if (home.empty()) return std::nullopt;
    const std::size_t start = rest.find_first_not_of('/');
    // "$HOME" alone names the home folder itself, which means the pictures folder is switched off.
    if (start == std::string::npos) return std::nullopt;
    const std::string relative = rest.substr(start);
    return home / relative;
  }
  if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
  return std::nullopt;
}

std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path picturesFolderFrom(std::string_view userDirsText,
                                         std::string_view xdgPicturesEnv,
                                         const std::filesystem::path& home,
                                         std::string_view gameFolder) {
  std::optional<std::filesystem::path> pictures;
  std::istringstream lines{std::string(userDirsText)};
  for (std::string line; std::getline(lines, line);) {
    if (auto found = parsePicturesLine(line, home))
      pictures = found;  // the last one counts, as in a shell
  }
  if (!pictures && !xdgPicturesEnv.empty() && xdgPicturesEnv.front() == '/')
    pictures = std::filesystem::path(xdgPicturesEnv);
  if (!pictures) {
    if (home.empty()) return {};
    pictures = home / "Pictures";
  }
  return *pictures / gameFolder;
}

std::filesystem::path defaultPicturesFolder(std::string_view gameFolder) {
  const std::filesystem::path home = homeFolder();
  std::filesystem::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    config = xdg;
  else if (!home.empty())
    config = home / ".config";
  // A settings file is a few lines; anything that is not a plain file of a sane size (a pipe
  // nobody writes to, a link to an endless device) counts as no settings.
  constexpr std::size_t MAX_SETTINGS_BYTES = 64 * 1024;
  std::string text, error;
  if (config.empty() || files::readRegularFile(config / "user-dirs.dirs", MAX_SETTINGS_BYTES, text,
                                               error) != files::ReadOutcome::Read)
    text.clear();
  const char* env = std::getenv("XDG_PICTURES_DIR");
  return picturesFolderFrom(text, env ? env : "", home, gameFolder);
}

}  // namespace rt
