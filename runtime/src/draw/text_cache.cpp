/*
 * Finds or renders the texture for a piece of text. A request goes from get() to entryFor(), which
 * looks in index_ and on a miss opens a font through font(), renders a surface, fades it and
 * uploads it as a texture at the front of lru_. index_ and the memos point into lru_, so code that
 * frees entries must also fix index_ and call forgetMemos(). A lookup never evicts: entries go
 * only in trim(), setFontFiles() and the destructor, which is what keeps textures valid while a
 * frame is being built.
 */
#include "text_cache.hpp"

#include <atomic>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>

#include "color.hpp"

namespace rt::draw {

namespace {
constexpr std::size_t MAX_FONTS = 48;
}  // namespace

std::atomic<bool> TextCache::fontWarningGiven_{false};
std::atomic<std::uint64_t> TextCache::generations_{0};

// Mixes in every field that Key's equality compares. The + 1 on wrap turns SINGLE_LINE (-1) into 0
// before the cast to unsigned.
std::size_t TextCache::KeyHash::operator()(const Key& k) const noexcept {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::size_t(k.size));
  mix(std::size_t(k.bold));
  mix(std::size_t(k.wrap + 1));
  mix(std::size_t(k.align));
  mix(std::size_t(k.color));
  return h;
}

TextCache::TextCache(SDL_Renderer* target) : target_(target) {
  ttfReady_ = TTF_Init() == 0;  // counted: every TTF_Init is matched by a TTF_Quit
}

// Textures and fonts are released here rather than by the members' own destructors, because those
// run after this body and the fonts must be closed before TTF_Quit.
TextCache::~TextCache() {
  index_.clear();
  lru_.clear();
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

// Cached texts were rendered with the old fonts, so they all go. fonts_ is emptied before the byte
// buffers are replaced, since open fonts still read from them. Setting resolved_ keeps hasFont()
// from searching for files and overriding this choice.
void TextCache::setFontFiles(FontFiles files) {
  index_.clear();
  lru_.clear();
  forgetMemos();
  fonts_.clear();
  bytes_ = 0;
  files_ = std::move(files);
  resolved_ = true;
  usable_ = false;
  if (!ttfReady_) {
    warnOnce(std::string("text is not drawn: the font library did not start: ") + TTF_GetError());
    return;
  }
  if (files_.regular.empty()) {
    warnOnce("text is not drawn: no DejaVu Sans font found (set CLINIC_FONT to a .ttf file)");
    return;
  }
  regularBytes_ = bytesOf(files_.regular);
  boldBytes_ = files_.bold.empty() ? nullptr : bytesOf(files_.bold);
  usable_ = true;
  // Opening one size proves that the file is a usable font; the font stays in fonts_ for later
  // requests at that size.
  if (!font(16, false)) {
    usable_ = false;
    warnOnce("text is not drawn: cannot open the font " + files_.regular + ": " + TTF_GetError());
  }
}

bool TextCache::hasFont() {
  if (!resolved_) {
    FontFiles found = findFontFiles();
    if (!found.problem.empty()) std::cerr << "clinic: " << found.problem << "; using DejaVu Sans\n";
    setFontFiles(std::move(found));
  }
  return usable_;
}

void TextCache::warnOnce(const std::string& what) {
  // exchange() returns the old value, so even with several threads only one of them prints.
  if (!fontWarningGiven_.exchange(true)) std::cerr << "clinic: " << what << "\n";
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
  // Size and boldness share one integer: 16 regular is 32, 16 bold is 33.
  int key = pixelSize * 2 + (bold ? 1 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // This closes every open font, so a pointer from an earlier font() call must not be kept across
  // another one.
  if (fonts_.size() >= MAX_FONTS) fonts_.clear();  // sizes come and go with animated scales
  // Without bytes for a bold face, the regular face is opened and SDL_ttf thickens it through the
  // style set below.
  const bool ownBold = bold && boldBytes_;
  const FontBytes& bytes = ownBold ? boldBytes_ : regularBytes_;
  TTF_Font* f =
      bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pixelSize)
            : TTF_OpenFont(ownBold ? files_.bold.c_str() : files_.regular.c_str(), pixelSize);
  if (!f) return nullptr;
  if (bold && !ownBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  fonts_.emplace(key, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(f, TTF_CloseFont));
  return f;
}

TextCache::FontBytes TextCache::bytesOf(const std::string& file) {
  // The lock is held while reading, so two threads never read the same file twice. A failed read
  // is stored as null and not retried.
  static std::mutex guard;
  static std::map<std::string, FontBytes> read;
  const std::lock_guard<std::mutex> lock(guard);
  if (auto it = read.find(file); it != read.end()) return it->second;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  // Unreadable here: the font is opened from its file, which says why when it fails.
  FontBytes bytes =
      in && all.str().size() > 0 ? std::make_shared<const std::string>(all.str()) : nullptr;
  read.emplace(file, bytes);
  return bytes;
}

// Scales the opacity of every pixel of a freshly rendered (32-bit ARGB) text.
void TextCache::fade(SDL_Surface* s, Uint8 alpha) {
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                          std::size_t(y) * std::size_t(s->pitch));
    for (int x = 0; x < s->w; ++x) {
      Uint32 a = (row[x] & s->format->Amask) >> s->format->Ashift;
      // Adding 127 rounds to nearest: 200 faded by 100 gives 20127 / 255 = 78.
      a = (a * alpha + 127) / 255;
      row[x] = (row[x] & ~s->format->Amask) | (a << s->format->Ashift);
    }
  }
  SDL_UnlockSurface(s);
}

void TextCache::setLimits(std::size_t entries, std::size_t bytes) {
  maxEntries_ = std::max<std::size_t>(entries, 1);
  maxBytes_ = bytes;
  trim();
}

