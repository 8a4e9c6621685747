/*
 * Sets up and runs the scene of the parrot's second treatment. The constructor places the art and
 * fills the framework's tables: tools, overlays, frame loop, taps, hand and glow rows. From then
 * on the framework calls the lambdas stored in them. Finished work is held in flags and arrays of
 * the scene, not in the parrot's clips, and setVisibility writes it back onto whichever pose is
 * showing.
 */
#include "treatments/parrot/PT2/Step_PT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/parrot/PT2/Settings_PT2.hpp"
#include "treatments/parrot/PT2/panels/Panels_PT2.hpp"
#include "treatments/parrot/PT2/patient/Layout_PT2.hpp"
#include "treatments/parrot/PT2/patient/Mc_parrot_7.hpp"
#include "treatments/parrot/PT2/props/Props_PT2.hpp"
#include "treatments/parrot/PT2/sound/Cues_PT2.hpp"

namespace {
using namespace art;
using namespace layout_pt2;
using rt::Look;
using S = SoundController_PT2;

// Each twin is named "D" and the tool's name, which is how a tool row and its picture on the
// finger are matched; "hitclip" is the exception and names Dclip2 itself. Rows with a second
// caption have a second frame, shown while the tool is at work.
const ToolTwinRow kTwins[] = {
    {"Dice", {"ice pack"}, 0xE3F2FD, 60, 44},
    {"Dbugspray", {"germ spray", "spraying"}, 0xC5E1A5, 44, 64, true},
    {"Dointment", {"ointment", "smearing"}, 0xFFF59D, 44, 64, true},
    {"Dinjection", {"syringe"}, 0xE1F5FE, 70, 24},
    {"Dsaline", {"saline bag"}, 0xB3E5FC, 56, 70},
    {"Dsaline1", {"drip line"}, 0x81D4FA, 34, 34},
    {"Dclip", {"wing clip"}, 0x90A4AE, 60, 34},
    {"Dclip1", {"wing clip"}, 0x90A4AE, 60, 34},
    {"Dclip2", {"old clip"}, 0x90A4AE, 60, 34},
    {"Dbandage", {"bandage"}, 0xFFF3E0, 70, 30},
    {"Dredwing", {"red feather"}, 0xE53935, 64, 40},
    {"Dgreenwing", {"green feather"}, 0x43A047, 64, 40},
    {"Dbluewing", {"blue feather"}, 0x1E88E5, 64, 40},
};
// One word gives three names: the tool "redwing", its twin "Dredwing" and its slot "inredwing".
const char* const kFeathers[] = {"redwing", "greenwing", "bluewing"};

}  // namespace

// These paths are relative to the pose's `inparrot`. An index other than 1 falls to the second
// wound, so callers have to stay within 1..WOUNDS.
std::string Step_PT2::wound(int i) { return i == 1 ? "wing.wound1" : "body.wound2"; }
std::string Step_PT2::bandage(int i) { return i == 1 ? "wing.bandage1" : "body.bandage2"; }
// Likewise for 1..SCRATCHES: whatever is not 1 or 2 means the leg.
std::string Step_PT2::scratch(int i) {
  return i == 1 ? "mouth.scr1" : i == 2 ? "body.scr2" : "leg.scr3";
}

