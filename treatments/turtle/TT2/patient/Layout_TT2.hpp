#pragma once
// Where the turtle lies and where its targets sit on its parts, shared by its poses, the scene's
// hit areas over the thorns and splinters, and the scene's own copies of the bandages.

#include <string>

#include "rt/clip.hpp"

namespace layout_tt2 {

constexpr double turtleX = 400;
constexpr double turtleY = 235;

// The parts of the turtle, from its centre, with their size.
struct PartPlace {
  const char* name;
  rt::Pose at;
  double w;
  double h;
};
constexpr PartPlace parts[] = {
    {"shell", {0, 0}, 340, 200},    {"head", {0, -128}, 90, 64},  {"hand1", {-205, -62}, 112, 56},
    {"hand2", {205, -62}, 112, 56}, {"leg1", {-160, 88}, 84, 48}, {"leg2", {160, 88}, 84, 48},
};

// One target: its instance name, the part that carries it and its place on that part.
struct TargetPlace {
  const char* name;
  const char* part;
  rt::Pose at;
};

// The dust spots d1..d11.
constexpr TargetPlace dust[] = {
    {"d1", "hand1", {-36, 0}},  {"d2", "hand2", {-26, 0}},    {"d3", "leg1", {0, 0}},
    {"d4", "leg2", {0, 0}},     {"d5", "shell", {-135, -18}}, {"d6", "shell", {68, -18}},
    {"d7", "shell", {-60, 68}}, {"d8", "head", {0, 12}},      {"d9", "hand1", {36, 0}},
    {"d10", "shell", {60, 68}}, {"d11", "shell", {90, -60}},
};
// The thorns n1..n4; the sores bsp1..bsp4 the lotion heals lie where they were.
constexpr TargetPlace thorns[] = {
    {"n1", "hand1", {0, 0}},
    {"n2", "shell", {-90, -60}},
    {"n3", "shell", {30, -60}},
    {"n4", "shell", {-68, -18}},
};
// The glass splinters gl1..gl5; the scrapes glbsp1 and glbsp2 the spray heals lie where the
// first two were.
constexpr TargetPlace splinters[] = {
    {"gl1", "hand2", {26, 0}},    {"gl2", "shell", {-30, -60}}, {"gl3", "shell", {0, -18}},
    {"gl4", "shell", {135, -18}}, {"gl5", "shell", {0, 68}},
};
// The cuts cut1..cut3 on the shell, each with its bandage bandage1..bandage3 over it.
constexpr rt::Pose cuts[] = {{-100, 25}, {0, 25}, {100, 25}};
constexpr double bandageWidth = 66;
constexpr double bandageHeight = 28;

// The hint hand's mouth target on the head.
constexpr rt::Pose mouth = {0, -22};

inline rt::Pose partAt(const std::string& part) {
  for (const PartPlace& p : parts)
    if (part == p.name) return p.at;
  return {};
}

// A target's place in the scene's space.
inline rt::Pose onStage(const TargetPlace& t) {
  const rt::Pose p = partAt(t.part);
  return {turtleX + p.x + t.at.x, turtleY + p.y + t.at.y};
}

}  // namespace layout_tt2
