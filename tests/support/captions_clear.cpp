/*
 * Finds words on the stage that a player could not read, either because two texts run into each
 * other or because something is drawn over a caption. Both checks walk the display tree, estimate
 * from the letter count and size where the words lie, and compare in stage coordinates. The
 * overlap check compares each pair of texts by area, while the cover check relies on drawing order
 * and probes points along the caption. Each returns one readable message per finding, so an empty
 * list means nothing was found.
 */
#include "captions_clear.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "rt/container.hpp"
#include "rt/text_field.hpp"

namespace testing_support {
namespace {

// How opaque an object is drawn: 0 while it or any parent is hidden.
double shownAlpha(const rt::DisplayObject& o) {
  // Alphas multiply up the parent chain: a child at 0.5 in a parent at 0.5 is drawn at 0.25.
  double alpha = 1;
  for (const rt::DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->visible) return 0;
    alpha *= p->alpha;
  }
  return alpha;
}

// True for `part` itself as well as for whatever lies beneath it.
bool inside(const rt::DisplayObject& o, const rt::DisplayObject* part) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (p == part) return true;
  return false;
}

// Every drawn, shown object under `o` (and `o` itself), in drawing order.
void drawnIn(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) {
  o.ensureContent();
  if (!o.look.empty() && o.look.drawn && shownAlpha(o) > 0) out.push_back(&o);
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (const auto& child : c->children()) drawnIn(*child, out);
}

// The stage area that the words of a shown caption or text field fill; none for an object
// without words.
struct Words {
  // Not owned: it points into the tree walked, which has to outlive the list.
  const rt::DisplayObject* object;
  std::string text;
  rt::Rect area;
};
std::optional<Words> wordsOf(const rt::DisplayObject& o) {
  if (shownAlpha(o) <= 0) return std::nullopt;
  std::string text;
  double size = 0;
  rt::Rect local;
  if (auto* field = dynamic_cast<const rt::TextField*>(&o)) {
    if (field->text.empty()) return std::nullopt;
    text = field->text;
    size = field->size;
    // The width is an estimate of 0.54 of the size per letter, so "Start" at size 20 takes 5 *
    // 0.54 * 20 = 54. The box caps it, and a longer text counts as one line as wide as the box.
    const double width = std::min(field->box.width, 0.54 * size * double(text.size()));
    double left = field->box.x + 2;
    if (field->align == rt::TextAlign::Center) left = field->box.center().x - width / 2;
    if (field->align == rt::TextAlign::Right) left = field->box.right() - 2 - width;
    local = {left, field->box.y + 2, width, 1.1 * size};
  } else {
    if (o.look.caption.empty() || !o.look.drawn) return std::nullopt;
    text = o.look.caption;
    size = o.look.captionSize;
    const double width = std::min(o.look.box.width, 0.54 * size * double(text.size()));
    // A caption is taken as one line centred in its box both ways: 1.1 sizes high, starting 0.55
    // of a size above the middle.
    const rt::Point middle = o.look.box.center();
    local = {middle.x - width / 2, middle.y - 0.55 * size, width, 1.1 * size};
  }
  // Two opposite corners are mapped to the stage. Taking the smaller coordinate and the absolute
  // difference keeps the width and height positive when a parent mirrors the object.
  const rt::Point a = o.localToGlobal({local.x, local.y});
  const rt::Point b = o.localToGlobal({local.right(), local.bottom()});
  return Words{
      &o, text, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

void wordsIn(const rt::DisplayObject& o, std::vector<Words>& out) {
  o.ensureContent();
  if (auto words = wordsOf(o)) out.push_back(*words);
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (const auto& child : c->children()) wordsIn(*child, out);
}

}  // namespace

std::vector<std::string> overlappingWords(const rt::DisplayObject& within) {
  std::vector<Words> words;
  wordsIn(within, words);
  std::vector<std::string> overlapping;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t k = i + 1; k < words.size(); ++k) {
      const rt::Rect& a = words[i].area;
      const rt::Rect& b = words[k].area;
      // Spans of 10 to 60 and 50 to 90 share 60 - 50 = 10; a negative result is the gap between
      // them. The words collide only if both directions share more than 1.
      const double across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
      const double down = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
      if (across <= 1 || down <= 1) continue;  // apart, or touching at an edge
      overlapping.push_back("\"" + words[i].text + "\" of " + words[i].object->name + " and \"" +
                            words[k].text + "\" of " + words[k].object->name + " overlap");
    }
  return overlapping;
}

std::vector<std::string> coveredCaptions(const rt::DisplayObject& root,
                                         const rt::DisplayObject& within,
                                         const rt::DisplayObject* ignored) {
  // Everything inside `ignored` may cover a caption; with a null `ignored` nothing is excused.
  return coveredCaptions(root, within,
                         [ignored](const rt::DisplayObject&, const rt::DisplayObject& over) {
                           return ignored && inside(over, ignored);
                         });
}

std::vector<std::string> coveredCaptions(const rt::DisplayObject& root,
                                         const rt::DisplayObject& within,
                                         const CoverAllowed& allowed) {
  // The list is taken from the whole root, since a cover may come from outside `within`. Its order
  // is the drawing order, so a higher index lies on top.
  std::vector<const rt::DisplayObject*> drawn;
  drawnIn(root, drawn);
  std::vector<std::string> covered;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const rt::DisplayObject& captioned = *drawn[i];
    const rt::Look& look = captioned.look;
    if (look.caption.empty() || !inside(captioned, &within)) continue;
    const rt::Point middle = captioned.localToGlobal(look.box.center());
    if (middle.x < 0 || middle.x > 800 || middle.y < 0 || middle.y > 480) continue;  // parked
    // Points along the caption's middle line and the lines above and below it, where a caption
    // wrapped in two or three lines has its words (a letter about half its size wide).
    const double size = look.captionSize;
    // Half the estimated width, hence 0.27 per letter: ten letters at size 20 reach 54 to each
    // side of the middle, or less in a narrow box.
    const double half = std::min(look.box.width / 2, 0.27 * size * double(look.caption.size()));
    const double rows = std::min(look.box.height / 2 - 2, 0.6 * size);
    bool found = false;
    for (double dy : {-rows, 0.0, rows})
      for (double dx : {-half, -half / 2, 0.0, half / 2, half}) {
        // One covered point is enough, so a caption is reported at most once.
        if (found) break;
        const rt::Point at =
            captioned.localToGlobal({look.box.center().x + dx, look.box.center().y + dy});
        // Only objects drawn later can hide the words. These include the captioned object's own
        // children, which follow it in the list.
        for (std::size_t k = i + 1; k < drawn.size() && !found; ++k) {
          const rt::DisplayObject& over = *drawn[k];
          if (allowed && allowed(captioned, over)) continue;
          // A shape at half strength or more over the words hides them (a faded preview too).
          if (over.look.fillAlpha * shownAlpha(over) < 0.5 || !over.ownShapeAt(at)) continue;
          covered.push_back("\"" + look.caption + "\" of " + captioned.name + " at " +
                            std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) +
                            " lies under " + over.name);
          found = true;
        }
      }
  }
  return covered;
}

}  // namespace testing_support
