#pragma once
// Text as textures: fonts opened once per pixel size, rendered texts kept in a bounded
// least-recently-used cache, keyed by text, size, boldness, wrapping, alignment and color.
// A GPU renderer is best given white text tinted when drawn (one texture for every color);
// SDL's software renderer blits a tinted or faded texture several times slower than a
// plain one, so there the color and opacity are rendered into the texture instead.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "font_files.hpp"

namespace rt::draw {

// How a text is broken into lines.
namespace Wrap {
constexpr int SINGLE_LINE = -1;
constexpr int AT_NEWLINES = 0;
// Any positive value: the width in pixels at which lines wrap (newlines wrap too).
}  // namespace Wrap

enum class LineAlign { Left = 0, Center = 1, Right = 2 };

class TextCache {
 public:
  struct Text {
    SDL_Texture* texture = nullptr;  // owned by the cache; valid until the next trim()
    int width = 0;
    int height = 0;
  };

  explicit TextCache(SDL_Renderer* target);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  void setFontFiles(FontFiles files);
  // False when no usable font exists; said once on stderr, and text is then skipped.
  bool hasFont();

  // An empty Text when there is no font or the text cannot be rendered. `color` (with its
  // alpha) is rendered into the texture.
  Text get(std::string_view text, int pixelSize, bool bold, int wrap, LineAlign align,
           SDL_Color color = {255, 255, 255, 255});

  // What one place that draws a text every frame (an object's caption, say) got from get()
  // last: while the cache has freed nothing since, that entry is found again by comparing its
  // key, without hashing. A memo is never out of date, only unused: each get() through it
  // checks the key and refreshes the entry's place in the LRU order as a lookup does.
  class Memo;
  Text get(Memo& memo, std::string_view text, int pixelSize, bool bold, int wrap, LineAlign align,
           SDL_Color color = {255, 255, 255, 255});
  // The text of the memo's entry, while the entry is in the cache.
  const std::string* memoText(const Memo& memo) const;
  // Asks the memory for the memo's entry, while it is in the cache, ahead of a get().
  void prefetch(const Memo& memo) const;

  // Texts rendered ahead of their first draw, in idle time: until `deadline`, get() renders what
  // it lacks as always; past it, or once the cache is at its limits (what is rendered ahead
  // never pushes out what is drawn), get() gives an empty Text for a text not in the cache and
  // says so in deadlinePassed(). No deadline: every text is rendered.
  using Deadline = std::optional<std::chrono::steady_clock::time_point>;
  void renderUntil(Deadline deadline);
  bool deadlinePassed() const { return deadlinePassed_; }

  // Drops the least recently used texts over the limits. Called between frames, so that
  // every texture handed out during a frame stays valid until the frame is drawn.
  void trim();
  void setLimits(std::size_t entries, std::size_t bytes);
  std::size_t size() const { return lru_.size(); }
  std::size_t bytes() const { return bytes_; }
  int renders() const { return renders_; }  // texts rendered so far (cache misses)

 private:
  struct Key {
    std::string_view text;
    int size;
    bool bold;
    int wrap;
    LineAlign align;
    std::uint32_t color;  // 0xAARRGGBB
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  struct Entry {
    std::string text;
    int size;
    bool bold;
    int wrap;
    LineAlign align;
    std::uint32_t color;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, SDL_DestroyTexture};
    int width = 0;
    int height = 0;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;  // uses_ at its last use
    Key key() const { return {text, size, bold, wrap, align, color}; }
  };

  using Entries = std::list<Entry>;
  // The entry for the key, made when missing; lru_.end() when there is none to give.
  Entries::iterator entryFor(std::string_view text, int pixelSize, bool bold, int wrap,
                             LineAlign align, SDL_Color color);
  static Text textOf(const Entry& e) { return {e.texture.get(), e.width, e.height}; }
  // Called whenever entries are freed: memos of an older generation are then unused.
  void forgetMemos() { generation_ = ++generations_; }

  TTF_Font* font(int pixelSize, bool bold);
  // A font file's bytes, read once per process: every size of a face opens from memory, where
  // opening it from disk costs several times as much, at each new size.
  using FontBytes = std::shared_ptr<const std::string>;
  static FontBytes bytesOf(const std::string& file);
  static int widestWord(TTF_Font* f, const std::string& text);
  void warnOnce(const std::string& what);
  static void fade(SDL_Surface* s, Uint8 alpha);

  SDL_Renderer* target_;
  bool ttfReady_ = false;
  bool resolved_ = false;
  bool usable_ = false;
  FontFiles files_;
  FontBytes regularBytes_, boldBytes_;  // outlive fonts_, which read from them
  std::map<int, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts_;
  Entries lru_;  // most recently used first once trim() has sorted it
  std::uint64_t uses_ = 0;
  std::unordered_map<Key, Entries::iterator, KeyHash> index_;  // keys view into lru_
  // The bytes bound the memory; the count only bounds the textures SDL keeps. It is well
  // above what a screen's loop shows: a count smaller than that, on a large tree of captions
  // that fade (each opacity is a texture of its own), had the cache render again, every
  // frame, what it had let go of the frame before.
  std::size_t maxEntries_ = 4096;
  std::size_t maxBytes_ = std::size_t(48) << 20;
  std::size_t bytes_ = 0;
  int renders_ = 0;
  Deadline deadline_;
  bool deadlinePassed_ = false;
  // Said once per run, however many renderers come and go (headless snapshots make many).
  static std::atomic<bool> fontWarningGiven_;
  // Generations are counted across all caches, so that a memo made with one cache is unused
  // by any other, even one made later at the same address.
  static std::atomic<std::uint64_t> generations_;
  std::uint64_t generation_ = ++generations_;
};

class TextCache::Memo {
  friend class TextCache;
  Entries::iterator entry_;
  std::uint64_t generation_ = 0;  // none: generations start at 1
};

}  // namespace rt::draw
