#pragma once
// The device services the game uses, each with a real back end and a test back end.
// Failures are statuses and messages, never crashes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/sound.hpp"

namespace rt {

struct BitmapData;

// ---- Dialogs ----
class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual bool isSupported() const = 0;
  // A modal yes/no question. The chosen label arrives through `answer` on a later tick.
  virtual void ask(const std::string& title, const std::string& message,
                   const std::string& yesLabel, const std::string& noLabel,
                   std::function<void(const std::string& chosen)> answer) = 0;
  // A question shown in the game's own window has the keys to itself while it is open: true
  // when the key went to it (the stage then gives it to no one else).
  virtual bool keyDown(int keyCode) { return false; }
};

// ---- Opening addresses ----
enum class OpenStatus { Opened, Refused, Failed };

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Only http and https addresses are opened; anything else is Refused.
  virtual OpenStatus open(const std::string& url, bool newWindow = false) = 0;
};

// ---- Screen views (kept in memory only; a children's game sends nothing) ----
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool isSupported() const = 0;
  virtual void start(const std::string& trackingId) = 0;
  virtual void trackView(const std::string& name) = 0;
  virtual const std::vector<std::string>& views() const = 0;
};

// ---- Photo roll ----
struct PhotoResult {
  bool ok = false;
  std::string path;   // the file written
  std::string error;  // why not
};

class PhotoRoll {
 public:
  virtual ~PhotoRoll() = default;
  virtual bool isSupported() const = 0;
  virtual PhotoResult addImage(const BitmapData& image) = 0;
};

// ---- Random numbers and the calendar ----
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  double next();              // [0, 1)
  int nextInt(int n);         // [0, n)
  int range(int lo, int hi);  // [lo, hi]
 private:
  std::uint64_t state_[2]{};
};

struct DateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday() const;  // Sunday 0
  DateTime plusDays(int days) const;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  // The local date and time; tests set their own source.
  DateTime now() const { return source_ ? source_() : systemNow(); }
  void setSource(std::function<DateTime()> source) { source_ = std::move(source); }
  static DateTime systemNow();

 private:
  std::function<DateTime()> source_;
};

}  // namespace rt
