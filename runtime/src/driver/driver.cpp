/*
 * Plays text scripts against a stage, standing in for a player and checking what the stage shows.
 * A script is read line by line, each line is split into words, and its command calls the matching
 * method. Input goes to the stage as pointer and key calls, followed by ticks that let the game
 * react. A command that fails throws, which stops the script with a message naming its line; a
 * script played from another passes its message outward through the same path.
 */
#include "rt/driver.hpp"

#include <cctype>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "rt/clip.hpp"
#include "rt/dialogs.hpp"
#include "rt/png.hpp"
#include "rt/question_panel.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"
#include "rt/tick_end.hpp"

namespace rt {

namespace {
// An object counts as shown when neither it nor any of its ancestors is hidden.
bool shown(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

// Visits a parent before its children and overwrites the result at each match, so the last shown
// match wins. With no match, topmost stays as the caller set it.
void collectNamed(const std::shared_ptr<DisplayObject>& o, std::string_view name,
                  std::shared_ptr<DisplayObject>& topmost) {
  if (o->name == name && shown(*o)) topmost = o;  // later in drawing order lies on top
  if (o->isContainer())
    for (auto& c : static_cast<const Container&>(*o).children()) collectNamed(c, name, topmost);
}

std::vector<std::string> words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> w;
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

// The whole word must be a number: for "12x" stoi uses 2 of 3 characters, and the exception thrown
// here is caught just below and becomes a DriverError like the others.
int number(const std::string& s, const char* what) {
  try {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size()) throw std::invalid_argument(s);
    return v;
  } catch (const std::exception&) {
    throw DriverError(std::string("not a number for ") + what + ": '" + s + "'");
  }
}

// The whole word, and a finite number: a point that is no number reaches no object.
double coord(const std::string& s) {
  // Words stod accepts but that are not finite, such as "nan" or "inf", fall through to the same
  // error as words it rejects.
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    if (used == s.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  throw DriverError("not a coordinate: '" + s + "'");
}

// The rest of the line after the first n words, for values with spaces ("answer YES!").
std::string restAfter(std::string_view line, int n) {
  // Spaces inside the rest are kept and those around it dropped: "expect title text  Well  done "
  // with n = 3 gives "Well  done". A line with no more than n words gives an empty string.
  std::size_t i = 0;
  for (int k = 0; k < n; ++k) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  auto rest = std::string(line.substr(i));
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
}
}  // namespace

Driver::Driver(Stage& stage) : stage_(stage) {}

// Takes three forms of path: "/a.b" starts at the stage ("/" alone is the stage itself), a bare
// name is searched for in the whole tree, and a dotted path starts at the module root, or at the
// stage when none is set. The bare name alone is filtered by shown() here, so a hidden object is
// not found by it. Returns null when nothing matches; need() turns that into an error.
std::shared_ptr<DisplayObject> Driver::find(std::string_view path) const {
  auto stageObj = stage_.self();
  if (path.empty() || !stageObj) return nullptr;
  if (path.front() == '/') {
    path.remove_prefix(1);
    if (path.empty()) return stageObj;
    return stage_.child(path);
  }
  if (path.find('.') == std::string_view::npos) {
    std::shared_ptr<DisplayObject> topmost;
    collectNamed(stageObj, path, topmost);
    return topmost;
  }
  auto root = moduleRoot_ ? moduleRoot_() : stageObj;
  auto* c = dynamic_cast<Container*>(root.get());
  return c ? c->child(path) : nullptr;
}

std::shared_ptr<DisplayObject> Driver::need(std::string_view path) const {
  auto o = find(path);
  if (!o) throw DriverError("no object '" + std::string(path) + "' on the stage");
  return o;
}

Point Driver::centerOf(std::string_view path) const {
  auto o = need(path);
  // The object's own picture when it has one: a button with a panel open inside it is
  // tapped on the button, not in the middle of the panel.
  if (auto own = o->ownBounds()) return o->localToGlobal(own->center());
  // Without a picture of its own, the object is tapped at the middle of its overall bounds, which
  // are used without conversion, unlike the local ones above.
  auto b = o->getBounds(nullptr);
  if (!b) throw DriverError("object '" + std::string(path) + "' has nothing to tap");
  return b->center();
}

// The other input methods end here, so the game has reacted before the next command runs. A count
// of zero or less does nothing.
void Driver::wait(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    stage_.tick();
    endTick(stage_);  // no frame is drawn here: the tick's saves are written at once
    if (afterTick_) afterTick_();
  }
}

// The pointer is moved to the point before it goes down there. The wait puts the press and a later
// release on different ticks.
void Driver::press(Point p) {
  stage_.pointerMove(p.x, p.y);
  stage_.pointerDown(p.x, p.y);
  wait();
}

void Driver::move(Point p) {
  stage_.pointerMove(p.x, p.y);
  wait();
}

void Driver::release(Point p) {
  stage_.pointerUp(p.x, p.y);
  wait();
}

void Driver::tapAt(Point p) {
  press(p);
  release(p);
}

void Driver::tap(std::string_view path) { tapAt(centerOf(path)); }

// Both ends are fixed before the press, so a target that moves during the drag is not followed.
// Each step gets its own wait: from x = 0 to x = 100 the pointer passes 20, 40, 60, 80 and 100,
// then is released.
void Driver::drag(std::string_view from, std::string_view to) {
  Point a = centerOf(from);
  Point b = centerOf(to);
  press(a);
  constexpr int kSteps = 5;
  for (int i = 1; i <= kSteps; ++i) {
    double t = double(i) / kSteps;
    move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
  }
  release(b);
}

void Driver::back() {
  stage_.keyDown(Key::BACK);
  wait();
}

void Driver::deactivate() {
  stage_.deactivate();
  wait();
}

void Driver::activate() {
  stage_.activate();
  wait();
}

void Driver::answer(const std::string& label) {
  // A question asked in the game's window is answered as the player does: a tap on its label.
  if (auto panel = QuestionPanel::shownOn(stage_)) {
    auto button = panel->buttonFor(label);
    if (!button)
      throw DriverError("'" + label + "' is not a button of the question '" +
                        panel->question().title + "'");
    tapAt(button->localToGlobal(button->ownBounds().value_or(Rect{}).center()));
    wait();  // the answer arrives on the tick after the tap
    return;
  }
  // With no panel on the stage the question may be held by scripted dialogs; with another kind of
  // dialog service the cast gives null and there is nothing to answer.
  auto* d = dynamic_cast<ScriptedDialogs*>(stage_.services().dialogs.get());
  if (!d || !d->hasOpenQuestion()) throw DriverError("no question is waiting for an answer");
  if (!d->answer(label))
    throw DriverError("'" + label + "' is not a button of the question '" +
                      d->openQuestion().title + "'");
  wait();
}

std::string Driver::describe(std::string_view path, std::string_view what) const {
  auto o = find(path);
  // Asked before the null check, because a missing object is a valid answer here and an error for
  // every other property.
  if (what == "exists") return o ? "true" : "false";
  if (!o) throw DriverError("no object '" + std::string(path) + "' on the stage");
  if (what == "visible") return shown(*o) ? "true" : "false";
  if (what == "x" || what == "y") {
    // The stream's default format keeps six significant digits, so 100.0 reads "100" and 123.4567
    // reads "123.457". Scripts compare against this text, not the number.
    std::ostringstream s;
    s << (what == "x" ? o->x : o->y);
    return s.str();
  }
  if (what == "text") {
    auto t = as<TextField>(o);
    if (!t) throw DriverError("'" + std::string(path) + "' is not a text field");
    return t->text;
  }
  auto c = as<Clip>(o);
  if (what == "label" || what == "frame") {
    if (!c) throw DriverError("'" + std::string(path) + "' has no timeline");
    return what == "label" ? c->currentLabel() : std::to_string(c->currentFrame());
  }
  throw DriverError("unknown property '" + std::string(what) +
                    "' (label, frame, text, visible, exists, x, y)");
}

void Driver::until(std::string_view path, std::string_view what, const std::string& value,
                   int maxTicks) {
  // Only "exists" can be asked of an object that is not there.
  auto now = [&] { return what == "exists" || find(path) ? describe(path, what) : "missing"; };
  // The value is checked before each wait, so one that already holds costs no tick. A limit of 2
  // means three checks and two waits. An unknown property or one the object lacks throws out of
  // describe() at once instead of being waited for.
  for (int i = 0; i <= maxTicks; ++i) {
    if (now() == value) return;
    if (i < maxTicks) wait();
  }
  throw DriverError("'" + std::string(path) + "' " + std::string(what) + " did not become '" +
                    value + "' within " + std::to_string(maxTicks) + " ticks (it is '" + now() +
                    "')");
}

void Driver::expect(std::string_view path, std::string_view what, const std::string& value) const {
  std::string now = describe(path, what);
  if (now != value)
    throw DriverError("expected '" + std::string(path) + "' " + std::string(what) + " to be '" +
                      value + "', it is '" + now + "'");
}

void Driver::shot(const std::string& file) const {
  // drawToBitmap is optional on the stage, so a run without drawing installed can play every other
  // command. No tick passes here: the picture shows the stage as the last command left it.
  if (!stage_.drawToBitmap) throw DriverError("this run cannot draw");
  BitmapData pixels = stage_.drawToBitmap(stage_);
  std::string error;
  if (!savePng(pixels, file, &error)) throw DriverError("cannot save '" + file + "': " + error);
}

std::string Driver::print(std::string_view path) const {
  auto o = need(path);
  std::ostringstream s;
  s << path << ": name=" << o->name << " x=" << o->x << " y=" << o->y
    << " visible=" << (shown(*o) ? "true" : "false");
  if (auto c = as<Clip>(o))
    s << " frame=" << c->currentFrame() << "/" << c->totalFrames() << " label=" << c->currentLabel()
      << (c->isPlaying() ? " playing" : " stopped");
  if (auto t = as<TextField>(o)) s << " text=\"" << t->text << "\"";
  if (auto* c = dynamic_cast<Container*>(o.get())) {
    s << " children=[";
    bool first = true;
    // Direct children only, in the container's order, with "?" for one that has no name.
    for (auto& k : c->children()) {
      s << (first ? "" : " ") << (k->name.empty() ? "?" : k->name);
      first = false;
    }
    s << "]";
  }
  return s.str();
}

void Driver::runLine(std::string_view line, std::ostream& out) {
  // A '#' starts a comment anywhere in the line, even inside a word, so no argument can contain
  // one. Cutting it from the line itself keeps it out of restAfter() too.
  auto hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  auto w = words(line);
  if (w.empty()) return;
  const std::string& cmd = w[0];
  // Checks the least number of arguments; w[0] is the command itself, hence the one more.
  auto needArgs = [&](std::size_t n) {
    if (w.size() < n + 1)
      throw DriverError("'" + cmd + "' needs " + std::to_string(n) + " argument(s)");
  };
  if (cmd == "tap") {
    needArgs(1);
    tap(w[1]);
  } else if (cmd == "press" || cmd == "move" || cmd == "release") {
    needArgs(1);
    // By a name, at the centre of that object; else at the coordinates given.
    const Point p = w.size() == 2 ? centerOf(w[1]) : Point{coord(w[1]), coord(w[2])};
    if (cmd == "press") press(p);
    if (cmd == "move") move(p);
    if (cmd == "release") release(p);
  } else if (cmd == "drag") {
    if (w.size() != 4 || w[2] != "to") throw DriverError("usage: drag NAME to NAME");
    drag(w[1], w[3]);
  } else if (cmd == "back") {
    back();
  } else if (cmd == "deactivate") {
    deactivate();
  } else if (cmd == "activate") {
    activate();
  } else if (cmd == "answer") {
    needArgs(1);
    answer(restAfter(line, 1));
  } else if (cmd == "wait") {
    needArgs(1);
    wait(number(w[1], "wait"));
  } else if (cmd == "until") {
    needArgs(3);
    int max = 500;
    // In "until door label open max 50" the limit is the sixth word. The value awaited is a single
    // word here, while expect takes the rest of the line.
    if (w.size() >= 6 && w[4] == "max") max = number(w[5], "max");
    until(w[1], w[2], w[3], max);
  } else if (cmd == "expect") {
    needArgs(3);
    expect(w[1], w[2], restAfter(line, 3));
  } else if (cmd == "shot") {
    needArgs(1);
    shot(w[1]);
  } else if (cmd == "recorded") {
    needArgs(1);
    const std::string text = restAfter(line, 1);
    if (!stage_.takeError(text))
      throw DriverError("no recorded runtime error says '" + text + "'" +
                        (stage_.errors().empty()
                             ? " (none is recorded)"
                             : " (the first one: " + stage_.errors().front() + ")"));
  } else if (cmd == "play") {
    needArgs(1);
    play(restAfter(line, 1), out);
  } else if (cmd == "print") {
    needArgs(1);
    out << print(w[1]) << "\n";
  } else {
    throw DriverError("unknown command '" + cmd + "'");
  }
}

namespace {

// No command comes near this; a longer line is a file that is no script.
constexpr std::size_t MAX_LINE_BYTES = 4096;

enum class LineRead { Line, End, TooLong, Failed };

// One line without its newline; the last line may lack one.
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  for (char c; in.get(c);) {
    if (c == '\n') return LineRead::Line;
    // A line of exactly 4096 bytes still passes, since its newline is tested first; one more byte
    // is refused before it is stored.
    if (line.size() == MAX_LINE_BYTES) return LineRead::TooLong;
    line += c;
  }
  // A read error is told apart from the plain end of the input, so a script cut short does not
  // count as finished. What was read of the broken line is not run.
  if (in.bad()) return LineRead::Failed;
  return line.empty() ? LineRead::End : LineRead::Line;
}

// A script that plays itself, or plays one that plays it back, would never end.
constexpr int MAX_PLAY_DEPTH = 8;

}  // namespace

