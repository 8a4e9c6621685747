#pragma once
// Bandages with a color panel and a bin: the panel slides in (a 0.4 s tween of its x) when the
// bandage tool is tapped, a color chosen in it (names with the panel's prefix, "red_") becomes
// the bandage's look, each bandage put on a wound shows in that color, and a used bandage
// dropped in the bin goes.

#include <functional>
#include <string>

class TreatmentStep;

struct BandageAndBin {
  std::string panel = "bandagePanel";
  std::string
      colorPrefix{};  // the color buttons' names start with it; empty: any name in the panel
  double shownX = 400;
  double hiddenX = 1200;
  std::string bin = "frontdustbin";
  std::function<void(const std::string& color)> onColor{};
  std::function<void()> onBinned{};

  std::string color{};  // the chosen color's name; empty: none yet
  bool panelShown = false;

  void showPanel(TreatmentStep& step);
  void hidePanel(TreatmentStep& step);
  // A press's name: true when it chose a color (the panel then slides away).
  bool choose(TreatmentStep& step, const std::string& name);
  // The drop handler of a used bandage: true when it went into the bin.
  bool dropInBin(TreatmentStep& step);
};
