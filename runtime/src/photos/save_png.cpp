/*
 * Encodes a picture as PNG in memory and then hands the finished bytes over to be stored.
 * encodePng checks the image, wraps its pixels in an SDL surface and lets SDL_image write through
 * an SDL_RWops whose callbacks land in a MemoryFile. savePng passes the result to
 * files::writeAtomically, so the target file is not touched when encoding fails.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "../files/durable_write.hpp"
#include "png_bytes.hpp"
#include "rt/bitmap.hpp"
#include "rt/png.hpp"

namespace rt {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// SDL_FreeRW releases only the struct from SDL_AllocRW and does not call close, so it does not
// matter that the MemoryFile, declared later in encodePng, is destroyed first.
struct StreamDeleter {
  void operator()(SDL_RWops* s) const { SDL_FreeRW(s); }
};

// An SDL stream that keeps what is written to it.
struct MemoryFile {
  std::string bytes;
  std::size_t at = 0;

  static MemoryFile& of(SDL_RWops* stream) {
    return *static_cast<MemoryFile*>(stream->hidden.unknown.data1);
  }
  static Sint64 size(SDL_RWops* stream) { return Sint64(of(stream).bytes.size()); }
  static Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemoryFile& file = of(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? Sint64(file.at)
                                                : Sint64(file.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    file.at = std::size_t(base + offset);
    return Sint64(file.at);
  }
  static std::size_t read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
  static std::size_t write(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
    MemoryFile& file = of(stream);
    // An exception must not unwind through SDL's C code, so running out of memory is reported as
    // zero objects written.
    try {
      const std::size_t n = size * count;
      // Writes may overwrite as well as append: with 20 bytes held and at = 8, n = 25 grows the
      // buffer to 33, while n = 4 changes bytes 8 to 11 in place.
      if (file.at + n > file.bytes.size()) file.bytes.resize(file.at + n);
      std::memcpy(file.bytes.data() + file.at, data, n);
      file.at += n;
      return count;
    } catch (const std::bad_alloc&) {
      SDL_SetError("out of memory");
      return 0;
    }
  }
  static int close(SDL_RWops*) { return 0; }
};

}  // namespace

std::optional<std::string> encodePng(const BitmapData& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "the picture is empty";
    return std::nullopt;
  }
  // The surface reads width * height pixels straight from this vector, so a shorter one would be
  // read past its end.
  if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)) {
    error = "the picture's pixels do not match its size";
    return std::nullopt;
  }
  // SDL only reads the pixels to encode them; the surface borrows them for this call.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
      image.width * 4, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_RWops, StreamDeleter> stream(SDL_AllocRW());
  if (!surface || !stream) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return std::nullopt;
  }
  MemoryFile file;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &file;
  stream->size = &MemoryFile::size;
  stream->seek = &MemoryFile::seek;
  stream->read = &MemoryFile::read;
  stream->write = &MemoryFile::write;
  stream->close = &MemoryFile::close;
  // The 0 leaves the stream for its unique_ptr to release; otherwise it would be closed here as
  // well.
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    error = std::string("cannot encode the picture: ") + IMG_GetError();
    return std::nullopt;
  }
  return std::move(file.bytes);
}

bool savePng(const BitmapData& image, const std::filesystem::path& file, std::string* error) {
  std::string why;
  const auto bytes = encodePng(image, why);
  if (bytes && files::writeAtomically(file, *bytes, why)) return true;
  if (error) *error = why;
  return false;
}

}  // namespace rt
