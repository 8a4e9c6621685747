/*
 * Builds the treatment's scene and keeps the patient in step with its progress. The constructor
 * places the art, then fills the tables of tools, overlays, hints and taps whose callbacks lead
 * into the step methods. A rub, drop or puzzle callback sets a progress flag or counter on the
 * scene. setVisibility later replays those flags onto whichever pose clip the turtle shows, so
 * progress survives a change of pose. Child names tie it all together: tables, twins and hint
 * spots find one another by strings such as "Dsp2" or "turtle.inturtle.shell.d5", so a rename must
 * be made at both ends.
 */
#include "treatments/turtle/TT1/Step_TT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/turtle/TT1/Settings_TT1.hpp"
#include "treatments/turtle/TT1/patient/Layout_TT1.hpp"
#include "treatments/turtle/TT1/patient/Mc_Turtle_6.hpp"
#include "treatments/turtle/TT1/props/Props_TT1.hpp"
#include "treatments/turtle/TT1/sound/Cues_TT1.hpp"
#include "treatments/turtle/TT1/zoom/Mc_TurtleZoom_160.hpp"

namespace {
using namespace art;
using namespace layout_tt1;
using rt::Look;

// The seven tools with plain twins, named "D" plus the tool's name. The polisher, the shell pieces
// and the bones are placed separately at the end of placeArt.
const ToolTwinRow kTwins[] = {
    {"Dtowel", {"towel"}, 0x81D4FA, 70, 50},
    {"Dcotton", {"cotton"}, 0xFFFFFF, 44, 34},
    {"Dmagnifier", {"magnifier"}, 0xB3E5FC, 64, 64},
    {"Dinjection", {"syringe"}, 0xE1F5FE, 70, 24},
    {"Dxraymachine", {"x-ray"}, 0x90A4AE, 80, 60},
    {"Dgauzeband", {"gauze band"}, 0xFFF3E0, 70, 34},
    {"Dbandage", {"bandage"}, 0xFFE0B2, 56, 30},
};

// A place the hint hand points at ("h_<name>"): neither drawn nor pressed.
rt::Factory hintSpot() {
  return [] {
    auto c = rt::make<rt::Clip>();
    c->place("spot", hitArea(4, 4));
    c->mouseEnabled = false;
    c->mouseChildren = false;
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

// A polishing area: 1 not yet, 2 polished; drawn only as a faint ring.
rt::Factory polishArea() {
  return [] {
    auto c = rt::make<rt::Clip>();
    c->frames(2);
    c->place("area", hitArea(100, 60));
    // The frame number is the area's state, so the clip must not run on from 1 to 2 by itself.
    stopAtEveryFrame(*c);
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}
}  // namespace

// The order matters: listTables copies towel.targets and cotton.targets and asks both overlays for
// their buttons and back rows, so listTools and listOverlays must have filled them first. The last
// loop needs the bandage copies that placeArt puts on the scene.
Step_TT1::Step_TT1() : TreatmentStep(tt1Settings()) {
  cues = CuePlayer(cues_tt1::table);
  // "blank" means no bandage here: tapBandage and setBGlow both pass over it. Entry 0 is unused,
  // since wounds count from 1.
  for (int i = 1; i <= WOUNDS; ++i) Cbandage[std::size_t(i)] = "blank";
  placeArt();
  listTools();
  listOverlays();
  listTables();
  // The scene's own bandages show only in the bin phase; until then the turtle wears them.
  for (int i = 1; i <= WOUNDS; ++i)
    if (auto copy = child("bandage" + n(i))) copy->visible = false;
}

// Nearly everything is placed relative to turtleX and turtleY, so hit areas, hint spots and
// bandage copies move with the turtle. Children placed later lie above earlier ones, so the order
// of the calls is also the stacking order.
void Step_TT1::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE0F2F1));
  placeFrameworkBelow();
  place<Mc_Turtle_6>("turtle").pos(turtleX, turtleY);
  // The turtle's drop target: dropGauzeband does nothing unless the band is held over it.
  place("backhit", hitArea(260, 170)).pos(turtleX, turtleY);
  place("hitinjection", hitArea(60, 50)).pos(turtleX + 160, turtleY - 50);
  place("hitxraybone", hitArea(70, 40)).pos(turtleX + 40, turtleY - 20);
  place("hitstar", hitArea(10, 10)).pos(turtleX, 110);
  // The areas are 100 by 60, with centres 130 apart across and 80 apart down. That leaves gaps of
  // 30 and 20, so no two overlap.
  const rt::Pose areas[] = {{-65, -40}, {65, -40}, {-65, 40}, {65, 40}};
  for (int i = 0; i < POLISH_AREAS; ++i)
    place("backhit" + n(i + 1), polishArea()).pos(turtleX + areas[i].x, turtleY + areas[i].y);
  place<injectiontochnecopy2_78>("injection1").pos(turtleX + 160, turtleY - 50);
  place<SwipeArrow_TT1>("arr").pos(turtleX + 160, turtleY - 110);
  place<XrayView_TT1>("blackturtle").pos(turtleX, turtleY);
  // The x-ray's window. SetHand makes it the mask of "blackturtle", startScanning moves it along
  // with the held machine, and parking it off stage hides the x-ray picture again.
  place("blackpatch", made<TwoLooks_TT1>(Look::ellipse(box(130, 130), color::white),
                                         Look::ellipse(box(130, 130), color::white)))
      .pos(PARKED_X, 0);
  // The same offsets as the wounds, so a copy appears where the turtle wears its own bandage.
  for (int i = 1; i <= WOUNDS; ++i)
    place("bandage" + n(i), made<Mc_bandageall_31>())
        .pos(turtleX + wounds[i - 1].x, turtleY + wounds[i - 1].y);
  place("backdustbin", made<TwoLooks_TT1>(captioned(Look::round(box(70, 60), 0x78909C), "bin", 12),
                                          captioned(Look::round(box(70, 60), 0x90A4AE), "bin", 12)))
      .pos(610, 420);
  place("frontdustbin", made<TwoLooks_TT1>(Look::round({-35, 10, 70, 20}, 0x546E7A),
                                           Look::round({-40, -40, 80, 14}, 0x546E7A)))
      .pos(610, 420);

