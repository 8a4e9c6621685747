#pragma once
// Collects what one frame hands to SDL, in order, in as few calls as possible: triangles
// for SDL_RenderGeometry (merged while the texture and blend mode stay the same) and
// filled rectangles for SDL_RenderFillRectsF (merged while the color stays the same).
// The vectors are kept between frames, so a steady frame allocates nothing.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "color.hpp"
#include "rt/renderer.hpp"

namespace rt::draw {

// Rectangles handed to the batch while it recorded, as they would stand in the batch: runs of
// one color, each rectangle already merged with the ones right below it. Handing them again
// (VertexBatch::replay) leaves the batch exactly as the original calls did.
struct KeptRects {
  struct Run {
    SDL_Color color;
    std::uint32_t first, count;
  };
  std::vector<Run> runs;
  std::vector<SDL_FRect> rects;
  // False when something was handed that a replay cannot repeat exactly (triangles, or
  // rectangles off whole pixels, whose merged heights could round differently).
  bool replayable = true;
  void clear() {
    runs.clear();
    rects.clear();
    replayable = true;
  }
};

// A rectangle of whole pixels, columns [x0, x1) of rows [y0, y1).
struct PixelRect {
  int x0, x1, y0, y1;
};

// Rectangles of whole pixels gathered before they go to the batch, merged as the batch
// would merge them one by one (a rectangle right below the last one, as wide, makes that one
// taller), but in integers and without the batch's other checks. The storage only grows, so
// that a steady frame allocates nothing.
class PixelRects {
 public:
  // Adds rectangles through a pointer held in a register while many rows are added.
  class Writer {
   public:
    [[gnu::always_inline]] void add(int x0, int x1, int y0, int y1) {
      if (last_->x0 == x0 && last_->x1 == x1 && last_->y1 == y0) {
        last_->y1 = y1;
        return;
      }
      *++last_ = {x0, x1, y0, y1};
    }
    [[gnu::always_inline]] void row(int x0, int x1, int y) { add(x0, x1, y, y + 1); }

   private:
    friend class PixelRects;
    explicit Writer(PixelRect* last) : last_(last) {}
    PixelRect* last_;  // the last one, or the one before the first
  };

  // A writer that may add up to `more` rectangles beyond those held; done() takes them in.
  Writer writer(std::size_t more) {
    std::size_t need = 1 + count_ + more;
    if (store_.size() < need) store_.resize(std::max(need, 2 * store_.size()));
    // The one before the first can merge with nothing.
    store_[0] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0, 0};
    return Writer(store_.data() + count_);
  }
  void done(const Writer& w) { count_ = std::size_t(w.last_ - store_.data()); }

  void clear() { count_ = 0; }
  std::span<const PixelRect> all() const { return {store_.data() + 1, count_}; }

 private:
  std::vector<PixelRect> store_;
  std::size_t count_ = 0;
};

class VertexBatch {
 public:
  explicit VertexBatch(SDL_Renderer* target) : target_(target) {}

  // Starts (or continues) a run of triangles with this texture and blend mode.
  void use(SDL_Texture* texture, SDL_BlendMode mode) {
    if (recording_) recording_->replayable = false;
    if (kind_ != Kind::Triangles || texture != texture_ || mode != mode_) {
      flush();
      kind_ = Kind::Triangles;
      texture_ = texture;
      mode_ = mode;
    }
  }
  // Untextured triangles of this color: opaque colors skip blending, which lets the
  // software renderer fill without an intermediate surface.
  void useColor(SDL_Color c) { use(nullptr, modeFor(c)); }

  int vertex(float x, float y, SDL_Color c, float u = 0, float v = 0) {
    vertices_.push_back(SDL_Vertex{{x, y}, c, {u, v}});
    return int(vertices_.size()) - 1;
  }
  void triangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // An axis-aligned rectangle as two triangles, corners in the order and winding the
  // software renderer recognises as a rectangle (and then fills or blits directly).
  void axisQuad(float x0, float y0, float x1, float y1, SDL_Color c, float u0 = 0, float v0 = 0,
                float u1 = 0, float v1 = 0) {
    int i = vertex(x0, y0, c, u0, v0);
    vertex(x1, y0, c, u1, v0);
    vertex(x1, y1, c, u1, v1);
    vertex(x0, y1, c, u0, v1);
    triangle(i, i + 1, i + 2);
    triangle(i, i + 2, i + 3);
  }

