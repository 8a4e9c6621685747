#pragma once
// Cooking: ingredients dropped into a pot in order, each turning the pot one frame on; the
// last one cooks the dish. A wrong or repeated ingredient goes back.
//
// `groups` lets the ingredients of one step go in in any order (a vegetable and the salt, then
// the blender); `canAdd` is the pot's own rule of the moment (the glass waits for the bottle
// its label names, a falling vegetable lets nothing else in), and `turnsPot` false leaves the
// pot's frames to the treatment. A game made anew at each opening starts it again (`restart`).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TreatmentStep;

struct Cooking {
  std::string pot{};
  std::vector<std::string> order{};  // the ingredients' twins, in the order they go in
  // Instead of `order`: steps in turn, the twins of one step in any order.
  std::vector<std::vector<std::string>> groups{};
  bool turnsPot = true;  // each ingredient turns the pot one frame on
  std::function<bool(const std::string& twin)> canAdd{};  // false: it goes back
  std::function<void(const std::string&)> onAdded{};
  std::function<void()> onCooked{};

  std::size_t added = 0;
  std::vector<std::string> in{};  // the twins in the pot, in the order they went in

  // The drop handler of an ingredient: true when it went in.
  bool drop(TreatmentStep& step);
  bool cooked() const;
  // Whether this twin is the one (or one of those) the pot takes next.
  bool isNext(const std::string& twin) const;
  void restart();
};
