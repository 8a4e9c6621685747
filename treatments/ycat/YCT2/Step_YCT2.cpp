/*
 * Assembles the cold treatment's scene and holds the hooks and patient poses that its steps share.
 * The constructor places the art, then fills the tools, the overlays and the tables, mostly with
 * callbacks that run later, when the player picks, drops, hovers or closes something. Those
 * callbacks and the step methods meet through shared state: `busy` holds back other tools while a
 * step works, and the done flags decide which hints still show and which pose the patient returns
 * to.
 */
#include "treatments/ycat/YCT2/Step_YCT2.hpp"

#include "treatments/ycat/YCT2/Art_YCT2.hpp"
#include "treatments/ycat/YCT2/Settings_YCT2.hpp"
#include "treatments/ycat/YCT2/patient/Mc_Yellocat2_6.hpp"
#include "treatments/ycat/YCT2/props/Props_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/Cues_YCT2.hpp"
#include "treatments/ycat/YCT2/soup/SoupGame_YCT2.hpp"
#include "treatments/ycat/YCT2/zoom/ZoomPanel_YCT2.hpp"

namespace {
using namespace art;
using namespace art_yct2;
using rt::Look;

constexpr double catX = 420;
constexpr double catY = 300;
// Far left of the 800-wide room, so whatever is parked here is out of view.
constexpr double parkedX = -1000;

// One row for each draggable twin. `foodChild` names the child clip that shows the chosen food,
// which the pick callbacks reach by path, as in "Dsoup.ingravy".
struct TwinRow {
  const char* name;
  const char* caption;
  std::uint32_t color;
  const char* foodChild;
};
const TwinRow kTwins[] = {
    {"Dblanket", "blanket", 0x7986CB, ""},
    {"Dthermometer", "thermometer", 0xB3E5FC, ""},
    {"Dearbud", "ear bud", 0xFFFFFF, ""},
    {"Dsoup", "soup", 0xFFFFFF, "ingravy"},
    {"Dtissue", "tissue", 0xFFFFFF, ""},
    {"Dnasal", "nasal spray", 0x80CBC4, ""},
    {"Dpills", "pill", 0xFFFFFF, ""},
    {"Deardrop", "ear drops", 0xF8BBD0, ""},
    {"Dearbud1", "ear bud", 0xFFFFFF, ""},
    {"Dcarrot", "", 0xFFFFFF, "food"},
    {"Dsalt", "salt", 0xFFFFFF, ""},
    {"Dblender", "blender", 0xB0BEC5, ""},
    {"Dpot", "pot of soup", 0x90A4AE, "gravy"},
};
}  // namespace

// listTables() must come last: it asks earDrops and the three overlays for their rows and reads
// dust.targets, all of which listTools() and listOverlays() fill first.
Step_YCT2::Step_YCT2() : TreatmentStep(yct2Settings()) {
  cues = CuePlayer(cues_yct2::table);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

void Step_YCT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE3F2FD));
  place("bed", Look::round({290, 380, 260, 30}, 0xBCAAA4));
  placeFrameworkBelow();
  place<Mc_Yellocat2_6>("cat").pos(catX, catY);
  // Serves two tools: the tissue is rubbed over it and the nasal spray is dropped on it.
  place("hitnose", hitArea(90, 60)).pos(430, 230);
  place("hitear", hitArea(100, 100)).pos(330, 110);
  place<Blanket1_YCT2>("blanket1").pos(catX, catY + 30);
  place<Mc_thermometer_44>("thermometer1").pos(480, 250);
  place<soupbowlani_153>("soup1").pos(catX, 215);
  // The same place as the first spray in dropSpray(), which sets the position again at each drop.
  place<Spray_YCT2>("spray").pos(417.75, 252.7);
  place("arr1", made<SwipeHand>(0.0)).pos(417, 190);
  place("arr2", made<SwipeHand>(0.0)).pos(449, 190);
  place<healingdrop_93>("eardrop1").pos(295.1, 79.45);
  place("droparr", made<SwipeHand>(90.0)).pos(250, 80);

  place<Mc_pet_spary_285>("foodPanel");
  place<Mc_Soupcooking_124>("soupMiniGame");
  place<Mc_YcatearZoom_105>("zoomPanel");

  for (const TwinRow& t : kTwins)
    place(t.name, made<Twin_YCT2>(std::string(t.caption), t.color, std::string(t.foodChild)))
        .pose({parkedX, 0});
  placeFrameworkAbove();
}

