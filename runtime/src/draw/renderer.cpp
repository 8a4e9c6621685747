#include "rt/renderer.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <unordered_map>
#include <vector>

#include "exact_math.hpp"
#include "rt/bitmap.hpp"
#include "rt/clip.hpp"
#include "rt/simple_button.hpp"
#include "rt/stage.hpp"
#include "rt/text_field.hpp"
#include "shape_painter.hpp"
#include "text_cache.hpp"
#include "vertex_batch.hpp"

namespace rt {

using draw::colorOf;

namespace {

constexpr double OUTLINE_WIDTH = 1.0;      // stage units
constexpr double TAG_TEXT_SIZE = 10.0;     // stage units
constexpr int GLOW_LAYERS = 3;             // at most
constexpr double GLOW_LAYER_PIXELS = 2.5;  // the narrowest band worth its cost
constexpr std::size_t GLOW_SHAPES = 8;

// Font sizes in whole pixels, coarser as they grow, so that an animated scale reuses a
// handful of rendered sizes instead of making a new texture every frame.
int quantizedPixels(double px) {
  int p = int(draw::roundToLong(px));
  if (p > 48) return std::min(400, (p + 2) / 4 * 4);
  if (p > 24) return (p + 1) / 2 * 2;
  return std::max(p, 1);
}

double deviceScale(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

struct ShapeRef {
  Shape shape;
  Rect box;
  Matrix toDevice;
};

bool drawnLook(const Look& l) {
  return l.drawn && !l.empty() && l.box.width > 0 && l.box.height > 0;
}

}  // namespace

std::optional<std::string_view> markForLabel(std::string_view label) {
  if (label == "check" || label == "checked" || label == "tick" || label == "done") return "\u2713";
  if (label == "uncheck" || label == "dash" || label == "half") return "\u2013";
  if (label.empty() || label == "blank") return "";
  return std::nullopt;
}

namespace draw {

// What an object's shapes became on the software renderer (rows of rectangles), kept with
// everything they were made from: handed to SDL again while all of that is unchanged, made
// afresh the moment any of it differs. Their making is most of the renderer's own work, and
// most of a screen does not change from frame to frame. Shapes are kept once they are drawn
// alike in two frames running, so that what moves every frame costs a hash of its inputs
// (kept on the object itself, DisplayObject::keptHashes_), not a trip to these or a copy of
// its rectangles: only inputs whose hash is the last frame's are compared in full here.
class MadeFrom {
 public:
  bool operator==(std::span<const double> in) const {
    return in.size() == size_ && std::equal(in.begin(), in.end(), data());
  }
  void assign(std::span<const double> in) {
    size_ = in.size();
    if (size_ <= IN_PLACE) {
      std::copy(in.begin(), in.end(), inPlace_.begin());
    } else {
      beyond_.assign(in.begin(), in.end());
    }
  }

 private:
  const double* data() const { return size_ <= IN_PLACE ? inPlace_.data() : beyond_.data(); }
  static constexpr std::size_t IN_PLACE = 22;  // a look's, or one glow's around one shape
  std::array<double, IN_PLACE> inPlace_{};
  std::vector<double> beyond_;
  std::size_t size_ = IN_PLACE + 1;  // nothing yet: beyond_ is empty
};
struct Kept {
  MadeFrom madeFrom;  // the inputs of the last frame that drew the shapes
  KeptRects rects;
  bool recorded = false;  // rects hold what madeFrom makes
};
// Glows are few: theirs are made when first needed.
struct KeptShapes {
  const void* renderer = nullptr;  // whose frames these are
  Kept look;
  std::unique_ptr<Kept> outerGlow, innerGlow;
};

void ForgetKeptShapes::operator()(KeptShapes* kept) const { delete kept; }

// The texts an object draws, each through a memo of its own (TextCache::Memo).
struct TextMemos {
  enum Slot { Caption, ShrunkCaption, Field, Tag, TagSign, SLOTS };
  std::array<TextCache::Memo, SLOTS> slots;
  // The frame that the Tag memo's text shows, so that it is formatted only when it changes.
  int tagFrame = 0, tagTotal = 0;
};

void ForgetTextMemos::operator()(TextMemos* memos) const { delete memos; }

}  // namespace draw

struct Renderer::Impl {
  explicit Impl(SDL_Renderer* t) : target(t), batch(t), painter(batch), texts(t) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(t, &info) == 0)
      painter.setSpans((info.flags & SDL_RENDERER_SOFTWARE) != 0);
  }

