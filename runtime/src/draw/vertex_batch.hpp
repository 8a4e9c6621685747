#pragma once
// Collects triangles for SDL_RenderGeometry and hands them over in as few calls as the
// texture and blend mode allow. The vectors are kept between frames, so a steady frame
// allocates nothing.

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace rt::draw {

SDL_Color colorOf(std::uint32_t rgb, double alpha);

using SubmitObserver =
    std::function<void(SDL_Texture*, SDL_BlendMode, std::span<const SDL_Vertex>, std::span<const int>)>;

class VertexBatch {
 public:
  explicit VertexBatch(SDL_Renderer* target) : target_(target) {}

  // Starts (or continues) a run of geometry with this texture and blend mode.
  void use(SDL_Texture* texture, SDL_BlendMode mode) {
    if (texture != texture_ || mode != mode_) {
      flush();
      texture_ = texture;
      mode_ = mode;
    }
  }
  // Untextured geometry of this colour: opaque colours skip blending, which lets the
  // software renderer fill axis-aligned quads at memory speed.
  void useColor(SDL_Color c) { use(nullptr, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND); }

  int vertex(float x, float y, SDL_Color c, float u = 0, float v = 0) {
    vertices_.push_back(SDL_Vertex{{x, y}, c, {u, v}});
    return int(vertices_.size()) - 1;
  }
  void triangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // An axis-aligned rectangle, corners in the order and winding the software renderer
  // recognises as a rectangle (and then fills or blits without triangle set-up).
  void axisQuad(float x0, float y0, float x1, float y1, SDL_Color c, float u0 = 0, float v0 = 0,
                float u1 = 0, float v1 = 0) {
    int i = vertex(x0, y0, c, u0, v0);
    vertex(x1, y0, c, u1, v0);
    vertex(x1, y1, c, u1, v1);
    vertex(x0, y1, c, u0, v1);
    triangle(i, i + 1, i + 2);
    triangle(i, i + 2, i + 3);
  }

  void flush();
  void setObserver(SubmitObserver o) { observer_ = std::move(o); }

  // Counters since the last resetCounters().
  int calls = 0;
  int verticesSent = 0;
  int indicesSent = 0;
  void resetCounters() { calls = verticesSent = indicesSent = 0; }

 private:
  SDL_Renderer* target_;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SubmitObserver observer_;
};

}  // namespace rt::draw
