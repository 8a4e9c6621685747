#pragma once
// What a child must read stays readable: each caption drawn inside one part of the stage,
// looked at along its words, with nothing drawn after it lying over them.

#include <functional>
#include <string>
#include <vector>

#include "rt/display_object.hpp"

namespace testing_support {

// One line for each covered caption ("\"1\" of arr1 at 320,300 lies under pointer"): the
// captions of `within` and its children against everything `root` draws after them, but for
// `ignored` (the tool on the finger) and what it holds.
std::vector<std::string> coveredCaptions(const rt::DisplayObject& root,
                                         const rt::DisplayObject& within,
                                         const rt::DisplayObject* ignored = nullptr);

// Whether `over`, drawn after `captioned`, may lie over its words (a burst gone at once).
using CoverAllowed =
    std::function<bool(const rt::DisplayObject& captioned, const rt::DisplayObject& over)>;

// The same, with the objects allowed over a caption named by `allowed`.
std::vector<std::string> coveredCaptions(const rt::DisplayObject& root,
                                         const rt::DisplayObject& within,
                                         const CoverAllowed& allowed);

// One line for each two sets of words inside `within` that lie over each other ("\"calendar\"
// of wish and \"09\" of hDateTxt overlap"): the captions of its shapes and the texts of its
// text fields, each taken as the area its letters fill (a letter about half its size wide, a
// line about its size high).
std::vector<std::string> overlappingWords(const rt::DisplayObject& within);

}  // namespace testing_support
