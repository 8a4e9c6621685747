#pragma once
// The placeholder pictures the framework gives every treatment: tool trays with their icons
// and marks, the writing pad and its pen, the checklist, the clock bar, the two reports, the
// exit popup, the hint hand, the cursor hand, the star burst and the curtain. Each is a clip
// whose frames and labels are the ones the scene drives; its frame actions report to the
// scene (its parent) or to the module (the curtain screen's clip).

#include <span>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "treatments/framework/TreatmentSettings.hpp"

// A tool mark: "blank" (frame 1), "uncheck" (2), "check" (3); it stands still at each.
class ToolMark : public rt::Clip {
 public:
  ToolMark();
};

// A tool icon: a captioned shape; `frames` looks, each standing still.
class ToolIcon : public rt::Clip {
 public:
  explicit ToolIcon(std::string caption, int frames = 3, double captionSize = 14);
};

// A drag twin: the tool as it rides on the finger, a captioned look a frame, each standing
// still ("syringe", "used syringe"), each frame labelled as `labels` says where it names one
// (a twin the scene turns to a look by name). With `tip`, its small part `dghit` lies under the
// finger (what touches, a laser's point) and the tool is drawn beside it.
class ToolTwin : public rt::Clip {
 public:
  ToolTwin(std::vector<std::string> looks, std::uint32_t fill, double w, double h, bool tip = false,
           std::vector<std::string> labels = {});
};

// A row of a treatment's table of drag twins: a ToolTwin by name.
struct ToolTwinRow {
  const char* name;
  std::vector<std::string> looks;
  std::uint32_t color;
  double w;
  double h;
  bool tip = false;
};
// The table's twins placed on the scene, each parked off the stage at `parkedX` until picked up.
void placeTwins(rt::Clip& scene, std::span<const ToolTwinRow> rows, double parkedX);

// A tool tray: rest at frame 1, slides in over frame 2, "end" at frame 3, where it stops and
// tells the scene (afterPanelCome). Four icons with their marks beside them.
class ToolTray : public rt::Clip {
 public:
  explicit ToolTray(const TrayTable& table);
};

// The writing pad: 1 at rest, 2 writing (its pen plays its frames, then the pad rests unless
// the settings keep it writing), 3 the prompt look, with the treatment's indicator where it has
// one. A tap anywhere on it names "writingPad", on an indicator that answers for itself too.
class WritingPad : public rt::Clip {
 public:
  explicit WritingPad(const EndingFrames& frames = {}, const PadIndicator& indicator = {});
};

// The pad's indicator: a light on the pad's corner, lit up to its cue's frame (three quarters
// of its loop where it has no cue) and dark for the rest, looping while it is shown; at its cue
// frame it plays its cue on the scene, its parent's parent.
class NotificationLight : public rt::Clip {
 public:
  explicit NotificationLight(const PadIndicator& indicator);
};

// The checklist: 1 closed; plays from 2 to open, stands at "end"; plays from "goback" to close
// and comes back to rest. Its `inchkpanel` holds one mark per tool, named like the trays'.
class ChecklistPanel : public rt::Clip {
 public:
  ChecklistPanel(const std::vector<TrayTable>& trays, const std::string& closeButton);
};

// The clock bar: 100 frames, frame 1 full, "end" at 100; hearts bHeart1..3 (1 whole, 2 lost).
// Its frames 50, 75 and "end" tell the scene.
class ClockBar : public rt::Clip {
 public:
  static constexpr int FIRST_HEART = 50;
  static constexpr int SECOND_HEART = 75;
  static constexpr int END = 100;
  ClockBar();
};

// The plain report: 1 rest; opens from 2; its sounds at the settings' two sound frames (5, 6);
// "end" (6) with btnNext.
class CompletePopup : public rt::Clip {
 public:
  explicit CompletePopup(const EndingFrames& frames = {});
};

// The clock report: like the plain one, with btnReplay, hearts lHeart1..3, levelTxt (1 done in
// time, 2 not), txtTime (kept up by the clock) and txtTime1 (the time at the end).
class ClockCompletePopup : public rt::Clip {
 public:
  explicit ClockCompletePopup(const EndingFrames& frames = {});
};

// The exit question: 1 rest; opens from 2 to "end" (4: btnYes, btnNo); "goback" the frame after,
// closed the one after that.
class ExitPopup : public rt::Clip {
 public:
  explicit ExitPopup(const EndingFrames& frames = {});
};

// The hint hand: frame 1 shows nothing; frame n + 1 points at the n-th label's place.
class HintHand : public rt::Clip {
 public:
  explicit HintHand(const std::vector<std::string>& labels, int extraFrames = 12);
};

// The star burst: rest at 1; played from 2 it bursts and comes back to rest by itself.
class StarBurst : public rt::Clip {
 public:
  static constexpr int LAST = 10;
  StarBurst();
};

// The curtain: 1 rest; closes over 2..closing, reports to the module at the closing frame
// when it sits in the curtain screen; opens from "curtainopen" to the opening frame and
// reports to the scene when the scene holds it.
class TreatmentCurtain : public rt::Clip {
 public:
  TreatmentCurtain(int closingFrame, int openingFrame);
};

// The closing curtain screen: nothing but its child "curtain".
class TreatmentCurtainScreen : public rt::Clip {
 public:
  TreatmentCurtainScreen(int closingFrame, int openingFrame);
};