void TextCache::trim() {
  // Keep the newest entry even when it alone is over the byte budget: it is about to be drawn.
  bool freed = false;
  auto over = [this] { return lru_.size() > maxEntries_ || bytes_ > maxBytes_; };
  // Put in order of use only when something is to go: relinking three entries at every use
  // costs more, in a frame with many texts, than this once in a while.
  if (over()) lru_.sort([](const Entry& a, const Entry& b) { return a.lastUse > b.lastUse; });
  while (lru_.size() > 1 && over()) {
    Entry& last = lru_.back();
    bytes_ -= last.bytes;
    // The index entry goes first, because its key views the text owned by the list entry.
    index_.erase(last.key());
    lru_.pop_back();
    freed = true;
  }
  if (freed) forgetMemos();
}

// The width of the widest word: lines may break only between words, so a wrap narrower than
// a word would cut it in two ("slee" over "ve"). The caller shrinks or lets it spill instead.
int TextCache::widestWord(TTF_Font* f, const std::string& text) {
  int widest = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(" \n\t", start);
    if (end == std::string::npos) end = text.size();
    // Consecutive separators give empty words, which are skipped.
    if (end > start) {
      std::string word = text.substr(start, end - start);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(f, word.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    }
    start = end + 1;
  }
  return widest;
}

void TextCache::renderUntil(Deadline deadline) {
  deadline_ = deadline;
  deadlinePassed_ = false;
}

TextCache::Text TextCache::get(std::string_view text, int pixelSize, bool bold, int wrap,
                               LineAlign align, SDL_Color color) {
  auto it = entryFor(text, pixelSize, bold, wrap, align, color);
  return it == lru_.end() ? Text{} : textOf(*it);
}

TextCache::Text TextCache::get(Memo& memo, std::string_view text, int pixelSize, bool bold,
                               int wrap, LineAlign align, SDL_Color color) {
  // The generation must be compared before entry_ is touched: after a mismatch the iterator may
  // point to a freed entry.
  if (memo.generation_ == generation_) {
    const Entry& e = *memo.entry_;
    if (e.size == pixelSize && e.color == packed(color) && e.wrap == wrap && e.bold == bold &&
        e.align == align && e.text == text) {
      memo.entry_->lastUse = ++uses_;
      return textOf(e);
    }
  }
  auto it = entryFor(text, pixelSize, bold, wrap, align, color);
  if (it == lru_.end()) {
    memo.generation_ = 0;
    return {};
  }
  memo.entry_ = it;
  // Read after entryFor(), whose first font lookup can run setFontFiles() and change the
  // generation.
  memo.generation_ = generation_;
  return textOf(*it);
}

const std::string* TextCache::memoText(const Memo& memo) const {
  return memo.generation_ == generation_ ? &memo.entry_->text : nullptr;
}

void TextCache::prefetch(const Memo& memo) const {
  if (memo.generation_ == generation_) __builtin_prefetch(&*memo.entry_);
}

TextCache::Entries::iterator TextCache::entryFor(std::string_view text, int pixelSize, bool bold,
                                                 int wrap, LineAlign align, SDL_Color color) {
  // hasFont() comes last, so that a text with nothing to draw never starts the font search.
  if (text.empty() || pixelSize <= 0 || color.a == 0 || !hasFont()) return lru_.end();
  const std::uint32_t key = packed(color);
  // The probe views the caller's text, so a hit copies no string.
  Key probe{text, pixelSize, bold, wrap, align, key};
  if (auto it = index_.find(probe); it != index_.end()) {
    it->second->lastUse = ++uses_;
    return it->second;
  }

  // Reaching a limit is enough to stop: with 4096 entries allowed and 4096 held, one more would
  // make the next trim() drop one.
  if (deadline_ && (lru_.size() >= maxEntries_ || bytes_ >= maxBytes_ ||
                    std::chrono::steady_clock::now() >= *deadline_)) {
    deadlinePassed_ = true;
    return lru_.end();
  }
  Entry e{std::string(text), pixelSize, bold, wrap, align, key};
  ++renders_;
  if (TTF_Font* f = font(pixelSize, bold)) {
    // Rendered opaque; the color's alpha is applied once, by fade().
    const SDL_Color ink{color.r, color.g, color.b, 255};
    SDL_Surface* s = nullptr;
    if (wrap == Wrap::SINGLE_LINE) {
      s = TTF_RenderUTF8_Blended(f, e.text.c_str(), ink);
    } else {
      TTF_SetFontWrappedAlign(f, align == LineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                 : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_LEFT);
      // 0 wraps at newlines only; a width never cuts a word.
      int width = wrap > 0 ? std::max(wrap, widestWord(f, e.text)) : 0;
      s = TTF_RenderUTF8_Blended_Wrapped(f, e.text.c_str(), ink, Uint32(width));
    }
    if (s && color.a < 255) fade(s, color.a);
    if (s) {
      e.texture.reset(SDL_CreateTextureFromSurface(target_, s));
      if (e.texture) {
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        e.width = s->w;
        e.height = s->h;
        // Four bytes a pixel: a 100 by 20 text counts as 8000. A failed text counts as 0.
        e.bytes = std::size_t(s->w) * std::size_t(s->h) * 4;
      }
      SDL_FreeSurface(s);
    }
  }
  // A text that cannot be rendered is remembered too, so it is not tried again every frame.
  e.lastUse = ++uses_;
  lru_.push_front(std::move(e));
  Entry& stored = lru_.front();
  bytes_ += stored.bytes;
  // The key is taken from the stored entry, not from e or the probe: its view must point at the
  // string inside the list node, which stays put until the entry is erased.
  index_.emplace(stored.key(), lru_.begin());
  return lru_.begin();
}

}  // namespace rt::draw
