/*
 * Builds the dog's scene and wires its tools to the steps that answer them. The constructor places
 * the art, then fills the tool families (rubs, line trace, tweezers, pan), the overlays, and last
 * the tables for the loop, taps, hints and glows. Many rows are lambdas over the scene's own
 * flags, such as isIceActDone, so a table built once still follows the play. A tool at work clears
 * isWait, which holds back the dog's idle reaction, and a star sets it again. setVisibility()
 * works out from the flags which germs and cuts show.
 */
#include "treatments/dog/DT1/Step_DT1.hpp"

#include <utility>

#include "shell/art/Placeholder.hpp"
#include "treatments/dog/DT1/Settings_DT1.hpp"
#include "treatments/dog/DT1/art/Art_DT1.hpp"
#include "treatments/dog/DT1/sound/Cues_DT1.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using namespace layout_dt1;
using rt::Look;

// A place the hint hand points at, or a hit area: neither drawn nor pressed.
rt::Factory spotArea(double w, double h) {
  // The size is captured by value because the factory runs after spotArea() has returned. The
  // mouse starts switched off; the tweezers' hand row in listTables() switches it on for the
  // germs' areas.
  return [w, h] {
    auto c = rt::make<rt::Clip>();
    c->place("area", hitArea(w, h));
    c->mouseEnabled = false;
    c->mouseChildren = false;
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

// Each name is "D" plus the tool's name. appearPannelItem() builds the same name to ask whether a
// tool is held, so a twin named otherwise would be missed there.
const ToolTwinRow kTwins[] = {
    {"Dinjection", {"syringe"}, 0xE1F5FE, 70, 24, true},
    {"Dointment", {"ointment"}, 0xFFF59D, 44, 60, true},
    {"Dmagnifier", {"magnifier"}, 0xB3E5FC, 64, 64, true},
    {"Dbandage", {"bandage"}, 0xFFE0B2, 56, 30, true},
    {"Dbugremover", {"germ spray"}, 0xC5E1A5, 40, 64, true},
    {"Dice", {"ice"}, 0xE0F7FA, 50, 44, true},
    {"Dplate", {"plate of food"}, 0xFFFFFF, 70, 50, true},
    {"Dsalt", {"salt"}, 0xECEFF1, 40, 56, true},
    {"Dtong", {"tongs"}, 0x9E9E9E, 70, 24, true},
};
}  // namespace

// The order matters at the end: listTables() asks the overlays for their buttons and back rows, so
// listOverlays() must have filled them by then. The bandage labels start at index 1, to match
// "bandage1" to "bandage4"; slot 0 stays unused.
Step_DT1::Step_DT1() : TreatmentStep(dt1Settings()) {
  cues = CuePlayer(cues_dt1::table);
  for (int i = 1; i <= CUTS; ++i) Cbandage[std::size_t(i)] = "blank";
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

// Places from back to front: the room and the framework's lower part, the dog with its spots, the
// trays and bandages, the panels, the twins, and last the framework's upper part.
void Step_DT1::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xFFF3E0));
  placeFrameworkBelow();
  place<Mc_Dog_6>("dog").pos(dogX, dogY);
  place("bodyhit", spotArea(300, 240)).pos(dogX, dogY + 10);
  place("hitstar", spotArea(10, 10)).pos(dogX, 90);
  place("injectionhit", spotArea(70, 50)).pos(injectionX, injectionY);
  place("injection", spotArea(4, 4)).pos(injectionX, injectionY);
  place("body", spotArea(4, 4)).pos(dogX, dogY);
  place("roast", spotArea(4, 4)).pos(430, 230);
  place("chicken", spotArea(4, 4)).pos(dogX, dogY);
  // The tables count from 0 and the hit areas from 1, so wounds[0] gets "hitwound1". The germs and
  // cuts below follow the same rule.
  for (int i = 0; i < WOUNDS; ++i) {
    place(wounds[i].name, made<Spot_DT1>(std::string("wound"), 0xC62828, 3, false))
        .pos(wounds[i].x, wounds[i].y);
    place("hitwound" + n(i + 1), spotArea(50, 30)).pos(wounds[i].x, wounds[i].y);
  }
  // Even indices take 5 and odd ones 3, so the four scratches get 5, 3, 5, 3. They have no hit
  // areas of their own.
  for (int i = 0; i < SCRATCHES; ++i)
    place(scratches[i].name,
          made<Spot_DT1>(std::string("scratch"), 0xD84315, i % 2 == 0 ? 5 : 3, false))
        .pos(scratches[i].x, scratches[i].y);
  // setVisibility() looks the germs up as "germ1" to "germ6", so the names in the table must keep
  // to that pattern and order, or germTaken would hide the wrong one.
  for (int i = 0; i < GERMS; ++i) {
    place(germs[i].name, made<Spot_DT1>(std::string("germ"), 0x7CB342, 2, true))
        .pos(germs[i].x, germs[i].y);
    place("hitgerm" + n(i + 1), spotArea(50, 30)).pos(germs[i].x, germs[i].y);
  }
  for (int i = 0; i < CUTS; ++i) {
    place(cuts[i].name, made<Spot_DT1>(std::string("cut"), 0xAD1457, 2, false))
        .pos(cuts[i].x, cuts[i].y);
    // Named after the bandage, not the cut, because a tap on it counts as a tap on the bandage of
    // the same number.
    place("hitbandage" + n(i + 1), spotArea(56, 30)).pos(cuts[i].x, cuts[i].y);
  }
  place<injectiontochnecopy2_80>("injection1").pos(injectionX, injectionY);
  place<SwipeArrow_DT1>("arr").pos(injectionX, injectionY - 50);
  // `intray` is the drop area the tweezers name in listTools(). At 110 by 44 it is smaller than
  // the drawn 130 by 60 tray, so a germ has to come well inside.
  place("germtray", [] {
    auto t = rt::make<rt::Clip>();
    t->place("look", captioned(Look::round(box(130, 60), 0xB0BEC5), "germ tray", 11));
    t->place("intray", hitArea(110, 44));
    t->mouseEnabled = false;
    t->mouseChildren = false;
    t->stop();
    return std::shared_ptr<rt::DisplayObject>(t);
  }).pos(trayX, trayY);
  place("dustbin", shape(captioned(Look::round(box(80, 60), 0x78909C), "bin", 12))).pos(binX, binY);
  // The bin is a landing place and takes no presses. This local `bin` hides the BinFlight member
  // of the same name.
  if (auto bin = child("dustbin")) bin->mouseEnabled = false;
  for (int i = 0; i < CUTS; ++i)
    place("bandage" + n(i + 1), made<Mc_bandage_DT1>()).pos(cuts[i].x, cuts[i].y);

  place<Mc_Dogzoom_112>("zoomPanel");
  place<Mc_bandagePanel_DT1>("bandagePanel");
  place<Mc_foodPanel_DT1>("foodPanel");
  place<Mc_chickenMiniGame_DT1>("chickenMiniGame");
  place("starMc1", made<StarBurst>()).pose({0, 0, 0.5, 0.5});

  // Every twin touches with its tip.
  placeTwins(*this, kTwins, PARKED_X);
  // The two labels belong to the two looks. The tool's row asks for "empty" on picking up, so
  // renaming a label here means changing it there too.
  place("Dneedleremover",
        made<ToolTwin>(std::vector<std::string>{"tweezers", "tweezers with a germ"}, 0xCFD8DC, 30.0,
                       70.0, true, std::vector<std::string>{"empty", "with a germ"}))
      .pose({PARKED_X, 0});
  // The "chicken" tool asks its twin for the label "roast" plus foodName, so each food that can be
  // cooked needs a look under that label.
  place("Dchicken", cookedTwin("cooked", 70, 50)).pose({PARKED_X, 0});
  place("Dchickentong", cookedTwin("tongs with cooked", 90, 40)).pose({PARKED_X, 0});
  placeFrameworkAbove();
}