  // Where the hint hand points.
  place("shell", hintSpot()).pos(turtleX, turtleY);
  place("injection", hintSpot()).pos(turtleX + 160, turtleY - 50);
  // d1 to d4 follow the order of this list, and the position is looked up by name. listTools
  // instead takes the names from the first four entries of parts, so the two orders have to agree.
  const char* limbs[] = {"hand1", "hand2", "leg1", "leg2"};
  for (int i = 0; i < 4; ++i)
    for (const PartPlace& p : parts)
      if (std::string(p.name) == limbs[i])
        place("d" + n(i + 1), hintSpot()).pos(turtleX + p.at.x, turtleY + p.at.y);
  // One pass places two kinds of spot: i = 2 gives d7 from dustOnShell[2] and sr3 from
  // scratches[2].
  for (int i = 0; i < 3; ++i) {
    place("d" + n(i + 5), hintSpot()).pos(turtleX + dustOnShell[i].x, turtleY + dustOnShell[i].y);
    place("sr" + n(i + 1), hintSpot()).pos(turtleX + scratches[i].x, turtleY + scratches[i].y);
  }
  // The indices run crosswise: sr4 takes parts[5] and sr5 takes parts[4]. The rub targets name
  // arm2 and leg3 for them, so reordering parts affects these two lines.
  place("sr4", hintSpot()).pos(turtleX + parts[5].at.x, turtleY + parts[5].at.y);
  place("sr5", hintSpot()).pos(turtleX + parts[4].at.x, turtleY + parts[4].at.y);
  for (int i = 0; i < WOUNDS; ++i)
    place("wound" + n(i + 1), hintSpot()).pos(turtleX + wounds[i].x, turtleY + wounds[i].y);

