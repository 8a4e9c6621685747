// The window's side of input: exact-fit mapping, keys, the tick pace, and SDL events
// turned into stage input (made-up events; no display needed).

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/event.hpp"
#include "rt/window.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

// Checks how positions, keys, elapsed time and SDL events become what an 800 by 480 stage
// understands. The conversions and the tick pacer are tested as plain calls with fixed numbers.
// The fixture tests build SDL events by hand, pass them through WindowInput and compare the
// ordered strings that Heard collected, so a dropped, doubled or reordered event shows as a
// different list. The last two tests use SDL's video side: one runs the main loop, the other
// checks that a refused window leaves nothing started.
TEST(ExactFit, WindowPositionsMapToStageUnitsWithSeparateFactors) {
  struct Case {
    double x, y;
    int w, h;
    Point expected;
  };
  // Each axis has its own factor, stage size over window size: in a 1024 by 600 window, x 512
  // gives 512 * 800 / 1024 = 400 and y 150 gives 150 * 480 / 600 = 120.
  for (const Case& c : std::vector<Case>{{400, 240, 800, 480, {400, 240}},
                                         {800, 240, 1600, 480, {400, 240}},
                                         {100, 100, 400, 240, {200, 200}},
                                         {1280, 720, 1280, 720, {800, 480}},
                                         {0, 0, 1024, 600, {0, 0}},
                                         {512, 150, 1024, 600, {400, 120}}}) {
    Point p = windowToStage(c.x, c.y, c.w, c.h);
    EXPECT_DOUBLE_EQ(p.x, c.expected.x) << c.x << "," << c.y << " in " << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(p.y, c.expected.y) << c.x << "," << c.y << " in " << c.w << "x" << c.h;
  }
}

TEST(ExactFit, AWindowWithNoSizeDoesNotDivideByZero) {
  // With a size of zero the position comes back unscaled, not as infinity.
  Point p = windowToStage(10, 20, 0, 0);
  EXPECT_DOUBLE_EQ(p.x, 10);
  EXPECT_DOUBLE_EQ(p.y, 20);
}

// Finger positions are fractions of the window, so no window size is needed: 0.25 of the height is
// 0.25 * 480 = 120.
TEST(ExactFit, TouchesSpanTheWholeStage) {
  EXPECT_EQ(touchToStage(0.5, 0.25), (Point{400, 120}));
  EXPECT_EQ(touchToStage(1, 1), (Point{800, 480}));
  EXPECT_EQ(touchToStage(0, 0), (Point{0, 0}));
}

// SDL names letter keys by their lower-case character while the stage expects the capital, so
// SDLK_a must give 'A'. A key without a stage code gives 0.
TEST(KeyCodes, SdlKeysMapToTheStagesCodes) {
  struct Case {
    SDL_Keycode key;
    int code;
  };
  for (const Case& c : std::vector<Case>{{SDLK_ESCAPE, Key::ESCAPE},
                                         {SDLK_BACKSPACE, Key::BACKSPACE},
                                         {SDLK_AC_BACK, Key::BACK},
                                         {SDLK_LEFT, Key::LEFT},
                                         {SDLK_RIGHT, Key::RIGHT},
                                         {SDLK_UP, Key::UP},
                                         {SDLK_DOWN, Key::DOWN},
                                         {SDLK_RETURN, Key::ENTER},
                                         {SDLK_SPACE, Key::SPACE},
                                         {SDLK_a, 'A'},
                                         {SDLK_z, 'Z'},
                                         {SDLK_7, '7'},
                                         {SDLK_F1, 0},
                                         {SDLK_LSHIFT, 0}}) {
    EXPECT_EQ(keyCodeFor(c.key), c.code) << SDL_GetKeyName(c.key);
  }
}

// The pacer keeps the remainder between calls: 39 + 1 ms makes one tick, 100 ms makes two and
// leaves 20, and the next 20 ms complete a third.
TEST(TickPacer, RunsOneTickPerFortyMilliseconds) {
  TickPacer pacer;
  EXPECT_EQ(pacer.advance(39), 0);
  EXPECT_EQ(pacer.advance(1), 1);
  EXPECT_EQ(pacer.advance(20), 0);
  EXPECT_DOUBLE_EQ(pacer.untilNextMs(), 20);
  EXPECT_EQ(pacer.advance(20), 1);
  EXPECT_EQ(pacer.advance(100), 2);
  EXPECT_EQ(pacer.advance(20), 1) << "the 20 ms left over count";
}

// 1000 ms would be 25 ticks, but the count is capped and the surplus thrown away. Had it been
// kept, the following 39 ms would still produce ticks.
TEST(TickPacer, CatchesUpAFewTicksThenDropsTime) {
  TickPacer pacer;
  EXPECT_EQ(pacer.advance(160), 4) << "four ticks behind: all caught up";
  EXPECT_EQ(pacer.advance(1000), TickPacer::MAX_CATCH_UP);
  EXPECT_EQ(pacer.advance(39), 0) << "the rest of a long stall is dropped";
  EXPECT_EQ(pacer.advance(-5), 0) << "a clock going back changes nothing";
}

// What reaches the stage and the application, in order.
class Heard : public Listener {
 public:
  std::vector<std::string> seen;
  void listen(EventDispatcher& on, const char* type) {
    // Mouse events are logged with whole stage coordinates, key events with their code, and others
    // by type alone, for example "mouseDown 400,240" or "activate".
    on.addEventListener(type, this, std::string("heard.") + type, [this](Event& e) {
      std::string s = e.type;
      if (auto* m = dynamic_cast<MouseEvent*>(&e))
        s += " " + std::to_string(int(m->stageX)) + "," + std::to_string(int(m->stageY));
      if (auto* k = dynamic_cast<KeyboardEvent*>(&e)) s += " " + std::to_string(k->keyCode);
      seen.push_back(s);
    });
  }
};

