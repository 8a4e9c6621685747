/*
 * Sets up the turtle scene and keeps its picture in step with the work done. The constructor
 * places the art, then fills the tables of tools, overlays, buttons and glow cues, whose handlers
 * lead into the scene's own steps. Those steps record finished work in flags kept by number, and
 * setVisibility writes the flags back onto whatever pose the turtle has taken. The handlers hold
 * this and pointers to members, so the scene has to stay at one address once built.
 */
#include "treatments/turtle/TT2/Step_TT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/turtle/TT2/Settings_TT2.hpp"
#include "treatments/turtle/TT2/patient/Layout_TT2.hpp"
#include "treatments/turtle/TT2/patient/Mc_turtlebed_6.hpp"
#include "treatments/turtle/TT2/props/Props_TT2.hpp"
#include "treatments/turtle/TT2/sound/Cues_TT2.hpp"
#include "treatments/turtle/TT2/zoom/Mc_TurtleZoomcopy_80.hpp"

namespace {
using namespace art;
using namespace layout_tt2;
using rt::Look;

// Every twin touches with its tip; a tool at work shows its second look (the lotion spread).
const ToolTwinRow kTwins[] = {
    {"Dtowel", {"towel"}, 0x81D4FA, 70, 46, true},
    {"Dneedleremover", {"thorn tweezers"}, 0xB0BEC5, 76, 40, true},
    {"Dglassremover", {"glass tweezers"}, 0xB0BEC5, 76, 40, true},
    {"Dspray", {"spray"}, 0xCE93D8, 56, 56, true},
    {"Dlotion", {"lotion", "lotion on"}, 0xFFF9C4, 60, 50, true},
    {"Dthread", {"needle and thread"}, 0xE0E0E0, 80, 40, true},
    {"Dthread1", {"needle"}, 0xE0E0E0, 70, 30, true},
    {"Dbandage", {"bandage"}, 0xFFE0B2, 66, 30, true},
    {"Dcapsule", {"capsule"}, 0xFF8A65, 56, 28, true},
};

std::string targetPath(const TargetPlace& t) {
  return Step_TT2::onTurtle(std::string(t.part) + "." + t.name);
}
// Sores count from 1 and the layout table from 0: sorePath(2) joins the part of thorns[1] with
// "bsp2".
std::string sorePath(int i) {
  return Step_TT2::onTurtle(std::string(thorns[i - 1].part) + ".bsp" + n(i));
}
std::string scrapePath(int i) {
  return Step_TT2::onTurtle(std::string(splinters[i - 1].part) + ".glbsp" + n(i));
}
std::string cutPath(int i) { return Step_TT2::onTurtle("shell.cut" + n(i)); }
}  // namespace

// Where the tweezers' item i (from 1) lies on the turtle.
std::string itemPath(const Tweezers& t, int i) {
  // Any item name other than "n" selects the splinters. The number must lie in 1..t.items, since i
  // - 1 indexes the table directly.
  return targetPath(t.item == "n" ? thorns[i - 1] : splinters[i - 1]);
}