  SDL_Renderer* target;
  draw::VertexBatch batch;
  draw::ShapePainter painter;
  draw::TextCache texts;
  std::uint32_t background = 0xFFFFFF;
  Stats stats;
  // A pass that only renders the texts a frame would draw, hidden objects' too (prepareTexts):
  // nothing reaches SDL.
  bool textsOnly = false;

  // The current frame.
  double outX = 1, outY = 1;
  double unitPixels = 0;  // 0: the stage stretches over the output
  SDL_Rect viewport{0, 0, 0, 0};
  std::vector<SDL_Rect> clips;  // innermost last
  std::string scratch;
  std::vector<ShapeRef> glowShapes;

  struct BitmapTexture {
    std::weak_ptr<BitmapData> data;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    bool smooth = true;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, SDL_DestroyTexture};
  };
  std::unordered_map<const BitmapData*, BitmapTexture> bitmaps;

  std::vector<double> glowInputs;  // what a glow about to be drawn is made from (draw::Kept)
  enum class KeptPart { Look, OuterGlow, InnerGlow };
  // Every kept part's inputs end with the output's size.
  static constexpr std::size_t OUTPUT_INPUTS = 4;
  double* putOutput(double* in) const {
    *in++ = outX;
    *in++ = outY;
    *in++ = viewport.w;
    *in++ = viewport.h;
    return in;
  }
  template <class Make>
  void drawKept(const DisplayObject& o, KeptPart part, std::span<const double> in, Make&& make);

  void frame(const DisplayObject& root, bool clear);
  bool beginOutput();
  bool prepareTexts(const DisplayObject& root, double budgetMs);
  void object(const DisplayObject& o, const Matrix& m, double alpha, bool isRoot);
  void content(const DisplayObject& o, const Clip* clip, const Matrix& m, double alpha);
  void look(const DisplayObject& o, const Look& l, const Matrix& m, double alpha, const Clip* clip);
  void shapeOf(const DisplayObject& o, const Look& l, const Matrix& m, double a);
  void textField(const TextField& t, const Matrix& m, double alpha);
  void bitmap(const Bitmap& b, const Matrix& m, double alpha);
  void runningTag(const Clip& clip, const Rect& box, const Matrix& m, double alpha);
  void caption(const DisplayObject& o, std::string_view text, double size, std::uint32_t color,
               bool bold, const Rect& box, const Matrix& m, double alpha);
  static draw::TextMemos& memosOf(const DisplayObject& o) {
    if (!o.textMemos_) o.textMemos_.reset(new draw::TextMemos);
    return *o.textMemos_;
  }
  void glows(const DisplayObject& o, const Matrix& m, double alpha, bool inner);
  void glowBands(const DisplayObject& o, double a, bool inner);
  void gatherShapes(const DisplayObject& o, const Matrix& m, bool isTop);
  // Asks the memory for what drawing the object reaches through its pointers: its children's
  // list, its text memos, its filters. Its own fields were asked for one child earlier.
  static void prefetchReached(const DisplayObject& o) {
    if (o.isContainer()) {
      const auto& kids = static_cast<const Container&>(o).children();
      if (!kids.empty()) DisplayObject::prefetch(kids.data(), 1);
    }
    if (o.textMemos_) DisplayObject::prefetch(o.textMemos_.get(), 2);
    if (!o.filters.empty()) DisplayObject::prefetch(o.filters.data(), 1);
  }
  bool pushMask(const DisplayObject& mask);
  void popMask();
  bool onScreen(const Rect& deviceBox) const;

  // A text prepared for drawing at `size` own units under m: its texture, how many own
  // units one of its pixels covers, and the vertex color to draw it with.
  struct Prepared {
    draw::TextCache::Text text;
    double unit = 1;
    SDL_Color tint{255, 255, 255, 255};
  };
  Prepared prepare(draw::TextCache::Memo& memo, std::string_view s, double size, bool bold,
                   double wrapUnits, int wrapMode, draw::LineAlign align, const Matrix& m,
                   std::uint32_t color, double alpha) {
    double ds = deviceScale(m);
    if (!std::isfinite(ds) || ds <= 1e-6 || !std::isfinite(size) || size <= 0) {
      memo = {};
      return {};
    }
    int px = quantizedPixels(size * ds);
    double perPixel = size / px;  // own units per texture pixel
    int wrap = wrapMode;
    if (wrapUnits > 0) wrap = std::max(1, int(wrapUnits / perPixel));
    Prepared p;
    p.unit = perPixel;
    if (painter.spans()) {
      // Software: color and opacity go into the texture (in 32 steps of opacity, so that
      // a fade reuses a few textures), which then blits without modulation.
      SDL_Color baked = colorOf(color, draw::roundHalfAway(std::clamp(alpha, 0.0, 1.0) * 32) / 32);
      p.text = texts.get(memo, s, px, bold, wrap, align, baked);
    } else {
      p.text = texts.get(memo, s, px, bold, wrap, align);
      p.tint = colorOf(color, alpha);
    }
    return p;
  }

  // Draws a prepared text over `local` (own units), tied to the point at `anchor` (fractions
  // of its width and height). Upright text on a software renderer is drawn at its own pixel
  // size around that point: a stretched blit there is several times slower than a plain one.
  void placeText(const Prepared& p, const Rect& local, Point anchor, const Matrix& m) {
    if (painter.spans() && draw::upright(m) && m.a > 0 && m.d > 0) {
      Point at = m.apply({local.x + anchor.x * local.width, local.y + anchor.y * local.height});
      painter.deviceImage(p.text.texture, float(at.x - anchor.x * p.text.width),
                          float(at.y - anchor.y * p.text.height), p.text.width, p.text.height,
                          p.tint);
      return;
    }
    painter.image(p.text.texture, local, m, p.tint);
  }

  // The stage scale of an object's own units on each axis (what one own unit measures on
  // the stage), from its device transform.
  Point stageScale(const Matrix& m) const {
    return {draw::axisLength(m.a / outX, m.b / outY), draw::axisLength(m.c / outX, m.d / outY)};
  }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(target)) {}
