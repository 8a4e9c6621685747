#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TreatmentStep;

// Cooking: ingredients dropped into a pot in order, each turning the pot one frame on; the
// last one cooks the dish. A wrong or repeated ingredient goes back.
struct Cooking {
  std::string pot{};
  std::vector<std::string> order{};  // the ingredients' twins, in the order they go in
  std::function<void(const std::string&)> onAdded{};
  std::function<void()> onCooked{};

  std::size_t added = 0;

  // The drop handler of an ingredient: true when it went in.
  bool drop(TreatmentStep& step);
  bool cooked() const { return added == order.size(); }
};
