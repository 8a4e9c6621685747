#include "vertex_batch.hpp"

#include <algorithm>
#include <array>

namespace rt::draw {

void VertexBatch::startRects(SDL_Color c) {
  flush();
  kind_ = Kind::Rects;
  color_ = c;
  mode_ = modeFor(c);
  splits_ = mode_ == SDL_BLENDMODE_NONE;
}

void VertexBatch::keep(float x0, float y0, float x1, float y1, SDL_Color c) {
  KeptRects& k = *recording_;
  // Whole pixels well inside float's exact range: merged heights add up exactly, as they do
  // in the batch.
  constexpr float EXACT = 1 << 22;
  auto whole = [](float v) { return v > -EXACT && v < EXACT && float(int(v)) == v; };
  if (!(whole(x0) && whole(y0) && whole(x1) && whole(y1))) k.replayable = false;
  if (k.runs.empty() || packed(k.runs.back().color) != packed(c)) {
    k.runs.push_back({c, std::uint32_t(k.rects.size()), 0});
  } else {
    SDL_FRect& last = k.rects.back();
    if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y0) {
      last.h += y1 - y0;
      return;
    }
  }
  KeptRects::Run& run = k.runs.back();
  k.rects.push_back(SDL_FRect{x0, y0, x1 - x0, y1 - y0});
  ++run.count;
}

// The first rectangle of a run goes through rect(), which may merge it with the batch's last
// one as the original call did; the rest were merged among themselves when kept.
void VertexBatch::replay(const KeptRects& kept) {
  for (const KeptRects::Run& run : kept.runs) {
    const SDL_FRect* r = kept.rects.data() + run.first;
    rect(r->x, r->y, r->x + r->w, r->y + r->h, run.color);
    for (const SDL_FRect* end = r + run.count; ++r != end;) {
      settleLast();
      push(*r);
    }
  }
}

// The first rectangle goes through rect(), which may merge it with the batch's last one; no
// later one can merge with the one before it (the writer merged those already), nor with
// what the first became, which ends where the first does. While the batch records, every
// one is kept as it goes.
VertexBatch::PixelWriter::Phase VertexBatch::handOne(PixelWriter::Phase phase, int x0, int x1,
                                                     int y0, int y1, SDL_Color c) {
  switch (phase) {
    case PixelWriter::Nothing: return PixelWriter::First;
    case PixelWriter::First: rect(float(x0), float(y0), float(x1), float(y1), c); break;
    default:
      keep(float(x0), float(y0), float(x1), float(y1), c);
      settleLast();
      push(SDL_FRect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)});
      break;
  }
  return recording_ ? PixelWriter::OneByOne : PixelWriter::Straight;
}

namespace {
// The column width for a width of whole pixels, as splitLast's sums make it.
constexpr int columnWidth(int width, int column) {
  int columns = (width + column - 1) / column;
  return (width + columns - 1) / columns;
}
}  // namespace

// SDL's software fill of a row of 16 pixels or more uses streaming stores and a fence: about
// a quarter of a microsecond a row, whatever its length, where a row of 15 pixels costs
// a tenth of that. Opaque rectangles of middling width are therefore cut into columns of
// at most 15 pixels; the wide ones (backgrounds) stay whole, where streaming pays.
SDL_FRect* VertexBatch::splitWhole(SDL_FRect* end, int width) {
  static constexpr auto widths = [] {
    std::array<int, std::size_t(SPLIT_WIDE)> w{};
    for (int i = 1; i < int(SPLIT_WIDE); ++i) w[std::size_t(i)] = columnWidth(i, int(SPLIT_COLUMN));
    return w;
  }();
  SDL_FRect& r = end[-1];
  const int step = widths[std::size_t(width)];
  const int x0 = int(r.x), x1 = x0 + width;
  r.w = float(step);
  for (int x = x0 + step; x < x1; x += step)
    *end++ = {float(x), r.y, float(std::min(step, x1 - x)), r.h};
  return end;
}

void VertexBatch::splitLast() {
  SDL_FRect r = rects_[count_ - 1];
  reserve(count_ + MAX_COLUMNS);
  constexpr float EXACT = 1 << 22;  // whole pixels here add up exactly as floats
  if (auto whole = std::size_t(r.w);
      float(whole) == r.w && r.x > -EXACT && r.x < EXACT && float(int(r.x)) == r.x) {
    count_ = std::size_t(splitWhole(rects_.data() + count_, int(whole)) - rects_.data());
    return;
  }
  // ceil of a positive quotient by truncation: std::ceil is a long sequence without SSE4.1.
  auto ceilOfPositive = [](float v) {
    int i = int(v);
    return i + (float(i) < v ? 1 : 0);
  };
  int columns = ceilOfPositive(r.w / SPLIT_COLUMN);
  float step = float(ceilOfPositive(r.w / float(columns)));
  float end = r.x + r.w;
  rects_[count_ - 1].w = step;
  for (float x = r.x + step; x < end; x += step) push({x, r.y, std::min(step, end - x), r.h});
}

void VertexBatch::flush() {
  if (kind_ == Kind::Triangles && !indices_.empty()) {
    if (texture_) {
      SDL_SetTextureBlendMode(texture_, mode_);
    } else {
      SDL_SetRenderDrawBlendMode(target_, mode_);
    }
    if (observer_) {
      Renderer::DrawCall call;
      call.texture = texture_;
      call.blend = mode_;
      call.vertices = vertices_;
      call.indices = indices_;
      observer_(call);
    }
    SDL_RenderGeometry(target_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++calls;
    verticesSent += int(vertices_.size());
    indicesSent += int(indices_.size());
  } else if (kind_ == Kind::Rects && count_ != 0) {
    settleLast();
    SDL_SetRenderDrawBlendMode(target_, mode_);
    SDL_SetRenderDrawColor(target_, color_.r, color_.g, color_.b, color_.a);
    if (observer_) {
      Renderer::DrawCall call;
      call.blend = mode_;
      call.rects = {rects_.data(), count_};
      call.rectColor = color_;
      observer_(call);
    }
    SDL_RenderFillRectsF(target_, rects_.data(), int(count_));
    ++calls;
    rectsSent += int(count_);
  }
  vertices_.clear();
  indices_.clear();
  count_ = 0;
  kind_ = Kind::None;
}

}  // namespace rt::draw