  place<Mc_pet_bandage_149>("bandagePanel");
  place<Mc_TurtleZoom_160>("zoomPanel");
  // Waits off stage until afterFound puts it on the x-ray machine and raises it above all other
  // children; afterScan parks it again.
  place("redlight", made<TwoLooks_TT1>(Look::ellipse(box(40, 40), 0x5D4037),
                                       captioned(Look::ellipse(box(60, 60), 0xFF1744), "found!", 12,
                                                 color::white)))
      .pos(PARKED_X, 0);
  place("starMc1", made<StarBurst>()).pose({0, 0, 0.5, 0.5});

  placeTwins(*this, kTwins, PARKED_X);
  place("Dpolisher",
        made<ToolTwin>(std::vector<std::string>{"polisher"}, 0xCE93D8, 50.0, 60.0, true))
      .pose({PARKED_X, 0});
  for (int i = 1; i <= SHELL_PIECES; ++i)
    place("Dsp" + n(i),
          made<ToolTwin>(std::vector<std::string>{"piece " + n(i)}, 0x6D4C41, 56.0, 44.0))
        .pose({PARKED_X, 0});
  for (int i = 1; i <= BONES; ++i)
    place("Dbone" + n(i),
          made<ToolTwin>(std::vector<std::string>{"bone " + n(i)}, 0x8D6E63, 56.0, 34.0))
        .pose({PARKED_X, 0});
  placeFrameworkAbove();
}

