#pragma once
// The device's local store: named objects of typed values, each kept in one JSON file.
//
// File "<encoded name>.json" in the store's folder:
//   {
//     "format": 1,
//     "values": {
//       "gameCurrentLevel":   {"type": "int",     "value": 3},
//       "gameStatus":         {"type": "bool",    "value": true},
//       "gameDress":          {"type": "text",    "value": "null"},
//       "gameRabbitTreatment":{"type": "notext"},
//       "gameDate":           {"type": "date",    "value": "2024-05-01T13:45:10.250"},
//       "gamePos":            {"type": "numbers", "value": [1, 4]},
//       "gameupgradeArray":   {"type": "texts",   "value": ["dustbin", "mobile"]}
//     }
//   }
// Each value says its kind, so the text "null", no text and a missing key never meet.
// Numbers that JSON cannot hold are written as the texts "nan", "inf" and "-inf".
// Dates are local time without a zone, as the calendar shows them.
//
// Reading is forgiving, key by key: a value of another kind than asked, or one this version
// cannot read (a number no double or 64-bit integer holds among them), is reported as absent so
// that the game falls back to its start value. Every value the game does not set, and the
// top-level members this version does not use, are written back as they were written.
//
// A file that is no save is renamed "<file>.corrupt" (".corrupt.N" after the highest N already
// there), the object starts empty and one line on stderr says so. No save is: a file that does
// not parse, is not an object with a "values" object, nests deeper than 64 levels, is larger
// than 4 MB, or is no regular file at all (a folder, a pipe, a link to a device). A file that
// cannot be read (an I/O error, no permission) may read another day: it is left where it is. A
// file left in place, or one that could not be moved aside, is never written over: flush()
// fails for that object, and one line on stderr says so when it is found.
//
// Writes are atomic and durable: a temporary file in the same folder, synced, renamed over the
// old one, the folder synced. A process killed at any moment leaves the old state or the new
// one. Each value takes one line, so a file's size follows what it holds. A flush that would
// write the very text the file holds, as this object last read or wrote it and unchanged on
// disk since, writes nothing: the file already is that state, and a sync costs milliseconds.
//
// A save asked for with flushAtTickEnd() during a tick of a loop that ends its ticks with
// rt::endTick (rt/tick_end.hpp) is written there: after the tick's frame is shown, in the same
// tick, in the order the saves were asked for. The player sees the new screen without waiting
// on the disk, and the state still reaches it before the next tick. Outside such a tick (before
// the loop's first tick end, between ticks, in a test that ticks by itself) it writes at once.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "rt/services.hpp"

namespace rt {

class Stage;

// The absent value of a text, distinct from the text "null".
struct NoText {
  friend bool operator==(NoText, NoText) = default;
};
inline constexpr NoText noText{};

// A text that may be no text: nullopt is no text.
using OptionalText = std::optional<std::string>;

class Value {
 public:
  enum class Kind { Int, Bool, Text, NoText, Date, Numbers, Texts };
  using Data = std::variant<std::int64_t, bool, std::string, NoText, DateTime, std::vector<double>,
                            std::vector<std::string>>;

  template <class I>
  requires std::is_integral_v<I> &&(!std::is_same_v<I, bool>)Value(I integer)
      : data_(static_cast<std::int64_t>(integer)) {}
  Value(bool b) : data_(b) {}
  // No kind holds a single real number, and a pointer would quietly turn into a Boolean.
  template <class F>
  requires std::is_floating_point_v<F> Value(F)
  = delete;
  template <class T>
  requires(!std::is_same_v<std::remove_cv_t<T>, char>) Value(T*)
  = delete;
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(NoText) : data_(NoText{}) {}
  Value(const OptionalText& text) : data_(text ? Data(*text) : Data(NoText{})) {}
  Value(DateTime date) : data_(date) {}
  Value(std::vector<double> numbers) : data_(std::move(numbers)) {}
  Value(std::vector<std::string> texts) : data_(std::move(texts)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  const Data& data() const { return data_; }
  friend bool operator==(const Value&, const Value&) = default;

 private:
  Data data_;
};

// A date is stored when it is a real calendar day and time, years 1 to 9999.
bool isStorableDate(const DateTime& date);

class StoreObject {
 public:
  ~StoreObject();
  StoreObject(const StoreObject&) = delete;
  StoreObject& operator=(const StoreObject&) = delete;

  const std::string& name() const { return name_; }

