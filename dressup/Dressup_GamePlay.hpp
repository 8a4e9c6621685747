#pragma once
// The dress-up screen of the hub: the player dresses Tolly from five categories of ten items,
// dragging them from two item panels onto her, and taps worn items (or Tolly) to take them off.
// The screen keeps no outfit of its own: what Tolly wears lives in the hub's current-item
// statics, which every screen that shows her reads.
//
// The hub creates it fresh on every visit, calls init() before adding it, and calls
// removeListeners() when it takes it down.

#include <memory>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/event.hpp"

class Dressup_GamePlay : public rt::Clip {
 public:
  Dressup_GamePlay();
  ~Dressup_GamePlay() override;

  // ---- Fields of one visit ----
  std::string GameState_Dressup = "menu";  // "menu", "cameraPopup", "cameraImgPopup"
  std::string selectedTool;                // the category icon last chosen
  std::string str;                         // the instance name of the last press
  rt::Container* parentMC = nullptr;       // and its parent (valid during the press only)
  bool endGame = false;                    // the back button has started the exit
  bool showHand = true;                    // the cursor hand follows the pointer
  bool isWait = true;                      // Tolly's idle reactions run
  bool isImage = false;                    // a snapshot is being taken
  int responseTime = 0;                    // ticks toward the next idle expression
  int expCount = 0;                        // the idle step shown last, 1 to 3
  int laughCount = 0;                      // loops of the laughing pose
  std::vector<std::string> expArray;       // the asking expressions
  std::string prevSound = "null";          // the asking cue played last
  std::string currrentSound = "null";
  std::shared_ptr<rt::Clip> dragObject;    // the drag image being dragged
  std::shared_ptr<rt::Clip> targetObject;  // the icon the drag started from
  std::vector<std::string> randomDressArray, radomCapArray, randomMaskArray, randomToolArray;

  // ---- Start and leave ----
  // Called by the hub before the screen has a parent.
  void init();
  void setInitState();
  void afterCurtainOpen();
  void addListeners();
  void removeListeners();

  // ---- Handlers ----
  void onEnter(rt::Event& event);
  void onDown(rt::MouseEvent& event);
  void onUp(rt::MouseEvent& event);
  void onBackPressed_Dressup(rt::KeyboardEvent& event);
};