void Step_TT1::listTools() {
  // Dust 1 to 4 lies on the limbs, 5 to 7 on the shell. setVisibility builds the same paths
  // without the "turtle.inturtle." prefix, so both must change together.
  for (int i = 1; i <= 4; ++i)
    towel.targets.push_back("turtle.inturtle." + std::string(parts[i - 1].name) + ".d" + n(i));
  for (int i = 5; i <= DUST_SPOTS; ++i) towel.targets.push_back("turtle.inturtle.shell.d" + n(i));
  towel.movesPerStep = RUBS_PER_SPOT;
  towel.pointerInside = true;
  towel.onTouch = [this](const std::string& spot) {
    promptOff();
    playEffects("towel");
    // The last character is taken as the spot's number, which works only for single digits.
    // "turtle.inturtle.shell.d5" gives '5' and draws the turtle in; a path ending in ".d2" on a
    // limb leaves the pose alone.
    const char last = spot.back();
    if (spot.find(".shell.") != std::string::npos && last >= '5' && last <= '7')
      patientTo("bodyin");
    handTo(1);
    disarmGlow();
  };
  // Touching a spot disarms the hint; the third counted rub arms it again for the next spot.
  towel.onCount = [this](int count) {
    if (count == RUBS_PER_SPOT) armGlow(5);
  };
  towel.onTargetClean = [this](const std::string& spot) { afterSpotClean(spot); };

  for (int i = 1; i <= 3; ++i) cotton.targets.push_back("turtle.inturtle.shell.sr" + n(i));
  cotton.targets.push_back("turtle.inturtle.arm2.sr4");
  cotton.targets.push_back("turtle.inturtle.leg3.sr5");
  cotton.movesPerStep = RUBS_PER_SPOT;
  cotton.everyTargetTouched = true;
  cotton.onTouch = [this](const std::string& scratch) {
    promptOff();
    playEffects("towel");
    handTo(1);
    disarmGlow();
    const char k = scratch.back();
    // Scratches 1 and 3 make the turtle draw in; 2, 4 and 5 make it move its hand instead.
    if (k == '1' || k == '3') {
      playEffects("legsin");
      patientTo("bodyin");
    } else {
      playEffects("funny");
      patientTo("handmove");
    }
  };
  cotton.onCount = [this](int count) {
    if (count == RUBS_PER_SPOT) armGlow(5);
  };
  cotton.onTargetClean = [this](const std::string& scratch) { afterScratchClean(scratch); };

  for (int i = 1; i <= POLISH_AREAS; ++i) polisher.targets.push_back("backhit" + n(i));
  polisher.rubWith = "dghit";
  polisher.everyTargetTouched = true;
  polisher.onTouch = [this](const std::string& area) {
    promptOff();
    const char k = area.back();
    // Areas 2 and 4 are the right-hand pair, so a stroke across one row sounds once, not twice.
    if (k == '2' || k == '4') playEffects("turtlepolish");
    handTo(1);
    if (auto a = child(area)) burstAt(*a);
  };
  polisher.onAllClean = [this] { afterPolished(); };

  trace = {.restartOnRelease = false, .onTraced = [this] { afterTrace(); }};

  // The mark decides whether the crack can still be found: afterScan changes it from "blank" to
  // "check", so a later search finds nothing more. Once the bones are joined, canSearch refuses as
  // well. Between afterFound and afterScan, isScan keeps other tools from being picked up.
  xray = {.view = "blackturtle",
          .hiddenTarget = "hitxraybone",
          .movesToFind = XRAY_MOVES,
          .onFound = [this] { afterFound(); },
          .pointerInside = true,
          .countsAnywhere = true,
          .revealed = "blackturtle.shell",
          .canSearch = [this] { return !isBoneActDone; },
          .canFind = [this] { return markShows("xraymachine", "blank"); },
          .light = "redlight",
          .scanFrames = SCAN_FRAMES,
          .onScanned = [this] { afterScan(); }};

  // Twin and hole share a number, so piece 2 belongs in insp2.
  for (int i = 1; i <= SHELL_PIECES; ++i)
    shellPuzzle.slots.push_back({"Dsp" + n(i), "zoomPanel.inpanel.shell.insp" + n(i)});
  shellPuzzle.onFilled = [this](const std::string& hole) {
    clearGlow();
    // afterPick has overwritten this with the picked piece's name. It must name the close-up's own
    // tool again for the hints that go by it.
    currentZoomObject = "magnifier";
    armGlow(5);
    handTo(1);
    ++shellCount;
    playEffects("bone");
    if (auto h = child(hole)) burstAt(*h);
  };
  shellPuzzle.onSolved = [this] {
    // Set before the close-up starts to leave, so that the rewind no longer restarts this puzzle
    // and the glow and hand hints for it stop.
    isMagnifierActDone = true;
    clip("zoomPanel")->gotoAndPlay("goback");
  };
  for (int i = 1; i <= BONES; ++i)
    bonePuzzle.slots.push_back({"Dbone" + n(i), "zoomPanel.inpanel.inbone" + n(i)});
  bonePuzzle.filledFrame = 1;  // a break shows joined at its first frame
  bonePuzzle.onFilled = [this](const std::string& bone) {
    currentZoomObject = "gauzeband";
    playEffects("bone");
    armGlow(5);
    handTo(1);
    ++boneCount;
    if (auto b = child(bone)) burstAt(*b);
  };
  bonePuzzle.onSolved = [this] {
    isBoneActDone = true;
    clip("zoomPanel")->gotoAndPlay("goback");
  };

  // Only the wiring stands here; the work is done in the step methods. The fields of an entry must
  // keep the order in which the struct declares them, or the designated initialisers do not
  // compile.
  tools = {
      {.name = "towel",
       .kind = ToolKind::Rub,
       .onMove = [this] { towel.move(*this); },
       .moveUnlessBusy = true},
      {.name = "cotton",
       .kind = ToolKind::Rub,
       .held = IconLook::frame(2),
       .returned = IconLook::frame(1),
       .onDrop = [this] { playEffects("towelstop"); },
       .onMove = [this] { cotton.move(*this); },
       .moveUnlessBusy = true},
      {.name = "magnifier", .onDrop = [this] { dropMagnifier(); }, .dropUnlessBusy = true},
      {.name = "injection",
       .kind = ToolKind::Trace,
       .onDrop = [this] { dropInjection(); },
       .onMove = [this] { refuseSyringe(); },
       .dropUnlessBusy = true,
       .moveUnlessBusy = true},
      {.name = "xraymachine",
       .loops = {SoundController_TT1::SOUND_SCAN},
       .afterPick = [this] { playEffects("scan"); },
       .onMove = [this] { startScanning(); },
       .cleanUp = [this] { xray.stop(*this); },
       .moveUnlessBusy = true},
      {.name = "gauzeband", .onDrop = [this] { dropGauzeband(); }, .dropUnlessBusy = true},
      {.name = "bandage", .onDrop = [this] { applyBandage(); }, .dropUnlessBusy = true},
      {.name = "polisher",
       .kind = ToolKind::Rub,
       .loops = {SoundController_TT1::SOUND_BRUSH},
       .afterPick = [this] { playEffects("brush"); },
       .onMove =
           [this] {
             armGlow(0);  // the hint comes back the frame after every move
             polisher.move(*this);
           }},
  };
  for (int i = 1; i <= SHELL_PIECES; ++i)
    tools.push_back({.name = "sp" + n(i),
                     .onDrop = [this] { shellPuzzle.drop(*this); },
                     .cleanUp =
                         [this] {
                           // A piece put back without being placed needs the same reset as a
                           // filled hole, because afterPick ran for it too.
                           currentZoomObject = "magnifier";
                           armGlow(5);
                         }});
  for (int i = 1; i <= BONES; ++i)
    tools.push_back({.name = "bone" + n(i),
                     .onDrop = [this] { bonePuzzle.drop(*this); },
                     .cleanUp =
                         [this] {
                           currentZoomObject = "gauzeband";
                           armGlow(5);
                         }});
}

