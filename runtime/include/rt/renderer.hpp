#pragma once
// Drawing the display tree with SDL2's renderer: into a window, or offscreen into pixels
// for headless runs, screenshots and the game's own snapshots.
//
// What is drawn: every visible object depth-first in child order, with its concatenated
// transform and multiplied alpha; looks (shape, fill, outline, caption), text fields,
// bitmaps and buttons; glow filters as a soft halo; a small "▶ frame/total" tag on running
// clips. Captions of looks are labels and stay upright; text fields follow their transform.
// Masks are not drawn themselves. An object with a mask is clipped to the mask's bounding
// box on the stage: SDL renderers have no stencil, so a mask clips as a rectangle.
// docs/placeholders.md describes the placeholder pictures.
//
// The 800 by 480 stage fills the output with separate x and y factors ("exact fit"), unless
// a fixed scale is set (setUnitPixels).
//
// On software renderers the rows of rectangles an object's shape, outline and glows become are
// kept with the object, beside everything they were made from (shape, box, transform to the
// output, colors, glow settings, the output's size), once two frames running drew them alike;
// while all of that stays the same they go to SDL again as they were. Anything else that could
// change them is among those inputs, so a kept shape is exactly what a fresh one would be.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rt/bitmap.hpp"
#include "rt/display_object.hpp"
#include "rt/draw_to_bitmap.hpp"

namespace rt {

class Stage;

class Renderer {
 public:
  // Draws through `target`, which must outlive the renderer.
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The color behind everything, 0xRRGGBB; white unless set.
  void setBackground(std::uint32_t rgb);
  std::uint32_t background() const;

  // The text face, instead of CLINIC_FONT or DejaVu Sans from the font folders. An empty
  // bold file draws bold by emboldening the regular face. Without a usable font, text is
  // skipped (said once on stderr).
  void setFontFiles(const std::string& regular, const std::string& bold = {});
  bool hasFont();

  // Clears to the background, then draws `root` and everything in it with the root's
  // concatenated transform. The root itself is drawn even when hidden: it was asked for.
  void drawFrame(const DisplayObject& root);
  // The same without clearing first.
  void draw(const DisplayObject& root);
  // Renders into the text cache, for about `budgetMs` at most, the texts that drawing `root`
  // would draw and that are not cached yet, hidden objects' texts among them (a popup shown
  // later): for idle time after a frame, so that no later frame waits on a new text. Draws
  // nothing. True when every such text is cached.
  bool prepareTexts(const DisplayObject& root, double budgetMs);

  // How shapes reach SDL: as triangles (SDL_RenderGeometry; what GPU renderers take best) or
  // as rows of rectangles (SDL_RenderFillRectsF; several times faster on SDL's software
  // renderer, which fills each blended triangle through a temporary surface). Both are
  // exact under any transform. By default software renderers get spans, others triangles.
  enum class FillMethod { Triangles, Spans };
  void setFillMethod(FillMethod method);
  FillMethod fillMethod() const;

  // Pixels per stage unit. At 0 (the default) the stage is stretched over the output; at a
  // number the plane is drawn at that scale from the output's top-left corner, so an output
  // larger than the stage also shows what lies beyond the stage's edges, at its own size (the
  // benchmarks draw a scene copied side by side this way).
  void setUnitPixels(double pixels);

  struct Stats {
    int objects = 0;   // objects visited in the last frame
    int sdlCalls = 0;  // SDL_RenderGeometry and SDL_RenderFillRectsF calls in the last frame
    int vertices = 0;
    int indices = 0;
    int rects = 0;
    std::size_t cachedTexts = 0;
    int textRenders = 0;  // texts rendered since the renderer was made (cache misses)
    int shapesKept = 0;   // shapes and glows of the last frame drawn as an earlier frame made them
  };
  const Stats& stats() const;

  // Bounds of the text texture cache (least recently used texts go first).
  void setTextCacheLimits(std::size_t entries, std::size_t bytes);

  // One call handed to SDL: triangles for SDL_RenderGeometry, or rectangles of one color
  // for SDL_RenderFillRectsF.
  struct DrawCall {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices;
    std::span<const SDL_FRect> rects;
    SDL_Color rectColor{0, 0, 0, 0};
  };
  // Sees every call handed to SDL, in order (benchmarks replay them). Changes of the clip
  // rectangle are not reported.
  using SubmitObserver = std::function<void(const DrawCall&)>;
  void setSubmitObserver(SubmitObserver observer);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// What a clip's label shows on a look with `showsLabel` and no caption (checklist marks):
// "check", "checked", "tick", "done" → "✓"; "uncheck", "dash", "half" → "–"; "blank" and
// no label → nothing (an empty box). Any other label is shown as it is (no value here).
std::optional<std::string_view> markForLabel(std::string_view label);

// An 800 by 480 (or other size) picture drawn in memory, with no display needed.
class OffscreenCanvas {
 public:
  explicit OffscreenCanvas(int width = 800, int height = 480);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Renderer& renderer() { return *renderer_; }
  SDL_Renderer* sdlRenderer() { return sdl_.get(); }
  // Clears and draws root, finishing every queued drawing command.
  void draw(const DisplayObject& root);
  // The pixels drawn so far, 0xAARRGGBB.
  BitmapData pixels();

 private:
  int width_, height_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl_;
  std::unique_ptr<Renderer> renderer_;
};

// Lets the stage draw itself (Stage::drawToBitmap), with one canvas kept for the run so
// that fonts and text stay cached between pictures.
void installDrawing(Stage& stage);

}  // namespace rt
