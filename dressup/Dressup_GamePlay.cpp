/*
 * Builds the dress-up screen and turns presses and frame ticks into panel moves, drags and outfit
 * changes. init() hooks up the listeners and the first pose. onDown() names the pressed part and
 * hands that name to the camera, then to the button table, the category bar, the drag and the
 * take-off checks in turn. Picking a category sends the bar away, afterIconPanel() then fills both
 * item panels, and afterPanel() brings the bar back once both have closed. Check marks follow the
 * hub's outfit statics: the current ones say what to mark, the previous ones what to unmark.
 */
#include "dressup/Dressup_GamePlay.hpp"

#include <algorithm>
#include <array>

#include "dressup/DressupItems.hpp"
#include "dressup/drag/DragImage_GamePlay.hpp"
#include "dressup/hints/DressupHints.hpp"
#include "dressup/panels/ItemPanels.hpp"
#include "dressup/panels/Mc_panelappearLicon_636.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "heroine/figures/Vezu.hpp"
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/scenery/Scenery.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/TapTable.hpp"

namespace {

using Sounds = ModuleSounds<GamePlay>;

// Where Tolly stands, between the two panels.
constexpr double TOLLY_X = 400;
constexpr double TOLLY_Y = 270;

// The names on Tolly's figure that a press reports: the anchors of worn pieces, the tool
// clips and her hit area.
constexpr std::array<std::string_view, 10> FIGURE_NAMES{
    "dress",      "tolly_cap",  "gogle", "mouthmask", "tollytool1",
    "tollytool3", "tollytool5", "pam1",  "pam2",      "tollyhit"};

template <class T>
rt::Factory made() {
  return [] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>()); };
}

