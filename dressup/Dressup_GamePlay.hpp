#pragma once
// The dress-up screen of the hub: the player dresses Tolly from five categories of ten items,
// dragging them from two item panels onto her, and taps worn items (or Tolly) to take them off.
// The screen keeps no outfit of its own: what Tolly wears lives in the hub's current-item
// statics (GamePlay::statics.currentDress ...), which every screen that shows her reads.
//
// The hub creates it fresh on every visit, calls init() before adding it, and calls
// removeListeners() when it takes it down. Its clips call back afterIconPanel(), afterPanel()
// and, through the figure's pose clips, the DressupTollyOwner operations.
//
// Its operations live in four files: the screen, panels and back key (Dressup_GamePlay.cpp),
// dragging and wearing (DressupWearing.cpp), Tolly's reactions, Random and the cues
// (DressupReactions.cpp), and the snapshot camera (DressupCamera.cpp).

#include <memory>
#include <string>
#include <vector>

#include "heroine/TollyOwner.hpp"
#include "rt/bitmap.hpp"
#include "rt/clip.hpp"
#include "rt/event.hpp"

class GamePlay;
class Tolly_Dressup;

class Dressup_GamePlay : public rt::Clip, public DressupTollyOwner {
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
  int responseTime = 0;                    // ticks toward the next idle expression
  int expCount = 0;                        // the idle step shown last, 1 to 3
  int laughCount = 0;                      // loops of the laughing pose
  std::vector<std::string> expArray;       // the asking expressions
  std::string prevSound = "null";          // the asking cue played last
  std::string currrentSound = "null";
  std::shared_ptr<rt::Clip> dragObject;    // the drag image being dragged
  std::shared_ptr<rt::Clip> targetObject;  // the icon the drag started from
  std::vector<std::string> randomDressArray, radomCapArray, randomMaskArray, randomToolArray;
  std::shared_ptr<rt::BitmapData> jData;  // the last picture, 800 by 480

  // Ticks between two idle expressions.
  static constexpr int IDLE_TICKS = 100;

  // ---- Start, categories, panels, back key (Dressup_GamePlay.cpp) ----
  // Called by the hub before the screen has a parent.
  void init();
  void setInitState();
  void afterCurtainOpen();
  void addListeners();
  void removeListeners();
  void onEnter(rt::Event& event);
  void onDown(rt::MouseEvent& event);
  void clickActivity(const std::string& name);
  void afterIconPanel();
  void afterPanel();
  void setCheckMark();
  void resetCheckMark();
  void onBackPressed_Dressup(rt::KeyboardEvent& event);

  // ---- Dragging and wearing (DressupWearing.cpp) ----
  void attachDragObject();
  void onUp(rt::MouseEvent& event);
  void removeDragObject();
  void resetDragObject();
  void dropDress();
  void dropCap();
  void dropMask();
  void dropID();
  void dropTool();
  void resetTollyDress();
  void resetTollyCap();
  void resetTollyMask();
  void resetTollyTool();

  // ---- Reactions, Random and cues (DressupReactions.cpp) ----
  void vezuReaction();
  void setRandomExp();
  void playStarAnim();
  void playRandomHappySound() override;
  void afterExp() override;
  void afterLaugh() override;
  void afterThanks() override;
  void setArray();
  void setRandomDress();
  void playEffects(const std::string& cue) override;
  void stopEffects(const std::string& cue);

  // ---- The snapshot camera (DressupCamera.cpp) ----
  void takeImage();
  void getImage();
  void saveImage();
  void setPera();
  void resetPera();
  // The panel closes, by its button or the back key: the screen and Tolly's idle reactions back.
  void closeSnapshot();
  // The camera's buttons: true when the name is one of them.
  bool cameraPress(const std::string& name);
  // The snapshot panel, or its saved note over it, shows.
  bool snapshotShown() const;

  // ---- Parts of the screen ----
  std::shared_ptr<Tolly_Dressup> tolly() const;
  std::shared_ptr<rt::Clip> clip(std::string_view path) const;
  // The item icon of that name in the left panel's content, else in the right one's, or none.
  std::shared_ptr<rt::Clip> iconOf(const std::string& item) const;
  // Its check mark, found the same way.
  std::shared_ptr<rt::Clip> markOf(const std::string& item) const;

 private:
  // The hub, while it is the screen's parent.
  GamePlay* hub() const;
  // Writes the saved game through the hub, when the screen is on it.
  void save();
  // A whole number in [0, n) from the run's random source.
  static int draw(int n);
  // Moves Tolly to a pose label and re-dresses her.
  void pose(const std::string& label);
  // The name a press reports: on Tolly's figure, the anchor that holds the pressed piece.
  std::string pressedName(const std::shared_ptr<rt::DisplayObject>& target) const;
  // Puts a dress, cap or mask icon at its plain or selected look, a tool icon a frame on or back.
  static void showIcon(rt::Clip& icon, const std::string& item, bool selected);
  // The figure loses a worn item's mark and icon look, if its category is on show.
  void unmarkIcon(const std::string& item);
  void showButtonsAfterTutorial();
  // The back button: Tolly thanks the player, the panels and buttons go (btnBack stays).
  void backButton();
  // Either close button: both panels leave, their contents empty at once.
  void closePanels();
  // Tolly, when the drag image being released lies over her; none when the drop does not count.
  std::shared_ptr<Tolly_Dressup> dropTarget() const;
  // The end of every drop that counts: re-dressed, marked, the star, the drag put away, saved.
  void finishDrop(Tolly_Dressup& figure, std::string& prevItem, const std::string& item);
  // Takes a category's item off: the figure's piece, its icon's look and mark, the statics
  // ("defaultDress" stands for no dress in prevDress), and Tolly back to "normal" (in her
  // default dress when the dress came off).
  void takeOff(std::string& currentItem, std::string& prevItem, void (Tolly_Dressup::*remove)(),
               bool dress);
  bool thanked_ = false;
};
