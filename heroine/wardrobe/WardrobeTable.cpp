/*
 * Lookups from names to the wardrobe tables, by exact match or by prefix and number, with nullopt
 * for a name that does not fit.
 */
#include "heroine/wardrobe/WardrobeTable.hpp"

#include <charconv>

namespace wardrobe {

std::optional<int> dressIndex(std::string_view name) {
  for (int i = 0; i < int(DRESSES.size()); ++i)
    if (DRESSES[i].dress == name) return i;
  return std::nullopt;
}

std::optional<int> itemNumber(std::string_view name, std::string_view prefix, int count) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
  auto digits = name.substr(prefix.size());
  if (digits.front() == '0') return std::nullopt;  // "cap01" names no piece
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Parsing stops at the first non-digit, so "cap3x" fails the end check; "cap11" fails the count
  // of 10.
  if (error != std::errc{} || end != digits.data() + digits.size() || n < 1 || n > count)
    return std::nullopt;
  return n;
}

}  // namespace wardrobe
