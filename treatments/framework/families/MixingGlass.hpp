#pragma once
// The mixing glass of a drop panel: three tubes poured in the glass's order (green, pink,
// blue), then the drops mixed. The glass's label says which tube it waits for
// ("dropgreentube"); a tube let go over it then pours (the glass plays from the tube's name),
// stands empty once poured, and the next tube glows with a "highlight". From the last pour on
// nothing is picked up (isClickable); the drops are ready a frame before the glass finishes.
//
// The glass is the clip MixingGlassClip; its frames reach the scene's MixingGlass through the
// scene, which says where its glass is (MixingGlassOwner):
//
//   class Step_YY : public TreatmentStep, public MixingGlassOwner {
//     MixingGlass& mixingGlass() override { return glass; }
//     MixingGlass glass{.panel = "dropPanel.inpanel",
//                       .onReady = [this] { isDropReady = true; },
//                       .onMixed = [this] { ... the panel closes ... }};
//   };
//   tools: {.name = "greentube", .onDrop = [this] { glass.drop(*this); }}, ... pink, blue
//   handRows: {.when = [this] { return !busy && glass.waitsForHeld(*this); }, .label = "h_glass"}

#include <array>
#include <functional>
#include <string>

#include "rt/clip.hpp"

class TreatmentStep;

struct MixingGlass {
  static constexpr std::array<const char*, 3> TUBES = {"greentube", "pinktube", "bluetube"};

  std::string panel{};              // the clip holding the glass ("glass") and the tubes
  std::function<void()> onReady{};  // the last tube has poured: the drops are ready
  std::function<void()> onMixed{};  // the glass has finished

  // The first tube glows: the glass waits for it.
  void offerFirst(TreatmentStep& step) const;
  // The drop handler of a tube: true when it was the one the glass waits for and it pours.
  bool drop(TreatmentStep& step) const;
  // The tube on the finger is the one the glass waits for (the hint hand at the glass).
  bool waitsForHeld(const TreatmentStep& step) const;

  // ---- The glass's frames ----
  void poured(TreatmentStep& step, const std::string& tube) const;  // green or pink has poured
  void lastPourStarted(TreatmentStep& step) const;
  void ready(TreatmentStep& step) const;
  void mixed(TreatmentStep& step) const;

 private:
  std::string in(const std::string& name) const { return panel + "." + name; }
};

// A scene with a mixing glass.
class MixingGlassOwner {
 public:
  virtual MixingGlass& mixingGlass() = 0;

 protected:
  ~MixingGlassOwner() = default;
};

// The glass: "dropgreentube" (1) waits, "greentube" pours up to 9 ("droppinktube"), "pinktube"
// up to 17 ("dropbluetube"), "bluetube" from 18 mixes up to `mixedFrame`.
class MixingGlassClip : public rt::Clip {
 public:
  static constexpr int POURED_GREEN = 9;
  static constexpr int POURED_PINK = 17;
  static constexpr int LAST_POUR = 18;
  // mixing: the caption while the drops mix ("mixing the ear drops…").
  MixingGlassClip(int mixedFrame, const std::string& mixing);
};

// A tube of the mixing (or a bottle that pours nothing): 1 full, 2 empty; pressed as a whole.
class MixingTubeClip : public rt::Clip {
 public:
  MixingTubeClip(std::string caption, std::uint32_t fill);
};