// Sets up the families first, then the tool rows that drive them. Each callback captures the scene
// itself, and the families are its members, so both live equally long.
void Step_DT1::listTools() {
  // The "ice" sound starts only while the touched wound is still at frame 1, so rubbing on after
  // the wound has moved on doesn't start it again.
  for (const Spot& w : wounds) ice.targets.push_back(w.name);
  ice.movesPerStep = RUBS_PER_STEP;
  ice.pointerInside = true;
  ice.onTouch = [this](const std::string& wound) {
    toolAtWork();
    if (auto w = clip(wound); w && w->currentFrame() == 1) playEffects("ice");
    patientTo("toungue");
    handTo(1);
    armGlow(5);
  };
  ice.onTargetClean = [this](const std::string& wound) { afterIce(wound); };
  ice.onAllClean = [this] { afterIceAll(); };

  // The ointment rubs with the twin's `dghit` part, whereas the ice and the spray go by the
  // pointer.
  for (const Spot& s : scratches) ointment.targets.push_back(s.name);
  ointment.movesPerStep = RUBS_PER_STEP;
  ointment.rubWith = "dghit";
  ointment.everyTargetTouched = true;
  ointment.onTouch = [this](const std::string&) {
    toolAtWork();
    handTo(1);
    armGlow(5);
  };
  ointment.onTargetClean = [this](const std::string& scratch) { afterCream(scratch); };
  ointment.onAllClean = [this] { afterCreamAll(); };

  for (const Spot& g : germs) spray.targets.push_back(g.name);
  spray.movesPerStep = SPRAYS_PER_GERM;
  spray.pointerInside = true;
  spray.onTouch = [this](const std::string&) {
    toolAtWork();
    handTo(1);
  };
  // Counts 1 and 2 pass without effect; the third spray, which completes a germ's step, arms the
  // glow again. The ice and the ointment do this at each touch instead.
  spray.onCount = [this](int count) {
    if (count == SPRAYS_PER_GERM) armGlow(5);
  };
  spray.onTargetClean = [this](const std::string&) { afterGermOut(); };

  // The line has to be followed in one go: releaseWithNothingHeld() passes the release on to the
  // trace, which then starts over.
  trace = {.restartOnRelease = true, .onTraced = [this] { afterTrace(); }};

  tweezers = {.tray = "germtray",
              .dropArea = "intray",
              .onArrive = [this] { afterGermInTray(); },
              .toolStays = true};

  pan = {.pot = "chickenMiniGame.inpanel.pan",
         .order = {"Dplate", "Dsalt", "Dtong"},
         .turnsPot = false,
         .canAdd =
             [this](const std::string& twin) {
               // The plate and the salt pass here at once, while the tongs wait for the countdown:
               // with cooking begun and tempTime at 3 they are refused, at 0 they are let in. The
               // hand row for "Dtong" repeats this test, so the two must change together.
               return twin != "Dtong" || (isStartCook && tempTime <= 0);
             },
         .onAdded = [this](const std::string& twin) { afterIngredient(twin); },
         .onCooked = [this] { dropTong(); }};

  // Rubbing and carrying tools do their work in onMove, while the finger is still down; the others
  // act in onDrop, when it lets go. The "UnlessBusy" flags keep a step that is still playing from
  // being started again.
  tools = {
      {.name = "injection",
       .kind = ToolKind::Trace,
       .onDrop = [this] { dropInjection(); },
       .dropUnlessBusy = true},
      {.name = "ointment",
       .kind = ToolKind::Rub,
       .onMove = [this] { ointment.move(*this); },
       .moveUnlessBusy = true},
      {.name = "magnifier", .onDrop = [this] { dropMagnifier(); }, .dropUnlessBusy = true},
      {.name = "bandage", .onDrop = [this] { applyBandage(); }, .dropUnlessBusy = true},
      {.name = "bugremover",
       .kind = ToolKind::Rub,
       .loops = {SoundController_DT1::SOUND_SPRAY},
       .afterPick = [this] { playEffects("spray"); },
       .onMove =
           [this] {
             // Tested at each move, because the spray can still be on the finger when its step
             // ends.
             if (!isSprayActDone) spray.move(*this);
           },
       .moveUnlessBusy = true},
      {.name = "needleremover",
       .kind = ToolKind::Carry,
       .twinLabel = [] { return std::string("empty"); },
       .onMove =
           [this] {
             // The tweezers have two states. With a germ, each move goes to the carrying; empty,
             // each move tries to pick one up, unless isClickable is set.
             if (tweezers.carrying) {
               tweezers.move(*this);
             } else if (!isClickable) {
               // The result can be dropped: if no germ was taken, the next move tries again.
               pickGerm();
             }
           },
       .moveUnlessBusy = true,
       .staysOnRelease = [this] { return tweezers.staysOnRelease(); }},
      {.name = "ice",
       .kind = ToolKind::Rub,
       .onMove = [this] { ice.move(*this); },
       .onOut =
           [this] {
             // Leaving a wound undoes the "toungue" pose set by the ice's onTouch. While busy, a
             // step may own the pose and the sound, so both are left alone.
             if (busy) return;
             patientTo("sad");
             stopSound(SoundController_DT1::SOUND_TONGUEEXP);
           },
       .moveUnlessBusy = true},
      {.name = "chicken",
       .twinLabel = [this] { return "roast" + foodName; },
       .canPick = [this] { return isCooked; },
       .onDrop = [this] { giveChicken(); },
       .dropUnlessBusy = true},
      {.name = "plate",
       .canPick = [this] { return pan.isNext("Dplate"); },
       .held = IconLook::frame(2),
       .returned = IconLook::frame(1),
       .onDrop = [this] { pan.drop(*this); }},
      {.name = "salt", .onDrop = [this] { pan.drop(*this); }},
      {.name = "tong", .onDrop = [this] { pan.drop(*this); }},
      // The tongs with the cooked food stay on the finger until they meet the plate.
      {.name = "chickentong",
       .onMove = [this] { dropChickenTong(); },
       .staysOnRelease = [] { return true; }},
  };
}