// The title shown on a snapshot: frame 1 shown, "blank" hidden.
rt::Factory titleClip(const std::string& caption) {
  return [caption] {
    auto c = rt::make<rt::Clip>();
    c->stop();
    c->frames(2);
    c->label(2, "blank");
    // The action keeps a raw pointer because the clip owns the action; a shared one would make the
    // clip hold itself alive.
    c->action(1, [raw = c.get(), caption] {
      raw->stop();
      raw->look =
          art::captioned(rt::Look::round(art::box(220, 44), art::color::cream), caption, 16);
    });
    c->action(2, [raw = c.get()] {
      raw->stop();
      raw->look = rt::Look{};
    });
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

}  // namespace

Dressup_GamePlay::Dressup_GamePlay() {
  using namespace art;
  stop();
  look = rt::Look::rect({0, 0, rt::Stage::WIDTH, rt::Stage::HEIGHT}, 0xFCE4EC);
  place("wall", captioned(rt::Look::rect({0, 0, 800, 34}, color::lilac), "Dress up Tolly!", 18))
      .pos(0, 0);
  place("tollyhit", rt::Look::forName("tollyhit", box(150, 330))).pos(TOLLY_X, TOLLY_Y);
  place<Vezu>("tolly").pos(TOLLY_X, TOLLY_Y);
  place<Mc_star_Dressup>("starMc").pos(TOLLY_X, TOLLY_Y);
  place<Mc_panelappearLicon_636>("iconPanel").pos(75, 250);
  place<Mc_panelappearL_623>("panel1").pos(80, 0);
  place<Mc_panelappearR_554>("panel2").pos(720, 0);
  place("btnBack",
        button(captioned(rt::Look::round(box(90, 34), color::blue), "Back", 16, color::white)))
      .pos(205, 60);
  place("btnRandom",
        button(captioned(rt::Look::round(box(100, 34), color::play), "Random", 16, color::white)))
      .pos(545, 60);
  place("btnSnap", button(captioned(rt::Look::round(box(90, 34), color::gold), "Photo", 16)))
      .pos(600, 440);
  // The hint sits between Back and Random, above Tolly's cap.
  place<Mc_tutorial_Dressup>("tutorial").pos(372, 62);
  place<Mc_hand_Dressup>("hand").pos(TOLLY_X - 110, TOLLY_Y);
  // The families share one image with a frame per item, the masks split into 1 to 6 and 7 to 10;
  // any other image carries the single item named after its first letter. All wait off screen at x
  // = -1000.
  for (const auto& name : dressup::dragImageNames()) {
    std::vector<std::string> items;
    if (name == "Ddress")
      items = dressup::numberedItems("docDress", 1, 10);
    else if (name == "Dfdress")
      items = dressup::numberedItems("fancyDress", 1, 10);
    else if (name == "Dcap")
      items = dressup::numberedItems("cap", 1, 10);
    else if (name == "Dmask")
      items = dressup::numberedItems("mask", 1, 6);
    else if (name == "Dmask1")
      items = dressup::numberedItems("mask", 7, 10);
    else
      items = {name.substr(1)};
    place(name, [items] {
      return std::shared_ptr<rt::DisplayObject>(rt::make<DragImage_GamePlay>(items));
    }).pos(-1000, 240);
  }
  // The floor's snapshot panel and saved note; the title at the foot of the picture.
  place<SnapPanel_GamePlay>("snapPanel").pos(400, 240);
  place<ImageSaved_GamePlay>("imgSave").pos(400, 240);
  place("gameName", titleClip("Tolly's Animal Clinic")).pos(400, 455);
  placeClass("curtain", "curtain1_547");  // the hub's curtain clip, each screen its own
  place<Mc_bighand_Dressup>("bighand").pos(-1000, -1000);
}

Dressup_GamePlay::~Dressup_GamePlay() = default;

// ---- Parts ----

std::shared_ptr<Tolly_Dressup> Dressup_GamePlay::tolly() const {
  return childAs<Tolly_Dressup>("tolly");
}
std::shared_ptr<rt::Clip> Dressup_GamePlay::clip(std::string_view path) const {
  return childAs<rt::Clip>(path);
}

std::shared_ptr<rt::Clip> Dressup_GamePlay::iconOf(const std::string& item) const {
  // The panels' contents show one category at a time, so an item of another category has no icon
  // here and callers must expect none.
  for (const char* content : {"panel1.inpanel", "panel2.inpanel"}) {
    if (auto panel = clip(content))
      if (auto icon = panel->childAs<rt::Clip>(item)) return icon;
  }
  return nullptr;
}

std::shared_ptr<rt::Clip> Dressup_GamePlay::markOf(const std::string& item) const {
  return iconOf(item + "Chk");
}

GamePlay* Dressup_GamePlay::hub() const { return ownerAs<GamePlay>(1); }

void Dressup_GamePlay::save() {
  if (auto* h = hub()) h->updateSharedObject();
}

void Dressup_GamePlay::pose(const std::string& label) {
  if (auto t = tolly()) {
    t->gotoAndStop(label);
    t->addNewDress();
  }
}

// ---- Start ----

void Dressup_GamePlay::init() {
  addListeners();
  setInitState();
  if (auto c = clip("curtain")) c->gotoAndPlay("curtainopen");
}

void Dressup_GamePlay::setInitState() {
  auto& statics = GamePlay::statics;
  // init() runs before the screen has a parent, so the stage comes from Stage::current() and not
  // through the display list.
  if (auto* stage = rt::Stage::current()) {
    stage->application().addEventListener(rt::KeyboardEvent::KEY_DOWN, this,
                                          &Dressup_GamePlay::onBackPressed_Dressup);
    // On the stage, so that a release anywhere ends a drag, also over what lies above the screen.
    stage->addEventListener(rt::MouseEvent::MOUSE_UP, this, &Dressup_GamePlay::onUp);
  }
  for (const char* name : {"tutorial", "imgSave", "gameName"})
    if (auto c = clip(name)) c->gotoAndStop("blank");
  if (auto hit = child("tollyhit")) hit->mouseEnabled = false;
  // Both stay hidden until showButtonsAfterTutorial() runs: at once when the hints have been seen,
  // else on the first dress dropped.
  for (const char* name : {"btnRandom", "btnSnap"})
    if (auto b = child(name)) b->visible = false;
  expArray = {"talk1"};
  if (auto bar = clip("iconPanel")) bar->gotoAndPlay(Mc_panelappearLicon_636::IN);
  // The flag turns true once a category has been picked; afterIconPanel() sets it, so the hints
  // start only while it is still false.
  if (!statics.startDressupTutorial) {
    if (auto t = clip("tutorial")) t->gotoAndStop(1);
  } else {
    showButtonsAfterTutorial();
  }
  const std::string& tool = statics.currentTool;
  // These four tools have a pose labelled with their own name, so she starts in it; with any other
  // tool or none she starts in "talk" with its cue.
  if (tool == "tool6" || tool == "tool7" || tool == "tool8" || tool == "tool9") {
    pose(tool);
  } else {
    pose("talk");
    playEffects("helpdressup");
  }
}

void Dressup_GamePlay::showButtonsAfterTutorial() {
  for (const char* name : {"btnRandom", "btnSnap"})
    if (auto b = child(name)) b->visible = true;
}

void Dressup_GamePlay::afterCurtainOpen() {}

void Dressup_GamePlay::addListeners() {
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Dressup_GamePlay::onDown);
  addEventListener(rt::Event::ENTER_FRAME, this, &Dressup_GamePlay::onEnter);
}

