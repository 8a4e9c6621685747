// The placeholder look a clip gets from its instance name, when its symbol gives none.
// The game ships no art, so the names carry the screen: whatever a player may tap shows
// up as a named, colored shape. In the order the rules are tried:
//
//   hit…                 hit area: a rectangle that is never drawn (drawn = false) but is
//                        still the shape hit tests use.
//   Btn…, btn_…, btn…    button: a bright rounded rectangle captioned with a readable form
//                        of the name ("btn_NextDay" → "Next Day").
//   …Chk                 checklist mark: a small white box (at most 32 units, centred in the
//                        given box) showing its clip's label: "check" → ✓, "uncheck" → –,
//                        "blank" → empty (see markForLabel in renderer.hpp).
//   the game's rules     whatever the game adds (Look::addNamingRule): the shell gives its
//                        heroine and its animals (shell/GameNamingRules.cpp).
//   D<tool>              drag copy ('D', lower-case letters, maybe digits: "Dinjection",
//                        "Dfood1"): looks exactly like its tool's icon, which the default rule
//                        draws for the name "<tool>": same color, caption "<tool>".
//   anything else        a rectangle in a pale color from a hash of the name, captioned with
//                        the name, so a reader can tap it by name.
//
// docs/placeholders.md says the same for people writing symbols.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rt/look.hpp"

namespace rt {

std::uint32_t nameHash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

std::uint32_t hsv(double h, double s, double v) {
  h = std::fmod(h, 360.0);
  double c = v * s, x = c * (1 - std::abs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (h < 60)
    r = c, g = x;
  else if (h < 120)
    r = x, g = c;
  else if (h < 180)
    g = c, b = x;
  else if (h < 240)
    g = x, b = c;
  else if (h < 300)
    r = x, b = c;
  else
    r = c, b = x;
  auto byte = [m](double t) { return std::uint32_t(std::lround((t + m) * 255)); };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

namespace {

// Black on light colors, white on dark ones.
std::uint32_t readableOn(std::uint32_t rgb) {
  double lum = 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
  return lum > 140 ? 0x000000 : 0xFFFFFF;
}

std::uint32_t paleColorOf(std::string_view name) { return hsv(nameHash(name) % 360, 0.35, 0.95); }
std::uint32_t brightColorOf(std::string_view name) { return hsv(nameHash(name) % 360, 0.75, 0.97); }

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool endsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// "NextDay" → "Next Day", "Rate_close" → "Rate close", "Play2" → "Play 2".
std::string readable(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '_') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    if (i > 0 && !out.empty() && out.back() != ' ') {
      char prev = s[i - 1];
      bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
      bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
      bool prevDigit = std::isdigit(static_cast<unsigned char>(prev)) != 0;
      if ((upper && isLower(prev)) || (digit && !prevDigit)) out += ' ';
    }
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

bool containsWord(std::string_view name, std::string_view word) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
    std::size_t end = at + word.size();
    if (end == name.size() || !isLower(name[end])) return true;
  }
  return false;
}

// "Dinjection" → "injection", "Dfood1" → "food"; empty when the name is no drag copy.
std::string_view dragTool(std::string_view name) {
  if (name.size() < 2 || name[0] != 'D' || !isLower(name[1])) return {};
  std::size_t i = 1;
  while (i < name.size() && isLower(name[i])) ++i;
  std::size_t letters = i;
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
  if (i != name.size()) return {};
  return name.substr(1, letters - 1);
}

double clampSize(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

Look plainLook(std::string_view name, Rect box) {
  Look l = Look::rect(box, paleColorOf(name), std::string(name));
  l.captionSize = clampSize(box.height * 0.3, 9, 16);
  l.captionColor = readableOn(l.fill);
  return l;
}

std::vector<Look::NamingRule>& namingRules() {
  static std::vector<Look::NamingRule> rules;
  return rules;
}

}  // namespace

void Look::addNamingRule(NamingRule rule) { namingRules().push_back(std::move(rule)); }

bool Look::nameHasWord(std::string_view name, std::string_view word) {
  return containsWord(name, word);
}

std::uint32_t Look::warmColorOf(std::string_view name) {
  return hsv(15 + nameHash(name) % 40, 0.45, 0.93);
}

Look Look::forName(const std::string& name, Rect box) {
  if (startsWith(name, "hit") || startsWith(name, "Hit")) {
    Look l = Look::rect(box, 0xFF00FF, name);
    l.drawn = false;
    return l;
  }
  for (std::string_view prefix : {"btn_", "Btn", "btn"}) {
    if (startsWith(name, prefix)) {
      std::string caption = readable(std::string_view(name).substr(prefix.size()));
      Look l = Look::round(box, brightColorOf(name), caption.empty() ? name : caption);
      l.captionSize = clampSize(box.height * 0.4, 11, 22);
      l.captionColor = readableOn(l.fill);
      l.line = 0x222222;
      return l;
    }
  }
  if (name.size() > 3 && endsWith(name, "Chk")) {
    double side = std::min({box.width, box.height, 32.0});
    Point c = box.center();
    Look l = Look::rect(Look::centered(side, side), 0xFFFFFF);
    l.box.x += c.x;
    l.box.y += c.y;
    l.line = 0x333333;
    l.showsLabel = true;
    l.captionSize = side * 0.8;
    l.captionColor = 0x137333;
    return l;
  }
  for (const NamingRule& rule : namingRules())
    if (auto l = rule(name, box)) return *l;
  if (std::string_view tool = dragTool(name); !tool.empty()) return plainLook(tool, box);
  return plainLook(name, box);
}

}  // namespace rt
