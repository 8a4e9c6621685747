#pragma once
// Listeners are held weakly: a handler runs only while the object that registered it lives.
// A handler is identified by its owner and method, so registering it twice changes nothing.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/event.hpp"

namespace rt {

// Anything that registers handlers derives from this: it gives out a token whose expiry
// tells dispatchers that the owner is gone.
class Listener {
 public:
  Listener() : life_(std::make_shared<char>(0)) {}
  Listener(const Listener&) : life_(std::make_shared<char>(0)) {}
  Listener& operator=(const Listener&) { return *this; }
  virtual ~Listener() = default;
  std::weak_ptr<const void> lifeToken() const { return life_; }
  // False while the owner must hear nothing (a display object taken off the stage but still
  // held somewhere): its handlers are skipped wherever they are registered.
  virtual bool hearsEvents() const { return true; }

 private:
  std::shared_ptr<char> life_;
};

struct HandlerKey {
  const void* owner = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  friend bool operator==(const HandlerKey&, const HandlerKey&) = default;

  template <class M>
  static HandlerKey of(const void* owner, M method) {
    static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 2 * sizeof(void*)>));
    HandlerKey k;
    k.owner = owner;
    std::memcpy(k.method.data(), &method, sizeof(M));
    return k;
  }
  static HandlerKey named(const void* owner, std::string_view id) {
    HandlerKey k;
    k.owner = owner;
    auto h = std::hash<std::string_view>{}(id);
    std::memcpy(k.method.data(), &h, sizeof(h));
    k.method.back() = 0xA5;  // never equal to a method's key
    return k;
  }
};

class EventDispatcher : public Listener {
 public:
  using Handler = std::function<void(Event&)>;

  // addEventListener(MouseEvent::MOUSE_DOWN, this, &Screen::onDown)
  template <class T, class E>
  void addEventListener(std::string_view type, T* owner, void (T::*method)(E&)) {
    static_assert(std::is_base_of_v<Listener, T>, "listeners must derive from rt::Listener");
    addHandler(type, owner, owner->lifeToken(), HandlerKey::of(owner, method),
               [owner, method](Event& e) { (owner->*method)(static_cast<E&>(e)); });
  }
  template <class T, class E>
  void removeEventListener(std::string_view type, T* owner, void (T::*method)(E&)) {
    removeHandler(type, HandlerKey::of(owner, method));
  }
  // A handler that is not a method: identified by its owner and an id of the caller's choosing.
  void addEventListener(std::string_view type, const Listener* owner, std::string_view id,
                        Handler fn) {
    addHandler(type, owner, owner->lifeToken(), HandlerKey::named(owner, id), std::move(fn));
  }
  void removeEventListener(std::string_view type, const Listener* owner, std::string_view id) {
    removeHandler(type, HandlerKey::named(owner, id));
  }
  void removeListenersOf(const void* owner);
  bool hasEventListener(std::string_view type) const;

  // Runs this object's own handlers for e (no bubbling), in registration order.
  void invokeHandlers(Event& e);

  struct Registration {
    std::string type;
    const Listener* listener;  // valid while `life` is
    std::weak_ptr<const void> life;
    HandlerKey key;
    std::shared_ptr<Handler> fn;
    std::uint64_t order;
  };
  const std::vector<Registration>& registrations() const { return registrations_; }
  // The registration's owner lives and may hear events now.
  static bool hears(const std::weak_ptr<const void>& life, const Listener* listener) {
    return !life.expired() && listener->hearsEvents();
  }

 protected:
  // Told once a handler for `type` is registered here (not when it was already).
  virtual void listenedFor(std::string_view) {}

 private:
  void addHandler(std::string_view type, const Listener* listener, std::weak_ptr<const void> life,
                  HandlerKey key, Handler fn);
  void removeHandler(std::string_view type, const HandlerKey& key);
  std::vector<Registration> registrations_;
};

}  // namespace rt
