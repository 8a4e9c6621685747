#pragma once
// How one stored value looks in its object's file: {"type": <kind>, "value": <data>}.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "rt/store.hpp"

namespace rt::store {

nlohmann::json encodeValue(const Value& value);
// Empty when the JSON is not a value this version can read.
std::optional<Value> decodeValue(const nlohmann::json& json);

// "YYYY-MM-DDTHH:MM:SS.mmm", local time.
std::string formatDate(const DateTime& date);
std::optional<DateTime> parseDate(const std::string& text);

}  // namespace rt::store
