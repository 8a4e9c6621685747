#pragma once
// The snapshot camera both camera screens share (the waiting room and the dress-up): the
// screen drawn into an 800 by 480 picture, the picture shown in the snapshot panel, and a copy
// written to the device's photo roll. What each screen hides and does around it is its own.

#include <memory>
#include <span>
#include <string_view>

#include "rt/bitmap.hpp"
#include "rt/clip.hpp"

namespace snapshot {

inline constexpr int WIDTH = 800;
inline constexpr int HEIGHT = 480;
// The picture in the panel's holder, against the holder's own size in the art.
inline constexpr double PANEL_SCALE_X = 0.69;
inline constexpr double PANEL_SCALE_Y = 0.66;

// The screen as it shows now, in stage units, opaque: white wherever nothing is drawn.
std::shared_ptr<rt::BitmapData> drawScreen(const rt::DisplayObject& screen);

// Puts the picture into the panel's holder `snapMc`, replacing one shown before.
void showInPanel(rt::Clip& panel, std::shared_ptr<const rt::BitmapData> picture);

// Adds a copy of the picture to the photo roll of the stage the screen is on. True only when
// the roll reports the copy written; a device without a roll, or a failed write, is false.
bool addToPhotoRoll(const rt::DisplayObject& screen, const rt::BitmapData& picture);

// Shows or hides the named children of the screen; names it lacks are skipped.
void setShown(rt::Container& screen, std::span<const std::string_view> names, bool shown);

// The saved note's looks: the copy is in the photo roll, or it could not be written.
inline constexpr std::string_view NOTE_SAVED = "saved";
inline constexpr std::string_view NOTE_NOT_SAVED = "notSaved";
inline constexpr std::string_view NOTE_HIDDEN = "blank";

}  // namespace snapshot
