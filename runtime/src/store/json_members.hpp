#pragma once
// Splits the text of a JSON object into its members, each value kept as the text it was
// written as (without the spaces between its tokens). Nothing is converted on the way, so a
// number that no double or 64-bit integer can hold is still itself, and a value that cannot
// be read costs only that value. The depth is bounded, so nothing here or later recurses
// without end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::store {

struct JsonMember {
  std::string key;   // as the key reads
  std::string json;  // the value's text
};

// Nullopt, with the reason in `damage`, when `text` is not exactly one JSON object, or nests
// deeper than `maxDepth` levels (the object itself is the first).
std::optional<std::vector<JsonMember>> splitJsonObject(std::string_view text, int maxDepth,
                                                       std::string& damage);

}  // namespace rt::store
