#pragma once
// Opening web addresses outside the game. Only http and https addresses are ever passed on,
// and only to SDL_OpenURL, never through a shell.

#include <string>
#include <string_view>
#include <vector>

#include "rt/services.hpp"

namespace rt {

// An http or https address (scheme in any case, "://" and a host) made only of the characters
// an address may carry: no spaces, control characters, double quotes, backslashes or non-ASCII
// bytes.
bool isWebAddress(std::string_view url);

class SdlUrlOpener : public UrlOpener {
 public:
  // SDL opens the system's browser; it has no notion of a new window, so `newWindow` is ignored.
  // Refused and failed addresses leave one line on stderr.
  OpenStatus open(const std::string& url, bool newWindow = false) override;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  struct Request {
    std::string url;
    bool newWindow = false;
    OpenStatus status = OpenStatus::Opened;
  };
  // Refuses what SdlUrlOpener refuses; otherwise gives the next status (Opened unless set).
  OpenStatus open(const std::string& url, bool newWindow = false) override;
  // The status of the next acceptable address only, to simulate a browser that fails.
  void setNextStatus(OpenStatus status) { nextStatus_ = status; }
  // Every request, refused ones included, in order.
  const std::vector<Request>& requests() const { return requests_; }
  // The addresses that were opened, in order.
  std::vector<std::string> opened() const;

 private:
  OpenStatus nextStatus_ = OpenStatus::Opened;
  std::vector<Request> requests_;
};

}  // namespace rt
