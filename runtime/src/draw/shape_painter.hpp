#pragma once
// Turns placeholder shapes (rectangles, rounded rectangles, ellipses) into triangles in
// device pixels: fills, bands along the edge (outlines, glows) and textured quads.
//
// Every shape of one kind is traced with the same number of points for a given detail,
// point i of one matching point i of another, so a band between a shape and a grown or
// shrunk copy of it is a plain strip of quads.

#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "rt/geometry.hpp"
#include "rt/look.hpp"
#include "vertex_batch.hpp"

namespace rt::draw {

// The corner radius of a rounded rectangle look, in its own units.
double cornerRadius(const Rect& box);

// Whether the transform keeps edges horizontal and vertical (no rotation but quarter turns).
bool keepsAxes(const Matrix& m);

class ShapePainter {
 public:
  explicit ShapePainter(VertexBatch& batch) : batch_(batch) {}

  void fill(Shape shape, const Rect& box, const Matrix& toDevice, SDL_Color color);
  // The band between the shape grown by `outer` and grown by `inner` (own units per axis;
  // negative shrinks). outer must be at least inner on both axes.
  void band(Shape shape, const Rect& box, const Matrix& toDevice, Point outer, Point inner, SDL_Color color);
  // A texture stretched over `box`, tinted by `color` (white keeps its colours).
  void image(SDL_Texture* texture, const Rect& box, const Matrix& toDevice, SDL_Color color);
  // An axis-aligned rectangle straight in device pixels.
  void deviceRect(float x0, float y0, float x1, float y1, SDL_Color color);

 private:
  // The shape's outline in device pixels, into `out`.
  void trace(Shape shape, const Rect& box, Point grow, int detail, bool roundCorners, const Matrix& m,
             std::vector<SDL_FPoint>& out);
  const std::vector<Point>& unitCircle(int points);
  int ellipseDetail(const Rect& box, const Matrix& m) const;
  int cornerDetail(double radiusPx) const;

  VertexBatch& batch_;
  std::map<int, std::vector<Point>> circles_;
  std::vector<SDL_FPoint> outer_, inner_;
};

}  // namespace rt::draw
