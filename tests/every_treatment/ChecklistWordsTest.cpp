// The checklist speaks the player's words: each row says what its tray icon says ("heal drops"
// on an icon that reads "heal drops", "ear drops" on one that reads "ear drops: mix them", what
// comes before the icon's hint),
// never a key of the code ("healdrop", "xraymachine"). An icon not shown yet (a tray still to
// come) is read all the same.

#include <algorithm>
#include <vector>

#include "every_treatment/TreatmentTable.hpp"
#include "rt/text_field.hpp"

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
