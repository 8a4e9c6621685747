/*
 * Turns a Value into a JSON object with a "type" and, except for "notext", a "value", and back
 * again. Dates go through a fixed-width text form. Decoding is strict: anything that does not fit
 * its type gives nullopt, and the caller decides what becomes of the text.
 */
#include "value_json.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rt::store {
namespace {

using nlohmann::json;

// Indexed by Value::Kind, so the order must follow that enum. decodeValue() compares with the same
// words written out, so a new or renamed kind has to change in both places.
constexpr const char* kindNames[] = {"int", "bool", "text", "notext", "date", "numbers", "texts"};

// JSON has no NaN or infinity, and the library would write them as null, so they travel as strings
// that decodeNumber() knows.
json encodeNumber(double n) {
  if (std::isnan(n)) return "nan";
  if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
  return n;
}

std::optional<double> decodeNumber(const json& j) {
  // Whole numbers count too: 3 is read as 3.0.
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (s == "inf") return std::numeric_limits<double>::infinity();
    if (s == "-inf") return -std::numeric_limits<double>::infinity();
  }
  return std::nullopt;
}

std::optional<std::int64_t> decodeInt(const json& j) {
  // The library parses 5 as unsigned and -5 as signed, and is_number_integer() is true for both,
  // hence the two branches. 9223372036854775807 is the largest accepted; 1.0 is a float and is
  // refused.
  if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<std::int64_t>();
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::int64_t(u);
  }
  return std::nullopt;
}

// The caller has checked the length, so the range lies inside the text. All `count` characters
// must be used: "12" gives 12, "1x" stops early and gives nothing.
std::optional<int> digits(const std::string& text, std::size_t at, std::size_t count) {
  int n = 0;
  const char* first = text.data() + at;
  auto [end, err] = std::from_chars(first, first + count, n);
  if (err != std::errc() || end != first + count) return std::nullopt;
  return n;
}

}  // namespace
}  // namespace rt::store

bool rt::isStorableDate(const DateTime& d) {
  static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it is used as an index below.
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12) return false;
  // 2024 and 2000 are leap years, 1900 is not.
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  const int days = monthDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  return d.day >= 1 && d.day <= days && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 &&
         d.minute <= 59 && d.second >= 0 && d.second <= 59 && d.millisecond >= 0 &&
         d.millisecond <= 999;
}

namespace rt::store {

// For a storable date the result is exactly 23 characters, such as 2024-02-29T07:05:09.040, the
// length parseDate() insists on.
std::string formatDate(const DateTime& d) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", d.year, d.month, d.day,
                d.hour, d.minute, d.second, d.millisecond);
  return buffer;
}

std::optional<DateTime> parseDate(const std::string& t) {
  // The length comes first, which keeps the indexes that follow within the text.
  if (t.size() != 23 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
      t[16] != ':' || t[19] != '.')
    return std::nullopt;
  const auto year = digits(t, 0, 4), month = digits(t, 5, 2), day = digits(t, 8, 2),
             hour = digits(t, 11, 2), minute = digits(t, 14, 2), second = digits(t, 17, 2),
             ms = digits(t, 20, 3);
  if (!year || !month || !day || !hour || !minute || !second || !ms) return std::nullopt;
  DateTime d;
  d.year = *year;
  d.month = *month;
  d.day = *day;
  d.hour = *hour;
  d.minute = *minute;
  d.second = *second;
  d.millisecond = *ms;
  // The form alone is not enough: 2023-02-29 has the right shape but is no day.
  if (!isStorableDate(d)) return std::nullopt;
  return d;
}

json encodeValue(const Value& value) {
  json out = json::object();
  out["type"] = kindNames[std::size_t(value.kind())];
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, NoText>) {
          // no "value": there is none
        } else if constexpr (std::is_same_v<T, DateTime>) {
          out["value"] = formatDate(v);
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
          json list = json::array();
          for (double n : v) list.push_back(encodeNumber(n));
          out["value"] = std::move(list);
        } else {
          // Integers, booleans, texts and lists of texts use the library's own conversion.
          out["value"] = v;
        }
      },
      value.data());
  return out;
}

std::optional<Value> decodeValue(const json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto type = j.find("type");
  if (type == j.end() || !type->is_string()) return std::nullopt;
  const auto& kind = type->get_ref<const std::string&>();
  // Answered before "value" is looked up, because encodeValue() writes none for this kind.
  if (kind == "notext") return Value(noText);
  const auto v = j.find("value");
  if (v == j.end()) return std::nullopt;
  if (kind == "int") {
    // On failure control falls through to the nullopt at the end, as it does for the other single
    // values.
    if (auto n = decodeInt(*v)) return Value(*n);
  } else if (kind == "bool") {
    if (v->is_boolean()) return Value(v->get<bool>());
  } else if (kind == "text") {
    if (v->is_string()) return Value(v->get<std::string>());
  } else if (kind == "date") {
    if (v->is_string())
      if (auto d = parseDate(v->get_ref<const std::string&>())) return Value(*d);
  } else if (kind == "numbers") {
    if (!v->is_array()) return std::nullopt;
    std::vector<double> numbers;
    for (const auto& item : *v) {
      auto n = decodeNumber(item);
      // One bad item refuses the whole list, so the game never gets a shortened one.
      if (!n) return std::nullopt;
      numbers.push_back(*n);
    }
    return Value(std::move(numbers));
  } else if (kind == "texts") {
    if (!v->is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& item : *v) {
      if (!item.is_string()) return std::nullopt;
      texts.push_back(item.get<std::string>());
    }
    return Value(std::move(texts));
  }
  // Also reached for an unknown type; StoreObject then keeps the entry's text as it was written.
  return std::nullopt;
}

}  // namespace rt::store
