/*
 * Puts the scene together and hands the framework tables of what may happen in it. The constructor
 * places the pictures and hit areas, then fills the tools, the two overlays and the rows for the
 * loop, buttons, taps, reactions and hand hints. The rows hold lambdas that test the scene's flags
 * when asked and call its step methods. The flag busy holds other work off while a step runs, and
 * the Done flags settle which steps are still open.
 */
#include "treatments/fish/FT1/Step_FT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT1/Settings_FT1.hpp"
#include "treatments/fish/FT1/panels/Panels_FT1.hpp"
#include "treatments/fish/FT1/patient/FishTank_FT1.hpp"
#include "treatments/fish/FT1/patient/Layout_FT1.hpp"
#include "treatments/fish/FT1/props/Props_FT1.hpp"
#include "treatments/fish/FT1/sound/Cues_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using namespace layout_ft1;
using rt::Look;
using S = SoundController_FT1;

// A twin with a tip touches its target with it (`dghit`), which lies under the finger.
const ToolTwinRow kTwins[] = {
    {"Dfiltermachine", {"water filter"}, 0xB0BEC5, 70, 60, false},
    {"Dpoisonremover", {"poison remover", "poison remover, used"}, 0xCE93D8, 70, 60, false},
    {"Dmedicine", {"medicine"}, 0x81D4FA, 60, 60, false},
    {"Dheartmachinetool", {"heart monitor"}, 0xB2DFDB, 80, 50, true},
    {"Dshockmachinetool", {"shock machine"}, 0xFFE082, 80, 50, true},
};
}  // namespace

Step_FT1::Step_FT1() : TreatmentStep(ft1Settings()) {
  cues = CuePlayer(cues_ft1::table);
  placeArt();
  listTools();
  listOverlays();
  // listTables asks medicineDrops, zoomPanel and toyPanel for their rows, so it must come after
  // the two calls that fill them.
  listTables();
}

// What is placed later lies over what came before. The steps look the pieces up by these names and
// skip a null result, so a renamed piece drops out of its step without an error.
void Step_FT1::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE3F2FD));
  placeFrameworkBelow();
  place<FishTank_FT1>("tank").pos(tankX, tankY);
  place("hitstar", hitArea(10, 10)).pos(starAt.x, starAt.y);
  place<MedicineDropper_FT1>("drop1").pos(dropperAt.x, dropperAt.y);
  place<SwipeArrow_FT1>("arr").pos(swipeAt.x, swipeAt.y);
  // The close-up and the toy panel cover the trays, the pad and the tank; what the close-up
  // shows of its tools lies over it.
  place<Mc_Fishzoom_104>("zoomPanel");
  // heartmachine1 and shockmachine1 share the point heartAt with the close-up's red spot and hit
  // area, so each appears right where its tool touched.
  place("heartmachine1",
        captioned(Look::round(box(80, 50), 0xB2DFDB), "listening to the heart", 10))
      .pos(heartAt.x, heartAt.y);
  place("shockmachine1", button(captioned(Look::round(box(110, 56), 0xFFE082), "tap: shock!", 13)))
      .pos(heartAt.x, heartAt.y);
  place<ShockBar_FT1>("shockbar").pos(shockBarAt.x, shockBarAt.y);
  place<RateMachine_FT1>("ratemachine").pos(rateAt.x, rateAt.y);
  place<Mc_pet_foodpanel_169>("toyPanel");
  // At x -1000 the twins wait far to the left of the 800 wide room.
  placeTwins(*this, kTwins, PARKED_X);
  place("Dball", made<Toy_FT1>(50.0)).pose({PARKED_X, 0});
  placeFrameworkAbove();
  if (auto h = child("heartmachine1")) h->mouseEnabled = false;
}