// The order matters. listTables reads the targets that listTools has filled and takes buttons and
// back-key rows from the panels that listOverlays has set up; called earlier, it would copy empty
// ones. Scratches start at alpha 1, untouched by ointment.
Step_PT2::Step_PT2() : TreatmentStep(pt2Settings()) {
  cues = CuePlayer(cues_pt2::table);
  scrAlpha.fill(1);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

// Places everything from back to front: room, parrot, hit areas, bin, panels, the tools' twins and
// the framework's upper layer. The loose bandages come between the two halves of the bin.
void Step_PT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE8F5E9));
  placeFrameworkBelow();
  place<Mc_parrot_7>("parrot").pos(parrotX, parrotY);
  place("injectionhit", hitArea(60, 60)).pos(injectionAt.x, injectionAt.y);
  place("bodyhit", hitArea(150, 130)).pos(parrotX + bodyAt.x, parrotY + bodyAt.y);
  place("hitwing", hitArea(84, 150)).pos(parrotX + wingAt.x, parrotY + wingAt.y);
  // The clip's position is given within the wing, and the wing's within the parrot, so all three
  // offsets are added to reach the stage.
  place("hitclip", hitArea(60, 44))
      .pos(parrotX + wingAt.x + clipAt.x, parrotY + wingAt.y + clipAt.y);
  place("glowhit", hitArea(10, 10)).pos(starAt.x, starAt.y);
  place<injectiontochne_129>("injection1").pos(injectionAt.x, injectionAt.y);
  place<SwipeArrow_PT2>("arr").pos(arrowAt.x, arrowAt.y);
  place("backdustbin", made<Dustbin_PT2>(false)).pos(binAt.x, binAt.y);
  for (int i = 1; i <= WOUNDS; ++i)
    place("bandage" + n(i), made<BandageOnPatient>(58.0, 30.0, 9.0)).pos(PARKED_X, 0);
  place("frontdustbin", made<Dustbin_PT2>(true)).pos(binAt.x, binAt.y);
  place("starMc1", made<StarBurst>()).pose({0, 0, 0.5, 0.5});
  place<Mc_TurtleZoomcopy2_216>("zoomPanel");
  place<Mc_parrotwing_225>("wingPanel");
  place<Mc_pet_bandage3_201>("bandagePanel");
  place<Mc_pet_foodpanel_214>("foodPanel");
  placeTwins(*this, kTwins, PARKED_X);
  // The twin's name must come out the same as in listTools, where the tool is the food's word with
  // "1" after it.
  for (const PanelChoice& food : props_pt2::FOODS)
    place("D" + props_pt2::foodWord(food.name) + "1",
          made<ToolTwin>(std::vector<std::string>{std::string(food.caption)}, food.fill, 56.0, 50.0,
                         false))
        .pose({PARKED_X, 0});
  placeFrameworkAbove();
  // Until a bandage is taken off the parrot these copies stay parked and hidden.
  for (int i = 1; i <= WOUNDS; ++i)
    if (auto copy = child("bandage" + n(i))) copy->visible = false;
}

