#pragma once
// The keys of loadRequiredGame: which document class each loads and the GameState it sets.
// Tested in this order; each module lives in the module file named after its class.

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct ModuleKey {
  std::string_view key;
  std::string_view className;
  std::string_view gameState;
};

inline constexpr std::array<ModuleKey, 18> MODULE_KEYS{{
    {"GamePlay", "GamePlay", "gamePlay"},
    {"ClinovaIAP", "ClinovaIAP", "welcome"},
    {"ycattreatment1", "YCT1", "treatment"},
    {"ycattreatment2", "YCT2", "treatment"},
    {"rabbittreatment1", "RT1", "treatment"},
    {"rabbittreatment2", "RT2", "treatment"},
    {"turtletreatment1", "TT1", "treatment"},
    {"turtletreatment2", "TT2", "treatment"},
    {"parrottreatment1", "PT1", "treatment"},
    {"parrottreatment2", "PT2", "treatment"},
    {"wcattreatment1", "WCT1", "treatment"},
    {"wcattreatment2", "WCT2", "treatment"},
    {"birdtreatment1", "BT1", "treatment"},
    {"birdtreatment2", "BT2", "treatment"},
    {"fishtreatment1", "FT1", "treatment"},
    {"fishtreatment2", "FT2", "treatment"},
    {"dogtreatment1", "DT1", "treatment"},
    {"dogtreatment2", "DT2", "treatment"},
}};

// The row of a key, or none for a key outside the table.
constexpr std::optional<ModuleKey> findModuleKey(std::string_view key) {
  for (const auto& row : MODULE_KEYS)
    if (row.key == key) return row;
  return std::nullopt;
}

inline constexpr std::string_view MODULE_FILE_SUFFIX = ".so";

// The module file of a document class: "<class>.so" in the module folder.
inline std::string moduleFileOf(std::string_view className) {
  return std::string(className) + std::string(MODULE_FILE_SUFFIX);
}

// The loader's name for a module file, its class: "GamePlay.so" -> "GamePlay"; a name without
// the suffix stays as it is.
inline std::string moduleNameOf(std::string_view file) {
  if (file.size() > MODULE_FILE_SUFFIX.size() && file.ends_with(MODULE_FILE_SUFFIX))
    file.remove_suffix(MODULE_FILE_SUFFIX.size());
  return std::string(file);
}