void Driver::play(const std::string& file, std::ostream& out) {
  if (playDepth_ >= MAX_PLAY_DEPTH)
    throw DriverError("'play' nested " + std::to_string(MAX_PLAY_DEPTH) +
                      " scripts deep: does a script play itself?");
  // Names are relative to the folder of the script now playing: with the folder "a", playing
  // "b/c.txt" opens "a/b/c.txt", and scripts it plays are looked up in "a/b".
  const std::filesystem::path path = scriptFolder_ / file;
  std::ifstream in(path);
  if (!in) throw DriverError("cannot read the script '" + path.string() + "'");
  // Sets the folder and depth for the inner script and puts them back on every way out, including
  // the throw below.
  struct Nested {
    Driver& d;
    std::filesystem::path outer;
    Nested(Driver& driver, std::filesystem::path inner) : d(driver), outer(d.scriptFolder_) {
      d.scriptFolder_ = std::move(inner);
      ++d.playDepth_;
    }
    ~Nested() {
      d.scriptFolder_ = std::move(outer);
      --d.playDepth_;
    }
  } nested(*this, path.parent_path());
  std::ostringstream err;
  if (runScript(in, out, err) == 0) return;
  std::string why = err.str();
  while (!why.empty() && why.back() == '\n') why.pop_back();
  throw DriverError(path.filename().string() + ", " + why);
}

// Returns 0 when the script ran to its end or the game asked to exit, and 1 at the first line that
// fails; later lines are not run.
int Driver::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int lineNumber = 0;
  for (;;) {
    const LineRead read = readLine(in, line);
    if (read == LineRead::End) break;
    // Blank and comment lines count too, so the number matches the line in the file, starting from
    // 1.
    ++lineNumber;
    if (read != LineRead::Line) {
      err << "script line " << lineNumber << ": "
          << (read == LineRead::Failed ? "cannot be read; the script stops here"
                                       : "longer than " + std::to_string(MAX_LINE_BYTES) + " bytes")
          << "\n";
      return 1;
    }
    try {
      runLine(line, out);
    } catch (const std::exception& e) {
      err << "script line " << lineNumber << ": " << e.what() << "\n";
      return 1;
    }
    // Leaving the game ends the script as a success. When this is a nested script, the outer one
    // makes the same check after its play command and stops as well.
    if (stage_.application().exitRequested()) break;
  }
  return 0;
}

}  // namespace rt