// Describes how each tool behaves: first the rubbing tools with their targets, then the arrow
// trace and the feather puzzle, and last the tool rows that call them. The lambdas keep `this`, so
// the tables must not outlive the scene.
void Step_PT2::listTools() {
  const auto inParrot = [](const std::string& path) { return "parrot.inparrot." + path; };
  for (int i = 1; i <= WOUNDS; ++i) ice.targets.push_back(inParrot(wound(i)));
  ice.movesPerStep = RUBS_PER_STEP;
  ice.pointerInside = true;
  // A wound accepts ice until it reaches its label "end"; the frame is looked up, not written as a
  // number.
  ice.takes = [](const rt::Clip& w) { return w.currentFrame() < w.frameOf("end"); };
  ice.onTouch = [this](const std::string& target) {
    promptOff();
    // Frame 1 means not yet cooled at all, so the cry and the ice sound are not repeated once the
    // wound has moved on.
    if (auto w = clip(target); w && w->currentFrame() == 1) {
      playEffects("ice");
      playEffects("scream");
    }
    handTo(1);
    armGlow(5);
  };

  for (int i = 1; i <= GERMS; ++i) bugspray.targets.push_back(inParrot("body.g" + n(i)));
  bugspray.movesPerStep = RUBS_PER_STEP;
  bugspray.framesPerStep = 0;  // the germ dies away by itself, played from its frame 2
  bugspray.rubWith = "dghit";
  bugspray.everyTargetTouched = true;
  // A germ leaves frame 1 as soon as it starts to die, which keeps it from being sprayed twice.
  bugspray.takes = [](const rt::Clip& g) { return g.currentFrame() == 1; };
  bugspray.onTouch = [this](const std::string&) {
    promptOff();
    if (dragObject) dragObject->gotoAndStop(2);
    handTo(1);
    disarmGlow();
  };
  // The target's last character is the germ's number: "parrot.inparrot.body.g3" gives 3. This
  // holds for single digits only. The germ is marked as dying before it plays, so that a pose
  // change halfway cannot bring it back.
  bugspray.onStep = [this](const std::string& target) {
    const char k = target.back();
    if (k == '1' || k == '4') playEffects("parrotspray");
    germDying[std::size_t(target.back() - '0')] = true;
    if (auto g = clip(target)) g->gotoAndPlay(2);
    armGlow(5);
  };

  for (int i = 1; i <= SCRATCHES; ++i) ointment.targets.push_back(inParrot(scratch(i)));
  ointment.movesPerStep = RUBS_PER_STEP;
  ointment.framesPerStep = 0;  // a scratch fades in alpha
  ointment.rubWith = "dghit";
  ointment.everyTargetTouched = true;
  // A fading scratch stays on frame 1, so it goes on taking ointment until it is moved off that
  // frame.
  ointment.takes = [](const rt::Clip& s) { return s.currentFrame() == 1; };
  ointment.onTouch = [this](const std::string& target) {
    promptOff();
    // Alpha is still full only before the first fading, so the parrot cries out once for a scratch
    // and not at every touch.
    if (auto s = clip(target); s && s->alpha >= 1) playEffects("scream");
    if (dragObject) dragObject->gotoAndStop(2);
    handTo(1);
    armGlow(5);
  };
  ointment.onStep = [this](const std::string& target) { creamStep(target); };

  trace = {.restartOnRelease = true, .onTraced = [this] { afterTrace(); }};

  for (const char* f : kFeathers)
    wingPuzzle.slots.push_back(
        {"D" + std::string(f), "wingPanel.inpanel.inwings.in" + std::string(f)});
  // A filled slot shows frame 1; frame 0 is used below for an empty one.
  wingPuzzle.filledFrame = 1;
  wingPuzzle.onFilled = [this](const std::string& slot) {
    handTo(1);
    slotShows(slot, 1);
    ++wingCount;
  };
  // Solving the puzzle does not close the panel: the clip in it starts to glow, as it is the next
  // thing to be used.
  wingPuzzle.onSolved = [this] {
    wingCount = 0;
    isWingActDone = true;
    playEffects("highlight");
    if (auto c = child("wingPanel.clip1")) c->filters = {gf};
  };

  // Puts the tool's picture back on its resting frame. It may run with nothing on the finger,
  // hence the check.
  const auto toRest = [this] {
    if (dragObject) dragObject->gotoAndStop(1);
  };
  // One row a tool, matched by name to its icon or hit area. Rows that change a shared state on
  // picking put it right in cleanUp: saline sets GameState_T to "pause" and back to "menu". The
  // rubbing tools do their work in onMove, the others mostly when dropped.
  tools = {
      {.name = "ice",
       .kind = ToolKind::Rub,
       .afterPick = [this] { currentZoomObject = "ice"; },
       .onMove = [this] { ice.move(*this); },
       .moveUnlessBusy = true},
      {.name = "bugspray",
       .kind = ToolKind::Rub,
       .loops = {S::SOUND_SPRAY},
       .afterPick =
           [this] {
             currentZoomObject = "bugspray";
             playEffects("spray");
           },
       .onMove = [this] { bugspray.move(*this); },
       .onOut = toRest,
       .moveUnlessBusy = true},
      {.name = "ointment",
       .kind = ToolKind::Rub,
       .afterPick = [this] { currentZoomObject = "ointment"; },
       .onDrop = toRest,
       .onMove = [this] { ointment.move(*this); },
       .onOut = toRest,
       .moveUnlessBusy = true},
      {.name = "injection",
       .kind = ToolKind::Trace,
       .onDrop = [this] { dropInjection(); },
       .dropUnlessBusy = true},
      {.name = "saline",
       .afterPick = [this] { GameState_T = "pause"; },
       .onDrop = [this] { dropSaline(); },
       .cleanUp = [this] { GameState_T = "menu"; },
       .dropUnlessBusy = true,
       // The zoom it opens hangs the drip line on the finger at once: that stays.
       .staysOnRelease = [this] { return holding("Dsaline1"); }},
      // The drip line hangs on the finger while the zoom is open; lifting it keeps it there.
      {.name = "saline1",
       .kind = ToolKind::CodeAttached,
       .onMove = [this] { supplySaline(); },
       .staysOnRelease = [] { return true; }},
      {.name = "clip", .onDrop = [this] { dropClip(); }, .dropUnlessBusy = true},
      {.name = "clip1", .onDrop = [this] { dropClip1(); }},
      // The clip taken off the wing rides on the finger into the bin; the back key or the exit
      // question puts it back on the wing, so the step can always be finished.
      {.name = "hitclip",
       .twin = "Dclip2",
       .canPick = [this] { return isClip; },
       .afterPick = [this] { takeClipOff(); },
       .onMove = [this] { dropClipInDustbin(); },
       .cleanUp = [this] { putClipBack(); },
       .untilBackKey = true},
      {.name = "bandage",
       .afterPick = [this] { currentZoomObject = "bandage"; },
       .onDrop = [this] { applyBandage(); },
       .dropUnlessBusy = true},
  };
  // Putting a feather back empties its slot again, which clears the preview that the hand row
  // shows while the feather is held. The slot's path is built inside the loop and copied into the
  // lambda, so each tool clears its own.
  for (const char* f : kFeathers) {
    const std::string slot = "wingPanel.inpanel.inwings.in" + std::string(f);
    tools.push_back({.name = f,
                     .onDrop = [this] { wingPuzzle.drop(*this); },
                     .cleanUp = [this, slot] { slotShows(slot, 0); }});
  }
  // All foods share one drop, giveCherry, whichever was chosen.
  for (const PanelChoice& food : props_pt2::FOODS) {
    const std::string child = props_pt2::foodWord(food.name) + "1";
    tools.push_back({.name = child,
                     .afterPick = [this] { currentZoomObject = "food"; },
                     .onDrop = [this] { giveCherry(); },
                     .dropUnlessBusy = true});
  }
}