  // A filled rectangle in device pixels, merged with its neighbours of the same color.
  [[gnu::always_inline]] void rect(float x0, float y0, float x1, float y1, SDL_Color c) {
    if (recording_) keep(x0, y0, x1, y1, c);
    if (kind_ != Kind::Rects || packed(c) != packed(color_)) startRects(c);
    // A rectangle right below the last one, as wide, makes that one taller.
    if (count_ != 0) {
      SDL_FRect& last = rects_[count_ - 1];
      if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y0) {
        last.h += y1 - y0;
        return;
      }
      settleLast();
    }
    push(SDL_FRect{x0, y0, x1 - x0, y1 - y0});
  }

  // Rectangles of whole pixels handed straight into the batch's storage, exactly as rect()
  // would take them one by one: merged in integers as they come (a rectangle right below the
  // one before, as wide, makes that one taller), the first through rect(), which may merge
  // it with the batch's last one, every later one cut into columns as soon as it can grow no
  // more. Nothing else may go to the batch until done() takes them in.
  class PixelWriter {
   public:
    [[gnu::always_inline]] void add(int x0, int x1, int y0, int y1) {
      if (x0 == x0_ && x1 == x1_ && y0 == y1_) {
        y1_ = y1;
        return;
      }
      hand();
      x0_ = x0;
      x1_ = x1;
      y0_ = y0;
      y1_ = y1;
    }
    [[gnu::always_inline]] void row(int x0, int x1, int y) { add(x0, x1, y, y + 1); }

   private:
    friend class VertexBatch;
    // Nothing yet (x0_.. can merge with nothing), the first one being merged, handing
    // straight into the storage, or handing one by one through the batch (while it records).
    enum Phase { Nothing, First, Straight, OneByOne };
    PixelWriter(VertexBatch& batch, SDL_Color c) : batch_(batch), color_(c) {}
    // The one being merged can grow no more: the one before it is settled and it follows. The
    // state stays in registers: nothing here takes the writer's address.
    [[gnu::always_inline]] void hand() {
      if (phase_ != Straight) [[unlikely]] {
        phase_ = batch_.handOne(phase_, x0_, x1_, y0_, y1_, color_);
        if (phase_ == Straight) {
          end_ = batch_.rects_.data() + batch_.count_;
          lastWidth_ = x1_ - x0_;
          splitSpan_ = batch_.splits_ ? SPLIT_SPAN : 0;
        }
        return;
      }
      int w = x1_ - x0_;
      if (unsigned(lastWidth_ - SPLIT_MIN) < splitSpan_) end_ = splitWhole(end_, lastWidth_);
      *end_++ = SDL_FRect{float(x0_), float(y0_), float(w), float(y1_ - y0_)};
      lastWidth_ = w;
    }

    VertexBatch& batch_;
    SDL_Color color_;
    Phase phase_ = Nothing;
    int x0_ = std::numeric_limits<int>::min(), x1_ = std::numeric_limits<int>::min();
    int y0_ = 0, y1_ = 0;
    SDL_FRect* end_ = nullptr;  // after the batch's last rectangle, while Straight
    int lastWidth_ = 0;         // of the batch's last rectangle, a whole number of pixels
    unsigned splitSpan_ = 0;    // widths from SPLIT_MIN on that are cut: none unless opaque
  };
  // A writer for up to `count` rectangles of this color.
  PixelWriter pixels(SDL_Color c, std::size_t count) {
    // Each one handed may settle the one before it into at most MAX_COLUMNS.
    reserve(count_ + (count + 1) * MAX_COLUMNS);
    return PixelWriter(*this, c);
  }
  void done(PixelWriter& w) {
    if (w.phase_ == PixelWriter::Nothing) return;
    w.hand();
    if (w.phase_ == PixelWriter::Straight) count_ = std::size_t(w.end_ - rects_.data());
  }

  void flush();
  // While `into` is set, every rectangle handed to rect() is also kept there.
  void record(KeptRects* into) { recording_ = into; }
  // Hands kept rectangles again, as rect() would have taken them one by one.
  void replay(const KeptRects& kept);
  void setObserver(Renderer::SubmitObserver o) { observer_ = std::move(o); }

  // Counters since the last resetCounters().
  int calls = 0;
  int verticesSent = 0;
  int indicesSent = 0;
  int rectsSent = 0;
  void resetCounters() { calls = verticesSent = indicesSent = rectsSent = 0; }

 private:
  enum class Kind { None, Triangles, Rects };
  void startRects(SDL_Color c);
  void keep(float x0, float y0, float x1, float y1, SDL_Color c);
  // The writer's calls stay inside the library: no lookup through its table of imports.
  [[gnu::visibility("hidden")]] PixelWriter::Phase handOne(PixelWriter::Phase phase, int x0, int x1,
                                                           int y0, int y1, SDL_Color c);
  // The last rectangle of the run can grow no more: an opaque one of middling width is cut
  // into columns (splitLast) now, where the fill would otherwise take them one row at a time.
  [[gnu::always_inline]] void settleLast() {
    float w = rects_[count_ - 1].w;
    if (splits_ && w > SPLIT_COLUMN && w < SPLIT_WIDE) splitLast();
  }
  void splitLast();
  // Cuts the rectangle before `end`, `width` whole pixels wide, into columns; the ones after
  // the first go from `end` on. Returns the end of the last.
  [[gnu::visibility("hidden")]] static SDL_FRect* splitWhole(SDL_FRect* end, int width);
  [[gnu::always_inline]] void push(const SDL_FRect& r) {
    if (count_ == rects_.size()) reserve(count_ + 1);
    rects_[count_++] = r;
  }
  void reserve(std::size_t n) {
    if (rects_.size() < n) rects_.resize(std::max(n, 2 * rects_.size()));
  }
  static SDL_BlendMode modeFor(SDL_Color c) {
    return c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  }

  SDL_Renderer* target_;
  Kind kind_ = Kind::None;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
  SDL_Color color_{0, 0, 0, 0};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  // The run's rectangles are the first count_, all settled but the last. The storage only
  // grows, and rectangles are written into it without a check a piece (PixelWriter).
  std::vector<SDL_FRect> rects_;
  std::size_t count_ = 0;
  bool splits_ = false;  // the run is opaque: settleLast() cuts rectangles
  static constexpr float SPLIT_COLUMN = 15, SPLIT_WIDE = 160;
  // The widths of whole pixels that are cut, from SPLIT_MIN on, and the most columns of one.
  static constexpr int SPLIT_MIN = int(SPLIT_COLUMN) + 1;
  static constexpr unsigned SPLIT_SPAN = unsigned(int(SPLIT_WIDE) - SPLIT_MIN);
  static constexpr std::size_t MAX_COLUMNS =
      std::size_t((int(SPLIT_WIDE) - 1 + int(SPLIT_COLUMN) - 1) / int(SPLIT_COLUMN));
  Renderer::SubmitObserver observer_;
  KeptRects* recording_ = nullptr;
};

}  // namespace rt::draw
