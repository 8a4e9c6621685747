#pragma once
// Drives a stage without a window: taps on instance names, waits, expectations, pictures.
// The same driver runs headless scripts and the scenario tests.
//
// Script commands, one a line ('#' starts a comment):
//   tap NAME-OR-PATH | press X Y | move X Y | release X Y (or each at NAME-OR-PATH's centre)
//   | drag NAME-OR-PATH to NAME-OR-PATH
//   back | deactivate | activate | answer LABEL | wait N
//   until PATH label|frame VALUE [max N]
//   expect PATH label|frame|text|visible|exists|x|y VALUE
//   shot FILE.png | print PATH
//   recorded TEXT   (the stage recorded a runtime error that says TEXT: it is taken off the
//                    list, so an error the script expects at that step fails nothing)
//   play FILE   (the lines of another script; FILE is found from the folder of the script
//                that names it)
// A bare name finds the topmost visible object of that name anywhere on the stage; a dotted
// path starts at the module shown; a path that starts with '/' starts at the stage.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rt/stage.hpp"

namespace rt {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  explicit Driver(Stage& stage);

  // What a dotted path starts from; the stage until the shell says otherwise.
  void setModuleRoot(std::function<std::shared_ptr<DisplayObject>()> root) {
    moduleRoot_ = std::move(root);
  }
  // Called after every tick (the window build draws there; headless runs may too).
  void setAfterTick(std::function<void()> fn) { afterTick_ = std::move(fn); }

  // Empty when nothing matches.
  std::shared_ptr<DisplayObject> find(std::string_view nameOrPath) const;
  // Throws DriverError naming what is missing.
  std::shared_ptr<DisplayObject> need(std::string_view nameOrPath) const;
  Point centerOf(std::string_view nameOrPath) const;

  void wait(int ticks = 1);
  void tap(std::string_view nameOrPath);
  void tapAt(Point p);
  void press(Point p);
  void move(Point p);
  void release(Point p);
  void drag(std::string_view from, std::string_view to);
  void back();
  void deactivate();
  void activate();
  // Answers the open question, a scripted one or one shown in the game's window (by a tap on
  // its label), and ticks until the answer has arrived.
  void answer(const std::string& label);
  // Ticks until the object's label or frame is `value`; throws after `maxTicks`.
  void until(std::string_view path, std::string_view what, const std::string& value,
             int maxTicks = 500);
  // label, frame, text, visible, exists, x, y (the position in its parent)
  std::string describe(std::string_view path, std::string_view what) const;
  void expect(std::string_view path, std::string_view what, const std::string& value) const;
  void shot(const std::string& file) const;
  std::string print(std::string_view path) const;

  // Where the script being played lies, so that its `play` lines find their files.
  void setScriptFolder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }
  // Plays the lines of another script file; a failure names that file and its line.
  void play(const std::string& file, std::ostream& out);

  // One command; throws DriverError for an unknown command or a failed step.
  void runLine(std::string_view line, std::ostream& out);
  // Runs a script; 0 when it ran to the end, otherwise prints one line to err and returns 1.
  // A script that cannot be read to its end, or has a line over 4096 bytes, fails there.
  int runScript(std::istream& in, std::ostream& out, std::ostream& err);

  Stage& stage() { return stage_; }

 private:
  Stage& stage_;
  std::function<std::shared_ptr<DisplayObject>()> moduleRoot_;
  std::function<void()> afterTick_;
  std::filesystem::path scriptFolder_;
  int playDepth_ = 0;
};

}  // namespace rt
