// The checklist speaks the player's words: each row says what its tray icon says ("heal drops"
// on an icon that reads "heal drops", "ear drops" on one that reads "ear drops: mix them", what
// comes before the icon's hint),
// never a key of the code ("healdrop", "xraymachine"). An icon not shown yet (a tray still to
// come) is read all the same. And every caption shown on the way through the treatment, in its
// close-ups and panels too, reads as a child's words, never as a key.

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "every_treatment/TreatmentTable.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"
#include "treatments/framework/art/Bandage.hpp"

namespace every_treatment {
namespace {

// The words an icon shows: its pictures' captions and its texts, as they stand.
void wordsOn(const rt::DisplayObject& o, std::vector<std::string>& out) {
  if (!o.look.caption.empty()) out.push_back(o.look.caption);
  if (auto* t = dynamic_cast<const rt::TextField*>(&o); t && !t->text.empty())
    out.push_back(t->text);
  if (o.isContainer())
    for (const auto& c : static_cast<const rt::Container&>(o).children())
      if (c->visible) wordsOn(*c, out);
}

TEST_P(TreatmentTable, ChecklistRowsSayWhatTheirIconsSay) {
  open();
  driver->tap("step.writingPad");
  ASSERT_TRUE(waitFor([this] { return step().standsAtEnd("checklistPanel"); }, 30))
      << "the pad opens no checklist";
  for (const auto& t : trayTools(false)) {
    const std::string rowPath = "step.checklistPanel.inchkpanel." + t.tool.mark + "Text";
    auto row = std::dynamic_pointer_cast<rt::TextField>(driver->find(rowPath));
    if (!row) {
      ADD_FAILURE() << t.tool.mark << " has no row in the checklist";
      continue;
    }
    const std::string& words = row->text;
    EXPECT_FALSE(words.empty()) << "the row of " << t.tool.mark << " is empty";
    auto icon = t.tool.icon.empty() ? nullptr : driver->find(t.path());
    if (!icon) continue;
    std::vector<std::string> onIcon;
    wordsOn(*icon, onIcon);
    const bool said = std::any_of(onIcon.begin(), onIcon.end(), [&](const std::string& w) {
      // The icon may say more after the row's words: a hint ("ear drops: mix them"), what the
      // thing is in ("food bowl"), how many are left ("pills x2").
      return !words.empty() &&
             (w == words || w.starts_with(words + ":") || w.starts_with(words + " "));
    });
    EXPECT_TRUE(said) << "the row '" << words << "' is not what its icon " << t.tool.icon
                      << " says ("
                      << (onIcon.empty() ? std::string("no words") : "'" + onIcon.front() + "'")
                      << ")";
  }
}

}  // namespace
}  // namespace every_treatment

namespace every_treatment {
namespace {

// Every caption and text a child sees during the treatment's own play-through, with the thing
// that shows it: the scene, and each close-up, panel and mini-game as the play opens it.
struct ShownWords {
  std::map<std::string, std::string> shownBy;  // the words, and the path of a thing showing them
  std::set<std::string> states;                // the scene's states on the way