// The close-up and the colour panel; neither turns the idle prompt on again as it closes.
void Step_TT1::listOverlays() {
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .openCue = "popup",
               .fresh = true,  // every piece offered and every hole open at each opening
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind =
                   [this] {
                     // An unfinished puzzle starts over: with two pieces in place, reopening
                     // offers all four again and shellCount returns to 0. A solved one is left as
                     // it is.
                     if (!isMagnifierActDone) shellPuzzle.restart();
                     if (!isBoneActDone) bonePuzzle.restart();
                     shellCount = 0;
                     boneCount = 0;
                   },
               .onOpen =
                   [this] {
                     handTo(1);
                     disarmGlow();
                   },
               .onClose = [this] { disarmGlow(); },
               .afterClose = [this] { afterZoomPanel(); }};
  // Choosing a colour reaches selectBandage, which stores it and closes the panel.
  // afterBandagePanel then brings the icon back, and after the fourth bandage it starts the bin
  // phase.
  bandagePanel = bandageColourOverlay([this] { afterBandagePanel(); },
                                      [this](const std::string& color) { selectBandage(color); });
}

void Step_TT1::listTables() {
  // The framework's opening blocks come first, then these in the order listed. lightNextBandage
  // acts on every fifth pass of the bin phase, so four waiting copies light up on passes 5, 10, 15
  // and 20.
  loop = loopHead();
  loop.insert(loop.end(),
              {Block::CursorShow, Block::CursorPlace, Block::SetVisibility, Block::GlowCountdown,
               own("x-ray scan", [this] { xray.scan(*this); }),
               own("bandages light up", [this] { lightNextBandage(); }), Block::EndOfPlay,
               Block::SetHand, Block::IdlePrompt, own("bandages glow", [this] { setBGlow(); })});

  NameAction bandageClose = bandagePanel.button(*this);
  // The overlay's own condition is copied into atEnd before it is replaced; calling
  // bandageClose.when from inside the new one would call itself. The added test keeps the button
  // dead while a tool is held.
  bandageClose.when = [this, atEnd = bandageClose.when] { return !dragObject && atEnd(); };
  buttons = {zoomPanel.button(*this), bandageClose};
  for (int i = 1; i <= WOUNDS; ++i)
    taps.push_back({"bandage" + n(i), {}, [this, i] { tapBandage(i); }});
  backRows = {zoomPanel.backRow(*this), bandagePanel.backRow(*this)};
  hovers = {{"h1", [this] { return trace.shown; }, [this] { trace.move(*this, "h1"); }},
            {"h2", [this] { return trace.shown; }, [this] { trace.move(*this, "h2"); }}};

  // Holds a reference, so the flag is read afresh at each call. Pass members of the scene only: a
  // local or a temporary would be gone by the time the row is asked.
  const auto notDone = [this](const bool& done) { return [&done] { return !done; }; };
  // The x-ray has no done flag of its own, so its row goes by the tool's mark.
  handRows = {
      {.twin = "Dxraymachine",
       .when = [this] { return markShows("xraymachine", "blank"); },
       .label = "h_shell"},
      {.twin = "Dmagnifier", .when = notDone(isMagnifierActDone), .label = "h_shell"},
      {.twin = "Dinjection", .when = notDone(isInjectionActDone), .label = "h_injection"},
      {.twin = "Dgauzeband", .when = notDone(isBoneActDone), .label = "h_shell"},
  };
  for (int i = 1; i <= BONES; ++i)
    handRows.push_back(
        {.twin = "Dbone" + n(i), .when = notDone(isBoneActDone), .label = "h_bone" + n(i)});

  // These locals are paths, and wounds hides the layout's array of the same name for the rest of
  // the method.
  std::vector<std::string> wounds, pieces, bones;
  for (int i = 1; i <= WOUNDS; ++i) wounds.push_back("turtle.inturtle.shell.wound" + n(i));
  for (int i = 1; i <= SHELL_PIECES; ++i) pieces.push_back("zoomPanel.inpanel.sp" + n(i));
  for (int i = 1; i <= BONES; ++i) bones.push_back("zoomPanel.inpanel.bone" + n(i));
  // The close-up lights a piece while nothing is held, so that a child who has not started yet
  // is shown where to begin.
  const auto inCloseUp = [this](const std::string& subject, const bool& done) {
    // The subject is copied because the lambda outlives this call, while done stays a reference to
    // the live flag.
    return [this, subject, &done] {
      return !dragObject && standsAtEnd("zoomPanel") && zoomShows(subject) && !done;
    };
  };
  // For the pieces and bones in the close-up, being visible counts as still to be done; dust,
  // scratches and wounds go by their first frame instead.
  const auto shown = [](rt::DisplayObject& o) { return o.visible; };
  glowCues = {
      {.twin = "Dtowel",
       .when = onPatientUntil(isTowelActDone),
       .targets = childrenAt(towel.targets),
       .untreated =
           [this, atFirstFrame = clipAtFrame(1)](rt::DisplayObject& spot) {
             // Dust is hinted at only in the normal pose, so after a rub on the shell the cue
             // waits until the turtle has left "bodyin".
             return atFirstFrame(spot) && patientPose() == "normal";
           },
       .pointHand = true,
       .quiet = true},
      {.twin = "Dcotton",
       .when = onPatientUntil(isCottonActDone),
       .targets = childrenAt(cotton.targets),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dbandage",
       .when = onPatientUntil(isBandageActDone),
       .targets = childrenAt(wounds),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dpolisher",
       .when = onPatientUntil(isPolishDone),
       .targets = childrenAt({"turtle.inturtle.shell"}),
       .pointHand = true,
       .quiet = true},
      {.when = inCloseUp("magnifier", isMagnifierActDone),
       .targets = childrenAt(pieces),
       .untreated = shown},
      {.when = inCloseUp("gauzeband", isBoneActDone),
       .targets = childrenAt(bones),
       .untreated = shown},
  };
}