Step_TT2::Step_TT2() : TreatmentStep(tt2Settings()) {
  cues = CuePlayer(cues_tt2::table);
  // "blank" means that no bandage shows on that cut. setBGlow and removeBandage pass over such
  // slots, so they must hold it from the start.
  Cbandage.fill("blank");
  // Assigning the whole row also resets its carry member, so both rows have to be filled before
  // listTools sets carry.
  thorns = {.icon = "needleremover",
            .item = "n",
            .items = THORNS,
            .scream = "needlescream",
            .trayLabel = "needle",
            .pickStopsPrompt = false,
            .pickTakesGlowOff = true,
            .unlocks = {"lotion"}};
  splinters = {.icon = "glassremover",
               .item = "gl",
               .items = SPLINTERS,
               .scream = "glassscream",
               .trayLabel = "glass",
               .pickStopsPrompt = true,
               .pickTakesGlowOff = false,
               .unlocks = {"spray", "thread"}};
  // The order matters: listTables copies the target lists that listTools fills and asks the
  // overlays from listOverlays for their buttons and back rows.
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

void Step_TT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE0F7FA));
  placeFrameworkBelow();
  place<Mc_turtlebed_6>("turtle").pos(turtleX, turtleY);
  for (int i = 1; i <= THORNS; ++i) {
    // Inside a member function plain thorns means the Tweezers member, so the layout table needs
    // its full name. The hit areas belong to the scene and not to the turtle; pickWith tests them
    // and moves each one to PARKED_X once its item is out.
    const rt::Pose at = layout_tt2::onStage(layout_tt2::thorns[i - 1]);
    place("hitn" + n(i), hitArea(30, 24)).pos(at.x, at.y);
  }
  for (int i = 1; i <= SPLINTERS; ++i) {
    const rt::Pose at = layout_tt2::onStage(layout_tt2::splinters[i - 1]);
    place("hitgl" + n(i), hitArea(30, 24)).pos(at.x, at.y);
  }
  const rt::Pose head = partAt("head");
  // The mouth is given relative to the head and the head relative to the turtle, so three offsets
  // add up. The area stays there whatever pose the turtle takes.
  place("hitmouth", hitArea(50, 30)).pos(turtleX + head.x + mouth.x, turtleY + head.y + mouth.y);
  place("hitstar", hitArea(10, 10)).pos(turtleX, 70);

  place("backdustbin", made<Dustbin_TT2>(false)).pos(570, 428);
  for (int i = 1; i <= CUTS; ++i) {
    const double x = turtleX + cuts[i - 1].x;
    const double y = turtleY + cuts[i - 1].y;
    // The picture and its hit area share one spot and size but answer different taps, which
    // listTables assigns. These are separate from the shell.bandage clips on the turtle, which
    // show the chosen colour.
    place("bandage" + n(i), made<BandageOnPatient>(bandageWidth, bandageHeight, 9.0)).pos(x, y);
    place("hitbandage" + n(i), hitArea(bandageWidth, bandageHeight)).pos(x, y);
  }
  place("frontdustbin", made<Dustbin_TT2>(true)).pos(570, 428);
  place<Mc_Tray_111>("tray").pos(230, 418);
  // This name is Tweezers::loaded(), the icon's name plus "1", and its twin below is loadedTwin(),
  // with a "D" in front. pickWith and attachLoaded find the clips by these names.
  place("needleremover1", made<LoadedTweezers_TT2>(false, false)).pos(PARKED_X, 0);
  place("glassremover1", made<LoadedTweezers_TT2>(true, false)).pos(PARKED_X, 0);
  place("starMc1", made<StarBurst>()).pose({0, 0, 0.5, 0.5});

  place<Mc_TurtleZoomcopy_80>("zoomPanel");
  place<Mc_pet_bandage2_90>("bandagePanel");

  placeTwins(*this, kTwins, PARKED_X);
  place("Dneedleremover1", made<LoadedTweezers_TT2>(false, true)).pos(PARKED_X, 0);
  place("Dglassremover1", made<LoadedTweezers_TT2>(true, true)).pos(PARKED_X, 0);
  placeFrameworkAbove();
  // pickWith shows the loaded picture when an item is taken.
  for (const char* home : {"needleremover1", "glassremover1"})
    if (auto c = child(home)) c->visible = false;
}

