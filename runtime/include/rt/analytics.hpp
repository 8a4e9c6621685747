#pragma once
// Screen views kept in memory. Nothing is ever sent anywhere: this is a children's game.

#include <string>
#include <vector>

#include "rt/services.hpp"

namespace rt {

class MemoryAnalytics : public Analytics {
 public:
  bool isSupported() const override { return supported_; }
  // Tests switch the service off to play a device that lacks it.
  void setSupported(bool supported) { supported_ = supported; }
  void start(const std::string& trackingId) override;
  // Kept only while the service is supported.
  void trackView(const std::string& name) override;
  const std::vector<std::string>& views() const override { return views_; }
  // The identifier of the last start, empty before any.
  const std::string& trackingId() const { return trackingId_; }
  bool started() const { return started_; }

 private:
  bool supported_ = true;
  bool started_ = false;
  std::string trackingId_;
  std::vector<std::string> views_;
};

}  // namespace rt