void Step_YCT2::listTools() {
  earDrops = {.target = "hitear",
              .drops = DROPS,
              .onDone =
                  [this] {
                    busy = false;
                    finishTool("eardrop");
                    playEffects("catpos");
                    patientTo("laugh");
                  },
              .placed = "eardrop1",
              .arrow = "droparr",
              .arrowFrom = 1,
              .squeezeCue = "cream",
              .canPlace = [this] { return markShows("eardrop", "blank"); },
              .onPlace =
                  [this] {
                    child("hitear")->x = parkedX;  // the ear takes no further drop of any tool
                    // Stays set until onDone clears it, so tools marked dropUnlessBusy can't be
                    // dropped while the three drops are given.
                    busy = true;
                    handTo(1);
                    auto dropper = clip("eardrop1");
                    dropper->x = 295.1;
                    dropper->y = 79.45;
                  }};
  // Ends after NOSE_MOVES (30) counted moves; afterNoseClean() then sets the flag that removes the
  // mucus and this hint.
  nose = {.targets = {"hitnose"},
          .pointerInside = true,
          .movesToFinish = NOSE_MOVES,
          .onCount =
              [this](int) {
                promptOff();
                handTo(1);
              },
          .onAllClean = [this] { afterNoseClean(); }};
  // Gives the paths "zoomPanel.inpanel.d1" to "zoomPanel.inpanel.d7". The glow cue in listTables()
  // uses the same list, so rubbing and glowing stay on the same spots.
  for (int i = 1; i <= DUST_SPOTS; ++i)
    dust.targets.push_back("zoomPanel.inpanel.d" + std::to_string(i));
  dust.movesPerStep = DUST_TOUCHES;
  dust.everyTargetTouched = true;
  dust.onCount = [this](int) {
    handTo(1);
    clearGlow();
    armGlow(10);
    playEffects("clean");
  };
  // Makes the entry for a tool that is simply dragged and dropped. The drop is taken only while
  // `busy` is false, so two steps can't work on the patient at once.
  const auto drop = [](const char* name, std::function<void()> handler) {
    return TreatmentTool{.name = name, .onDrop = std::move(handler), .dropUnlessBusy = true};
  };
  tools = {
      drop("blanket", [this] { dropBlanket(); }),
      drop("thermometer", [this] { dropThermometer(); }),
      drop("earbud", [this] { dropEarbud(); }),
      {.name = "soup",
       .kind = ToolKind::Click,
       .canPick =
           [this] {
             // The soup can be dragged only while its icon stands on frame 2. A click on the same
             // icon opens the food panel instead, so one entry serves both cooking and feeding.
             auto icon = iconOf("soup");
             return icon && icon->currentFrame() == 2;
           },
       .afterPick = [this] { showFood(clip("Dsoup.ingravy").get()); },
       .onDrop = [this] { giveSoup(); },
       .onClick = [this] { openFoodPanel(); },
       .dropUnlessBusy = true},
      {.name = "tissue",
       .kind = ToolKind::Rub,
       .held = IconLook::nextFrame(),
       .returned = IconLook::prevFrame(),
       .onMove = [this] { nose.move(*this); },
       .moveUnlessBusy = true},
      drop("nasal", [this] { dropSpray(); }),
      {.name = "pills",
       .held = IconLook::nextFrame(),
       .returned = IconLook::prevFrame(),
       .onDrop = [this] { givePills(); },
       .dropUnlessBusy = true},
      drop("eardrop", [this] { earDrops.place(*this); }),
      {.name = "earbud1",
       .kind = ToolKind::Rub,
       .twin = "Dearbud1",
       .onMove =
           [this] {
             currentZoomObject = "earbud1";
             dust.move(*this);
           }},
      {.name = "carrot",
       .canPick =
           [this] {
             // Nothing can be picked before a food is chosen, nor while the clip stands on a label
             // other than that food's.
             auto c = mini("carrot");
             return c && !statics.foodName.empty() && c->currentLabel() == statics.foodName;
           },
       .afterPick = [this] { showFood(clip("Dcarrot.food").get()); },
       .onDrop = [this] { soupPot.drop(*this); }},
      {.name = "salt", .onDrop = [this] { soupPot.drop(*this); }},
      {.name = "blender", .onDrop = [this] { soupPot.drop(*this); }},
      {.name = "pot",
       .canPick =
           [this] {
             auto pot = mini("pot");
             return pot && pot->currentFrame() == Mc_wterbowl_215::READY;
           },
       .afterPick = [this] { showFood(clip("Dpot.gravy").get()); },
       .onDrop = [this] { pourSoup(); }},
  };
}

