#pragma once
// Where the burned cat and its troubles lie: the patient's body parts (offsets from the
// patient's origin) and every target in its part. The pose art and the scene's own areas
// (blister hit areas, hint-hand places) both read these, so they stay together.

#include <array>
#include <string_view>

#include "rt/geometry.hpp"

namespace layout_wct1 {

inline constexpr rt::Point CAT{400, 215};

struct Part {
  std::string_view name;
  rt::Point at;  // from the patient's origin
  double w, h;
};
inline constexpr std::array<Part, 9> PARTS{{
    {"body", {0, 15}, 210, 175},
    {"head", {0, -115}, 150, 110},
    {"arm1", {-112, -20}, 50, 90},
    {"arm2", {112, -20}, 50, 90},
    {"hand1", {-128, 45}, 46, 40},
    {"hand2", {128, 45}, 46, 40},
    {"leg1", {-55, 115}, 60, 80},
    {"leg2", {55, 115}, 60, 80},
    {"foot1", {-55, 168}, 60, 26},
}};

// A target of the treatment in one body part.
struct Target {
  std::string_view name;
  std::string_view part;
  rt::Point at;  // in its part
};
inline constexpr std::array<Target, 11> DIRT_AT{{
    {"dust1", "head", {-38, -18}},
    {"dust2", "head", {40, -12}},
    {"dust3", "hand1", {0, 0}},
    {"dust4", "body", {-72, -50}},
    {"dust5", "body", {0, -64}},
    {"dust6", "body", {72, -50}},
    {"dust7", "body", {-80, 42}},
    {"dust8", "body", {80, 42}},
    {"dust9", "body", {0, 70}},
    {"dust10", "leg1", {10, 28}},
    {"dust11", "leg2", {0, 15}},
}};
inline constexpr std::array<Target, 3> BLISTERS_AT{{
    {"bubble1", "leg1", {-12, 2}},
    {"bubble2", "body", {-64, -4}},
    {"bubble3", "body", {64, -4}},
}};
inline constexpr std::array<Target, 7> BURNS_AT{{
    {"spot1", "leg1", {16, -6}},
    {"spot2", "body", {-36, -38}},
    {"spot3", "body", {36, -38}},
    {"spot4", "body", {-36, 54}},
    {"spot5", "body", {36, 54}},
    {"spot6", "foot1", {0, 0}},
    {"spot7", "hand2", {0, 0}},
}};
inline constexpr rt::Point BIGSPOT{0, 10};  // in the body

// The smoke rises from these parts.
inline constexpr std::array<std::string_view, 6> SMOKY{"head", "arm1", "arm2",
                                                       "body", "leg1", "leg2"};

constexpr rt::Point partAt(std::string_view part) {
  for (const Part& p : PARTS)
    if (p.name == part) return p.at;
  return {0, 0};
}
// A target's place on the scene.
constexpr rt::Point onScene(const Target& t) {
  const rt::Point p = partAt(t.part);
  return {CAT.x + p.x + t.at.x, CAT.y + p.y + t.at.y};
}
constexpr rt::Point bigspotOnScene() {
  const rt::Point p = partAt("body");
  return {CAT.x + p.x + BIGSPOT.x, CAT.y + p.y + BIGSPOT.y};
}

// The ultrasound's three lights on the chest, the red one over the weak heart.
inline constexpr rt::Point BLUE_LIGHT{330, 160};
inline constexpr rt::Point GREEN_LIGHT{400, 150};
inline constexpr rt::Point RED_LIGHT{470, 160};

// The four places the fan must sweep, around the cat.
inline constexpr std::array<rt::Point, 4> FAN_AREAS{
    {{240, 110}, {560, 110}, {560, 330}, {240, 330}}};

}  // namespace layout_wct1