void Step_TT2::listTools() {
  for (const TargetPlace& t : dust) towel.targets.push_back(targetPath(t));
  towel.movesPerStep = TOWEL_MOVES;
  towel.pointerInside = true;
  towel.onTouch = [this](const std::string&) {
    promptOff();
    removeBGlow();
    playEffects("towel");
    handTo(1);
    disarmGlow();
  };
  towel.onCount = [this](int count) {
    // Touching a spot disarms the glow; it is armed again when the count stands at exactly three,
    // not on each later move.
    if (count == TOWEL_MOVES) armGlow(5);
  };
  towel.onTargetClean = [this](const std::string& spot) { afterSpotClean(spot); };

  // The spots fade rather than turn frames: half their alpha every six counted moves, gone at
  // the second half. One move over both scrapes counts for each.
  for (int i = 1; i <= SCRAPES; ++i) spray.targets.push_back(scrapePath(i));
  for (int i = 1; i <= SORES; ++i) lotion.targets.push_back(sorePath(i));
  for (Rub* salve : {&spray, &lotion}) {
    salve->movesPerStep = SALVE_MOVES;
    // With no frames to turn, the change is left to fade(): alpha goes from 1 to 0.5 after six
    // counted moves and to 0 after twelve, and only then does the spot jump to "blank".
    salve->framesPerStep = 0;
    salve->rubWith = "dghit";
    salve->everyTargetTouched = true;
    // fade() tells the spray from the lotion by the address of the Rub, so it must receive the
    // member itself and not a copy.
    salve->onStep = [this, salve](const std::string& spot) { fade(*salve, spot); };
  }
  // The "spray" cue begun here is answered by "spraystop", played by the tool's onDrop and by
  // fade() after the last scrape.
  spray.onTouch = [this](const std::string&) {
    promptOff();
    playEffects("spray");
    handTo(1);
    disarmGlow();
  };
  lotion.onTouch = [this](const std::string&) {
    promptOff();
    if (auto twin = clip("Dlotion")) twin->gotoAndStop(2);  // spread from now on
    handTo(1);
    disarmGlow();
  };

  for (Tweezers* t : {&thorns, &splinters}) {
    // Dropping needs both an item on the tweezers and a tray that has slid fully in. attached
    // stays true after the drop until afterTrayOut clears it, and canPickUp refuses every tool in
    // the meantime.
    t->carry = {.onArrive = [this, t] { afterInTray(*t); },
                .touchWith = "dghit",
                .canDrop = [this, t] { return standsAtEnd("tray") && t->attached; }};
  }

  // onStitched takes the needle off the finger after each line, so letting go must not start the
  // trace over. The marks have to number LINES.
  stitches = {.marks = {"line1", "line2", "line3", "line4"},
              .restartOnRelease = false,
              .onMark = [this](int line) { onStitched(line); }};
  stitches.arrow.clear();

  // A tool's name with "D" in front is its twin on the finger. The loaded tweezers can't be picked
  // up by hand: attachLoaded puts them on the finger, and they stay there on release until the
  // item reaches the tray. "thread" is dropped on a cut to open the close-up, while "thread1" is
  // the needle that traces the lines inside it.
  tools = {
      {.name = "towel",
       .kind = ToolKind::Rub,
       .onMove = [this] { towel.move(*this); },
       .moveUnlessBusy = true},
      {.name = "needleremover",
       .kind = ToolKind::Carry,
       .onMove = [this] { pickWith(thorns); },
       .moveUnlessBusy = true},
      {.name = "needleremover1",
       .kind = ToolKind::CodeAttached,
       .canPick = [] { return false; },
       .onMove = [this] { thorns.carry.move(*this); },
       .moveUnlessBusy = true,
       .staysOnRelease = [] { return true; }},
      {.name = "glassremover",
       .kind = ToolKind::Carry,
       .onMove = [this] { pickWith(splinters); },
       .moveUnlessBusy = true},
      {.name = "glassremover1",
       .kind = ToolKind::CodeAttached,
       .canPick = [] { return false; },
       .onMove = [this] { splinters.carry.move(*this); },
       .moveUnlessBusy = true,
       .staysOnRelease = [] { return true; }},
      {.name = "spray",
       .kind = ToolKind::Rub,
       .onDrop = [this] { playEffects("spraystop"); },
       .onMove = [this] { spray.move(*this); },
       .moveUnlessBusy = true},
      {.name = "lotion",
       .kind = ToolKind::Rub,
       .onMove = [this] { lotion.move(*this); },
       .moveUnlessBusy = true},
      {.name = "thread", .onDrop = [this] { dropThread(); }, .dropUnlessBusy = true},
      {.name = "thread1",
       .kind = ToolKind::Trace,
       .onMove = [this] { applyStiches(); },
       .cleanUp = [this] { darkenLitLine(); },
       .moveUnlessBusy = true},
      {.name = "bandage", .onDrop = [this] { applyBandage(); }, .dropUnlessBusy = true},
      {.name = "capsule", .onDrop = [this] { giveCapsule(); }, .dropUnlessBusy = true},
  };
}

