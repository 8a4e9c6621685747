/*
 * Hands out one shared object per name, mapped to a file in the store's folder, and decides when
 * held saves are written. Objects queue themselves in the HeldWrites they share with the store;
 * the end of a tick, or the store's destruction, flushes that queue.
 */
#include "rt/store.hpp"

#include "held_writes.hpp"

namespace rt {
namespace {
constexpr std::size_t MAX_NAME_BYTES = 100;
// A folder holds names of up to 255 bytes; a write's temporary file adds 12 to the file name.
constexpr std::size_t MAX_FILE_NAME_BYTES = 255 - 12;
}  // namespace

Store::Store(std::filesystem::path folder)
    : folder_(std::move(folder)), held_(std::make_shared<StoreObject::HeldWrites>()) {}

// At exit nothing the game asked to save is lost; objects that outlive the store write at once.
Store::~Store() {
  writeHeld();
  held_->stage = nullptr;
}

void Store::tickEnded(const Stage& stage) {
  writeHeld();
  held_->stage = &stage;
  // From here holding() is false until the frame count moves on, so a save asked for between ticks
  // is written at once.
  held_->endedTick = stage.frameCount();
}

void Store::writeHeld() {
  std::vector<StoreObject*> waiting;
  // Emptied before writing, so the list being walked cannot change; an object whose flush fails is
  // not queued again here.
  waiting.swap(held_->waiting);
  for (StoreObject* object : waiting) object->flush();
}

std::vector<std::string> Store::held() const {
  std::vector<std::string> names;
  for (const StoreObject* object : held_->waiting) names.push_back(object->name());
  return names;
}

// "a b" becomes "a%20b.json". The % is escaped too, so different names never share a file name.
// Escapes triple the length: 79 escaped bytes make 242 and fit, 80 make 245 and give an empty
// result.
std::string Store::fileNameFor(std::string_view name) {
  if (name.empty() || name.size() > MAX_NAME_BYTES) return {};
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    if (plain) {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  out += ".json";
  if (out.size() > MAX_FILE_NAME_BYTES) return {};
  return out;
}

std::shared_ptr<StoreObject> Store::getLocal(const std::string& name) {
  if (auto it = objects_.find(name); it != objects_.end()) return it->second;
  const std::string fileName = fileNameFor(name);
  std::shared_ptr<StoreObject> object;
  if (fileName.empty()) {
    object.reset(new StoreObject(
        name, {}, name.empty() ? "an object needs a name" : "the name is too long", held_));
  } else {
    object.reset(new StoreObject(name, folder_ / fileName, {}, held_));
  }
  object->load();
  objects_.emplace(name, object);
  return object;
}

}  // namespace rt