Renderer::~Renderer() = default;

void Renderer::setBackground(std::uint32_t rgb) { impl_->background = rgb & 0xFFFFFF; }
std::uint32_t Renderer::background() const { return impl_->background; }
void Renderer::setFontFiles(const std::string& regular, const std::string& bold) {
  impl_->texts.setFontFiles({regular, bold, {}});
}
bool Renderer::hasFont() { return impl_->texts.hasFont(); }
void Renderer::drawFrame(const DisplayObject& root) { impl_->frame(root, true); }
bool Renderer::prepareTexts(const DisplayObject& root, double budgetMs) {
  return impl_->prepareTexts(root, budgetMs);
}
void Renderer::draw(const DisplayObject& root) { impl_->frame(root, false); }
const Renderer::Stats& Renderer::stats() const { return impl_->stats; }
void Renderer::setTextCacheLimits(std::size_t entries, std::size_t bytes) {
  impl_->texts.setLimits(entries, bytes);
}
void Renderer::setFillMethod(FillMethod method) {
  impl_->painter.setSpans(method == FillMethod::Spans);
}
Renderer::FillMethod Renderer::fillMethod() const {
  return impl_->painter.spans() ? FillMethod::Spans : FillMethod::Triangles;
}
void Renderer::setUnitPixels(double pixels) {
  impl_->unitPixels = std::isfinite(pixels) && pixels > 0 ? pixels : 0;
}
void Renderer::setSubmitObserver(SubmitObserver observer) {
  impl_->batch.setObserver(std::move(observer));
}

bool Renderer::Impl::beginOutput() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(target, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  outX = unitPixels > 0 ? unitPixels : w / Stage::WIDTH;
  outY = unitPixels > 0 ? unitPixels : h / Stage::HEIGHT;
  viewport = {0, 0, w, h};
  painter.setViewport(w, h);
  clips.clear();
  SDL_RenderSetClipRect(target, nullptr);
  return true;
}

// The same walk as a frame's, so that each text gets the very key its draw will ask for.
bool Renderer::Impl::prepareTexts(const DisplayObject& root, double budgetMs) {
  if (!beginOutput()) return true;
  const int objects = stats.objects;
  textsOnly = true;
  texts.renderUntil(std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double, std::milli>(budgetMs)));
  object(root, Matrix{outX, 0, 0, outY, 0, 0} * root.concatenatedMatrix(), 1.0, true);
  const bool all = !texts.deadlinePassed();
  texts.renderUntil(std::nullopt);
  textsOnly = false;
  SDL_RenderSetClipRect(target, nullptr);
  stats.objects = objects;
  stats.cachedTexts = texts.size();
  stats.textRenders = texts.renders();
  return all;
}