  // Absent (nullopt) when the key is missing or holds another kind.
  std::optional<std::int64_t> getInt(const std::string& key) const;
  // As getInt, and also absent when the value lies outside 32 bits.
  std::optional<std::int32_t> getInt32(const std::string& key) const;
  std::optional<bool> getBool(const std::string& key) const;
  // Absent: nullopt. No text: an engaged optional holding nullopt. The text "null" is a text.
  std::optional<OptionalText> getText(const std::string& key) const;
  std::optional<DateTime> getDate(const std::string& key) const;
  std::optional<std::vector<double>> getNumbers(const std::string& key) const;
  std::optional<std::vector<std::string>> getTexts(const std::string& key) const;
  // Any readable value; absent when missing or unreadable.
  std::optional<Value> get(const std::string& key) const;

  // False, and nothing changes, for a date that cannot be stored (see isStorableDate).
  bool set(const std::string& key, Value value);
  // True when the key holds a value, readable or not.
  bool has(const std::string& key) const;
  void remove(const std::string& key);
  void clear();
  std::vector<std::string> keys() const;

  // Writes the object to its file. False, with one line on stderr, when it cannot; never throws.
  bool flush();
  // flush() at the end of the tick under way (see above), or at once outside one. A write that
  // fails then says so on stderr, as flush() does.
  void flushAtTickEnd();
  // Where the object is kept; empty for an object that cannot be kept (a name the store refuses).
  const std::filesystem::path& file() const { return file_; }

 private:
  friend class Store;
  // A value as the game sees it (empty when this version cannot read it), and the JSON text it
  // was read from, written back until the game sets the key (empty for a value the game set).
  struct Entry {
    std::optional<Value> value;
    std::string asWritten;
  };
  struct HeldWrites;
  StoreObject(std::string name, std::filesystem::path file, std::string refusal,
              std::shared_ptr<HeldWrites> held);
  void load();
  // False, with what is wrong in `damage`, when the text is no save; nothing changes then.
  bool read(std::string_view text, std::string& damage);
  const Entry* find(const std::string& key) const;

  std::string name_;
  std::filesystem::path file_;
  std::string refusal_;    // why this object cannot be kept, or empty
  std::string keepsFile_;  // why the file found at load must not be written over, or empty
  std::map<std::string, Entry> entries_;
  std::map<std::string, std::string> otherMembers_;  // JSON texts of the top-level members not used
  // The file as this object last read or wrote it: its text, and what tells that file from a
  // later one under the same name (another file, or the same one rewritten).
  struct OnDisk {
    std::string text;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool sameFileAs(const OnDisk& other) const;
  };
  // The file under the object's name as it is now, without its text; none when there is none.
  std::optional<OnDisk> fileNow() const;
  bool sameFileOnDisk() const;  // the file is still the one remembered in onDisk_
  void remember(std::string text);
  std::optional<OnDisk> onDisk_;
  // Nothing set, removed or cleared since the last flush found or made the file this state.
  bool changedSinceFlush_ = true;
  std::shared_ptr<HeldWrites> held_;  // shared with the store, which may go first
};

class Store {
 public:
  explicit Store(std::filesystem::path folder);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The object of this name, read from its file the first time it is asked for in this store;
  // the same object afterwards. Never null: a name that cannot be a file name (empty, longer
  // than 100 bytes, or a file name over 243 bytes) gives an object that lives in memory only
  // and whose flush() fails.
  std::shared_ptr<StoreObject> getLocal(const std::string& name);
  const std::filesystem::path& folder() const { return folder_; }

  // The end of a tick of `stage`, whose store this is: the saves held for it are written, and
  // from now on the stage's ticks hold theirs (flushAtTickEnd) until the next call.
  void tickEnded(const Stage& stage);
  // Writes every save held, in the order asked for: at a tick's end, before a module switch,
  // and when the store goes.
  void writeHeld();
  // The names of the objects whose saves are held, in the order they will be written.
  std::vector<std::string> held() const;

  // The file name of an object: letters, digits, '-' and '_' as they are, every other byte as
  // %XX, then ".json". Empty when the name is refused. A name never reaches outside the folder.
  static std::string fileNameFor(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<StoreObject>> objects_;
  std::shared_ptr<StoreObject::HeldWrites> held_;
};

// The per-user save folder (SDL_GetPrefPath), created if missing; "./save" when there is none.
std::filesystem::path defaultSaveFolder(const std::string& gameFolder);

}  // namespace rt