// The state names "zoomScreen" and "miniGame" also stand in blockingStates in Settings_DT1.cpp, so
// a renamed state must be changed in both places.
void Step_DT1::listOverlays() {
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .openCue = "popup",
               .clickOnClose = true,
               .onOpen = [this] { playEffects("germs"); },
               .afterClose = [this] { afterZoomPanel(); }};
  // afterPress() passes the pressed name to this panel's choose(), and the chosen colour arrives
  // in selectBandage().
  bandagePanel = bandageColourOverlay([this] { afterBandagePanel(); },
                                      [this](const std::string& color) { selectBandage(color); });
  foodPanel = foodPanelOverlay("", [this](const std::string& item) { selectFood(item); });
  foodPanel.openCue = "popup";
  foodPanel.promptOnClose = true;  // the idle prompt starts again once it has closed
  foodPanel.afterClose = [this] {
    // A food chosen goes to the stove; none chosen, the icon comes back.
    if (!foodName.empty() && !isCooked) {
      // An empty foodName is the sign of a panel closed without a choice, so a name left over from
      // before would lead to the stove as well. Once the food is cooked, neither branch runs.
      chickenMiniGame.open(*this);
    } else if (auto icon = iconOf("chicken"); icon && !isCooked) {
      icon->visible = true;
      icon->gotoAndStop(1);
    }
  };
  // A game left before the food is cooked can be opened again from the icon, so rewindCooking() is
  // given here to set the cooking back.
  chickenMiniGame = {.clip = "chickenMiniGame",
                     .state = "miniGame",
                     .closeUp = true,
                     .closeLabel = "goback",
                     .backLabel = "miniGameEnd",
                     .closeButton = "btnMiniClose",
                     .openCue = "popup",
                     .fresh = true,
                     .clickOnClose = true,
                     .rewind = [this] { rewindCooking(); },
                     .afterClose = [this] { afterChickenMiniGame(); }};
}