void Step_FT1::listTools() {
  // Three drops make a series: place() puts the dropper down, each landed drop comes back through
  // afterDrop, and the third runs afterMedicine, which clears busy again.
  medicineDrops = {.target = "tank.hit",
                   .drops = DROPS,
                   .onDone = [this] { afterMedicine(); },
                   .placed = "drop1",
                   .arrow = "arr",
                   .squeezeCue = "creamdrop",
                   .onPlace =
                       [this] {
                         promptOff();
                         busy = true;
                         handTo(1);
                         // Set when the dropper is put down, not after the last drop, so the hint
                         // row for Dmedicine is closed from here on.
                         isMedicineActDone = true;
                         // The arrow shows once the fish has opened its mouth.
                         if (auto a = child("arr")) a->visible = false;
                         patientTo("takedrop");
                       }};
  tools = {
      {.name = "filtermachine", .onDrop = [this] { dropFilter(); }, .dropUnlessBusy = true},
      {.name = "poisonremover", .onDrop = [this] { dropPoisonremover(); }, .dropUnlessBusy = true},
      {.name = "medicine",
       .held = IconLook::frame(2),
       .returned = IconLook::frame(1),
       .onDrop = [this] { giveMedicine(); },
       .dropUnlessBusy = true},
      {.name = "ball",
       .twinLabel = [] { return toyName; },
       .canPick =
           [this] {
             auto b = iconOf("ball");
             // The icon's frame 1 means that no toy is chosen yet, and then a tap opens the toy
             // panel instead; selectToy moves the icon on to the toy's frame.
             return b && b->currentFrame() > 1;
           },
       .onDrop = [this] { dropBall(); },
       .dropUnlessBusy = true},
      {.name = "heartmachine", .kind = ToolKind::Click},
      {.name = "shockmachine", .kind = ToolKind::Click},
      // Hung on the finger by the close-up; letting go keeps them there.
      {.name = "heartmachinetool",
       .kind = ToolKind::CodeAttached,
       .onMove = [this] { checkHeartbeat(); },
       .moveUnlessBusy = true,
       .staysOnRelease = [] { return true; }},
      {.name = "shockmachinetool",
       .kind = ToolKind::CodeAttached,
       .onMove = [this] { giveShock(); },
       .moveUnlessBusy = true,
       .staysOnRelease = [] { return true; }},
  };
}

void Step_FT1::listOverlays() {
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeLabel = "goback1",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .onTop = false,  // placed under the tools it shows
               .clickOnClose = true,
               .promptOnClose = false,
               // Each opening starts its step's series afresh.
               .rewind =
                   [this] {
                     stopHeartWork();
                     // Once the readings are done the count stays at 3, which monitorBeat needs
                     // for its beep; an unfinished series starts again from 0.
                     if (!isHeartActDone) chkrateCount = 0;
                     shockCount = 0;
                   },
               .onClose =
                   [this] {
                     if (auto i = iconOf(currentZoomObject)) i->visible = true;
                     for (const char* n : {"shockmachine1", "shockbar"})
                       if (auto c = child(n)) c->visible = false;
                     handTo(1);
                     stopHeartWork();
                   },
               .onBack =
                   [this] {
                     if (auto i = iconOf(currentZoomObject)) i->visible = true;
                     for (const char* n : {"heartmachine1", "shockmachine1", "shockbar"})
                       if (auto c = child(n)) c->visible = false;
                     handTo(1);
                     // An unfinished series is not resumed: with the count at 0, the next touch
                     // makes it 1 and gives the value 10.
                     if (currentZoomObject == "heartmachine" && !isHeartActDone) chkrateCount = 0;
                     stopHeartWork();
                     // Left set, it would keep the close button dead at the next opening.
                     isClickable = false;
                   }};
  toyPanel = {.clip = "toyPanel",
              .state = "toyPanel",
              .closeLabel = "goback",
              .closeButton = "btnFoodClose",
              .onTop = false,
              .clickOnClose = true,
              .promptOnClose = false,
              .itemPrefix = "T_toy",
              .icon = "panel1.ball",
              .onChoose = [this](const std::string& toy) { selectToy(toy); }};
}

