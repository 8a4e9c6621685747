#pragma once
// Stands in for the stage's event queue: callbacks wait until the test runs the next "tick".

#include <deque>
#include <functional>

namespace testing_support {

class PostQueue {
 public:
  std::function<void(std::function<void()>)> poster() {
    return [this](std::function<void()> fn) { waiting_.push_back(std::move(fn)); };
  }
  // Runs what was waiting at the start of the call; what they post waits for the next drain.
  int drain() {
    std::deque<std::function<void()>> now;
    now.swap(waiting_);
    for (auto& fn : now) fn();
    return int(now.size());
  }
  std::size_t size() const { return waiting_.size(); }

 private:
  std::deque<std::function<void()>> waiting_;
};

}  // namespace testing_support