// The stitch close-up and the colour panel; neither starts the idle prompt again as it closes.
void Step_TT2::listOverlays() {
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .openCue = "popup",
               .fresh = true,  // the cut open, its lines dark and the needle home at each opening
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind =
                   [this] {
                     // A close-up left early counts for nothing: after two of the four lines, the
                     // next opening starts again at line1. With currentLine at 0, darkenLitLine
                     // has no line to darken.
                     lineCount = 0;
                     currentLine = 0;
                     stitches.show(*this);
                   },
               .onOpen = [this] { handTo(1); },
               .onClose = [this] { disarmGlow(); },
               .afterClose = [this] { afterZoomPanel(); }};
  // A chosen colour goes to selectBandage, which stores it and closes the panel; afterBandagePanel
  // then checks whether all the cuts have their bandage.
  bandagePanel = bandageColourOverlay([this] { afterBandagePanel(); },
                                      [this](const std::string& color) { selectBandage(color); });
}

void Step_TT2::listTables() {
  loop = loopHead();
  // lightNextBandage takes one number a pass, so three bandages need three passes. setBGlow runs
  // on every pass because a new pose brings new bandage clips without the glow.
  loop.insert(loop.end(),
              {Block::CursorShow, Block::CursorPlace, Block::SetVisibility, Block::GlowCountdown,
               own("bandages made removable", [this] { lightNextBandage(); }), Block::EndOfPlay,
               Block::SetHand, Block::IdlePrompt, own("bandages glow", [this] { setBGlow(); })});

  buttons = {zoomPanel.button(*this), bandagePanel.button(*this)};
  for (int i = 1; i <= CUTS; ++i) {
    // Until clickbandage is set for its number, a bandage's picture reopens the colours; after
    // that its hit area sends it to the bin. Each handler copies i, since the loop variable is
    // gone by the time of a tap.
    taps.push_back({"bandage" + n(i), {}, [this, i] { tapBandage(i); }});
    taps.push_back({"hitbandage" + n(i), {}, [this, i] { removeBandage(i); }});
  }
  backRows = {zoomPanel.backRow(*this), bandagePanel.backRow(*this)};
  // The capsule treats no spot on the turtle and has no glow row below, so the hand gets its
  // target here, through the label that the settings tie to hitmouth.
  handRows = {{.twin = "Dcapsule", .label = "h_capsule"}};

  // The flag is passed and captured by reference so that the cue reads its value at the time of
  // asking; a copy would stay false for good. Only flags that live as long as the scene, such as
  // its members, may be passed.
  const auto onTreatmentFrame = [this](const bool& done) {
    return [this, &done] { return currentFrame() == 1 && !done; };
  };
  std::vector<std::string> thornPaths, splinterPaths, cutPaths;
  for (const TargetPlace& t : layout_tt2::thorns) thornPaths.push_back(targetPath(t));
  for (const TargetPlace& t : layout_tt2::splinters) splinterPaths.push_back(targetPath(t));
  for (int i = 1; i <= CUTS; ++i) cutPaths.push_back(cutPath(i));
  struct Row {
    const char* twin;
    const bool& done;
    std::vector<std::string> targets;
    // The frame on which a target still needs the tool. It must agree with the handlers:
    // dropThread accepts a cut on frame 1, applyBandage one on frame 2.
    int untreatedFrame;
  };
  const Row rows[] = {
      {"Dtowel", isTowelActDone, towel.targets, 1},
      {"Dneedleremover", thorns.done, thornPaths, 1},
      {"Dglassremover", splinters.done, splinterPaths, 1},
      {"Dspray", isSprayActDone, spray.targets, 1},
      {"Dlotion", isLotionActDone, lotion.targets, 1},
      {"Dthread", isThreadActDone, cutPaths, 1},
      {"Dbandage", isBandageActDone, cutPaths, 2},  // a stitched cut waits for its bandage
  };
  for (const Row& r : rows)
    glowCues.push_back({.twin = r.twin,
                        .when = onTreatmentFrame(r.done),
                        .targets = childrenAt(r.targets),
                        .untreated = clipAtFrame(r.untreatedFrame),
                        .pointHand = true,
                        .quiet = true});
}

