#pragma once
// The waiting room's state and the flags its parts share: which popup is open
// (GameState_Step), and whether Tolly, the props and the pets take taps now. The floor holds
// it; the camera, the popups, the clinic day and Tolly's life read and set it through the
// floor's own reference, so none of them needs the floor's header.

#include <string>
#include <string_view>

class FloorState {
 public:
  // ---- Class-wide ----
  struct Statics {
    std::string hintDate;  // the calendar's day of the month, two digits, for the wish bubble
    std::string hintDay;   // its weekday, "SUN" .. "SAT"
  };
  static inline Statics statics;

  // ---- The floor's states (GameState_Step) ----
  static constexpr std::string_view MENU = "menu";
  static constexpr std::string_view PET_INFO = "petInfo";
  static constexpr std::string_view EXIT_POPUP = "exitPopup";
  static constexpr std::string_view WRITING_PAD = "writingPad";
  static constexpr std::string_view GAME_EXIT = "gameExit";
  static constexpr std::string_view NEW_DAY = "newDay";
  static constexpr std::string_view RATING = "rating";
  static constexpr std::string_view CAMERA_POPUP = "cameraPopup";
  static constexpr std::string_view CAMERA_IMG_POPUP = "cameraImgPopup";

  // ---- The settings menu (btn_Setting) ----
  static constexpr int SETTINGS_CLOSED = 1;
  static constexpr int SETTINGS_OPEN = 2;
  static constexpr int SETTINGS_CLOSING = 3;

  static constexpr int SEATS = 8;
  static constexpr double PARKED_X = -1000;  // where put-away clips wait, off the stage

  // ---- The state ----
  std::string GameState_Step{MENU};

  // ---- Flags ----
  bool busy = true;
  bool isHint = true;
  bool isClickable = false;
  bool isSeatHint = false;
  bool isStart = false;
  bool showHand = true;
  bool isFight = false;
  bool canClick = false;
  bool isHeart = false;
  bool isPetCome = false;
};
