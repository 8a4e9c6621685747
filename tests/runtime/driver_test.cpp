/*
 * Plays short text scripts through the stage's driver against a small live screen and checks the
 * exit code, the error text and what the scripts did to the objects. A tap goes through the stage
 * to the screen's own mouse listener, which starts the door clip, rewrites the status text and
 * asks a question that a later script line can answer. The fixture shares one stage, one driver
 * and one pair of output streams among the runs of a test, so object state and old messages carry
 * over from one run to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "file_size_limit.hpp"
#include "rt/bitmap.hpp"
#include "rt/clip.hpp"
#include "rt/dialogs.hpp"
#include "rt/text_field.hpp"
#include "scratch_folder.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

// A screen with a button that starts a door clip and asks a question.
class Screen : public Clip {
 public:
  std::string answered;
  Screen() {
    name = "screen";
    look = Look::rect({0, 0, 800, 480}, 0xEEEEEE);
    place("btnGo", Look::round({0, 0, 100, 40}, 0x00AA00, "Go")).pos(100, 100);
    place("door", Factory([] {
            auto d = make<Clip>();
            // The clip stops on frame 1, "shut", and moves only once onDown plays it. "open"
            // begins on frame 5, so a script has to wait some ticks after the tap before it sees
            // that label.
            d->frames(10);
            d->label(1, "shut");
            d->label(5, "open");
            d->look = Look::rect({0, 0, 50, 80}, 0x884400);
            d->stop();
            return std::shared_ptr<DisplayObject>(d);
          }))
        .pos(400, 100);
    auto t = std::make_shared<TextField>("status", Rect{0, 0, 200, 20}, "idle");
    addChild(t);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Screen::onDown);
  }
  void onDown(MouseEvent& e) {
    // The listener sits on the whole screen, so presses on its children arrive here too. The name
    // tested is that of the object actually hit: a press on something lying inside the button
    // reports that inner object and starts nothing.
    if (e.target->name != "btnGo") return;
    childAs<Clip>("door")->play();
    childAs<TextField>("status")->text = "going";
    // The callback runs later, when the question is answered, and writes through the captured
    // pointer, so the screen must still be alive by then.
    Stage::current()->services().dialogs->ask("Sure?", "Really?", "YES!", "NO!",
                                              [this](const std::string& a) { answered = a; });
  }
};

class DriverTest : public StageTest {
 protected:
  // This initialiser runs before SetUp, so the base fixture has to have the stage ready when its
  // constructor ends.
  std::shared_ptr<Screen> screen = stage->addChild(make<Screen>());
  std::ostringstream out, err;
  int run(const std::string& script) {
    std::istringstream in(script);
    return driver.runScript(in, out, err);
  }
};

TEST_F(DriverTest, ScriptTapsWaitsAndExpects) {
  // Order matters here: the label is read before the tap, and the answer comes after the tap that
  // raised the question. The paths cover a bare name, a dotted one and one with a leading slash.
  // With "max 0" the condition must already hold, without a single tick.
  EXPECT_EQ(run("expect door label shut\n"
                "tap btnGo   # starts the door\n"
                "expect status text going\n"
                "until door label open max 10\n"
                "expect screen.door exists true\n"
                "expect /screen.btnGo visible true\n"
                "expect door x 400\n"
                "expect door y 100\n"
                "until nothingHere exists false max 0\n"
                "answer YES!\n"
                "print door\n"),
            0)
      << err.str();
  EXPECT_EQ(screen->answered, "YES!");
  EXPECT_NE(out.str().find("label=open"), std::string::npos);
}

// A press, a move or a release named by an object lands at its centre, as a finger on it.
TEST_F(DriverTest, PressMoveAndReleaseByNameLandAtTheObjectsCentre) {
  const Point door = driver.centerOf("door");
  for (const char* cmd : {"press", "move", "release"}) {
    ASSERT_EQ(run(std::string(cmd) + " door\n"), 0) << err.str();
    EXPECT_EQ(stage->pointer().x, door.x) << cmd;
    EXPECT_EQ(stage->pointer().y, door.y) << cmd;
    // Sends the pointer away from the door, so that the next named command has to bring it back
    // and cannot pass on a position left by the one before.
    ASSERT_EQ(run(std::string(cmd) + " 3 4\n"), 0) << err.str();
    EXPECT_EQ(stage->pointer().x, 3) << cmd;
  }
}

TEST_F(DriverTest, FailuresStopTheRunWithOneLine) {
  struct Case {
    const char* script;
    const char* says;
  };
  // The cases share one screen, and none of them taps the button. The door therefore stays on
  // "shut" however long a script waits, and no question is pending for "answer".
  for (Case c : {Case{"tap nothingHere\n", "no object 'nothingHere'"},
                 {"dance\n", "unknown command 'dance'"},
                 {"expect door label open\n", "expected 'door' label to be 'open', it is 'shut'"},
                 {"until door label open max 3\n", "did not become 'open' within 3 ticks"},
                 {"answer YES!\n", "no question is waiting"},
                 {"wait soon\n", "not a number"},
                 // A point must be a number on the stage's plane: nothing is pressed at one that
                 // is none.
                 {"press nan 240\n", "not a coordinate: 'nan'"},
                 {"press inf inf\n", "not a coordinate: 'inf'"},
                 {"move 10 -Infinity\n", "not a coordinate: '-Infinity'"},
                 {"release 1e400 20\n", "not a coordinate: '1e400'"},
                 {"press 10px 20\n", "not a coordinate: '10px'"},
                 {"move nothingHere\n", "no object 'nothingHere'"}}) {
    err.str("");
    EXPECT_EQ(run(std::string("wait 1\n") + c.script), 1) << c.script;
    EXPECT_NE(err.str().find("script line 2: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
}

TEST_F(DriverTest, BareNamesFindTheTopmostVisibleObject) {
  // Added to the stage after the screen, so it lies above the screen's own door of the same name.
  // Hiding it lets the lower one be found again.
  auto other = stage->addChild(make<Clip>("door"));
  other->look = Look::rect({0, 0, 10, 10}, 0);
  EXPECT_EQ(driver.find("door"), other);
  other->visible = false;
  EXPECT_EQ(driver.find("door"), screen->child("door"));
}

}  // namespace

namespace {

TEST_F(DriverTest, TapAimsAtTheObjectsOwnPicture) {
  auto btn = screen->childAs<Clip>("btnGo");
  auto panel = btn->addChild(make<Clip>("panel"));
  panel->look = Look::rect({0, 0, 600, 300}, 0xFFFFFF);
  std::string pressed;
  screen->addEventListener(MouseEvent::MOUSE_DOWN, screen.get(), "which",
                           [&](Event& e) { pressed = e.target->name; });
  driver.tap("btnGo");
  EXPECT_EQ(pressed, "panel") << "the panel lies on top of the button's middle";
  // The panel now spans 200 to 800 across, clear of the button's own 0 to 100. The middle of the
  // two together would be 400,150, still on the panel; only the middle of the button's own
  // picture, 50,20, hits the button.
  panel->x = 200;
  driver.tap("btnGo");
  EXPECT_EQ(pressed, "btnGo");
}

}  // namespace

namespace {

// Gives its text, then fails as a disk does when a sector cannot be read.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the given text is used up. The stream reading from this buffer catches the
  // exception and sets its bad bit, which is how a read error differs from a plain end of file.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

// A script that cannot be read to its end never passes for one that ran.
TEST_F(DriverTest, AScriptThatCannotBeReadWholeFails) {
  testing_support::ScratchFolder folder;
  struct Case {
    const char* what;
    std::function<std::unique_ptr<std::istream>()> open;
    const char* says;
  };
  // The text breaks off inside its third line, so two whole lines run before the failure. The
  // stream made from this buffer does not own it, so the buffer must outlive the stream.
  FailingBuffer failing("tap btnGo\nwait 1\nwai");
  const Case cases[] = {
      {"a folder", [&] { return std::make_unique<std::ifstream>(folder.path()); },
       "script line 1: cannot be read"},
      {"a read error", [&] { return std::make_unique<std::istream>(&failing); },
       "script line 3: cannot be read"},
      {"an endless line",
       [] { return std::make_unique<std::istringstream>("wait 1 # " + std::string(1 << 20, 'x')); },
       "script line 1: longer than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto in = c.open();
    // The stream is good at the start, even for the folder, so the failure has to be noticed while
    // reading and not on opening.
    ASSERT_TRUE(*in);
    err.str("");
    EXPECT_EQ(driver.runScript(*in, out, err), 1);
    const std::string said = err.str();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  EXPECT_EQ(screen->childAs<TextField>("status")->text, "going") << "the lines read whole did run";
}

}  // namespace

namespace {

TEST_F(DriverTest, AShotThatCannotBeSavedFailsTheScript) {
  testing_support::ScratchFolder folder;
  stage->drawToBitmap = [](const DisplayObject&) { return BitmapData(80, 48, 0xFF336699); };
  int code = 0;
  {
    // The limit holds for every file the process writes, so the block ends it before the checks
    // run. A PNG's fixed parts alone take 57 bytes, which leaves 7 for the compressed pixels of an
    // 80 by 48 picture, too few for the save to succeed.
    testing_support::FileSizeLimit fullDisk(64);
    code = run("shot " + (folder / "floor.png").string() + "\n");
  }
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.str().find("cannot save"), std::string::npos) << err.str();
  // Nothing may remain after the failed save, neither a cut-off picture nor a temporary file.
  EXPECT_TRUE(folder.list().empty());
}

}  // namespace

namespace {

// Scripts made of other scripts: each finds the next from its own folder, and a failure deep
// inside names the file and line where it happened.
TEST_F(DriverTest, AScriptPlaysOtherScriptsFromItsOwnFolder) {
  testing_support::ScratchFolder folder;
  std::filesystem::create_directories(folder / "treatment");
  auto write = [&](const std::string& file, const std::string& text) {
    std::ofstream(folder / file) << text;
  };
  write("treatment/go.script", "tap btnGo\nplay check.script\n");
  write("treatment/check.script", "expect status text going\n");
  write("treatment/wrong.script", "wait 1\nexpect status text idle\n");
  write("treatment/itself.script", "play itself.script\n");
  // The outer script is text in memory with no folder of its own, so its "play" lines need this
  // starting point. "play check.script" inside go.script works only if names are then looked up in
  // treatment.
  driver.setScriptFolder(folder.path());
  EXPECT_EQ(run("play treatment/go.script\nexpect status text going\n"), 0) << err.str();

  struct Case {
    const char* script;
    const char* says;
  };
  for (Case c : {Case{"play treatment/missing.script\n", "cannot read the script"},
                 {"play treatment\n", "treatment, script line 1: cannot be read"},
                 {"play treatment/wrong.script\n",
                  "wrong.script, script line 2: expected 'status' text to be 'idle'"},
                 {"play treatment/itself.script\n", "does a script play itself?"}}) {
    err.str("");
    EXPECT_EQ(run(std::string("wait 1\n") + c.script), 1) << c.script;
    EXPECT_NE(err.str().find("script line 2: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  err.str("");
  // Were the folder still treatment after a failure, this name would be sought as
  // treatment/treatment/go.script and not be found.
  EXPECT_EQ(run("play treatment/go.script\n"), 0)
      << "a failed play leaves the folders as they were: " << err.str();
}

// A run that expects one runtime error at a given step takes that one off the stage's list;
// any other error still fails the run.
TEST_F(DriverTest, AnExpectedRuntimeErrorIsTakenOffTheList) {
  stage->guarded("module loader", [] { throw std::runtime_error("Cannot load the file."); });
  stage->guarded("frame action", [] { throw std::runtime_error("index past the end"); });
  EXPECT_EQ(run("recorded Cannot load the file.\n"), 0) << err.str();
  ASSERT_EQ(stage->errors().size(), 1u);
  EXPECT_NE(stage->errors().front().find("index past the end"), std::string::npos);
  // The first run used up the one matching entry, so the same line now fails and quotes the error
  // that is left.
  EXPECT_EQ(run("recorded Cannot load the file.\n"), 1);
  EXPECT_NE(
      err.str().find("no recorded runtime error says 'Cannot load the file.' (the first one: "),
      std::string::npos)
      << err.str();
  stage->clearErrors();
}

}  // namespace