void Step_FT1::listTables() {
  loop = loopHead();
  // These work blocks stay in the loop for the whole scene and return at once unless their flag is
  // set: isRateCheck for the reading, isPumpPressed for the pump, canIncrease for the rate.
  loop.insert(loop.end(), {Block::CursorShow, Block::CursorPlace, Block::SetVisibility,
                           own("heart reading", [this] { readingBlock(); }),
                           heldWork("pump", [this] { pumpBlock(); }),
                           own("shock rate", [this] { rateBlock(); }), Block::EndOfPlay,
                           own("fish reaction", [this] { fishReaction(); }), Block::IdlePrompt});

  NameAction closeZoom = zoomPanel.button(*this);
  // The capture copies the overlay's own condition before the assignment replaces it, and both
  // must hold. checkHeartbeat sets isClickable, so from the monitor's first touch on the close
  // button is refused until the flag is cleared.
  closeZoom.when = [this, open = closeZoom.when] { return !isClickable && open(); };
  buttons = {closeZoom, toyPanel.button(*this)};
  taps = {
      {"heartmachine", [this] { return !isHeartActDone && !busy; },
       [this] { openZoom("heartmachine"); }},
      {"shockmachine", [this] { return !isShockActDone && !busy; },
       [this] { openZoom("shockmachine"); }},
      {"shockmachine1", [this] { return isShock; }, [this] { pressShockMachine(); }},
      {"poisonpump",
       [this] {
         // Frame 2 is the remover standing in the tank, where dropPoisonremover put it; before
         // that, and once the poison is out, the tap is refused.
         auto r = tankPart("tankpoisonremover");
         return r && r->currentFrame() == 2 && !isPoisonActDone;
       },
       [this] { pressPump(); }},
      {"ball",
       [this] {
         auto b = iconOf("ball");
         auto p = clip("toyPanel");
         return b && b->currentFrame() == 1 && p && p->currentFrame() == 1;
       },
       [this] { toyPanel.open(*this); }},
  };
  backRows = {zoomPanel.backRow(*this), toyPanel.backRow(*this)};
  hovers = {medicineDrops.hover(*this)};
  reactions = {{.pose = "sleep", .to = "shiver"},
               {.pose = "shiver", .to = "sleep"},
               {.pose = "normal", .act = [this] {
                  if (!isShockActDone || !isPoisonActDone) return;
                  stopSound(S::SOUND_BUBBLE);
                  // Eating and jumping take turns: the count goes to 1 and the fish eats, then to
                  // 2, which is reset to 0 as it jumps, and the third time it eats again.
                  if (++expCount == 1) {
                    patientTo("eat");
                  } else {
                    expCount = 0;
                    patientTo("jump");
                  }
                }}};

  // Each row copies free, since this local is gone by the time the rows are asked.
  const auto free = [this] { return !busy; };
  handRows = {
      {.twin = "Dfiltermachine",
       .when = [this, free] { return free() && !isFilterActDone; },
       .label = "h_tank"},
      {.twin = "Dpoisonremover",
       .when = [this, free] { return free() && !isPoisonActDone; },
       .label = "h_tank"},
      {.twin = "Dball",
       .when = [this, free] { return free() && !isBallActDone; },
       .label = "h_tank"},
      {.twin = "Dmedicine",
       .when = [this, free] { return free() && !isMedicineActDone; },
       .label = "h_drop"},
  };
}

// ---- Hooks ----

void Step_FT1::setInitState() {
  TreatmentStep::setInitState();
  // The trays slide in; the first tells afterPanelCome when it has arrived.
  for (const TrayTable& t : settings.trays)
    if (auto tray = clip(t.name)) tray->gotoAndPlay(2);
}

void Step_FT1::afterCurtainOpen() { playEffects("bubble"); }

void Step_FT1::setVisibility() {
  // The smoke follows the flag, so hiding it in afterPoisonRemove lasts only because
  // isPoisonActDone is set there as well.
  if (auto smoke = tankPart("smoke")) smoke->visible = !isPoisonActDone;
}

void Step_FT1::afterPress() { toyPanel.choose(*this, str); }

// A missed drop takes the hint away, but the pump's hint waits for the pump.
void Step_FT1::afterPutBack() {
  if (auto h = hand(); h && h->currentFrameLabel() != "h_pump") handTo(1);
}

void Step_FT1::releaseWithNothingHeld() {
  // The pump is held down, not carried, so letting it go is handled here and not as a drop.
  if (isPumpPressed && pointerOver("tank.tankpoisonremover.poisonpump")) releasePump();
}

void Step_FT1::duringEndDelay() {
  if (holding("Dmedicine"))
    if (auto i = iconOf("medicine")) i->gotoAndStop(1);
}

void Step_FT1::afterLaughs() { patientTo("normal"); }

// ---- The tank ----

std::shared_ptr<rt::Clip> Step_FT1::tankPart(const std::string& path) const {
  // The path is taken from the tank down and may go deeper: tankpoisonremover.poisonpump becomes
  // tank.tankpoisonremover.poisonpump. The callers test the result for null.
  return clip("tank." + path);
}

void Step_FT1::fishReaction() { patientReaction(); }
