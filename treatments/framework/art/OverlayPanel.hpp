#pragma once
// The panel a treatment opens over its scene (a close-up, a choice of items, a mini-game): a
// shade over the whole stage that takes every press meant for the trays beneath, the panel
// growing in, its heading, its inside "inpanel" and its close button.
//
// Its timeline: 1 closed (nothing shown); opens over 2.. to "end" (`open`), where it stands;
// "goback" (the frame after) closes it, over the frames up to `closed` (the next one unless
// set), which stands closed again (`closedLabel`). A treatment's panel says what the scene hears at
// "end" and once closed:
//
//   Mc_foodPanel() : OverlayPanel({.closeButton = "btnFoodClose", .closedLabel = "foodEnd",
//                                 .inside = choiceGrid("What shall we eat?", FOODS)}) {
//     onClosed([this] { tellScene(*this, [](Step_XX& s) { s.foodPanel.closed(s); }); });
//   }

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rt/clip.hpp"

// One choice of a panel: the button's name (the scene's press), its caption and its colour.
struct PanelChoice {
  std::string_view name;
  std::string_view caption;
  std::uint32_t fill;
};

struct PanelSpec {
  rt::Rect body{170, 100, 460, 290};     // where it stands; its heading and close button on top
  std::string heading{};                 // over the inside, "" for none
  std::string closeButton{};             // "btnBandageClose"
  std::string closedLabel{};             // the closed frame's label, "bandageEnd"
  rt::Factory inside{};                  // the panel's "inpanel"
  int open = 4;                          // the "end" frame
  int closed = 0;                        // the closed frame; 0: the one after "goback"
  bool closeButtonWhileClosing = false;  // the close button stays up while it closes
  // A part of the stage the shade leaves open: what lies there stays in sight and takes presses.
  std::optional<rt::Rect> shadeGap{};
};

// Where a choice grid lays its title and its buttons, six a row.
struct GridPlace {
  rt::Rect title{220, 122, 360, 24};
  rt::Point first{250, 200};  // the first button's centre
  double rowStep = 80;
};

// A grid of choice buttons, six a row, under a title: the inside of a choice panel.
rt::Factory choiceGrid(std::string title, std::span<const PanelChoice> choices, GridPlace at = {});

class OverlayPanel : public rt::Clip {
 public:
  explicit OverlayPanel(const PanelSpec& spec);
  int openFrame() const { return open_; }
  int closedFrame() const { return closed_; }

 protected:
  // What the scene hears at "end" and at the closed frame (the panel stands still at both).
  void onOpen(std::function<void()> tell);
  void onClosed(std::function<void()> tell);

 private:
  int open_;
  int closed_;
};
