#pragma once
// The base of every figure of Tolly: a clip whose labelled frames each show one pose clip,
// `intolly`, with the hit area `tollyhit`. Each figure has its own 293 wardrobe pieces (21
// dresses by 13 slots, 10 caps, 10 masks), all made with the figure and kept for its life, so
// that no re-dress makes anything (the floor re-dresses on every tick). It
// dresses the pose shown, always completely and always from the hub's current items
// (GamePlay::statics.currentDress, currentCap, currentMask, currentTool; "null" for none, the
// default dress for no dress).
//
// A re-dress makes nothing: it moves the figure's own pieces into the anchors of the pose
// shown (out of whatever anchor held them before) and sets the tool clips' frames. An anchor
// the pose lacks is skipped; a figure that shows no pose clip ignores every operation.
//
// A derived figure declares its pose frames with poseFrame() and ends its constructor with
// setInitState(), so that the first dressing sees its frames.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "heroine/HubLink.hpp"
#include "heroine/wardrobe/WardrobePiece.hpp"
#include "heroine/wardrobe/WardrobeTable.hpp"
#include "rt/clip.hpp"

class Tolly_Dressup : public rt::Clip {
 public:
  // Where a pose frame's hit area lies: over the pose (the floor takes every tap on Tolly as
  // one on `tollyhit`) or under it (the dress-up reads which worn part was tapped).
  enum class HitArea { OverPose, UnderPose };
  explicit Tolly_Dressup(HitArea hitArea = HitArea::OverPose);

  // The first dressing (the constructor's).
  void setInitState();
  // Puts the default dress on the pose shown, without taking anything off first.
  void setDefault();
  // The re-dress: everything off, then the current dress, cap, mask and tool on.
  void addNewDress();
  void removePreviousDress();
  void removePreviousCap();
  void removePreviousMask();
  void removePreviousTool();

  // The pose clip shown, or none (a frame without a pose, a figure without frames). To replay
  // the pose shown, restart it: intolly()->gotoAndPlay(1).
  std::shared_ptr<rt::Clip> intolly() const;
  std::shared_ptr<rt::DisplayObject> tollyhit() const;

  // A piece by its name: "docDress3" (the body slot), "LarmdocDress3", "hairdefaultDress",
  // "cap4", "mask9"; none for any other name.
  std::shared_ptr<WardrobePiece> piece(std::string_view name) const;
  // Every piece of this figure, dresses first (in table order, slot by slot), then caps, masks.
  const std::vector<std::shared_ptr<WardrobePiece>>& pieces() const;

 protected:
  // Declares a pose frame: `label` at `frame`, showing a PoseT as `intolly` with `tollyhit`.
  // Arriving at the frame from another one stays there, re-dresses when `redress` is set
  // and stops the hub's sounds in `stops`.
  template <class PoseT>
  void poseFrame(int frame, std::string label, heroine::TollySounds stops = {},
                 bool redress = false) {
    if (hitArea_ == HitArea::UnderPose) placeHitArea(frame);
    place<PoseT>("intolly", frame, frame);
    if (hitArea_ == HitArea::OverPose) placeHitArea(frame);
    declarePoseFrame(frame, std::move(label), stops, redress);
  }
  // A labelled frame that shows nothing (no pose, no hit area) and does nothing on arrival.
  void emptyFrame(int frame, std::string label);

 private:
  void placeHitArea(int frame);
  void declarePoseFrame(int frame, std::string label, heroine::TollySounds stops, bool redress);
  void wearDress(const rt::Container& pose, int dress);
  void wearCapMaskTool(const rt::Container& pose);
  // Makes the 293 pieces; the constructor's first step.
  void makePieces();
  // The pieces (numbers count from 1, as in their names).
  const std::shared_ptr<WardrobePiece>& dressPiece(std::size_t dress, int slot) const;
  const std::shared_ptr<WardrobePiece>& cap(int number) const;
  const std::shared_ptr<WardrobePiece>& mask(int number) const;

  std::array<std::array<std::shared_ptr<WardrobePiece>, wardrobe::SLOT_COUNT>,
             wardrobe::DRESSES.size()>
      dresses_;
  std::array<std::shared_ptr<WardrobePiece>, wardrobe::CAP_COUNT> caps_;
  std::array<std::shared_ptr<WardrobePiece>, wardrobe::MASK_COUNT> masks_;
  std::vector<std::shared_ptr<WardrobePiece>> all_;
  HitArea hitArea_;
};