class WindowInputTest : public StageTest {
 protected:
  WindowInput input{*stage};
  Heard heard;
  void SetUp() override {
    for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE,
                          KeyboardEvent::KEY_DOWN}) {
      heard.listen(*stage, t);
    }
    heard.listen(stage->application(), Event::ACTIVATE);
    heard.listen(stage->application(), Event::DEACTIVATE);
  }
  // The window is twice the stage in both directions, so expected stage positions are half the
  // pixels sent: 800,480 arrives as 400,240.
  void send(const SDL_Event& e) { input.handle(e, 1600, 960); }
  // Ticks first so that input the stage dispatches on its tick is in the list. The list is not
  // cleared, so it holds everything heard since SetUp.
  std::vector<std::string> afterTick() {
    stage->tick();
    return heard.seen;
  }
  // SDL_Event is a union: motion and button events keep their position in different members, so
  // the one filled in must match the type.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  static SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
};

// SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. The finger events
// already report those touches, so letting both through would press twice.
TEST_F(WindowInputTest, TheMouseMapsFromWindowPixelsAndMadeUpMouseEventsAreIgnored) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 800, 480));
  send(mouse(SDL_MOUSEMOTION, 1600, 0));
  send(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  send(mouse(SDL_MOUSEBUTTONUP, 400, 960));
  EXPECT_EQ(afterTick(),
            (std::vector<std::string>{"mouseDown 400,240", "mouseMove 800,0", "mouseUp 200,480"}));
}

// Finger 7 holds the pointer until it lifts, so the down, move and up of finger 8 in between are
// dropped. After that a new touch by finger 8 may take over.
TEST_F(WindowInputTest, TheFirstFingerDrivesThePointer) {
  send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
  send(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  send(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  send(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
  send(finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
  send(finger(SDL_FINGERDOWN, 8, 1.0f, 1.0f));
  EXPECT_EQ(afterTick(), (std::vector<std::string>{"mouseDown 400,240", "mouseMove 200,240",
                                                   "mouseUp 200,360", "mouseDown 800,480"}));
}

// The repeated LEFT and the unmapped F1 leave no trace. Heard only records and does not prevent
// the back key, so its default action, the exit, follows.
TEST_F(WindowInputTest, KeysReachTheStageOnceEach) {
  send(key(SDLK_LEFT));
  send(key(SDLK_LEFT, 1));
  send(key(SDLK_F1));
  send(key(SDLK_AC_BACK));
  EXPECT_EQ(afterTick(),
            (std::vector<std::string>{"keyDown 37", "keyDown " + std::to_string(Key::BACK)}));
  EXPECT_TRUE(stage->application().exitRequested()) << "an unprevented back key leaves";
}

// Three signs of going inactive give one "deactivate", and the two signs of return give one
// "activate".
TEST_F(WindowInputTest, ActivationIsAnnouncedOnlyWhenItChanges) {
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  send(window(SDL_WINDOWEVENT_MINIMIZED));
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  send(background);
  send(window(SDL_WINDOWEVENT_RESTORED));
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(afterTick(), (std::vector<std::string>{"deactivate", "activate"}));
  EXPECT_TRUE(input.active());
}

TEST_F(WindowInputTest, ClosingTheWindowAsksTheApplicationToExit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(stage->application().exitRequested());
  // The request is visible without a stage tick.
  send(quit);
  EXPECT_TRUE(stage->application().exitRequested());
}

// The dummy video driver still makes windows (drawn into memory), which is enough to run
// the main loop without a display.
TEST_F(WindowInputTest, TheMainLoopTicksUntilTheApplicationExits) {
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>("test", 400, 240);
  } catch (const std::exception& e) {
    GTEST_SKIP() << e.what();
  }
  int ticks = 0;
  // Exiting on the third frame is what ends the loop, and the code 7 must come back as the result
  // of runWindow.
  stage->addEventListener(Event::ENTER_FRAME, &heard, "count", [&](Event&) {
    if (++ticks == 3) stage->application().exit(7);
  });
  stage->application().keepAwake = true;
  EXPECT_EQ(runWindow(*stage, *window), 7);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(stage->drawToBitmap) << "the loop lets the stage draw itself";
  EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "kept awake as the application asked";
}

TEST(WindowAvailability, ADummyVideoDriverMeansNoDisplayWithAReason) {
  const char* before = SDL_getenv("SDL_VIDEODRIVER");
  // Copied before the variable is changed, because the pointer from SDL_getenv need not stay valid
  // afterwards.
  std::string saved = before ? before : "";
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string reason;
  EXPECT_FALSE(Window::displayAvailable(&reason));
  EXPECT_NE(reason.find("dummy"), std::string::npos) << reason;
  EXPECT_EQ(reason.find('\n'), std::string::npos) << "one line";
  // Compared with the state after the failed open, so the test also holds when an earlier test
  // left SDL video running.
  const Uint32 startedBefore = SDL_WasInit(SDL_INIT_VIDEO);
  std::string openReason;
  EXPECT_FALSE(Window::openOnDisplay("test", 400, 240, openReason));
  EXPECT_EQ(openReason, reason) << "the window's own check says the same";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), startedBefore) << "nothing left started";
  if (before) {
    SDL_setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
  }
}

}  // namespace