void Renderer::Impl::frame(const DisplayObject& root, bool clear) {
  if (!beginOutput()) return;
  if (clear) {
    SDL_Color bg = colorOf(background, 1);
    SDL_SetRenderDrawColor(target, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(target);
  }
  batch.resetCounters();
  stats.objects = 0;
  stats.shapesKept = 0;

  Matrix toOutput{outX, 0, 0, outY, 0, 0};
  object(root, toOutput * root.concatenatedMatrix(), 1.0, true);
  batch.flush();
  SDL_RenderSetClipRect(target, nullptr);

  texts.trim();
  std::erase_if(bitmaps, [](const auto& kv) { return kv.second.data.expired(); });
  stats.sdlCalls = batch.calls;
  stats.vertices = batch.verticesSent;
  stats.indices = batch.indicesSent;
  stats.rects = batch.rectsSent;
  stats.cachedTexts = texts.size();
  stats.textRenders = texts.renders();
}

void Renderer::Impl::object(const DisplayObject& o, const Matrix& m, double alpha, bool isRoot) {
  if (!isRoot && ((!o.visible && !textsOnly) || o.isMask())) return;
  double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
  if (!(a > 0.0)) return;  // also a NaN alpha
  ++stats.objects;

  bool clipped = false;
  if (auto mask = o.mask()) {
    if (!pushMask(*mask)) return;  // nothing of the object lies inside its mask
    clipped = true;
  }

  // Its first children are asked for now, to come while its own shapes are drawn, and the
  // cached texts it showed last, which its memos lead to.
  if (o.isContainer()) {
    const auto& kids = static_cast<const Container&>(o).children();
    for (std::size_t i = 0; i < kids.size() && i < 2; ++i) kids[i]->prefetchForDraw();
  }
  if (o.textMemos_) {
    for (const auto& memo : o.textMemos_->slots) texts.prefetch(memo);
  }

  const Clip* clip = o.displayKind() == DisplayKind::Clip ? static_cast<const Clip*>(&o) : nullptr;
  bool knockout = false;
  bool innerGlow = false;
  for (const auto& f : o.filters) {
    knockout = knockout || f.knockout;
    innerGlow = innerGlow || f.inner;
  }
  if (!o.filters.empty() && !textsOnly) glows(o, m, a, false);
  if (!knockout) {
    content(o, clip, m, a);
    if (o.isContainer()) {
      const auto& kids = static_cast<const Container&>(o).children();
      // Drawing a child takes longer than a trip to memory: two ahead its own fields, one
      // ahead what it reaches through them, which can be read once those fields have come.
      const std::size_t n = kids.size();
      if (n != 0) prefetchReached(*kids[0]);
      for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 < n) kids[i + 2]->prefetchForDraw();
        if (i + 1 < n) prefetchReached(*kids[i + 1]);
        const DisplayObject& child = *kids[i];
        object(child, m * child.matrix(), a, false);
      }
    }
    if (clip && drawnLook(o.look) && clip->isPlaying() && clip->totalFrames() > 1 && !textsOnly) {
      runningTag(*clip, o.look.box, m, a);
    }
  }
  if (innerGlow && !textsOnly) glows(o, m, a, true);

  if (clipped) popMask();
}

void Renderer::Impl::content(const DisplayObject& o, const Clip* clip, const Matrix& m, double a) {
  if (o.isContainer()) {
    look(o, o.look, m, a, clip);
    return;
  }
  if (o.displayKind() == DisplayKind::Button) {
    look(o, static_cast<const SimpleButton&>(o).currentLook(), m, a, nullptr);
    return;
  }
  look(o, o.look, m, a, nullptr);
  if (o.displayKind() == DisplayKind::Text) {
    textField(static_cast<const TextField&>(o), m, a);
  } else if (o.displayKind() == DisplayKind::Picture && !textsOnly) {
    bitmap(static_cast<const Bitmap&>(o), m, a);
  }
}

bool Renderer::Impl::onScreen(const Rect& d) const {
  const SDL_Rect& area = clips.empty() ? viewport : clips.back();
  return d.right() >= area.x && d.x <= area.x + area.w && d.bottom() >= area.y &&
         d.y <= area.y + area.h;
}