// Builds the tables from the overlays and families filled before. An overlay needs an entry in
// both `buttons` and `backRows`, so a new one has to be added to each.
void Step_DT1::listTables() {
  loop = standardLoop({own("bandages light up", [this] { lightNextBandage(); }),
                       own("cooking countdown", [this] { cookTick(); })});
  // The dog's idle reaction waits while a tool is at work; every frame ends by lighting the
  // bandages that may come off.
  for (LoopBlock& b : loop)
    if (b.block == Block::Reaction)
      b = own("reaction", [this] {
        // toolAtWork() and a tap on the food icon clear isWait; afterStar() sets it. The block is
        // replaced in place, so it keeps its turn in the loop.
        if (isWait) patientReaction();
      });
  // Goes last so that it sees what the other blocks have changed in the same frame.
  loop.push_back(own("bandages glow", [this] { setBGlow(); }));

  NameAction bandageClose = bandagePanel.button(*this);
  buttons = {zoomPanel.button(*this), bandageClose, foodPanel.button(*this),
             chickenMiniGame.button(*this)};
  // The icon has two uses that exclude each other: until the food is cooked a tap opens the panel,
  // and from then on canPick lets it be dragged to the dog.
  taps.push_back({"chicken", {}, [this] {
                    if (!busy && !isCooked && !isFoodActDone) {
                      isWait = false;
                      foodPanel.open(*this);
                    }
                  }});
  // The number is captured by value, since the loop variable is gone when a tap comes. "bandage3"
  // and "hitbandage3" both lead to tapBandage(3).
  for (int i = 1; i <= CUTS; ++i) {
    taps.push_back({"bandage" + n(i), {}, [this, i] { tapBandage(i); }});
    taps.push_back({"hitbandage" + n(i), {}, [this, i] { tapBandage(i); }});
  }
  backRows = {zoomPanel.backRow(*this), bandagePanel.backRow(*this), foodPanel.backRow(*this),
              chickenMiniGame.backRow(*this)};
  hovers = {{"h1", [this] { return trace.shown; }, [this] { trace.move(*this, "h1"); }},
            {"h2", [this] { return trace.shown; }, [this] { trace.move(*this, "h2"); }}};

  // From "sad" the dog goes on to "wait" or "toungue" (see dogReaction()), and from "toungue" back
  // to "sad". "wait" has no row here, so no reaction from this table cuts it short.
  reactions = {{.pose = "sad", .act = [this] { dogReaction(); }},
               {.pose = "toungue", .act = [this] {
                  patientTo("sad");
                  setBGlow();
                }}};

  // Each row tells where the hand points for the twin being held. The tweezers have no label:
  // picking them up makes the germs' areas sensitive instead.
  handRows = {
      {.twin = "Dinjection",
       .when = [this] { return !isInjectionActDone; },
       .label = "h_injection"},
      {.twin = "Dmagnifier", .when = [this] { return !isMagnifierActDone; }, .label = "h_body"},
      {.twin = "Dplate", .when = [] { return true; }, .label = "h_roast"},
      {.twin = "Dsalt", .when = [this] { return pan.isNext("Dsalt"); }, .label = "h_roast"},
      {.twin = "Dtong",
       .when = [this] { return isStartCook && tempTime <= 0; },
       .label = "h_roast"},
      {.twin = "Dneedleremover",
       .when = [this] { return !isNeedleRemoverActDone; },
       .act =
           [this] {
             for (int i = 1; i <= GERMS; ++i)
               if (auto g = child("hitgerm" + n(i))) g->mouseEnabled = true;
           }},
  };

  const auto spotsOf = [this](const auto& table) {
    std::vector<std::string> names;
    for (const Spot& s : table) names.push_back(s.name);
    return childrenAt(std::move(names));
  };
  // `untreated` picks the spots that still need the held tool. A germ at frame 1 glows for the
  // spray; at "end" and visible it glows for the tweezers; once carried off it is hidden and glows
  // for neither.
  glowCues = {
      {.twin = "Dointment",
       .when = onPatientUntil(isCreamActDone),
       .targets = spotsOf(scratches),
       .untreated = clipNotAtLabel("end"),
       .pointHand = true,
       .quiet = true},
      // A bandaged cut is only hidden under its bandage.
      {.twin = "Dbandage",
       .when = onPatientUntil(isBandageActDone),
       .targets = spotsOf(cuts),
       .untreated = [open = clipAtFrame(1)](rt::DisplayObject& o) { return o.visible && open(o); },
       .pointHand = true,
       .quiet = true},
      {.twin = "Dice",
       .when = onPatientUntil(isIceActDone),
       .targets = spotsOf(wounds),
       .untreated = clipNotAtLabel("end"),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dbugremover",
       .when = onPatientUntil(isSprayActDone),
       .targets = spotsOf(germs),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dneedleremover",
       .when = onPatientUntil(isNeedleRemoverActDone),
       .targets = spotsOf(germs),
       .untreated =
           [atEnd = clipAtLabel("end")](rt::DisplayObject& o) { return o.visible && atEnd(o); },
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_DT1::setInitState() {
  // Bandages still waiting to light up are dropped. The tray shows only while the tweezers hold a
  // germ, so it doesn't stand about empty.
  TreatmentStep::setInitState();
  BandageArray.clear();
  if (auto tray = child("germtray")) tray->visible = tweezers.carrying;
}

void Step_DT1::afterPick() { SetHand(); }

void Step_DT1::afterPress() {
  // The frame is tested again for the food panel, so a bandage choice that takes the scene off
  // frame 1 keeps the second call from running.
  if (currentFrame() == 1) bandagePanel.choose(*this, str);
  if (currentFrame() == 1) foodPanel.choose(*this, str);
}

// A star while the ice, the ointment and the tweezers are all done readies the bandages.
void Step_DT1::afterStar() {
  // The three steps can end in different orders, so the test is made at each star and the last of
  // them unlocks the bandage. A step must set its flag before its star arrives.
  isWait = true;
  if (isIceActDone && isCreamActDone && isNeedleRemoverActDone) unlock("bandage");
}

// In the cooking game a plate or salt put back leaves the hand on the plate, while the food
// still waits to go into the pan.
void Step_DT1::afterPutBack() {
  if (chickenMiniGame.isOpen(*this) && pan.isNext("Dplate")) handTo("h_chicken");
}

// Clearing responseTime lets the idle count begin anew, so the dog doesn't react right after
// laughing.
void Step_DT1::afterLaughs() {
  patientTo("sad");
  responseTime = 0;
  setBGlow();
}

// The two reactions take turns. With expCount at 0, the first call makes it 1 and the dog itches
// in "wait"; the second makes it 2, resets it to 0 and shows the tongue.
void Step_DT1::dogReaction() {
  if (++expCount == 1) {
    stopSound(SoundController_DT1::SOUND_TONGUEEXP);
    playEffects("itchingExp");
    patientTo("wait");
  } else {
    expCount = 0;
    playEffects("tongueExp");
    patientTo("toungue");
  }
  setBGlow();
}

void Step_DT1::setVisibility() {
  if (currentFrame() != 1) return;
  // The spots lie on the scene, so a pose change leaves them as they were; the reached frames
  // are laid on again all the same, in case a spot was ever sent back.
  ice.restore(*this);
  ointment.restore(*this);
  // Visibility follows the flags in both directions: a step that hides a germ without setting
  // germTaken would see it come back at the next call.
  for (int i = 1; i <= GERMS; ++i)
    if (auto g = child("germ" + n(i))) g->visible = !germTaken[std::size_t(i)];
  // iscut stays the one test for a bandaged cut and a healed one, so a cut doesn't show again when
  // its bandage goes into the bin.
  for (int i = 1; i <= CUTS; ++i)
    if (auto cut = child("cut" + n(i))) cut->visible = !iscut[std::size_t(i)];
}

// ---- The dog ----

void Step_DT1::toolAtWork() {
  // Pairs with afterStar(): a step that calls this and ends without a star leaves the idle
  // reaction held back.
  promptOff();
  isWait = false;
}

void Step_DT1::laugh(const std::string& pose, const std::string& cue) {
  playEffects(cue);
  patientTo(pose);
}

// A held tool is skipped, or it would show in the tray and on the finger at once: "ice" stays
// hidden while "Dice" is held. The food icon is not in the list, as the food panel's closing
// brings it back.
void Step_DT1::appearPannelItem() {
  for (const char* icon :
       {"injection", "ointment", "magnifier", "bandage", "bugremover", "needleremover", "ice"})
    if (auto i = iconOf(icon); i && !i->visible && !holding(std::string("D") + icon))
      i->visible = true;
}