void Dressup_GamePlay::removeListeners() {
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Dressup_GamePlay::onDown);
  removeEventListener(rt::Event::ENTER_FRAME, this, &Dressup_GamePlay::onEnter);
}

// ---- Frame loop ----

void Dressup_GamePlay::onEnter(rt::Event&) {
  auto* h = hub();
  // Kept ahead of the Paused check so that canBackApp follows the screen's state even during a
  // pause.
  if (h && h->GameState_Lobby == "dressUp") {
    if (GameState_Dressup == "cameraPopup" || GameState_Dressup == "cameraImgPopup")
      SWCClass::canBackApp = false;
    else if (GameState_Dressup == "menu")
      SWCClass::canBackApp = true;
  }
  if (GamePlay::statics.Paused) return;
  if (showHand) {
    if (auto hand = child("bighand")) {
      hand->visible = !dragObject;
      hand->mouseEnabled = false;
      if (auto* stage = rt::Stage::current()) {
        const auto p = globalToLocal(stage->pointer());
        hand->x = p.x;
        hand->y = p.y;
      }
    }
  }
  if (isWait) vezuReaction();
}

// ---- Presses ----

std::string Dressup_GamePlay::pressedName(const std::shared_ptr<rt::DisplayObject>& target) const {
  auto figure = tolly();
  // Outside Tolly, or with no figure, the pressed object's own name counts; no target gives an
  // empty string.
  if (!target || !figure || !figure->contains(target.get()))
    return target ? target->name : std::string();
  // Climbs from the pressed shape towards the figure and stops at the first listed name, so a
  // shape inside "tolly_cap" reports "tolly_cap".
  for (const rt::DisplayObject* o = target.get(); o && o != figure.get(); o = o->parent()) {
    if (std::find(FIGURE_NAMES.begin(), FIGURE_NAMES.end(), o->name) != FIGURE_NAMES.end())
      return o->name;
  }
  return "tollyhit";  // anywhere else on her: a tap on Tolly
}

void Dressup_GamePlay::backButton() {
  // onDown() tests this after the button table, so already the press on Back itself takes nothing
  // off her.
  endGame = true;
  Sounds::play(Sounds::SOUND_CLICK);
  pose("thanks");
  for (const char* name : {"panel1", "panel2", "iconPanel", "btnSnap", "btnRandom"})
    if (auto c = child(name)) c->visible = false;
  if (auto t = clip("tutorial")) t->gotoAndStop("blank");
}

void Dressup_GamePlay::closePanels() {
  Sounds::play(Sounds::SOUND_CLICK);
  // The bar does not return here: afterPanel() waits until both panels have reached "blank".
  for (const char* name : {"panel1", "panel2"})
    if (auto p = clip(name)) p->gotoAndPlay("goback");
  for (const char* name : {"panel1.inpanel", "panel2.inpanel"})
    if (auto c = clip(name)) c->gotoAndStop(1);
}

void Dressup_GamePlay::onDown(rt::MouseEvent& event) {
  // The snapshot's buttons (btnSnap, btnSnapClose, BtnSave, btnImgSave, BtnShare, BtnEmail)
  // belong to the camera (DressupCamera.cpp).
  static const TapTable<Dressup_GamePlay> presses{
      {"btnBack", &Dressup_GamePlay::backButton},
      {"btnPanelClose1", &Dressup_GamePlay::closePanels},
      {"btnPanelClose2", &Dressup_GamePlay::closePanels},
      {"btnRandom",
       [](Dressup_GamePlay& s) {
         Sounds::play(Sounds::SOUND_CLICK);
         s.setRandomDress();
       }},
  };
  str = pressedName(event.target);
  // A raw pointer, valid for this press only; attachDragObject() uses it to find the icon, and
  // both ways out of here clear it.
  parentMC = event.target ? event.target->parent() : nullptr;
  // While the picture shows, the screen's buttons and Tolly show again around the panel; a
  // press there would change her outfit or leave the screen under the picture, so only the
  // camera answers.
  if (cameraPress(str) || snapshotShown()) {
    parentMC = nullptr;
    return;
  }
  presses.run(*this, str);

  clickActivity(str);
  attachDragObject();
  if (!endGame) {
    resetTollyDress();
    resetTollyCap();
    resetTollyMask();
    resetTollyTool();
  }
  parentMC = nullptr;
}