namespace {
// A hash of the inputs, to tell at once inputs that differ from the last ones; equal hashes
// say nothing for certain, so equal inputs are then compared in full.
std::uint64_t hashOf(std::span<const double> in) {
  std::uint64_t h = 0x9E3779B97F4A7C15u;
  for (double v : in) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 0x100000001B3u;
    h ^= h >> 29;
  }
  return h;
}
}  // namespace

// `in` holds what the shapes are made from, the output's size last. Kept shapes are made from
// nothing but their inputs: the painter keeps no rows of an earlier fill when they start (an
// outline could take those up) and none when they end.
template <class Make>
void Renderer::Impl::drawKept(const DisplayObject& o, KeptPart part, std::span<const double> in,
                              Make&& make) {
  if (!painter.spans() || painter.keepsTracedRows()) {
    make();
    return;
  }
  // What differs from the last frame (most of what moves) is made afresh at once; only what
  // looks the same goes on to the kept shapes.
  std::uint64_t hash = hashOf(in);
  std::uint64_t& lastHash = o.keptHashes_[std::size_t(part)];
  if (hash != lastHash) {
    lastHash = hash;
    make();
    return;
  }
  auto& slot = o.keptShapes_;
  if (!slot || slot->renderer != this) {  // first drawn, or last drawn by another renderer
    slot.reset(new draw::KeptShapes);
    slot->renderer = this;
  }
  draw::Kept* kept = &slot->look;
  if (part != KeptPart::Look) {
    auto& glow = part == KeptPart::InnerGlow ? slot->innerGlow : slot->outerGlow;
    if (!glow) glow = std::make_unique<draw::Kept>();
    kept = glow.get();
  }
  draw::Kept& k = *kept;
  if (k.madeFrom == in && k.recorded) {
    if (k.rects.replayable) {
      batch.replay(k.rects);
      ++stats.shapesKept;
    } else {
      make();
    }
    return;
  }
  // Drawn alike in two frames running (as far as the hash tells): kept from now on, unless
  // the inputs cannot equal themselves (a NaN).
  k.madeFrom.assign(in);
  k.recorded = false;
  if (!(k.madeFrom == in)) {
    make();
    return;
  }
  k.rects.clear();
  batch.record(&k.rects);
  make();
  batch.record(nullptr);
  if (painter.keepsTracedRows()) k.rects.replayable = false;
  k.recorded = true;
}

namespace {
constexpr std::size_t SHAPE_INPUTS = 11;
double* putShape(double* in, Shape shape, const Rect& box, const Matrix& m) {
  for (double v :
       {double(shape), box.x, box.y, box.width, box.height, m.a, m.b, m.c, m.d, m.tx, m.ty})
    *in++ = v;
  return in;
}
}  // namespace

void Renderer::Impl::shapeOf(const DisplayObject& o, const Look& l, const Matrix& m, double a) {
  SDL_Color fill = colorOf(l.fill, a * l.fillAlpha),
            line = colorOf(l.line, l.outlined ? a * l.fillAlpha : 0);
  std::array<double, SHAPE_INPUTS + 2 + OUTPUT_INPUTS> in;
  double* at = putShape(in.data(), l.shape, l.box, m);
  *at++ = double(draw::packed(fill));
  *at++ = double(draw::packed(line));
  putOutput(at);
  drawKept(o, KeptPart::Look, in, [&] {
    painter.fill(l.shape, l.box, m, fill);
    Point unit = stageScale(m);
    if (unit.x > 1e-9 && unit.y > 1e-9) {
      double wx = OUTLINE_WIDTH / unit.x, wy = OUTLINE_WIDTH / unit.y;
      if (l.outlined && l.box.width > 3 * wx && l.box.height > 3 * wy) {
        painter.band(l.shape, l.box, m, {0, 0}, {-wx, -wy}, line);
      }
    }
  });
}