// ---- Hooks ----

void Step_TT2::setInitState() {
  // The base goes first so that the bandage areas keep the value set here, even when the state is
  // set again during the bin phase.
  TreatmentStep::setInitState();
  // The removable bandages: pressable only from the bin phase on.
  for (int i = 1; i <= CUTS; ++i)
    if (auto hit = child("hitbandage" + n(i))) hit->mouseEnabled = isBandage;
}

void Step_TT2::afterCurtainOpen() { patientTo("shaking"); }

void Step_TT2::afterPick() {
  // afterZoomPanel acts only if this is "thread" or "thread1", so each pick has to record its
  // tool.
  currentZoomObject = str;
  SetHand();
}

void Step_TT2::afterPress() { bandagePanel.choose(*this, str); }

void Step_TT2::afterStar() {
  playEffects("happy");
  patientTo("happy");
}

void Step_TT2::afterLaughs() {
  // The pose changes before the glow is set, because the glow belongs on the new pose's bandages.
  // Before the bin phase setBGlow does nothing.
  patientTo("sad");
  setBGlow();
}

// Every pose brings its targets untreated: the done flags put the finished work back.
void Step_TT2::setVisibility() {
  if (currentFrame() != 1 || !clip("turtle.inturtle")) return;
  // A clip already at "blank" is left alone, so repeated passes don't send it there again; a path
  // the present pose lacks is skipped.
  const auto blank = [this](const std::string& path) {
    if (auto c = clip(path); c && c->currentLabel() != "blank") c->gotoAndStop("blank");
  };
  // The flags are indexed from 1, with slot 0 unused, while the layout table starts at 0.
  for (int i = 1; i <= DUST_SPOTS; ++i)
    if (isd[std::size_t(i)]) blank(targetPath(dust[i - 1]));
  for (Tweezers* t : {&thorns, &splinters})
    for (int i = 1; i <= t->items; ++i)
      if (t->picked[std::size_t(i)]) blank(itemPath(*t, i));
  for (int i = 1; i <= SORES; ++i)
    if (isbsp[std::size_t(i)]) blank(sorePath(i));
  for (int i = 1; i <= SCRAPES; ++i)
    if (isglbsp[std::size_t(i)]) blank(scrapePath(i));
  poseProgress.restore(*this);  // how far each spot has faded
  for (int i = 1; i <= CUTS; ++i) {
    const std::size_t k = std::size_t(i);
    if (!iscut[k]) continue;
    auto cut = part("shell.cut" + n(i));
    if (!cut) continue;
    // Stitched but not yet bandaged: the cut has to show its stitches, as applyBandage looks for
    // them.
    if (!isbandage[k]) {
      if (cut->currentLabel() != "stich") cut->gotoAndStop("stich");
      continue;
    }
    // The bandage replaces the stitches. Once it is in the bin, isbandage stays true while
    // Cbandage is "blank", so cut and bandage both end up blank and the shell looks healed.
    if (cut->currentLabel() != "blank") cut->gotoAndStop("blank");
    if (auto b = part("shell.bandage" + n(i));
        b && b->hasLabel(Cbandage[k]) && b->currentLabel() != Cbandage[k])
      b->gotoAndStop(Cbandage[k]);
  }
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_TT2::part(const std::string& path) const {
  // Look the clip up afresh at each use and test it for null: a change of pose replaces the
  // turtle's clips, so a kept pointer would refer to the old pose.
  return clip(onTurtle(path));
}