// ---- Hooks ----

void Step_TT1::setInitState() {
  TreatmentStep::setInitState();
  BandageArray.clear();
}

// SetHand comes after clearGlow, so the glow it gives the matching hole is not wiped straight
// away.
void Step_TT1::afterPick() {
  currentZoomObject = str;
  if (currentFrame() == 2) clearGlow();  // a piece or a bone picked in the close-up
  SetHand();
}

void Step_TT1::afterPutBack() {
  // Putting back a piece or a bone in the close-up must leave the pose and the x-ray window alone,
  // so this applies to the main frame only.
  if (currentFrame() == 1) {
    if (auto patch = child("blackpatch")) patch->x = PARKED_X;
    patientTo("normal");
    isNoPlay = false;  // a head shake cut short may come again
    noCount = 0;
  }
  SetHand();
}

void Step_TT1::afterPress() { bandagePanel.choose(*this, str); }

void Step_TT1::afterStar() {
  // Seven tools come before the polisher, the rows of kTwins. Adding or dropping one means
  // changing this number as well.
  if (toolCount == 7) unlock("polisher");
}

void Step_TT1::afterLaughs() { patientTo("normal"); }

void Step_TT1::SetHand() {
  // The framework's own SetHand is skipped too while the scene is busy or nothing is held.
  if (busy || !dragObject) return;
  if (holding("Dxraymachine"))
    if (auto view = child("blackturtle")) {
      view->visible = true;
      // The mask limits the x-ray picture to the patch, so the view may stay visible while the
      // machine is held.
      view->setMask(child("blackpatch"));
    }
  for (int i = 1; i <= SHELL_PIECES; ++i)
    if (holding("Dsp" + n(i)) && !isMagnifierActDone && standsAtEnd("zoomPanel"))
      if (auto hole = child("zoomPanel.inpanel.shell.insp" + n(i))) {
        // The previous glow goes first, then glowMc remembers the new hole; otherwise two things
        // could glow and the older one would no longer be tracked.
        clearGlow();
        hole->filters = {gf};
        glowMc = hole;
      }
  TreatmentStep::SetHand();
}

