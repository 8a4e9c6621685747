#include <algorithm>
#include <atomic>

#include "rt/listener.hpp"

namespace rt {

namespace {
// Registration order across every dispatcher, so that broadcasts (the per-frame event)
// reach listeners in the order they registered, whatever they registered on.
std::atomic<std::uint64_t> nextOrder{1};
}  // namespace

void EventDispatcher::addHandler(std::string_view type, const Listener* listener,
                                 std::weak_ptr<const void> life, HandlerKey key, Handler fn) {
  for (auto& r : registrations_) {
    if (r.type == type && r.key == key && !r.life.expired()) return;  // already registered
  }
  registrations_.push_back({std::string(type), listener, std::move(life), key,
                            std::make_shared<Handler>(std::move(fn)), nextOrder.fetch_add(1)});
  listenedFor(type);
}

void EventDispatcher::removeHandler(std::string_view type, const HandlerKey& key) {
  std::erase_if(registrations_,
                [&](const Registration& r) { return r.type == type && r.key == key; });
}

void EventDispatcher::removeListenersOf(const void* owner) {
  std::erase_if(registrations_, [&](const Registration& r) { return r.key.owner == owner; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(registrations_.begin(), registrations_.end(),
                     [&](const Registration& r) { return r.type == type && !r.life.expired(); });
}

void EventDispatcher::invokeHandlers(Event& e) {
  std::erase_if(registrations_, [](const Registration& r) { return r.life.expired(); });
  // Handlers may add or remove handlers; run over a snapshot and skip any removed meanwhile.
  struct Due {
    std::shared_ptr<Handler> fn;
    std::weak_ptr<const void> life;
    const Listener* listener;
  };
  std::vector<Due> snapshot;
  for (auto& r : registrations_) {
    if (r.type == e.type) snapshot.push_back({r.fn, r.life, r.listener});
  }
  for (auto& [fn, life, listener] : snapshot) {
    if (!hears(life, listener)) continue;
    bool stillThere = std::any_of(registrations_.begin(), registrations_.end(),
                                  [&](const Registration& r) { return r.fn == fn; });
    if (!stillThere) continue;
    (*fn)(e);
  }
}

}  // namespace rt
