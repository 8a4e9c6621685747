// The game's own naming rules, given to the runtime when the shell's library is read, so that
// every module and every test that links the shell draws and hears them alike:
// - looks: Tolly (any name holding the word "tolly") is a large pink captioned ellipse, and so
//   is each animal of the clinic in a warm color of its name;
// - music: the game's music names ("IngameSound1_BT1", "WelcomeSound_ClinovaIAP", "BGMenu",
//   "bg_loop"); "BgAppear" is an effect.

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "rt/look.hpp"
#include "rt/sound_library.hpp"

namespace {

constexpr std::array<std::string_view, 10> kAnimals = {
    "bird", "budgie", "cat", "dog", "fish", "parrot", "rabbit", "turtle", "wcat", "ycat"};

double captionFor(const rt::Rect& box) { return std::clamp(box.height * 0.12, 14.0, 28.0); }

std::optional<rt::Look> tollyLook(const std::string& name, rt::Rect box) {
  if (!rt::Look::nameHasWord(name, "tolly")) return std::nullopt;
  rt::Look l = rt::Look::ellipse(box, 0xF8A5C2, "Tolly");
  l.captionSize = captionFor(box);
  l.line = 0x8E3B5F;
  return l;
}

std::optional<rt::Look> animalLook(const std::string& name, rt::Rect box) {
  if (std::none_of(kAnimals.begin(), kAnimals.end(),
                   [&](std::string_view a) { return rt::Look::nameHasWord(name, a); }))
    return std::nullopt;
  rt::Look l = rt::Look::ellipse(box, rt::Look::warmColorOf(name), name);
  l.captionSize = captionFor(box);
  l.line = 0x6B4A2B;
  return l;
}

bool isGameMusic(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (lower.find("ingame") != std::string::npos) return true;
  if (name.starts_with("WelcomeSound")) return true;
  if (name.find("BG") != std::string_view::npos) return true;
  return name.starts_with("bg") &&
         (name.size() == 2 || !std::islower(static_cast<unsigned char>(name[2])));
}

const bool kRulesGiven = [] {
  rt::Look::addNamingRule(tollyLook);
  rt::Look::addNamingRule(animalLook);
  rt::SoundLibrary::addMusicNameRule(isGameMusic);
  return true;
}();

}  // namespace
