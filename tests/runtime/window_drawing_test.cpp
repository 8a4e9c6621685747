// Which renderer the window takes, and what it shows with each: the choice as a table of
// displays, then real windows on a virtual X display without direct rendering (Xvfb, started by
// tests/scripts/on_virtual_display.sh, which sets CLINIC_VIRTUAL_DISPLAY), read back from the
// X server itself at several window sizes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/window.hpp"
// After the runtime's headers: with X, SDL_syswm.h brings Xlib's global names (Window, None, ...).
#include <SDL2/SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(CLINIC_HAVE_X11)
#include <X11/Xutil.h>
#endif

using namespace rt;

namespace {

TEST(WindowDrawingChoice, SoftwareOnlyWhereTheDisplayHasNoHardwareDrawingOrItIsAskedFor) {
  struct Case {
    std::string videoDriver, renderDriver;
    std::optional<bool> directRendering;
    WindowDrawing expected;
  };
  const auto SOFT = WindowDrawing::Software, GPU = WindowDrawing::Accelerated;
  for (const Case& c : std::vector<Case>{
           {"x11", "", false, SOFT},            // a virtual or remote X display
           {"x11", "", true, GPU},              // an X server that draws directly
           {"x11", "", std::nullopt, GPU},      // could not tell: as before
           {"wayland", "", std::nullopt, GPU},  // Wayland draws directly
           {"windows", "", std::nullopt, GPU},
           {"x11", "software", true, SOFT},  // asked for by name, on any display
           {"wayland", "SOFTWARE", std::nullopt, SOFT},
           {"x11", "opengl", false,
            GPU},  // an accelerated one asked for even without direct drawing
           {"x11", "opengles2", false, GPU},
       }) {
    const DisplayDrawingFacts facts{c.videoDriver, c.renderDriver, c.directRendering};
    EXPECT_EQ(chooseWindowDrawing(facts), c.expected)
        << c.videoDriver << " render driver '" << c.renderDriver << "' direct "
        << (c.directRendering ? (*c.directRendering ? "yes" : "no") : "unknown");
  }
}

#if defined(SDL_VIDEO_DRIVER_X11) && defined(CLINIC_HAVE_X11)

struct DisplayCase {
  const char* renderDriver;  // SDL_RENDER_DRIVER, nullptr: not set
  WindowDrawing expected;
  const char* rendererName;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
  *os << "SDL_RENDER_DRIVER=" << (c.renderDriver ? c.renderDriver : "(unset)");
}

bool onX() {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return display && *display && (!driver || !*driver);
}

// The stage's left-top quarter red and right-bottom sixteenth blue, on white.
std::shared_ptr<Clip> quarters() {
  auto root = make<Clip>("root");
  for (auto [name, box, color] : {std::tuple{"red", Rect{0, 0, 400, 240}, 0xFF0000u},
                                  std::tuple{"blue", Rect{600, 360, 200, 120}, 0x0000FFu}}) {
    auto part = root->addChild(make<Clip>(name));
    part->look = Look::rect(box, color);
    part->look.line = color;
  }
  return root;
}

class WindowOnDisplay : public ::testing::TestWithParam<DisplayCase> {
 protected:
  void SetUp() override {
    if (!std::getenv("CLINIC_VIRTUAL_DISPLAY"))
      GTEST_SKIP() << "needs a virtual X display (tests/scripts/on_virtual_display.sh starts one)";
    ASSERT_TRUE(onX()) << "no X display, though one was started";
    if (const char* before = std::getenv("SDL_RENDER_DRIVER")) saved_ = before;
    if (GetParam().renderDriver) {
      setenv("SDL_RENDER_DRIVER", GetParam().renderDriver, 1);
    } else {
      unsetenv("SDL_RENDER_DRIVER");
    }
    // The virtual X server now and then resets a new connection (SDL then falls back to its
    // offscreen driver): a few tries tell that from a display that cannot be used.
    std::string reason;
    for (int attempt = 0; attempt < 5 && !window_; ++attempt)
      window_ = rt::Window::openOnDisplay("window drawing test", 800, 480, reason);
    ASSERT_TRUE(window_) << reason;
  }
  void TearDown() override {
    window_.reset();
    if (saved_) {
      setenv("SDL_RENDER_DRIVER", saved_->c_str(), 1);
    } else {
      unsetenv("SDL_RENDER_DRIVER");
    }
  }

