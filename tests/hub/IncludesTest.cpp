// The hub's include graph keeps its seams: the heroine reads no header of the hub (it asks
// through heroine/HubLink.hpp), and the floor's class is included by no header and by none of
// its parts or clips, so nothing includes its way back round to the floor.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(CLINIC_TESTS_SOURCE_DIR).parent_path();

// The project headers a file includes, as written between the quotes.
std::vector<std::string> includesOf(const fs::path& file) {
  std::vector<std::string> found;
  std::ifstream in(file);
  const std::string mark = "#include \"";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(mark, 0) == 0)
      found.push_back(line.substr(mark.size(), line.find('"', mark.size()) - mark.size()));
  return found;
}

// Every source file under a folder, with the headers it includes that `wrong` picks out.
template <class Wrong>
std::vector<std::string> offenders(const fs::path& folder, Wrong wrong) {
  std::vector<std::string> bad;
  for (const auto& entry : fs::recursive_directory_iterator(kSources / folder)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".hpp") continue;
    for (const auto& header : includesOf(entry.path()))
      if (wrong(entry.path(), header))
        bad.push_back(fs::relative(entry.path(), kSources).string() + " includes " + header);
  }
  return bad;
}

constexpr const char* kFloorClass = "hub/floor/Step_GamePlay.hpp";

TEST(HubIncludes, TheHeroineIncludesNoHeaderOfTheHub) {
  auto bad = offenders("heroine", [](const fs::path&, const std::string& header) {
    return header.rfind("hub/", 0) == 0;
  });
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
}

TEST(HubIncludes, NoHeaderAndNoPartOfTheFloorIncludesTheFloorsClass) {
  const std::vector<std::string> parts{"hub/camera", "hub/popups",      "hub/day",
                                       "hub/tolly",  "hub/floor/clips", "hub/floor/pets"};
  auto bad = offenders("hub", [&parts](const fs::path& file, const std::string& header) {
    if (header != kFloorClass) return false;
    if (file.extension() == ".hpp") return true;
    const std::string at = fs::relative(file, kSources).string();
    for (const auto& part : parts)
      if (at.rfind(part + "/", 0) == 0) return true;
    return false;
  });
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
}

}  // namespace