// Describes the two close-ups and the two choice panels. A close-up is reset through `rewind`,
// closed by its own label for the button or the back key, and followed up in afterClose.
void Step_PT2::listOverlays() {
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .fresh = true,  // the arrows unlit and the bag full at every opening
               .clickOnClose = true,
               .rewind =
                   [this] {
                     // Without this a second opening would begin with the marks counted in the
                     // first one.
                     isSupply = false;
                     lineCounter = 0;
                   },
               .onClose = [this] { disarmGlow(); },
               .onBack = [this] { lineCounter = 0; },
               .afterClose = [this] { afterZoomPanel(); }};
  wingPanel = {.clip = "wingPanel",
               .state = "wingPanel",
               .closeUp = true,
               .closeLabel = "goback1",  // its close button's own closing; the clip on: "goback"
               .backLabel = "wingEnd",
               .closeButton = "btn_wingPanel",
               .fresh = true,  // every feather back on its icon and the slots empty
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind =
                   [this] {
                     // The puzzle, its count and the done flag go together: a flag left over from
                     // an earlier opening would let an empty wing pass as finished.
                     wingPuzzle.restart();
                     wingCount = 0;
                     isWingActDone = false;
                   },
               .afterClose = [this] { afterWingPanel(); }};
  bandagePanel = bandageColourOverlay([this] { afterBandagePanel(); },
                                      [this](const std::string& color) { selectBandage(color); });
  // Has to follow the assignment above, which replaces the whole overlay with its cue.
  bandagePanel.openCue.clear();  // opens without a sound
  foodPanel =
      foodPanelOverlay("panel1.food", [this](const std::string& item) { selectFood(item); });
}