  // Resizes the window and lets SDL and the renderer hear of it.
  void resize(int width, int height) {
    SDL_SetWindowSize(window_->sdlWindow(), width, height);
    for (int i = 0; i < 200; ++i) {
      SDL_PumpEvents();
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(window_->sdlRenderer(), &w, &h);
      if (w == width && h == height) return;
      SDL_Delay(10);
    }
    FAIL() << "the window did not become " << width << "x" << height;
  }

  // What the X server shows in the window at (x, y), as 0xRRGGBB.
  std::uint32_t shownAt(int x, int y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_->sdlWindow(), &info)) return 0xDEADBEEF;
    XImage* image =
        XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0xDEADBEEF;
    const auto pixel = std::uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }

  std::unique_ptr<rt::Window> window_;  // Xlib has a Window of its own
  std::optional<std::string> saved_;
};

TEST_P(WindowOnDisplay, TakesTheRendererChosenForTheDisplayAndShowsSoftwareWithoutGl) {
  const DisplayCase& c = GetParam();
  EXPECT_EQ(window_->drawing(), c.expected);
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(window_->sdlRenderer(), &info), 0);
  EXPECT_STREQ(info.name, c.rendererName);
  // SDL keeps under this name the GL texture through which it would show the software
  // renderer's pixels: that would cost the very GL start the choice avoids.
  if (c.expected == WindowDrawing::Software) {
    EXPECT_EQ(SDL_GetWindowData(window_->sdlWindow(), "_SDL_WindowTextureData"), nullptr)
        << "shown straight to X, not through GL";
  }
}

TEST_P(WindowOnDisplay, ShowsTheStageStretchedExactlyOverTheWholeWindow) {
  const auto scene = quarters();
  struct Probe {
    double fx, fy;  // where, as parts of the window's size
    int dx, dy;     // and then how many pixels off
    std::uint32_t color;
  };
  const std::vector<Probe> probes = {
      {0, 0, 0, 0, 0xFF0000},        {0.5, 0.5, -1, -1, 0xFF0000},  // the red quarter's corners
      {0.5, 0.5, 0, -1, 0xFFFFFF},   {0.5, 0.5, -1, 0, 0xFFFFFF},   // just past its edges
      {0.75, 0.75, 0, 0, 0x0000FF},  {1, 1, -1, -1, 0x0000FF},      // the blue sixteenth's
      {0.75, 0.75, -1, 0, 0xFFFFFF}, {0.75, 0.75, 0, -1, 0xFFFFFF},
      {1, 0, -1, 0, 0xFFFFFF},       {0, 1, 0, -1, 0xFFFFFF},
  };
  // Sizes whose quarters and sixteenths fall on whole pixels, so every edge is exact.
  for (auto [width, height] : {std::pair{800, 480}, {1000, 300}, {640, 640}, {800, 480}}) {
    resize(width, height);
    if (HasFatalFailure()) return;
    window_->present(*scene);
    for (const Probe& p : probes) {
      const int x = int(p.fx * width) + p.dx, y = int(p.fy * height) + p.dy;
      char expected[16], shown[16];
      std::snprintf(expected, sizeof expected, "%06X", p.color);
      std::snprintf(shown, sizeof shown, "%06X", shownAt(x, y));
      EXPECT_STREQ(shown, expected) << "at " << x << "," << y << " in " << width << "x" << height;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, WindowOnDisplay,
    ::testing::Values(DisplayCase{nullptr, WindowDrawing::Software, "software"},
                      DisplayCase{"software", WindowDrawing::Software, "software"},
                      DisplayCase{"opengl", WindowDrawing::Accelerated, "opengl"}),
    [](const auto& info) {
      return std::string(info.param.renderDriver ? info.param.renderDriver : "chosen");
    });

#endif

}  // namespace
