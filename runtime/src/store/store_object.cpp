#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "../files/durable_write.hpp"
#include "../files/unique_fd.hpp"
#include "rt/store.hpp"
#include "value_json.hpp"

namespace rt {
namespace {

using nlohmann::json;
constexpr int FORMAT = 1;

enum class ReadResult { Read, Missing, Failed };

ReadResult readWholeFile(const std::filesystem::path& file, std::string& out, std::string& error) {
  files::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) {
    if (errno == ENOENT) return ReadResult::Missing;
    error = std::strerror(errno);
    return ReadResult::Failed;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) return ReadResult::Read;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return ReadResult::Failed;
    }
    out.append(buffer, std::size_t(n));
  }
}

// Moves a damaged file out of the way without replacing an older damaged copy.
std::filesystem::path setAside(const std::filesystem::path& file) {
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path aside = file;
    aside += n == 0 ? ".corrupt" : ".corrupt." + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(aside, ec)) continue;
    std::string error;
    if (files::renameNoReplace(file, aside, error)) return aside;
    if (!std::filesystem::exists(aside, ec)) return {};
  }
  return {};
}

// A write that died half-way leaves a temporary file; nothing will ever finish it.
void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = files::temporaryPrefixFor(file);
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    const std::string name = item.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) std::filesystem::remove(item.path(), ec);
  }
}

}  // namespace

StoreObject::StoreObject(std::string name, std::filesystem::path file, std::string refusal)
    : name_(std::move(name)), file_(std::move(file)), refusal_(std::move(refusal)) {}

StoreObject::~StoreObject() = default;

void StoreObject::load() {
  if (!refusal_.empty()) return;
  removeStaleTemporaries(file_);
  std::string text, error;
  switch (readWholeFile(file_, text, error)) {
    case ReadResult::Missing: return;
    case ReadResult::Failed:
      std::cerr << "store: cannot read " << file_.string() << " (" << error << "); object \""
                << name_ << "\" starts empty\n";
      return;
    case ReadResult::Read: break;
  }
  json doc = json::parse(text, nullptr, false);
  const char* damage = nullptr;
  if (doc.is_discarded())
    damage = "not JSON";
  else if (!doc.is_object())
    damage = "not a JSON object";
  else if (auto v = doc.find("values"); v == doc.end() || !v->is_object())
    damage = "no \"values\" object";
  if (damage) {
    const auto aside = setAside(file_);
    std::cerr << "store: " << file_.string() << " is damaged (" << damage << "); "
              << (aside.empty() ? std::string("could not move it aside")
                                : "kept as " + aside.string())
              << "; object \"" << name_ << "\" starts empty\n";
    return;
  }
  for (const auto& [key, item] : doc["values"].items()) {
    Entry entry;
    entry.value = store::decodeValue(item);
    if (!entry.value) entry.unreadable = item.dump();
    entries_[key] = std::move(entry);
  }
  doc.erase("values");
  doc.erase("format");
  if (!doc.empty()) otherMembers_ = doc.dump();
}

const StoreObject::Entry* StoreObject::find(const std::string& key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<Value> StoreObject::get(const std::string& key) const {
  const Entry* entry = find(key);
  if (!entry) return std::nullopt;
  return entry->value;
}

namespace {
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

bool StoreObject::set(const std::string& key, Value value) {
  if (const auto* date = std::get_if<DateTime>(&value.data()); date && !isStorableDate(*date))
    return false;
  entries_[key] = Entry{std::move(value), {}};
  return true;
}

bool StoreObject::has(const std::string& key) const { return find(key) != nullptr; }

void StoreObject::remove(const std::string& key) { entries_.erase(key); }

void StoreObject::clear() { entries_.clear(); }

std::vector<std::string> StoreObject::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) out.push_back(key);
  return out;
}

bool StoreObject::flush() {
  std::string error;
  try {
    if (!refusal_.empty()) {
      error = refusal_;
    } else {
      json doc = otherMembers_.empty() ? json::object() : json::parse(otherMembers_);
      doc["format"] = FORMAT;
      json values = json::object();
      for (const auto& [key, entry] : entries_)
        values[key] =
            entry.value ? store::encodeValue(*entry.value) : json::parse(entry.unreadable);
      doc["values"] = std::move(values);
      const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
      std::error_code ec;
      std::filesystem::create_directories(file_.parent_path(), ec);
      if (ec)
        error = "cannot create " + file_.parent_path().string() + ": " + ec.message();
      else if (files::writeAtomically(file_, text, error))
        return true;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  std::cerr << "store: cannot save object \"" << name_ << "\": " << error << "\n";
  return false;
}

}  // namespace rt