  void collect(const rt::DisplayObject& o, const std::string& path) {
    if (!o.visible) return;
    const rt::Look* look = &o.look;
    if (auto* b = dynamic_cast<const rt::SimpleButton*>(&o)) look = &b->currentLook();
    if (look->drawn && !look->empty() && !look->caption.empty()) add(look->caption, path);
    if (auto* t = dynamic_cast<const rt::TextField*>(&o); t && !t->text.empty()) add(t->text, path);
    if (o.isContainer())
      for (const auto& c : static_cast<const rt::Container&>(o).children())
        collect(*c, path + "." + c->name);
  }
  void add(const std::string& words, const std::string& path) { shownBy.emplace(words, path); }
};

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// What makes a caption read as a key of the code rather than a child's words; empty when none.
// `shown` is everything the treatment shows, `path` the thing that shows this caption.
std::string keyLook(const std::string& words, const std::string& path,
                    const std::map<std::string, std::string>& shown) {
  static const std::regex camel("[a-z][A-Z]");
  static const std::regex glued("[A-Za-z][0-9]|[0-9][A-Za-z]");
  static const std::regex count("(^|[^A-Za-z])x[0-9]+");  // "pills x2": how many are left
  static const std::regex numbered("^([A-Za-z]+) ([0-9]+)$");
  if (std::regex_search(words, camel)) return "words run together in camel case";
  if (words.find('_') != std::string::npos) return "an underscore";
  if (std::regex_search(std::regex_replace(words, count, "$1"), glued))
    return "a number glued to a word";
  // "bone 2" beside "bone 1": one of a numbered set. A lone "tissue 2" is a frame of the code's.
  if (std::smatch m; std::regex_match(words, m, numbered) && m[2] != "1" &&
                     !shown.contains(std::string(m[1]) + " 1"))
    return "a number that counts nothing shown";
  const std::string name = path.substr(path.rfind('.') + 1);
  std::string squashed;
  for (char c : words)
    if (c != ' ') squashed += c;
  // A button that spells its own instance name in words ("Mini Game Close" on
  // btnMiniGameClose; a "Next" on btnNext is a word of its own).
  for (std::string_view prefix : {"btn_", "btn"})
    if (words.find(' ') != std::string::npos && lower(name).starts_with(prefix) &&
        lower(squashed) == lower(name).substr(prefix.size()))
      return "its button's instance name";
  // One word that is the name of what shows it, two words joined: a colour and a thing
  // ("greentube", "redflask"), or two words the treatment shows apart.
  const auto inPath = [&path](const std::string& name) {
    return (path + ".").find("." + name + ".") != std::string::npos;
  };
  const bool namesItsThing = inPath(words) || inPath("D" + words);  // the thing or its drag twin
  if (words.find(' ') == std::string::npos && namesItsThing) {
    const std::string lw = lower(words);
    for (const PanelChoice& colour : BANDAGE_COLOURS)
      if (lw.starts_with(colour.caption) && lw.size() >= colour.caption.size() + 3)
        return "a colour joined to a word as in its instance name";
    static const std::set<std::string> joinedWords = {"earbud"};  // a word in its own right
    std::set<std::string> vocabulary;
    static const std::regex word("[A-Za-z]+");
    for (const auto& [w, p] : shown)
      for (std::sregex_iterator it(w.begin(), w.end(), word), end; it != end; ++it)
        if (it->str() != words) vocabulary.insert(lower(it->str()));
    if (!joinedWords.contains(lw))
      for (std::size_t i = 3; i + 3 <= lw.size(); ++i)
        if (vocabulary.contains(lw.substr(0, i)) && vocabulary.contains(lw.substr(i)))
          return "two words joined as in its instance name";
  }
  return {};
}

// What a child reads in the treatment, in every close-up and panel it opens, is in the child's
// words: "green tube", never "greentube", "tissue 2", "Mini Game Close" or "g1".
TEST_P(TreatmentTable, EveryCaptionOnTheWayIsInAPlayersWords) {
  open();
  const auto overlays = overlayStates();
  ShownWords seen;
  playThrough(false, [&] {
    if (auto* s = scene()) {
      seen.collect(*s, "step");
      seen.states.insert(s->GameState_T);
    }
    return false;
  });
  ASSERT_FALSE(scriptFailed);
  for (const std::string& state : overlays)
    EXPECT_TRUE(seen.states.contains(state)) << "the play-through never opened " << state;
  for (const auto& [words, path] : seen.shownBy) {
    const std::string why = keyLook(words, path, seen.shownBy);
    EXPECT_TRUE(why.empty()) << "'" << words << "' on " << path << ": " << why;
  }
}

}  // namespace
}  // namespace every_treatment
