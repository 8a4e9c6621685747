#pragma once
// While one of these lives, the ALSA library (when the audio layer has loaded it) keeps its
// own complaints to itself: on a machine without a sound card it prints a screenful when
// the device is opened, where the game's one line says all that matters.

namespace rt {

class QuietAlsaErrors {
 public:
  QuietAlsaErrors();
  ~QuietAlsaErrors();
  QuietAlsaErrors(const QuietAlsaErrors&) = delete;
  QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* library_ = nullptr;  // a reference taken on the already loaded library, or none
  SetHandler setHandler_ = nullptr;
};

}  // namespace rt