void Renderer::Impl::look(const DisplayObject& o, const Look& l, const Matrix& m, double a,
                          const Clip* clip) {
  if (!drawnLook(l)) return;
  if (!onScreen(m.mapRect(l.box))) return;
  if (!textsOnly) shapeOf(o, l, m, a);
  if (l.showsLabel && clip) {
    std::string label = clip->currentLabel();
    if (l.caption.empty()) {
      if (auto mark = markForLabel(label)) {
        // A checklist mark: the symbol fills most of its box.
        double size = std::min(l.box.width, l.box.height) * 0.8;
        caption(o, *mark, size, l.captionColor, true, l.box, m, a);
        return;
      }
      caption(o, label, l.captionSize, l.captionColor, false, l.box, m, a);
      return;
    }
    scratch.assign(l.caption);
    if (!label.empty()) {
      scratch += '\n';
      scratch += label;
    }
    caption(o, scratch, l.captionSize, l.captionColor, false, l.box, m, a);
    return;
  }
  caption(o, l.caption, l.captionSize, l.captionColor, false, l.box, m, a);
}

void Renderer::Impl::caption(const DisplayObject& o, std::string_view text, double size,
                             std::uint32_t color, bool bold, const Rect& box, const Matrix& m,
                             double a) {
  if (text.empty() || size <= 0) return;
  double pad = std::min(4.0, box.width * 0.05);
  double availW = std::max(box.width - 2 * pad, 1.0), availH = std::max(box.height - 2 * pad, 1.0);
  auto& memos = memosOf(o).slots;
  using Slot = draw::TextMemos::Slot;
  Prepared p = prepare(memos[Slot::Caption], text, size, bold, availW, draw::Wrap::AT_NEWLINES,
                       draw::LineAlign::Center, m, color, a);
  if (!p.text.texture) return;
  double w = p.text.width * p.unit, h = p.text.height * p.unit;
  // Too big for its box: a smaller size, though never below a readable one; past that the
  // caption may spill over its box rather than become unreadable.
  constexpr double READABLE = 9;
  if ((w > availW * 1.01 || h > availH * 1.01) && size > READABLE) {
    double shrink = std::min(availW / w, availH / h);
    double smaller = std::max(READABLE, std::floor(size * shrink));
    if (smaller < size) {
      Prepared q = prepare(memos[Slot::ShrunkCaption], text, smaller, bold, availW,
                           draw::Wrap::AT_NEWLINES, draw::LineAlign::Center, m, color, a);
      if (q.text.texture) {
        p = q;
        w = p.text.width * p.unit;
        h = p.text.height * p.unit;
      }
    }
  }
  if (textsOnly) return;
  // A caption is a label: it stays upright and unmirrored at the middle of its shape,
  // however the shape turns, so that it can always be read (and it blits fast).
  Point c = m.apply(box.center());
  painter.deviceImage(p.text.texture, float(c.x - p.text.width / 2.0),
                      float(c.y - p.text.height / 2.0), p.text.width, p.text.height, p.tint);
}

void Renderer::Impl::textField(const TextField& t, const Matrix& m, double a) {
  const Rect& box = t.box;
  if (!onScreen(m.mapRect(box))) return;
  if (t.background && !textsOnly) painter.fill(Shape::Rect, box, m, colorOf(t.backgroundColor, a));
  if (t.border && !textsOnly) {
    Point unit = stageScale(m);
    if (unit.x > 1e-9 && unit.y > 1e-9) {
      painter.band(Shape::Rect, box, m, {0, 0}, {-OUTLINE_WIDTH / unit.x, -OUTLINE_WIDTH / unit.y},
                   colorOf(0x000000, a));
    }
  }
  if (t.text.empty()) return;
  constexpr double GUTTER = 2;
  draw::LineAlign align = t.align == TextAlign::Center  ? draw::LineAlign::Center
                          : t.align == TextAlign::Right ? draw::LineAlign::Right
                                                        : draw::LineAlign::Left;
  bool lines = t.multiline || t.text.find('\n') != std::string::npos;
  int wrapMode = lines ? draw::Wrap::AT_NEWLINES : draw::Wrap::SINGLE_LINE;
  double wrapUnits = t.wordWrap ? std::max(box.width - 2 * GUTTER, 1.0) : 0.0;
  if (t.wordWrap) wrapMode = draw::Wrap::AT_NEWLINES;
  Prepared p = prepare(memosOf(t).slots[draw::TextMemos::Field], t.text, t.size, t.bold, wrapUnits,
                       wrapMode, align, m, t.textColor, a);
  if (!p.text.texture || textsOnly) return;
  double w = p.text.width * p.unit, h = p.text.height * p.unit;
  double x = box.x + GUTTER;
  if (t.align == TextAlign::Center) x = box.x + (box.width - w) / 2;
  if (t.align == TextAlign::Right) x = box.right() - GUTTER - w;
  double anchorX = t.align == TextAlign::Center ? 0.5 : t.align == TextAlign::Right ? 1.0 : 0.0;
  placeText(p, {x, box.y + GUTTER, w, h}, {anchorX, 0}, m);
}

