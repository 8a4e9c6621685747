// The floor's set-up: what init does before the floor is shown, and what the first tick
// shows of the level and of the improvements earned.

#include <array>
#include <cstdio>

#include "hub/GamePlay.hpp"
#include "hub/floor/SeatTable.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/clips/hud/HudClips.hpp"
#include "rt/stage.hpp"
#include "rt/text_field.hpp"

namespace {
// Put on "blank" at set-up: the props not yet in the clinic, the figures, the weather.
const std::vector<std::string> kHiddenAtStart{
    "gameName",  "calender1", "calender",   "coffeemachine", "coffeebox", "plate",  "burger",
    "letterpad", "juice",     "plane",      "horse",         "tolly1",    "tolly2", "heartAnim",
    "ac",        "mobile",    "bg.dustbin", "snowAnim",      "airAnim",   "imgSave"};
const std::vector<std::string> kDropZones{"droptolly1", "droptolly2"};
const std::vector<std::string> kToolProps{"tool4", "tool6", "tool7", "tool8", "tool9", "tool10"};

// The level props: each row holds the props of the earlier levels too.
struct LevelProps {
  int level;
  std::vector<std::string> props;  // shown at frame 1
  std::string newProp;             // its star plays once
  bool GamePlay::Statics::*shown;  // the star has played
};
const std::array<LevelProps, 7> kLevelProps{{
    {2, {"calender1", "calender"}, "calender", &GamePlay::Statics::is2up},
    {3,
     {"calender1", "calender", "coffeemachine", "coffeebox"},
     "coffeemachine",
     &GamePlay::Statics::is3up},
    {4,
     {"calender1", "calender", "coffeemachine", "coffeebox", "plate", "burger"},
     "burger",
     &GamePlay::Statics::is4up},
    {5,
     {"calender1", "calender", "coffeemachine", "coffeebox", "plate", "burger", "letterpad"},
     "letterpad",
     &GamePlay::Statics::is5up},
    {6,
     {"calender1", "calender", "coffeemachine", "coffeebox", "plate", "burger", "letterpad",
      "juice"},
     "juice",
     &GamePlay::Statics::is6up},
    {7,
     {"calender1", "calender", "coffeemachine", "coffeebox", "plate", "burger", "letterpad",
      "juice", "plane"},
     "plane",
     &GamePlay::Statics::is7up},
    {8,
     {"calender1", "calender", "coffeemachine", "coffeebox", "plate", "burger", "letterpad",
      "juice", "plane", "horse"},
     "horse",
     &GamePlay::Statics::is8up},
}};
constexpr int kTopPropLevel = 8;

const LevelProps* levelRow(int level) {
  for (const auto& row : kLevelProps)
    if (row.level == level) return &row;
  return nullptr;
}

std::string twoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}
}  // namespace

void Step_GamePlay::init() {
  addListeners();
  setInitialStates();
  if (auto c = clip("curtain"); c && c->hasLabel("curtainopen")) c->gotoAndPlay("curtainopen");
  isStart = true;
}

void Step_GamePlay::addListeners() {
  // The per-frame event and the press are the floor's own while it lives; registering twice
  // changes nothing.
  addEventListener(rt::Event::ENTER_FRAME, this, &Step_GamePlay::onEnter);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Step_GamePlay::onDown);
}

void Step_GamePlay::removeListeners() {
  removeEventListener(rt::Event::ENTER_FRAME, this, &Step_GamePlay::onEnter);
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Step_GamePlay::onDown);
  removeEventListener(rt::MouseEvent::MOUSE_UP, this, &Step_GamePlay::onUp);
  if (auto* stage = rt::Stage::current())
    stage->application().removeEventListener(rt::KeyboardEvent::KEY_DOWN, this,
                                             &Step_GamePlay::onBackPressed_Step);
  stopAll();
}

