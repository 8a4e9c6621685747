#pragma once
// Where the hurt cat and its troubles lie: the patient's body parts (offsets from the patient's
// origin) and every target in its part. The pose art, the scene's own areas (the needles' areas,
// the syringe's place, the mouth) and the hint hand's places all read this table.

#include <array>
#include <string>
#include <string_view>

#include "rt/geometry.hpp"

namespace layout_wct2 {

inline constexpr rt::Point CAT{400, 200};

struct Part {
  std::string_view name;
  rt::Point at;  // from the patient's origin
  double w, h;
};
// In drawing order: the arms behind the body, the paws in front.
inline constexpr std::array<Part, 8> PARTS{{
    {"arm1", {-112, -40}, 52, 110},
    {"arm2", {112, -40}, 56, 120},
    {"body", {0, 10}, 190, 170},
    {"head", {0, -120}, 140, 100},
    {"hand1", {-140, 40}, 90, 80},
    {"hand2", {140, 40}, 90, 80},
    {"paw1", {-75, 145}, 170, 100},
    {"paw2", {80, 140}, 120, 80},
}};

// A target of the treatment in one body part.
struct Target {
  std::string_view name;
  std::string_view part;
  rt::Point at;  // in its part
};
// In the needle remover's order; the fifth is the spring needle.
inline constexpr std::array<Target, 5> NEEDLES{{
    {"needle1", "hand1", {-22, -16}},
    {"needle2", "paw1", {-58, -22}},
    {"needle3", "paw1", {58, -22}},
    {"needle4", "hand2", {-20, -16}},
    {"needle5", "paw2", {-30, -12}},
}};
inline constexpr std::array<Target, 3> ICE_SPOTS{{
    {"icespot1", "hand1", {22, -14}},
    {"icespot2", "arm2", {0, 30}},
    {"icespot3", "paw2", {30, -10}},
}};
inline constexpr std::array<Target, 5> BLOOD_SPOTS{{
    {"blspot1", "hand1", {0, 22}},
    {"blspot2", "paw1", {-58, 20}},
    {"blspot3", "paw1", {58, 20}},
    {"blspot4", "hand2", {18, 18}},
    {"blspot5", "paw2", {0, 22}},
}};
inline constexpr rt::Point CUT{0, -4};  // the cut and its bandage, in paw1
inline constexpr std::array<rt::Point, 3> NAILS{{{-30, 40}, {0, 44}, {30, 40}}};  // in paw1
inline constexpr rt::Point SORE{0, -40};  // the pain mark over paw1

inline constexpr rt::Point ARM_SHOT{0, -30};  // in arm2: where the syringe goes in
inline constexpr rt::Point MOUTH{0, 24};      // in the head

constexpr rt::Point partAt(std::string_view part) {
  for (const Part& p : PARTS)
    if (p.name == part) return p.at;
  return {0, 0};
}
// A point of a part on the scene.
constexpr rt::Point onScene(std::string_view part, rt::Point at) {
  const rt::Point p = partAt(part);
  return {CAT.x + p.x + at.x, CAT.y + p.y + at.y};
}
constexpr rt::Point onScene(const Target& t) { return onScene(t.part, t.at); }

// A target's path from the scene on the pose the patient shows.
inline std::string onPose(const Target& t) {
  return "cat.incat." + std::string(t.part) + "." + std::string(t.name);
}

// The needle tray and the stitch lines of the close-up.
inline constexpr rt::Point TRAY{600, 420};

}  // namespace layout_wct2