void Renderer::Impl::bitmap(const Bitmap& b, const Matrix& m, double a) {
  const auto& data = b.data;
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->pixels.size() < std::size_t(data->width) * std::size_t(data->height)) {
    return;
  }
  Rect box{0, 0, double(data->width), double(data->height)};
  if (!onScreen(m.mapRect(box))) return;
  // A picture changed in place (its version bumped) is uploaded again.
  auto& entry = bitmaps[data.get()];
  if (!entry.texture || entry.data.lock() != data || entry.version != data->version ||
      entry.width != data->width || entry.height != data->height) {
    entry.texture.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, data->width, data->height));
    if (!entry.texture) return;
    SDL_UpdateTexture(entry.texture.get(), nullptr, data->pixels.data(), data->width * 4);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.data = data;
    entry.version = data->version;
    entry.width = data->width;
    entry.height = data->height;
    entry.smooth = !b.smoothing;  // forces the scale mode below
  }
  if (entry.smooth != b.smoothing) {
    batch.flush();
    SDL_SetTextureScaleMode(entry.texture.get(),
                            b.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    entry.smooth = b.smoothing;
  }
  painter.image(entry.texture.get(), box, m, colorOf(0xFFFFFF, a));
}

void Renderer::Impl::runningTag(const Clip& clip, const Rect& box, const Matrix& m, double a) {
  Rect d = m.mapRect(box);
  if (!onScreen(d)) return;
  draw::TextMemos& memos = memosOf(clip);
  using Slot = draw::TextMemos::Slot;
  // The tag's text changes only with the frame: the memo's entry holds it meanwhile.
  const int frame = clip.currentFrame(), total = clip.totalFrames();
  std::string_view tag;
  char buffer[40];
  const std::string* shown = texts.memoText(memos.slots[Slot::Tag]);
  if (shown && memos.tagFrame == frame && memos.tagTotal == total) {
    tag = *shown;
  } else {
    int n = std::snprintf(buffer, sizeof buffer, "\u25B6 %d/%d", frame, total);
    if (n <= 0) return;
    tag = std::string_view(buffer, std::size_t(n));
  }
  Matrix toOutput{outX, 0, 0, outY, 0, 0};
  auto prepared = [&](Slot slot, std::string_view s) {
    return prepare(memos.slots[slot], s, TAG_TEXT_SIZE, false, 0, draw::Wrap::SINGLE_LINE,
                   draw::LineAlign::Left, toOutput, 0xFFFFFF, a);
  };
  Prepared p = prepared(Slot::Tag, tag);
  memos.tagFrame = frame;
  memos.tagTotal = total;
  if (p.text.texture && p.text.width + 6 > d.width)
    p = prepared(Slot::TagSign, "\u25B6");  // room for the sign only
  const auto& t = p.text;
  if (!t.texture || t.width + 6 > d.width || t.height + 2 > d.height) return;
  float x0 = float(std::round(d.x)) + 1, y0 = float(std::round(d.y)) + 1;
  painter.deviceRect(x0, y0, x0 + float(t.width) + 4, y0 + float(t.height),
                     colorOf(0x202020, a * 0.7));
  painter.deviceImage(t.texture, x0 + 2, y0, t.width, t.height, p.tint);
}

void Renderer::Impl::gatherShapes(const DisplayObject& o, const Matrix& m, bool isTop) {
  if (glowShapes.size() >= GLOW_SHAPES) return;
  if (!isTop && (!o.visible || o.isMask())) return;
  if (o.displayKind() == DisplayKind::Text) {
    glowShapes.push_back({Shape::Rect, static_cast<const TextField&>(o).box, m});
  } else if (o.displayKind() == DisplayKind::Picture) {
    if (auto b = o.ownBounds()) glowShapes.push_back({Shape::Rect, *b, m});
  } else if (o.displayKind() == DisplayKind::Button) {
    const Look& l = static_cast<const SimpleButton&>(o).currentLook();
    if (drawnLook(l)) glowShapes.push_back({l.shape, l.box, m});
  } else if (drawnLook(o.look)) {
    glowShapes.push_back({o.look.shape, o.look.box, m});
  }
  // An object with a shape of its own glows around that shape; one without (a group)
  // glows around the shapes inside it.
  if (isTop && !glowShapes.empty()) return;
  if (o.isContainer()) {
    for (const auto& child : static_cast<const Container&>(o).children()) {
      gatherShapes(*child, m * child->matrix(), false);
    }
  }
}