// The close-up, the food panel and the cooking game; none turns the idle prompt on again.
void Step_YCT2::listOverlays() {
  // Opening and closing reset the counts but leave isGermActDone and isEarbudActDone alone, so a
  // part already finished stays finished when the close-up is opened again.
  earZoom = {.clip = "zoomPanel",
             .state = "zoomScreen",
             .closeUp = true,
             .closeLabel = "goback",
             .backLabel = "zoomEnd",
             .closeButton = "btnPanelClose",
             .openCue = "popup",
             .fresh = true,  // live germs and dusty spots at every opening
             .clickOnClose = true,
             .promptOnClose = false,
             // Live germs and dusty spots at every opening, and their counts from 0.
             .rewind =
                 [this] {
                   germCount = 0;
                   dustCount = 0;
                   // The rub keeps its own counter besides dustCount, so both have to go back to
                   // 0.
                   dust.counter = 0;
                 },
             .onOpen =
                 [this] {
                   handTo(1);
                   currentZoomObject = "earbud";
                 },
             .onClose =
                 [this] {
                   disarmGlow();
                   dustCount = 0;
                   handTo(1);
                 },
             .onBack = [this] { playEffects("germstop"); },
             .afterClose = [this] { afterZoomPanel(); }};
  foodPanel = foodPanelOverlay("", [this](const std::string& food) {
    // Stored before the game opens, since the carrot's pick test and showFood() both read it. It
    // is static, so the choice outlives this scene object.
    statics.foodName = food;
    clip("foodPanel")->gotoAndStop(1);
    soupGame.open(*this);
  });
  foodPanel.openCue = "popup";
  foodPanel.onClose = [this] {
    disarmGlow();
    handTo(1);
  };
  soupPot = {.pot = "soupMiniGame.inMini.pot",
             .groups = {{"Dcarrot", "Dsalt"}, {"Dblender"}},
             .turnsPot = false,
             .canAdd =
                 [this](const std::string& twin) {
                   // With isSaltDrop set and isCarrotDrop not, for example, the blender and a
                   // second salt are refused, while the vegetable is taken as soon as
                   // otherFallResting("dropcarrot") allows it.
                   if (twin == "Dblender") return isCarrotDrop && isSaltDrop;
                   if (twin == "Dsalt" && isSaltDrop) return false;
                   return otherFallResting(twin == "Dcarrot" ? "dropcarrot" : "dropsalt");
                 },
             .onAdded = [this](const std::string& twin) { addToPot(twin); }};
  // Closed by its button or the back key it goes to frame 1 at once; done, it plays out.
  soupGame = {.clip = "soupMiniGame",
              .state = "miniGame",
              .closeUp = true,
              .closeButton = "btnMiniGameClose",
              .clickOnClose = true,
              .promptOnClose = false,
              .onOpen = [this] { soupPot.restart(); },  // a fresh pot at every opening
              .onClose =
                  [this] {
                    // If these flags stayed set, canAdd would refuse the salt at the next opening
                    // and let the blender pass before anything had fallen in.
                    isClickable = false;
                    isSaltDrop = false;
                    isCarrotDrop = false;
                    handTo(1);
                    stopCookingSounds();
                  },
              .onBack = [this] { afterMiniGame(); },
              .afterClose =
                  [this] {
                    restPose();
                    responseTime = 0;
                    isClickable = false;
                  }};
}

