/*
 * Draws a display tree into an SDL surface in memory and returns its pixels as a bitmap. The
 * software renderer writes straight into that surface, so draw() must run before pixels() copies
 * it out. The free functions pair those two steps, on a fresh canvas or on one kept between calls.
 */
#include <cstring>
#include <stdexcept>
#include <string>

#include "rt/renderer.hpp"
#include "rt/stage.hpp"

namespace rt {

namespace {
SDL_Surface* makeSurface(int w, int h) {
  if (w <= 0 || h <= 0) throw std::invalid_argument("an offscreen picture needs a positive size");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s)
    throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
  return s;
}
}  // namespace

OffscreenCanvas::OffscreenCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(makeSurface(width, height), SDL_FreeSurface),
      sdl_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer) {
  if (!sdl_) throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
  renderer_ = std::make_unique<Renderer>(sdl_.get());
}

OffscreenCanvas::~OffscreenCanvas() {
  renderer_.reset();  // its textures belong to the SDL renderer, which goes next
}

void OffscreenCanvas::draw(const DisplayObject& root) {
  renderer_->drawFrame(root);
  // SDL may queue draw commands; the surface holds the picture only once they have run.
  SDL_RenderFlush(sdl_.get());
}

BitmapData OffscreenCanvas::pixels() {
  SDL_RenderFlush(sdl_.get());
  BitmapData out(width_, height_);
  SDL_Surface* s = surface_.get();
  bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
  for (int y = 0; y < height_; ++y) {
    // Rows are copied singly because pitch, in bytes, may exceed width * 4.
    const auto* row =
        static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch);
    std::memcpy(out.pixels.data() + std::size_t(y) * std::size_t(width_), row,
                std::size_t(width_) * 4);
  }
  if (locked) SDL_UnlockSurface(s);
  return out;
}

BitmapData drawToBitmap(const DisplayObject& root, int width, int height) {
  OffscreenCanvas canvas(width, height);
  canvas.draw(root);
  return canvas.pixels();
}

void installDrawing(Stage& stage) {
  auto canvas = std::make_shared<OffscreenCanvas>(int(Stage::WIDTH), int(Stage::HEIGHT));
  // The capture keeps the canvas alive; drawFrame clears it, so nothing of an earlier picture
  // remains.
  stage.drawToBitmap = [canvas](const DisplayObject& root) {
    canvas->draw(root);
    return canvas->pixels();
  };
}

}  // namespace rt