void Step_GamePlay::setInitialStates() {
  auto& hub = GamePlay::statics;
  // 1. The heart HUD.
  if (auto hud = clip("hud")) showHearts(*hud, hub.heartCollected, hub.currentBarFrame);
  // 2, 3. The back key and the release, both held weakly: they end with the floor.
  if (auto* stage = rt::Stage::current())
    stage->application().addEventListener(rt::KeyboardEvent::KEY_DOWN, this,
                                          &Step_GamePlay::onBackPressed_Step);
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &Step_GamePlay::onUp);
  // 4 to 6. What is not in the clinic yet, the drop zones and the held tools.
  objectArray = kHiddenAtStart;
  objectArray1 = kDropZones;
  objectArray2 = kToolProps;
  for (const auto& path : objectArray) gotoStop(path, "blank");
  for (const auto& path : objectArray1)
    if (auto zone = child(path)) zone->mouseEnabled = false;
  for (const auto& path : objectArray2)
    if (auto tool = child(path)) tool->visible = false;
  // 7. The day's lists.
  day_.patientArray.clear();
  day_.ordHudArray.clear();
  // 8, 9. The calendar.
  dayArray = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  setCalenderDate();
  // 10. The seats.
  day_.posArray1.assign(SEAT_TABLE.begin(), SEAT_TABLE.end());
  // 11. The snowfall, not shown yet.
  day_.snow = ClinicDay::makeSnowfall();
  // 12. The level props.
  levelobjectArray.clear();
  for (const auto& row : kLevelProps) levelobjectArray.push_back(row.props);
}

void Step_GamePlay::setCalenderDate() { writeCalendarDate("cPage1"); }

void Step_GamePlay::writeCalendarDate(std::string_view page) {
  const rt::DateTime& date = GamePlay::statics.currentCalDate;
  statics.hintDate = twoDigits(date.day);
  const int weekday = date.weekday();
  statics.hintDay =
      weekday >= 0 && weekday < int(dayArray.size()) ? dayArray[weekday] : std::string();
  const std::string texts = "calender." + std::string(page);
  if (auto t = childAs<rt::TextField>(texts + ".cDateTxt")) t->text = statics.hintDate;
  if (auto t = childAs<rt::TextField>(texts + ".cDayTxt")) t->text = statics.hintDay;
}

void Step_GamePlay::afterCurtainOpen() { decideAct(); }

void Step_GamePlay::addObject() {
  auto& hub = GamePlay::statics;
  auto* gamePlay = ownerAs<GamePlay>(1);
  // 1 to 3. The level's props.
  if (!hub.isAllObjectAppear && hub.currentLevel != 1) {
    // A level past the table shows the whole table: every game passes level 8 first.
    if (const LevelProps* row = levelRow(std::min(hub.currentLevel, kTopPropLevel))) {
      for (const auto& prop : row->props) {
        if (!child(prop)) continue;
        gotoStop(prop, 1);
        if (row->level == kTopPropLevel) hub.isAllObjectAppear = true;
      }
      if (!(hub.*row->shown)) {
        if (auto prop = child(row->newProp)) playStarAnim(prop->x, prop->y);
      }
      hub.*row->shown = true;
      if (gamePlay) gamePlay->updateSharedObject();
    }
  } else if (hub.isAllObjectAppear) {
    for (const auto& prop : kLevelProps.back().props) gotoStop(prop, 1);
  }
  // 4. The improvements earned.
  if (!gamePlay) return;
  showImprovements(*gamePlay);
}

void Step_GamePlay::showImprovements(GamePlay& gamePlay) {
  static const std::array<const char*, 9> kProps{
      "dustbin", "phone", "mobile", "burger", "horse", "salinebottle", "ac", "floor", "chair"};
  for (const char* item : kProps) {
    const bool* earned = gamePlay.isFreePer.find(item);
    if (!earned || !*earned) continue;
    const std::string key = item;
    if (key == "chair") {
      gotoStop("chair1", "updated");
      gotoStop("chair2", "updated");
    } else if (key == "floor") {
      gotoStop("tollytable", "updated");
      gotoStop("floor", "updated");
      gotoStop("bg", "updated");
    } else if (key == "burger") {
      gotoStop("burger", 1);
      gotoStop("plate", 1);
      gotoStop("burger.inburger", "updated");
    } else if (key == "dustbin") {
      gotoStop("bg.dustbin", "updated");
    } else {
      gotoStop(key, "updated");
    }
  }
}

void Step_GamePlay::playStarAnim(double starX, double starY) {
  playEffects("star");
  if (auto star = clip("starMc")) {
    star->x = starX;
    star->y = starY;
    star->gotoAndPlay(2);
  }
}