namespace {
double glowIntensity(const GlowFilter& f, double a) {
  return std::clamp(f.alpha, 0.0, 1.0) * std::clamp(f.strength / 2, 0.0, 1.0) * a;
}
}  // namespace

void Renderer::Impl::glows(const DisplayObject& o, const Matrix& m, double a, bool inner) {
  if (std::none_of(o.filters.begin(), o.filters.end(), [&](const GlowFilter& f) {
        return f.inner == inner && glowIntensity(f, a) > 0;
      })) {
    return;
  }
  glowShapes.clear();
  gatherShapes(o, m, true);
  std::vector<double>& in = glowInputs;
  in.clear();
  in.push_back(a);
  for (const GlowFilter& f : o.filters) {
    if (f.inner == inner)
      in.insert(in.end(), {double(f.color), f.alpha, f.blurX, f.blurY, f.strength});
  }
  for (const ShapeRef& s : glowShapes) {
    in.resize(in.size() + SHAPE_INPUTS);
    putShape(in.data() + in.size() - SHAPE_INPUTS, s.shape, s.box, s.toDevice);
  }
  in.resize(in.size() + OUTPUT_INPUTS);
  putOutput(in.data() + in.size() - OUTPUT_INPUTS);
  drawKept(o, inner ? KeptPart::InnerGlow : KeptPart::OuterGlow, in,
           [&] { glowBands(o, a, inner); });
}

void Renderer::Impl::glowBands(const DisplayObject& o, double a, bool inner) {
  for (const GlowFilter& f : o.filters) {
    if (f.inner != inner) continue;
    double intensity = glowIntensity(f, a);
    if (intensity <= 0) continue;
    double reachX = std::max(1.0, f.blurX * 0.6),
           reachY = std::max(1.0, f.blurY * 0.6);  // stage units
    int layers =
        std::clamp(int(std::lround(std::max(reachX * outX, reachY * outY) / GLOW_LAYER_PIXELS)), 1,
                   GLOW_LAYERS);
    for (const ShapeRef& s : glowShapes) {
      Point unit = stageScale(s.toDevice);
      if (unit.x <= 1e-9 || unit.y <= 1e-9) continue;
      double rx = reachX / unit.x, ry = reachY / unit.y;
      // Layers fade away from the edge: outward for an outer glow, inward for an inner one.
      for (int k = 0; k < layers; ++k) {
        double near = double(k) / layers, far = double(k + 1) / layers;
        SDL_Color c = colorOf(f.color, intensity * 0.8 * (1.0 - near));
        if (inner) {
          painter.band(s.shape, s.box, s.toDevice, {-rx * near, -ry * near}, {-rx * far, -ry * far},
                       c);
        } else {
          painter.band(s.shape, s.box, s.toDevice, {rx * far, ry * far}, {rx * near, ry * near}, c);
        }
      }
    }
  }
}

bool Renderer::Impl::pushMask(const DisplayObject& mask) {
  std::optional<Rect> b = mask.getBounds(nullptr);
  if (!b) return false;
  int x0 = int(std::floor(b->x * outX)), y0 = int(std::floor(b->y * outY));
  int x1 = int(std::ceil(b->right() * outX)), y1 = int(std::ceil(b->bottom() * outY));
  const SDL_Rect& outer = clips.empty() ? viewport : clips.back();
  x0 = std::max(x0, outer.x);
  y0 = std::max(y0, outer.y);
  x1 = std::min(x1, outer.x + outer.w);
  y1 = std::min(y1, outer.y + outer.h);
  if (x1 <= x0 || y1 <= y0) return false;
  batch.flush();
  clips.push_back({x0, y0, x1 - x0, y1 - y0});
  SDL_RenderSetClipRect(target, &clips.back());
  return true;
}

void Renderer::Impl::popMask() {
  batch.flush();
  clips.pop_back();
  SDL_RenderSetClipRect(target, clips.empty() ? nullptr : &clips.back());
}

}  // namespace rt
