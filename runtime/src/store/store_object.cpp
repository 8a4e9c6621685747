/*
 * Keeps one named object's values in memory and in a JSON file. load() fills the entries from the
 * file, or moves a damaged file aside and starts empty; flush() builds the whole text again and
 * writes it only when it differs from what is on disk. An entry read from the file keeps its
 * original text until the game sets it, so values that cannot be decoded survive a save. A
 * non-empty refusal_ or keepsFile_ blocks every write.
 */
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "../files/durable_write.hpp"
#include "../files/read_regular_file.hpp"
#include "held_writes.hpp"
#include "json_members.hpp"
#include "rt/store.hpp"
#include "value_json.hpp"

namespace rt {
namespace {

using nlohmann::json;
constexpr int FORMAT = 1;
// A saved game is a few kilobytes and a few levels deep; far beyond either is no save.
constexpr std::size_t MAX_FILE_BYTES = std::size_t(4) << 20;
constexpr int MAX_DEPTH = 64;

// The number of the copy "<file>.corrupt" (0) or "<file>.corrupt.N" (N), or -1.
long long asideNumber(const std::string& name, const std::string& base) {
  if (name == base) return 0;
  if (name.size() <= base.size() + 1 || name.compare(0, base.size(), base) != 0 ||
      name[base.size()] != '.')
    return -1;
  long long n = -1;
  const char* first = name.data() + base.size() + 1;
  const char* last = name.data() + name.size();
  // The whole rest must be a positive number: ".corrupt.3" gives 3, while ".corrupt.3a",
  // ".corrupt.0" and a number too large for long long give -1.
  const auto [end, err] = std::from_chars(first, last, n);
  return err == std::errc() && end == last && n > 0 ? n : -1;
}

// Moves a damaged file to a name after every earlier copy, so that no copy is ever replaced
// and names taken in any way (a dangling link, a gap in the numbers) are passed over. Empty,
// with the reason in `error`, when the file cannot be moved.
std::filesystem::path setAside(const std::filesystem::path& file, std::string& error) {
  const std::string base = file.filename().string() + ".corrupt";
  long long next = 0;
  std::error_code ec;
  // With ".corrupt" and ".corrupt.4" present, next becomes 5; the gap from 1 to 3 is not filled.
  for (const auto& item : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    const long long n = asideNumber(item.path().filename().string(), base);
    if (n >= 0 && n < std::numeric_limits<int>::max()) next = std::max(next, n + 1);
  }
  for (int tries = 0; tries < 100; ++tries, ++next) {
    std::filesystem::path aside = file;
    aside += next == 0 ? ".corrupt" : ".corrupt." + std::to_string(next);
    if (files::renameNoReplace(file, aside, error)) return aside;
    // A failed rename is tried again under the next number only if the name is taken.
    // symlink_status does not follow links, so a dangling link counts as taken; when nothing is
    // there, the move failed for another reason and `error` holds it.
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec)))
      return {};  // not a taken name
  }
  return {};
}

// A write that died half-way leaves a temporary file; nothing will ever finish it.
void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = files::temporaryPrefixFor(file);
  std::error_code ec;
  // Passing `ec` makes a folder that does not exist yet an empty range instead of an exception.
  for (const auto& item : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    const std::string name = item.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) std::filesystem::remove(item.path(), ec);
  }
}