void Step_YCT2::listTables() {
  // The blocks run in the order listed. The thermometer's waits are counted in passes of this
  // loop: with TEMP_WAIT at 5, the reading starts on the fifth pass after the drop.
  loop = loopHead();
  loop.insert(loop.end(), {Block::CursorShow, Block::GlowCountdown, Block::EndOfPlay,
                           Block::CursorPlace, Block::Reaction, Block::SetVisibility,
                           own("thermometer", [this] { thermometerTimers(); }), Block::SetHand,
                           Block::IdlePrompt, own("germ loop", [this] {
                             // Checked on each pass, so the germ sound ends whichever way the
                             // close-up was left: at once on frame 1, or while it plays out from
                             // "zoomEnd".
                             auto z = clip("zoomPanel");
                             if (z && (z->currentFrame() == 1 || z->currentLabel() == "zoomEnd"))
                               stopSound(SoundController_YCT2::SOUND_GERM);
                           })});

  // Each row has a test that guards its action. pumpSpray() moves the spray to frame 2, so one
  // placing gives one spray. The wrinkles answer only on frame 2 of the blanket, where
  // afterBlanketOpen() leaves it.
  hovers = {
      {"spray", [this] { return clip("spray")->currentFrame() == 1; }, [this] { pumpSpray(); }},
      earDrops.hover(*this),
      {"wrinkles", [this] { return clip("blanket1")->currentFrame() == 2; },
       [this] { rubWrinkles(); }},
  };

  // The returned test outlives this method, so it copies the pointer. That is enough because the
  // names passed in are string literals, which last as long as the program.
  const auto atEnd = [this](const char* panel) {
    return [this, panel] { return standsAtEnd(panel); };
  };
  buttons = {earZoom.button(*this), foodPanel.button(*this), soupGame.button(*this)};
  // A germ can be tapped only while the close-up stands at its end, not while it is still opening
  // or closing.
  for (const char* germ : {"g1", "g2", "g3"})
    taps.push_back({germ, atEnd("zoomPanel"), [this, germ] { tapGerm(germ); }});

  backRows = {earZoom.backRow(*this), foodPanel.backRow(*this), soupGame.backRow(*this)};

  const auto markBlank = [this](const char* mark) {
    return [this, mark] { return markShows(mark, "blank"); };
  };
  // Ties the twin in the player's hand to a hint, given by label or by frame number. The `when`
  // tests drop a hint whose step is over: Dblanket loses its own once dropBlanket() sets
  // isBlanketActDone. The tissue also needs a pose that has a mucus child.
  handRows = {
      {.twin = "Dthermometer", .label = "h_thermometer"},
      {.twin = "Dtissue",
       .when = [this] { return !isNoseClean && incat() && incat()->child("mucus"); },
       .label = "h_nasal"},
      {.twin = "Dnasal", .when = [this] { return !isSprayActDone; }, .label = "h_nasal"},
      {.twin = "Deardrop", .when = markBlank("eardropChk"), .label = "h_eardrop"},
      {.twin = "Dblender",
       .when = [this] { return hand()->currentLabel() == "h_blender"; },
       .label = "h_pot"},
      {.twin = "Dpot", .frame = 9},
      {.twin = "Dblanket", .when = [this] { return !isBlanketActDone; }, .label = "h_bed"},
      {.twin = "Dsoup", .frame = 10},
      {.twin = "Dearbud", .when = markBlank("earbudChk"), .label = "h_eardrop"},
  };

  // Leads each resting pose on towards a sneeze. afterSneeze() then picks the next resting pose,
  // so the patient keeps moving between steps.
  reactions = {
      {.pose = "shiver", .to = "sneeze"},
      {.pose = "sad",
       .act =
           [this] {
             // A sniffle and a sneeze in turn.
             expCount = (expCount + 1) % 2;
             // expCount starts at 0, so the first turn makes it 1 and shows "sardi", whose own row
             // leads to a sneeze. The second turn makes it 0 and sneezes directly.
             if (expCount == 1) {
               playEffects("catneg2");
               patientTo("sardi");
             } else {
               patientTo("sneeze");
             }
           }},
      {.pose = "sardi", .to = "sneeze"},
      {.pose = "normal", .to = "sneeze"},
  };

  glowCues = {
      {.when =
           [this] {
             // Opening the close-up sets currentZoomObject to "earbud", and only moving the held
             // bud makes it "earbud1". So the spots don't glow until the bud has been moved, and
             // those already at "blank" are left out.
             return dragObject && standsAtEnd("zoomPanel") && currentZoomObject == "earbud1" &&
                    !isEarbudActDone;
           },
       .targets = childrenAt(dust.targets),
       .untreated = clipNotAtLabel("blank")},
  };
}

