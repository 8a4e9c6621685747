#pragma once
// An opener that keeps every address handed to it and answers as told.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/services.hpp"

struct FakeUrlOpener : rt::UrlOpener {
  struct Call {
    std::string url;
    bool newWindow = false;
  };
  std::vector<Call> calls;
  std::deque<rt::OpenStatus> answers;  // next answers in order; Opened once they run out
  bool throws = false;

  rt::OpenStatus open(const std::string& url, bool newWindow = false) override {
    if (throws) throw std::runtime_error("opener broke");
    calls.push_back({url, newWindow});
    if (answers.empty()) return rt::OpenStatus::Opened;
    const rt::OpenStatus answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.url);
    return out;
  }
};