// The text as a JSON string with its quotes. Invalid UTF-8 is replaced, since dump() would
// otherwise throw and stop the save.
std::string quoted(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// Reads nothing yet: load() has to follow before the object is used.
StoreObject::StoreObject(std::string name, std::filesystem::path file, std::string refusal,
                         std::shared_ptr<HeldWrites> held)
    : name_(std::move(name)),
      file_(std::move(file)),
      refusal_(std::move(refusal)),
      held_(std::move(held)) {}

// Does not save; changes not flushed by now are gone.
StoreObject::~StoreObject() = default;

void StoreObject::load() {
  if (!refusal_.empty()) return;
  removeStaleTemporaries(file_);
  std::string text, error, damage;
  switch (files::readRegularFile(file_, MAX_FILE_BYTES, text, error)) {
    // A new object: onDisk_ stays empty, so the first flush writes the file even if nothing was
    // set.
    case files::ReadOutcome::Missing: return;
    case files::ReadOutcome::Failed:
      // It may read again another day: it stays where it is, and nothing replaces it.
      keepsFile_ = "it could not be read (" + error + ")";
      std::cerr << "store: cannot read " << file_.string() << " (" << error
                << "); it is kept as it is, object \"" << name_
                << "\" starts empty and will not be saved over it\n";
      return;
    case files::ReadOutcome::NotAFile: damage = "not a regular file"; break;
    case files::ReadOutcome::TooLarge:
      damage = "larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB";
      break;
    case files::ReadOutcome::Read:
      if (read(text, damage)) {
        // The text can be moved away because read() copied what it keeps into the entries.
        remember(std::move(text));
        return;
      }
      break;
  }
  // Reached only with a damaged file. Once it is moved, its name is free and later saves may use
  // it; otherwise keepsFile_ stops them.
  const auto aside = setAside(file_, error);
  if (aside.empty()) {
    keepsFile_ = "it is damaged and could not be moved aside (" + error + ")";
    std::cerr << "store: " << file_.string() << " is damaged (" << damage
              << ") and could not be moved aside (" << error << "); object \"" << name_
              << "\" starts empty and will not be saved over it\n";
    return;
  }
  std::cerr << "store: " << file_.string() << " is damaged (" << damage << "); kept as "
            << aside.string() << "; object \"" << name_ << "\" starts empty\n";
}

// The members are replaced only at the very end, so a file that fails half-way leaves the object
// as it was.
bool StoreObject::read(std::string_view text, std::string& damage) {
  const auto members = store::splitJsonObject(text, MAX_DEPTH, damage);
  if (!members) return false;
  const std::string* values = nullptr;
  std::map<std::string, std::string> others;
  // Unknown members are kept for flush() to write back. "format" is dropped because flush() writes
  // its own, and of repeated members the last one counts.
  for (const auto& member : *members) {
    if (member.key == "values")
      values = &member.json;
    else if (member.key != "format")
      others[member.key] = member.json;
  }
  // A member's text is never empty and starts without spaces, so its first character tells its
  // type.
  if (!values || values->front() != '{') {
    damage = "no \"values\" object";
    return false;
  }
  // One level less, because this object is already the second level of the file: 63 here is the
  // same limit as 64 there.
  const auto items = store::splitJsonObject(*values, MAX_DEPTH - 1, damage);
  if (!items) return false;
  std::map<std::string, Entry> entries;
  for (const auto& item : *items) {
    Entry entry;
    // A value that cannot be parsed or decoded leaves entry.value empty. The key still exists for
    // has() and keys(), and its text goes back into the file unchanged.
    const json parsed = json::parse(item.json, nullptr, false);
    if (!parsed.is_discarded()) entry.value = store::decodeValue(parsed);
    entry.asWritten = item.json;
    entries[item.key] = std::move(entry);
  }
  entries_ = std::move(entries);
  otherMembers_ = std::move(others);
  return true;
}

// The inode shows a file replaced by a rename, size and time one rewritten in place.
bool StoreObject::OnDisk::sameFileAs(const OnDisk& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modifiedNs == other.modifiedNs;
}

std::optional<StoreObject::OnDisk> StoreObject::fileNow() const {
  struct stat info {};
  if (::stat(file_.c_str(), &info) != 0) return std::nullopt;
  // The text stays empty here; remember() fills it in.
  return OnDisk{{},
                std::uint64_t(info.st_dev),
                std::uint64_t(info.st_ino),
                std::int64_t(info.st_size),
                std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// False when either side is unknown, which makes flush() write.
bool StoreObject::sameFileOnDisk() const {
  const auto now = fileNow();
  return now && onDisk_ && now->sameFileAs(*onDisk_);
}

// Called right after the file was read or written; a file that cannot be looked at then is
// remembered as nothing, so that the next flush writes.
void StoreObject::remember(std::string text) {
  onDisk_ = fileNow();
  if (onDisk_) onDisk_->text = std::move(text);
}

// The pointer is good only until that entry is removed or the entries are replaced.
const StoreObject::Entry* StoreObject::find(const std::string& key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

// Empty both for a missing key and for a value that could not be decoded; has() tells them apart.
std::optional<Value> StoreObject::get(const std::string& key) const {
  const Entry* entry = find(key);
  if (!entry) return std::nullopt;
  return entry->value;
}

namespace {
// No conversion between types: a stored bool asked for as an integer gives nothing.
template <class T>
std::optional<T> getAs(const std::optional<Value>& value) {
  if (!value) return std::nullopt;
  if (const T* v = std::get_if<T>(&value->data())) return *v;
  return std::nullopt;
}
}  // namespace

std::optional<std::int64_t> StoreObject::getInt(const std::string& key) const {
  return getAs<std::int64_t>(get(key));
}

std::optional<std::int32_t> StoreObject::getInt32(const std::string& key) const {
  const auto n = getInt(key);
  // A number that does not fit gives nothing instead of a wrapped one: 3000000000 is refused.
  if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
      *n > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return std::int32_t(*n);
}

std::optional<bool> StoreObject::getBool(const std::string& key) const {
  return getAs<bool>(get(key));
}

std::optional<OptionalText> StoreObject::getText(const std::string& key) const {
  const auto value = get(key);
  if (!value) return std::nullopt;
  // Two layers: an empty outer optional means no text under this key, while a stored NoText is a
  // present result holding a default OptionalText. in_place builds the latter.
  if (value->kind() == Value::Kind::NoText) return std::optional<OptionalText>(std::in_place);
  if (const auto* text = std::get_if<std::string>(&value->data()))
    return std::optional<OptionalText>(*text);
  return std::nullopt;
}

std::optional<DateTime> StoreObject::getDate(const std::string& key) const {
  return getAs<DateTime>(get(key));
}

std::optional<std::vector<double>> StoreObject::getNumbers(const std::string& key) const {
  return getAs<std::vector<double>>(get(key));
}

std::optional<std::vector<std::string>> StoreObject::getTexts(const std::string& key) const {
  return getAs<std::vector<std::string>>(get(key));
}

// Refuses a date that the file format cannot hold, before the entry is touched or created.
bool StoreObject::set(const std::string& key, Value value) {
  if (const auto* date = std::get_if<DateTime>(&value.data()); date && !isStorableDate(*date))
    return false;
  Entry& entry = entries_[key];
  // An empty asWritten marks an entry set by the game. One loaded from the file is always
  // replaced, even by an equal value; flush() then compares the texts.
  if (entry.asWritten.empty() && entry.value == value) return true;  // as it was set before
  entry = Entry{std::move(value), {}};  // written as the game gave it from now on
  changedSinceFlush_ = true;
  return true;
}

bool StoreObject::has(const std::string& key) const { return find(key) != nullptr; }

// Removing a key that is not there is no change and causes no write.
void StoreObject::remove(const std::string& key) {
  if (entries_.erase(key)) changedSinceFlush_ = true;
}

void StoreObject::clear() {
  if (!entries_.empty()) changedSinceFlush_ = true;
  entries_.clear();
}

// In the map's sorted order, not the order of setting.
std::vector<std::string> StoreObject::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) out.push_back(key);
  return out;
}

// True when the file holds the current state, written now or before. A failure is reported on
// stderr and leaves changedSinceFlush_ as it was, so a later flush tries again.
bool StoreObject::flush() {
  std::string error;
  try {
    if (!refusal_.empty()) {
      error = refusal_;
    } else if (!keepsFile_.empty()) {
      error = "it would replace " + file_.string() + ", but " + keepsFile_;
    } else if (!changedSinceFlush_ && onDisk_ && sameFileOnDisk()) {
      return true;  // the game saves every key at each change of screen, mostly unchanged
    } else {
      // One line a value: the file grows with what it holds, however deep a value nests.
      std::string text = "{\n  \"format\": " + std::to_string(FORMAT) + ",\n";
      for (const auto& [key, member] : otherMembers_)
        text += "  " + quoted(key) + ": " + member + ",\n";
      text += "  \"values\": {";
      // A line break before the first entry, a comma and a line break before the others, so no
      // comma trails.
      const char* separator = "\n";
      for (const auto& [key, entry] : entries_) {
        text += separator;
        text += "    " + quoted(key) + ": ";
        // Each entry has its original text or a value: read() always fills asWritten, and set()
        // clears it only when storing a value. That makes the dereference valid.
        text += entry.asWritten.empty() ? store::encodeValue(*entry.value)
                                              .dump(-1, ' ', false, json::error_handler_t::replace)
                                        : entry.asWritten;
        separator = ",\n";
      }
      text += entries_.empty() ? "}\n}\n" : "\n  }\n}\n";
      // Catches a value changed and changed back, such as 1 to 2 to 1. The file is checked as
      // well, so one deleted or replaced from outside is written again.
      if (onDisk_ && onDisk_->text == text && sameFileOnDisk()) {
        changedSinceFlush_ = false;
        return true;
      }
      std::error_code ec;
      std::filesystem::create_directories(file_.parent_path(), ec);
      if (ec) {
        error = "cannot create " + file_.parent_path().string() + ": " + ec.message();
      } else if (files::writeAtomically(file_, text, error)) {
        remember(std::move(text));
        // If the file could not be looked at after the write, the object stays marked as changed.
        changedSinceFlush_ = !onDisk_;
        return true;
      }
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  std::cerr << "store: cannot save object \"" << name_ << "\": " << error << "\n";
  return false;
}

void StoreObject::flushAtTickEnd() {
  // Several saves in one tick are one write, of the state the tick ends with.
  if (held_ && held_->holding()) {
    held_->hold(this);
    return;
  }
  flush();
}

}  // namespace rt