// ---- Category bar and item panels ----

void Dressup_GamePlay::clickActivity(const std::string& name) {
  if (dragObject) return;
  if (!dressup::categoryOfIcon(name)) return;
  selectedTool = name;
  // Only a bar at rest at "end" is sent off; a press while it still moves changes selectedTool
  // alone, and afterIconPanel() uses the last choice.
  if (auto bar = clip("iconPanel"); bar && bar->currentLabel() == "end") bar->gotoAndPlay("goback");
}

void Dressup_GamePlay::afterIconPanel() {
  auto& statics = GamePlay::statics;
  // First pick: the drag hint replaces the category hint, and the flag is set and saved so that a
  // later visit skips both.
  if (!statics.startDressupTutorial) {
    if (auto t = clip("tutorial")) t->gotoAndStop(2);
    statics.startDressupTutorial = true;
    save();
  }
  for (const char* name : {"panel1", "panel2"})
    if (auto p = clip(name)) p->gotoAndStop(dressup::ItemPanel::SHOWN);
  const auto* category = dressup::categoryOfIcon(selectedTool);
  if (!category) return;
  for (const char* name : {"panel1.inpanel", "panel2.inpanel"})
    if (auto c = clip(name)) c->gotoAndStop(selectedTool);
  // A family's icon clip holds the frames of all its items, so each copy must be sent to its own,
  // the one called cap3 to "cap3". A tool's icon has only its own two frames.
  if (category->itemStem != "tool") {
    for (const auto& item : dressup::itemsOf(*category))
      if (auto icon = iconOf(item)) icon->gotoAndStop(item);
  }
  // Comes last, because the loop above has just put the family's icons back to their plain look.
  setCheckMark();
}

void Dressup_GamePlay::afterPanel() {
  auto p1 = clip("panel1"), p2 = clip("panel2");
  // The bar returns only when both panels stand at "blank", so one panel finishing ahead of the
  // other does not start it.
  if (p1 && p2 && p1->currentLabel() == "blank" && p2->currentLabel() == "blank")
    if (auto bar = clip("iconPanel")) bar->gotoAndPlay(Mc_panelappearLicon_636::IN);
}

// ---- Check marks ----

void Dressup_GamePlay::showIcon(rt::Clip& icon, const std::string& item, bool selected) {
  // A tool goes one frame on, from 1 to 2, or back again, while the others jump by label: cap4
  // goes to "Bcap4" when selected and to "cap4" when not.
  if (item.starts_with("tool")) {
    selected ? icon.nextFrame() : icon.prevFrame();
  } else {
    icon.gotoAndStop(selected ? "B" + item : item);
  }
}

void Dressup_GamePlay::setCheckMark() {
  const auto& s = GamePlay::statics;
  for (const std::string* item : {&s.currentDress, &s.currentCap, &s.currentMask, &s.currentTool}) {
    auto icon = iconOf(*item);
    // Skips "null", empty values and items whose category is not on show.
    if (!icon || !dressup::itemNamed(*item)) continue;
    showIcon(*icon, *item, true);
    if (auto mark = markOf(*item)) mark->gotoAndStop("check");
  }
}

void Dressup_GamePlay::unmarkIcon(const std::string& item) {
  auto icon = iconOf(item);
  if (!icon || !dressup::itemNamed(item)) return;
  showIcon(*icon, item, false);
  if (auto mark = markOf(item)) mark->gotoAndStop("blank");
}

// Goes by the prev statics, so callers run it before storing a new item there. It clears the marks
// of all four categories; setCheckMark() in finishDrop() sets the worn ones again.
void Dressup_GamePlay::resetCheckMark() {
  const auto& s = GamePlay::statics;
  for (const std::string* item : {&s.prevDress, &s.prevCap, &s.prevMask, &s.prevTool})
    unmarkIcon(*item);
}

// ---- Back key ----

void Dressup_GamePlay::onBackPressed_Dressup(rt::KeyboardEvent& event) {
  auto* h = hub();
  if (!h || h->GameState_Lobby != "dressUp" || !event.isBack()) return;
  event.preventDefault();
  if (GameState_Dressup == "cameraPopup") {
    closeSnapshot();
  } else if (GameState_Dressup == "cameraImgPopup") {
    // From the saved note Back returns to the picture first; only the next press closes it.
    GameState_Dressup = "cameraPopup";
    if (auto note = clip("imgSave")) note->gotoAndStop("blank");
  }
}