// Pose clips carry their own dust, scratches, wounds and bandages, so a new pose would show them
// untreated. This applies the stored flags again and can run any number of times with the same
// result.
void Step_TT1::setVisibility() {
  if (currentFrame() != 1 || !inturtle()) return;
  const auto blank = [this](const std::string& path) {
    // A part that the present pose lacks, or one without a "blank" label, is passed over.
    if (auto c = part(path); c && c->hasLabel("blank")) c->gotoAndStop("blank");
  };
  const bool towelDone = markShows("towel", "check");
  // A spot is blanked by its own flag or by the tool's check mark, whichever comes first. For i =
  // 2 the path is parts[1].name + ".d2", for i = 6 it is "shell.d6".
  for (int i = 1; i <= DUST_SPOTS; ++i)
    if (isd[std::size_t(i)] || towelDone)
      blank(i <= 4 ? std::string(layout_tt1::parts[i - 1].name) + ".d" + n(i) : "shell.d" + n(i));
  const bool cottonDone = markShows("cotton", "check");
  for (int i = 1; i <= SCRATCHES; ++i)
    if (issr[std::size_t(i)] || cottonDone)
      blank(i <= 3 ? "shell.sr" + n(i) : i == 4 ? "arm2.sr4" : "leg3.sr5");
  if (isMagnifierActDone)
    for (int i = 1; i <= SHELL_PIECES; ++i) blank("shell.insp" + n(i));
  // Frame 2 is the polished shell, the state afterPolished brings about by setting the flag and
  // calling this method.
  if (isPolishDone)
    if (auto shell = part("shell")) shell->gotoAndStop(2);
  for (int i = 1; i <= WOUNDS; ++i) {
    // iswound stays true after the bandage is binned, so the wound does not come back. The bandage
    // itself follows Cbandage: "default" when applied, then the chosen colour, then "blank" once
    // tapped off.
    if (!iswound[std::size_t(i)]) continue;
    blank("shell.wound" + n(i));
    if (auto b = part("shell.bandage" + n(i))) b->gotoAndStop(Cbandage[std::size_t(i)]);
  }
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_TT1::inturtle() const { return clip("turtle.inturtle"); }

// The path is relative to the pose clip, as in "shell.d5". The result is null when there is no
// pose clip or no such part, so callers test it.
std::shared_ptr<rt::Clip> Step_TT1::part(const std::string& path) const {
  auto in = inturtle();
  return in ? in->childAs<rt::Clip>(path) : nullptr;
}

void Step_TT1::afterNo() {
  // With REFUSALS at 3, the first two passes return here and the third ends the head shake, clears
  // the count and restores the normal pose.
  if (++noCount < REFUSALS) return;
  isNoPlay = false;
  noCount = 0;
  patientTo("normal");
}