// Fills the tables the framework reads while the scene runs. The frame loop comes first, and its
// order counts: the parrot is brought up to date by SetVisibility before the glow, the hints and
// the reaction look at it.
void Step_PT2::listTables() {
  loop = loopHead();
  loop.insert(loop.end(),
              {Block::SetVisibility, Block::GlowCountdown,
               own("bandage glow", [this] { lightNextBandage(); }),
               own("clip removal hint", [this] { clipRemovalHint(); }), Block::EndOfPlay,
               own("reaction",
                   [this] {
                     // The idle poses change only while isWait is set, so a step can hold the
                     // parrot still by clearing it; beforeStar sets it again.
                     if (isWait) patientReaction();
                   }),
               own("parrot sounds", [this] { stopParrotSounds(); }), Block::IdlePrompt});

  // Like every press, the panels' close buttons answer only with nothing on the finger.
  buttons = {zoomPanel.button(*this), wingPanel.button(*this), bandagePanel.button(*this),
             foodPanel.button(*this)};
  // Food needs its icon on frame 1, while the bandages carry no condition here.
  taps = {{"food",
           [this] {
             auto f = iconOf("food");
             return f && f->currentFrame() == 1;
           },
           [this] { openFood(); }},
          {"bandage1", {}, [this] { tapBandage(1); }},
          {"bandage2", {}, [this] { tapBandage(2); }}};
  backRows = {zoomPanel.backRow(*this), wingPanel.backRow(*this), bandagePanel.backRow(*this),
              foodPanel.backRow(*this)};
  // Both ends of the arrow lead to the same trace, which tells them apart by name, and they answer
  // only while the arrow is shown.
  hovers = {{"h1", [this] { return trace.shown; }, [this] { trace.move(*this, "h1"); }},
            {"h2", [this] { return trace.shown; }, [this] { trace.move(*this, "h2"); }}};
  // The parrot goes from shaking to singing to sad. From sad it returns to shaking until the ice
  // step is done; after that it moves between sad and singing alone.
  reactions = {{.pose = "shaking", .to = "sing", .cue = "squeak"},
               {.pose = "sing", .to = "sad"},
               {.pose = "sad", .act = [this] {
                  if (!isIceActDone) {
                    patientTo("shaking");
                    return;
                  }
                  playEffects("squeak");
                  patientTo("sing");
                }}};

  // A row applies while its twin is the tool in use and tells where the hand should point. The
  // syringe and the saline go to the same place on the parrot, so they share a label.
  handRows = {
      {.twin = "Dinjection",
       .when = [this] { return !busy && !isInjectionActDone; },
       .label = "h_injection"},
      {.twin = "Dsaline",
       .when = [this] { return !busy && !isSalineActDone; },
       .label = "h_injection"},
      {.twin = "Dclip",
       .when = [this] { return !busy && markShows("clip", "blank"); },
       .label = "h_clip"},
  };
  // Beyond pointing, these rows show the held feather in its own slot, once the panel stands fully
  // open.
  for (const char* f : kFeathers) {
    const std::string slot = "wingPanel.inpanel.inwings.in" + std::string(f);
    handRows.push_back({.twin = "D" + std::string(f),
                        .when = [this] { return standsAtEnd("wingPanel"); },
                        .label = "h_wing",
                        .act = [this, slot] { showSlotPreview(slot); }});
  }

  // Chooses which places glow for the held tool, by what is still untreated. Ice and bandage look
  // at the same two wounds but at opposite ends: ice wants those not yet at "end", the bandage
  // those standing there. A bandaged wound is moved on to "blank" and so drops out of both the
  // bandage row and the bandage's work.
  glowCues = {
      {.twin = "Dbugspray",
       .when = [this] { return !busy && !isBugActDone; },
       .targets = childrenAt(bugspray.targets),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dice",
       .when = [this] { return !busy && !isIceActDone; },
       .targets = childrenAt(ice.targets),
       .untreated = clipNotAtLabel("end"),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dbandage",
       .when = [this] { return !busy && !isBandageActDone; },
       .targets = childrenAt(ice.targets),
       .untreated = clipAtLabel("end"),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dointment",
       .when = [this] { return !busy && !isCreamActDone; },
       .targets = childrenAt(ointment.targets),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_PT2::setInitState() {
  TreatmentStep::setInitState();
  // The list of bandages is this scene's own, so it is emptied here in addition to the base's
  // reset.
  BandageArray.clear();
}

// Every star wakes the parrot's idle reaction again (a step may have held it still).
void Step_PT2::beforeStar() { isWait = true; }

// Both panels are offered the pressed name on every press, whichever of them is open.
void Step_PT2::afterPress() {
  bandagePanel.choose(*this, str);
  foodPanel.choose(*this, str);
}

void Step_PT2::releaseWithNothingHeld() { trace.release(); }

// While the clip is to come off the wing, the hand stays on it whatever was put back.
void Step_PT2::afterPutBack() {
  // Ends quietly if the hit area is gone or switched off, since then there is nothing to take off.
  if (auto h = child("hitclip"); isClip && h && h->mouseEnabled) handTo("h_removeclip");
}

// Enters the reaction cycle at "sad", from where the next pose depends on the ice step.
void Step_PT2::afterLaughs() { patientTo("sad"); }

// Brings the parrot in line with the scene's flags. It runs from the frame loop and may be
// repeated freely, as it mostly sets frames and values outright. It does nothing off frame 1 or
// while no pose is there.
void Step_PT2::setVisibility() {
  if (currentFrame() != 1 || !inparrot()) return;
  // A pose need not have the part, nor the part the label; either way it is left alone.
  const auto blank = [this](const std::string& path) {
    if (auto c = part(path); c && c->hasLabel("blank")) c->gotoAndStop("blank");
  };
  // During bandage removal the glow is put on again here, because a new pose brings bandages
  // without it.
  for (int i = 1; i <= WOUNDS; ++i) {
    auto b = part(bandage(i));
    if (isBandage && b) {
      b->filters = {gf};
      clickbandage[std::size_t(i)] = true;
    }
  }
  for (int i = 1; i <= GERMS; ++i) {
    const std::size_t k = std::size_t(i);
    // A germ sprayed away while the parrot changed pose is gone all the same.
    if (auto g = part("body.g" + n(i)); g && germDying[k] && !isg[k] && g->currentFrame() == 1)
      afterBugDrop("g" + n(i));
    // isg is read afresh after the call above, so a germ marked as gone there is hidden in the
    // same pass.
    if (isg[k]) blank("body.g" + n(i));
  }
  // Three cases: a wound not yet iced is left as it is, an iced one stands at "end" waiting for
  // its bandage, and a bandaged one is hidden while the bandage shows the colour kept in Cbandage.
  for (int i = 1; i <= WOUNDS; ++i) {
    const std::size_t k = std::size_t(i);
    auto w = part(wound(i));
    if (!w) continue;
    if (!iswound[k]) continue;
    if (!isbandage[k]) {
      w->gotoAndStop("end");
      continue;
    }
    w->gotoAndStop("blank");
    // A colour the bandage has no label for leaves it on its current frame.
    if (auto b = part(bandage(i)); b && b->hasLabel(Cbandage[k])) b->gotoAndStop(Cbandage[k]);
  }
  ice.restore(*this);
  for (int i = 1; i <= SCRATCHES; ++i) {
    const std::size_t k = std::size_t(i);
    if (isscr[k])
      blank(scratch(i));
    else if (auto s = part(scratch(i)))
      s->alpha = scrAlpha[k];  // a new pose keeps how far the ointment has faded it
  }
  // Removal is tested first, because with both flags set the wing has to show frame 3 and not the
  // clipped wing of frame 2.
  if (auto wing = part("wing")) {
    if (isClipRemoved)
      wing->gotoAndStop(3);
    else if (isClipActDone)
      wing->gotoAndStop(2);
  }
  // Concerns only a pose that has an `infruit` with the chosen food among its labels.
  if (auto fruit = part("infruit"); fruit && fruit->hasLabel(foodName))
    fruit->gotoAndStop(foodName);
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_PT2::inparrot() const { return clip("parrot.inparrot"); }

// Looks the part up anew at each call, since a pose change swaps the whole `inparrot`; a pointer
// kept from before would belong to the old pose. Without a pose it gives null, and callers check
// for that.
std::shared_ptr<rt::Clip> Step_PT2::part(const std::string& path) const {
  auto in = inparrot();
  return in ? in->childAs<rt::Clip>(path) : nullptr;
}

// Called from the frame loop, so a voice is cut as soon as the parrot leaves the pose it belongs
// to. The pose name is searched for a part of it: "sing" keeps the squeak and stops the laugh,
// while "sad" stops both.
void Step_PT2::stopParrotSounds() {
  if (currentFrame() != 1) return;
  const std::string pose = patientPose();
  if (pose.find("sing") == std::string::npos) stopSound(S::SOUND_SQUEAK);
  if (pose.find("happy") == std::string::npos) stopSound(S::SOUND_LAUGH);
}
