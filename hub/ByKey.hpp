#pragma once
// Records of a fixed set of keys (the eight pets, the eleven clinic improvements), reached by
// the key the clips build at run time: GamePlay::statics.patient["ycat"].happy,
// gamePlay.isFreePer["dustbin"]. A key outside the set is a fault of the caller and throws.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

template <class T, const auto& Keys>
class ByKey {
 public:
  static constexpr std::size_t size() { return Keys.size(); }
  static constexpr const auto& keys() { return Keys; }

  // The record of `key`, or nullptr for a key outside the set.
  T* find(std::string_view key) {
    for (std::size_t i = 0; i < Keys.size(); ++i)
      if (Keys[i] == key) return &values_[i];
    return nullptr;
  }
  const T* find(std::string_view key) const { return const_cast<ByKey*>(this)->find(key); }

  T& operator[](std::string_view key) {
    if (T* v = find(key)) return *v;
    throw std::out_of_range("no record for the key \"" + std::string(key) + "\"");
  }
  const T& operator[](std::string_view key) const { return const_cast<ByKey&>(*this)[key]; }

  // Every record, in the order of the keys.
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

  friend bool operator==(const ByKey&, const ByKey&) = default;

 private:
  std::array<T, Keys.size()> values_{};
};
