/*
 * Opens nothing: it records each request with its status, refused ones included, so that callers
 * can inspect them later.
 */
#include "rt/url_opener.hpp"

namespace rt {

OpenStatus RecordingUrlOpener::open(const std::string& url, bool newWindow) {
  OpenStatus status = OpenStatus::Refused;
  if (isWebAddress(url)) {
    // A preset status serves one accepted address, then reverts to Opened; a refused address does
    // not use it up.
    status = nextStatus_;
    nextStatus_ = OpenStatus::Opened;
  }
  requests_.push_back({url, newWindow, status});
  return status;
}

std::vector<std::string> RecordingUrlOpener::opened() const {
  std::vector<std::string> out;
  for (const auto& request : requests_)
    if (request.status == OpenStatus::Opened) out.push_back(request.url);
  return out;
}

}  // namespace rt
