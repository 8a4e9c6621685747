#pragma once
// The dress-up's cue words and the hub sounds they play or stop. A word not in a table does
// nothing (the drags' "drop" among them).

#include <optional>
#include <string_view>

namespace dressup {

// The sound id a cue word plays, or none.
std::optional<int> playedSound(std::string_view cue);
// The sound id a cue word stops, or none.
std::optional<int> stoppedSound(std::string_view cue);

}  // namespace dressup