// ---- Hooks ----

void Step_YCT2::setInitState() { TreatmentStep::setInitState(); }

// The hint hand follows the held tool only while no step is working.
void Step_YCT2::SetHand() {
  if (!busy) TreatmentStep::SetHand();
}

void Step_YCT2::afterCurtainOpen() {
  playEffects("catneg1");
  playEffects("popup");
  patientTo("sneeze1");
}

// Runs from the loop because each pose brings its own mucus, blanket and spots. Without repeating
// this, a treated sign could come back with the next pose. Parts that a pose lacks are passed
// over.
void Step_YCT2::setVisibility() {
  if (currentFrame() != 1) return;
  auto pose = incat();
  if (!pose) return;
  if (isNoseClean)
    if (auto m = pose->childAs<rt::Clip>("mucus")) m->gotoAndStop("blank");
  if (isBlanketDrop)
    if (auto b = pose->childAs<rt::Clip>("bkt")) b->gotoAndStop(2);
  if (isPillActDone)
    for (int i = 1; i <= 5; ++i)
      if (auto s = pose->childAs<rt::Clip>("face.sp" + std::to_string(i))) s->gotoAndStop("blank");
}

// Hands the press to the food panel, whose choice callback stores the food and opens the cooking
// game.
void Step_YCT2::afterPress() { foodPanel.choose(*this, str); }

void Step_YCT2::afterGlowCountdown() { startGermGlow(); }

void Step_YCT2::duringEndDelay() {
  if (dragObject) handTo(1);
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_YCT2::incat() const {
  auto p = patient();
  return p ? p->childAs<rt::Clip>("incat") : nullptr;
}

void Step_YCT2::restPose() {
  // Goes by isBlanketActDone, set when the blanket is dropped, and not by isBlanketDrop, set only
  // once the wrinkles are gone. The shivering therefore ends before the blanket is smooth.
  if (!isBlanketActDone) {
    playEffects("shiver");
    patientTo("shiver");
  } else {
    patientTo("sad");
  }
}

// With the blanket smoothed and the spray done but the pills still to give, coldCured() is false
// and the patient goes to "sad".
void Step_YCT2::afterSneeze() {
  if (!isBlanketActDone)
    restPose();
  else
    patientTo(coldCured() ? "normal" : "sad");
}

// afterBlanketOpen() asks for "relax" only when the pills and the spray are both done, so the soup
// is unlocked here without testing them again.
void Step_YCT2::afterRelax() {
  patientTo("normal");
  unlock("soup");
}

void Step_YCT2::afterLaughs() {
  if (isPillActDone)
    if (auto icon = iconOf("pills")) {
      icon->visible = true;
      // Frame 2 is the held look, one frame on from rest, so an icon whose pill is in the hand
      // keeps it.
      icon->gotoAndStop(holding("Dpills") ? 2 : 1);
    }
  restPose();
  // The blanket is not part of this test, so the soup can unlock while restPose() still gives
  // "shiver".
  if (isPillActDone && isSprayActDone) unlock("soup");
}

std::shared_ptr<rt::Clip> Step_YCT2::zoom(const std::string& path) const {
  return clip("zoomPanel." + path);
}

// Takes a path inside the cooking game: "pot" becomes "soupMiniGame.inMini.pot".
std::shared_ptr<rt::Clip> Step_YCT2::mini(const std::string& path) const {
  return clip("soupMiniGame.inMini." + path);
}

// Leaves the clip on its present frame when no food has been chosen or the clip has no such label.
// A null clip is accepted, so callers can pass a lookup's result straight in.
void Step_YCT2::showFood(rt::Clip* food, const std::string& prefix) {
  if (!food || statics.foodName.empty()) return;
  const std::string label = prefix + statics.foodName;
  if (food->hasLabel(label)) food->gotoAndStop(label);
}
