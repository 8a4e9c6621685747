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
// Whether it keeps them without any turn at all.
bool upright(const Matrix& m);

class ShapePainter {
 public:
  explicit ShapePainter(VertexBatch& batch) : batch_(batch) {}

  // Spans: shapes go to SDL as rows of filled rectangles instead of triangles. SDL's
  // software renderer fills every blended triangle through a temporary surface, which
  // costs far more than the pixels; its rectangle fill has no such cost. Rows are cut at
  // pixel centres, so shapes stay exact under any transform.
  void setSpans(bool spans) { spans_ = spans; }
  bool spans() const { return spans_; }
  // The output's size in pixels: rows and spans outside it are not made.
  void setViewport(int width, int height) {
    viewWidth_ = width;
    viewHeight_ = height;
    traced_.shape = Shape::None;
    outerEdge_.shape = innerEdge_.shape = Shape::None;
  }

  void fill(Shape shape, const Rect& box, const Matrix& toDevice, SDL_Color color);
  // The band between the shape grown by `outer` and grown by `inner` (own units per axis;
  // negative shrinks). outer must be at least inner on both axes.
  void band(Shape shape, const Rect& box, const Matrix& toDevice, Point outer, Point inner,
            SDL_Color color);
  // A texture stretched over `box`, tinted by `color` (white keeps its colors).
  void image(SDL_Texture* texture, const Rect& box, const Matrix& toDevice, SDL_Color color);
  // A texture at its own size in device pixels, top left at (x, y) rounded to whole pixels.
  void deviceImage(SDL_Texture* texture, float x, float y, int width, int height, SDL_Color color);
  // An axis-aligned rectangle straight in device pixels.
  void deviceRect(float x0, float y0, float x1, float y1, SDL_Color color);

  // Whether rows of a fill are kept for the outline that may follow it.
  bool keepsTracedRows() const { return traced_.shape != Shape::None; }

 private:
  // The shape's outline in device pixels, into `out`.
  void trace(Shape shape, const Rect& box, Point grow, int detail, bool roundCorners,
             const Matrix& m, std::vector<SDL_FPoint>& out);
  const std::vector<Point>& unitCircle(int points);
  int ellipseDetail(const Rect& box, const Matrix& m) const;
  int cornerDetail(double radiusPx) const;

  // The pixel rows a convex polygon covers: for row first + i, columns [from[i], to[i]).
  // The arrays only grow, so that a steady frame neither allocates nor clears them.
  struct Rows {
    int first = 0;
    int count = 0;
    std::vector<int> from, to;
    int size() const { return count; }
    void clear() { count = 0; }
    void reset(int firstRow, int rows) {
      first = firstRow;
      count = rows;
      if (from.size() < std::size_t(rows)) {
        from.resize(std::size_t(rows));
        to.resize(std::size_t(rows));
      }
    }
  };
  void scan(const std::vector<SDL_FPoint>& polygon, Rows& rows) const;
  // The rows of shapes under any transform, every pixel whose centre lies inside, worked out
  // row by row from the shape itself, with no polygon. Each is false, with no rows, for a
  // shape whose ends would lie far off any screen.
  // The ellipse inscribed in `box`:
  bool ellipseRows(const Rect& box, const Matrix& m, Rows& rows) const;
  // A box:
  bool boxRows(const Rect& box, const Matrix& m, Rows& rows) const;
  // A box with elliptic corners of radii rx, ry (own units, both above 0):
  bool roundRows(const Rect& box, double rx, double ry, const Matrix& m, Rows& rows) const;
  // The rows of a shape grown by `grow` under a turning transform: from the functions above,
  // or far off any screen from a polygon traced into `points` and scanned.
  void turnedRows(Shape shape, const Rect& box, Point grow, bool roundCorners, const Matrix& m,
                  std::vector<SDL_FPoint>& points, Rows& rows);
  // The rows of an upright box with elliptic corners of radii rx, ry (device pixels): a
  // rectangle when they are 0, an ellipse when they are half its size.
  void uprightRows(const Rect& deviceBox, double rx, double ry, Rows& rows) const;
  // The rows of a shape grown by `grow`, under a transform without rotation.
  void uprightRows(Shape shape, const Rect& box, Point grow, bool roundCorners, const Matrix& m,
                   Rows& rows) const;
  // The rows left after taking `wx` pixels off each side and `wy` rows off the top and the
  // bottom of every edge: what lies inside an outline of that width, in whole pixels.
  static void erodeRows(const Rows& rows, int wx, int wy, Rows& out);
  void fillRows(const Rows& rows, SDL_Color color);
  void bandRows(const Rows& outer, const Rows& inner, SDL_Color color);

  VertexBatch& batch_;
  std::map<int, std::vector<Point>> circles_;
  std::vector<SDL_FPoint> outer_, inner_;
  mutable std::vector<float> low_, high_;
  Rows outerRows_, innerRows_;
  PixelRects wholeRows_;
  std::vector<int> rightFrom_;  // where each row's right part starts, for bandRows
  // The edge whose rows outerRows_ and innerRows_ hold, when a band made them: the layers of
  // a glow share their edges (a layer's inner edge is the next one's outer edge), so the next
  // layer takes those rows as they are. Shape::None: rows of no such edge.
  struct Edge {
    Shape shape = Shape::None;
    Rect box;
    Point grow;
    bool roundCorners = false;
    Matrix m;
    friend bool operator==(const Edge&, const Edge&) = default;
  };
  Edge outerEdge_, innerEdge_;
  template <class MakeOuter, class MakeInner>
  void edgeRows(const Edge& outer, const Edge& inner, MakeOuter&& makeOuter, MakeInner&& makeInner);
  // What outerRows_ holds after a fill, so that the outline just after it (a band from the
  // shape's own edge inwards) need not trace the same edge again.
  struct Traced {
    Shape shape = Shape::None;
    Rect box;
    Matrix m;
  } traced_;
  bool sameAsTraced(Shape shape, const Rect& box, const Matrix& m) const {
    return traced_.shape == shape && traced_.box == box && traced_.m == m;
  }
  bool spans_ = false;
  int viewWidth_ = 0;
  int viewHeight_ = 0;
};

}  // namespace rt::draw
