/*
 * Sets up a budgie treatment scene that stays on one frame and lays its close-ups over it as
 * panels. The constructor places the art, then fills the descriptions of tools, panels and tables
 * that the framework runs on; their callbacks lead back into the scene's own steps. A drop or a
 * counted rub calls a step, and the step sets flags, pose and tray marks. The flags belong to the
 * scene, not to the pose clip, so setVisibility can dress a new pose to match them.
 */
#include "treatments/bird/BT2/Step_BT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT2/Settings_BT2.hpp"
#include "treatments/bird/BT2/panels/Panels_BT2.hpp"
#include "treatments/bird/BT2/patient/Layout_BT2.hpp"
#include "treatments/bird/BT2/patient/Mc_Budgiechair_7.hpp"
#include "treatments/bird/BT2/props/Props_BT2.hpp"
#include "treatments/bird/BT2/sound/Cues_BT2.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using namespace layout_bt2;
using rt::Look;
using Part = Twin_BT2::Part;

struct TwinRow {
  const char* name;
  const char* caption;
  std::uint32_t color;
  double w;
  double h;
  Part part;
};
// The tool list and the glow cues look the twins up by these names. The two searching tools carry
// a lens, the laser a tip. The meal and the four bones have looks of their own and are placed
// separately in placeArt.
const TwinRow kTwins[] = {
    {"Dbrush", "brush", 0xBCAAA4, 70, 40, Part::None},
    {"Dscanner", "head scanner", 0xB0BEC5, 90, 50, Part::None},
    {"Dxraymachine", "x-ray", 0x90A4AE, 70, 36, Part::Lens},
    {"Dlinker", "brain finder", 0xCE93D8, 80, 36, Part::Lens},
    {"Dgauzeband", "gauze band", 0xFFF3E0, 80, 36, Part::None},
    {"Dshockmachine", "shock machine", 0xFFCA28, 90, 50, Part::None},
    {"Dscissor", "scissors", 0xE0E0E0, 90, 40, Part::None},
    {"Dlinkertool", "laser", 0xBA68C8, 40, 80, Part::Tip},
};

rt::Factory still(Look look) {
  return [look] {
    auto c = rt::make<rt::Clip>();
    c->place("look", look);
    c->mouseEnabled = false;
    c->mouseChildren = false;
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}
}  // namespace

// The order matters: listTables reads brush.targets, filled by listTools, and takes its button and
// back rows from the panels assigned in listOverlays. Run earlier, it would work from empty
// members.
Step_BT2::Step_BT2() : TreatmentStep(bt2Settings()) {
  cues = CuePlayer(cues_bt2::table);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

// Children go in from back to front, the room first and the framework's upper art last. Twins,
// light and star burst wait at x -1000, well left of the 800 wide room.
void Step_BT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE3F2FD));
  placeFrameworkBelow();
  place<Mc_Budgiechair_7>("bird").pos(birdX, birdY);
  place("hitstar", hitArea(10, 10)).pos(birdX, 70);
  place("hitbrain", hitArea(50, 44)).pos(birdX + layout_bt2::brain.x, birdY + layout_bt2::brain.y);
  place("hitxraybone", hitArea(50, 60)).pos(birdX + brokenBone.x, birdY + brokenBone.y);
  // Stands exactly on the patient, so that what a search uncovers lines up with the bird beneath.
  place<XrayBird_BT2>("blackbird").pos(birdX, birdY);
  place<ShockBar_BT2>("shockbar").pos(565, 240);
  place<Mc_Tray_118>("tray").pos(230, 420);
  place("redlight", made<TwoLooks_BT2>(Look::ellipse(box(10, 10), 0x000000, ""),
                                       captioned(Look::ellipse(box(70, 70), 0xFF1744), "found!", 12,
                                                 color::white)))
      .pos(PARKED_X, 0);
  place("starMc1", made<StarBurst>()).pose({PARKED_X, 0, 0.5, 0.5});
  for (const TwinRow& t : kTwins)
    place(t.name, made<Twin_BT2>(std::string(t.caption), t.color, t.w, t.h, t.part))
        .pose({PARKED_X, 0});
  place<Meal_BT2>("Dbiscuit").pose({PARKED_X, 0});
  for (int i = 1; i <= BONES; ++i)
    place("Dbone" + n(i), still(captioned(Look::round(box(80, 30), 0xFFF8E1), "bone " + n(i), 10)))
        .pose({PARKED_X, 0});
  place<Mc_pet_bandage4_121>("bandagePanel");
  place<Mc_Budgiezoombone_111>("bonePanel");
  place<Mc_foodpanel_142>("foodPanel");
  place<Mc_BudgiezoomBrain_105>("zoomPanel");
  placeFrameworkAbove();
}

void Step_BT2::listTools() {
  for (int i = 1; i <= DUST_SPOTS; ++i) brush.targets.push_back(dustPath(i));
  brush.movesPerStep = BRUSHES_PER_SPOT;
  brush.everyTargetTouched = true;  // one move counts once for every spot it covers
  // Frame 1 is a spot still dusty; one that is fading has played on and no longer counts.
  brush.takes = [](const rt::Clip& spot) { return spot.currentFrame() == 1; };
  brush.onTouch = [this](const std::string& spot) {
    promptOff();
    handTo(1);
    playEffects("brush");
    // Only from the normal pose, so further strokes on a happy bird do not start it over. The
    // extra sound belongs to spots 1, 5, 10 and 16, matched as whole endings: ".dust1" does not
    // catch ".dust11".
    if (patientPose() == "normal") {
      patientTo("happy");
      for (const char* loud : {".dust1", ".dust5", ".dust10", ".dust16"})
        if (spot.ends_with(loud)) playEffects("birdbrush");
    }
    armGlow(5);
  };
  brush.onStep = [this](const std::string& spot) {
    // Takes what follows the last "dust": "bird.inbird.body.dust12" gives 12. stoi throws when no
    // number follows, so the targets must keep the form that dustPath builds.
    const int i = std::stoi(spot.substr(spot.rfind("dust") + 4));
    // Set before the fade starts: if a pose change cuts the fade off, setVisibility finds this
    // flag without isdust and finishes the removal.
    brushedAway[std::size_t(i)] = true;
    if (auto c = clip(spot)) {
      burstAt(*c);
      c->play();  // it fades away by itself and says so at its last frame
    }
  };

  lines.rubWith = "dghit";
  lines.movesPerStep = LASER_PER_LINE;
  lines.everyTargetTouched = true;
  // Line and hit area are pushed together, so both lists hold the same colour at the same index.
  for (const char* colour : {"yellow", "green", "blue"}) {
    lines.targets.push_back(std::string("zoomPanel.inpanel.line") + colour);
    lines.areas.push_back(std::string("zoomPanel.hit") + colour);
  }
  lines.canRub = [this] { return standsAtEnd("zoomPanel"); };
  lines.onTouch = [this](const std::string&) {
    handTo(1);
    armGlow(5);
  };
  lines.onTargetClean = [this](const std::string& line) {
    const std::string colour = line.substr(line.rfind("line") + 4);
    ++lineCount;
    playEffects("laser2");
    if (auto area = child("zoomPanel.hit" + colour)) area->x = PARKED_X;
    if (auto sparkle = clip("zoomPanel.sparkle" + colour)) sparkle->gotoAndPlay(2);
  };
  lines.onAllClean = [this] { afterLinesJoined(); };

  // Makes the canSearch test for one tool, true while its mark is still blank. The inner function
  // keeps only the pointer, so pass a string literal or other text that lasts as long as the
  // scene.
  const auto stillBlank = [this](const char* icon) {
    return [this, icon] { return markShows(icon, "blank"); };
  };
  // Both searches share the dark view, its patch and the light. This one looks for the bone in the
  // body, with 10 moves to find it and a 20 frame result; the brain search below takes 20 moves
  // and 15 frames. The loop table drives the result, and its end calls afterXrayScan.
  xray = {.view = "blackbird",
          .mask = "blackpatch",
          .hiddenTarget = "hitxraybone",
          .movesToFind = XRAY_MOVES,
          .onFound = [this] { afterXrayFound(); },
          .pointerInside = true,
          .countsAnywhere = true,
          .revealed = "blackbird.body",
          .canSearch = stillBlank("xraymachine"),
          .onCount = [this] { promptOff(); },
          .light = "redlight",
          .scanFrames = XRAY_RESULT_FRAMES,
          .onScanned = [this] { afterXrayScan(); }};
  brain = {.view = "blackbird",
           .mask = "blackpatch",
           .hiddenTarget = "hitbrain",
           .movesToFind = BRAIN_MOVES,
           .onFound = [this] { afterBrainFound(); },
           .pointerInside = true,
           .countsAnywhere = true,
           .revealed = "blackbird.head",
           .canSearch = stillBlank("linker"),
           .onCount = [this] { promptOff(); },
           .light = "redlight",
           .scanFrames = BRAIN_RESULT_FRAMES,
           .onScanned = [this] { afterBrainScan(); }};

  // Piece and place share a number: Dbone2 belongs in inbone2, which onFilled then makes visible.
  for (int i = 1; i <= BONES; ++i)
    bones.slots.push_back({"Dbone" + n(i), "bonePanel.inpanel.inbone" + n(i)});
  bones.filledFrame = 1;
  bones.onFilled = [this](const std::string& slot) {
    playEffects("bone");
    disarmGlow();
    handTo(1);
    ++boneCount;
    if (auto s = child(slot)) s->visible = true;
    // The place's mark shows only while the place is empty.
    if (auto mark = child("bonePanel.inpanel.place" + n(int(numberOf(slot)))))
      mark->visible = false;
  };
  bones.onSolved = [this] { afterBonesJoined(); };

  // Rub tools work on each move, the others on the drop. The scissors must go without
  // dropUnlessBusy: trayTimer sets busy before they come and afterScissor clears it, so a guard
  // would refuse the very cut that ends the wait.
  tools = {
      {.name = "brush",
       .kind = ToolKind::Rub,
       .onMove = [this] { brush.move(*this); },
       .moveUnlessBusy = true},
      {.name = "scanner", .onDrop = [this] { dropScanner(); }, .dropUnlessBusy = true},
      {.name = "xraymachine",
       .kind = ToolKind::Rub,
       .loops = {SoundController_BT2::SOUND_SCAN},
       .afterPick = [this] { pickSearchTool(xray, "head"); },
       .onMove = [this] { xray.move(*this); },
       .cleanUp = [this] { xray.stop(*this); },
       .moveUnlessBusy = true},
      {.name = "linker",
       .kind = ToolKind::Rub,
       .loops = {SoundController_BT2::SOUND_SCAN},
       .afterPick = [this] { pickSearchTool(brain, "body"); },
       .onMove = [this] { brain.move(*this); },
       .cleanUp = [this] { brain.stop(*this); },
       .moveUnlessBusy = true},
      {.name = "gauzeband", .onDrop = [this] { dropGauzeband(); }, .dropUnlessBusy = true},
      {.name = "shockmachine", .onDrop = [this] { giveShock(); }, .dropUnlessBusy = true},
      // Chosen in the food panel first; a portioned food shows a bite gone while it is out.
      {.name = "food",
       .twin = "Dbiscuit",
       .twinLabel = [] { return foodName; },
       .canPick = [this] { return foodChosen(); },
       .heldLook =
           [](rt::Clip& icon, rt::Clip&) {
             // A portioned food has its bitten look on the frame after its own, so one step on
             // shows the bite and cleanUp's step back removes it.
             if (props_bt2::portioned(foodName)) icon.nextFrame();
             icon.visible = true;
           },
       .onDrop = [this] { giveBiscuit(); },
       .cleanUp =
           [this] {
             if (auto icon = iconOf("food"); icon && props_bt2::portioned(foodName))
               icon->prevFrame();
           },
       .dropUnlessBusy = true},
      {.name = "scissor", .onDrop = [this] { dropScissor(); }},
      {.name = "linkertool",
       .kind = ToolKind::CodeAttached,
       .twin = "Dlinkertool",
       .loops = {SoundController_BT2::SOUND_LASER1},
       .onMove = [this] { lines.move(*this); },
       .staysOnRelease = [] { return true; }},
  };
  for (int i = 1; i <= BONES; ++i)
    tools.push_back({.name = "bone" + n(i), .onDrop = [this] { bones.drop(*this); }});
}

// Every panel is art over the scene's frame 1; none starts the idle prompt again as it closes
// (the steps do where they end).
void Step_BT2::listOverlays() {
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeLabel = "goback",
               .backLabel = "zoomEnd",
               .openCue = "popup",
               .fresh = true,  // the lines broken and their hit areas in place at each opening
               .promptOnClose = false,
               .rewind = [this] { lineCount = 0; },
               .afterClose = [this] { afterZoomPanel(); }};
  // A press on a colour reaches selectBandage, which dresses the head and closes the panel.
  // afterBandagePanel then sets isBandage, and that starts trayTimer's wait for the scissors.
  bandagePanel = bandageColourOverlay([this] { afterBandagePanel(); },
                                      [this](const std::string& c) { selectBandage(c); });
  bandagePanel.closeButton = "btn_BandagePanel";
  bandagePanel.openCue.clear();  // opens without a sound
  // The bandage's icon leaves its tray while the panel is open; closed without a choice, the
  // bandage keeps its colour (the plain one until a colour is chosen): a look at the colours
  // changes nothing.
  bandagePanel.onOpen = [this] {
    if (auto icon = iconOf("bandage")) icon->visible = false;
  };
  bandagePanel.onClose = [this] { disarmGlow(); };
  // Both ways out end in afterBoneZoomPanel, which tells them apart by isBoneActDone;
  // afterBonesJoined therefore sets that flag before it plays "goback".
  bonePanel = {.clip = "bonePanel",
               .state = "bonePanel",
               .closeLabel = "goback1",  // its close button's own closing; solved: "goback"
               .backLabel = "boneEnd",
               .closeButton = "btn_BonePanelClose",
               .openCue = "popup",
               .fresh = true,  // every piece offered again, every place empty
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind =
                   [this] {
                     bones.restart();
                     boneCount = 0;
                   },
               .onClose = [this] { disarmGlow(); },
               .afterClose = [this] { afterBoneZoomPanel(); }};
  foodPanel = foodPanelOverlay("panel1.food", [this](const std::string& f) { selectFood(f); });
}

void Step_BT2::listTables() {
  // The time may run out in a frame's clock block: the results then open nothing over the report.
  loop = loopHead();
  // trayTimer counts passes of this loop: with TRAY_DELAY at 5 it returns on the first four and
  // acts on the fifth. It tests levelUp itself, so it needs no wrapper like the two results.
  loop.insert(loop.end(), {Block::CursorShow, Block::CursorPlace, Block::SetVisibility,
                           Block::GlowCountdown, own("scissors tray", [this] { trayTimer(); }),
                           own("x-ray result",
                               [this] {
                                 if (!levelUp()) xray.scan(*this);
                               }),
                           own("brain result",
                               [this] {
                                 if (!levelUp()) brain.scan(*this);
                               }),
                           Block::EndOfPlay, Block::SetHand, Block::IdlePrompt});

  // The brain close-up names no close button and so has no row here, but it does have a back row
  // below.
  buttons = {bandagePanel.button(*this), bonePanel.button(*this), foodPanel.button(*this)};
  const auto tiedOn = [this] { return bandageTiedOn(); };
  // The two "hit" rows share a target and are told apart by the hand's label, which cannot be both
  // at once. "food" opens its panel only until a food is chosen; from then on canPick lets the
  // tool be picked up.
  taps = {
      {"hit", [this] { return handShows("h_head"); }, [this] { liftScanner(); }},
      {"hit", [this] { return handShows("h_shock") && isShock; }, [this] { oneShock(); }},
      {"bandage", tiedOn, [this] { openBandagePanel(); }},
      {"inb", tiedOn, [this] { openBandagePanel(); }},
      {"food", [this] { return !foodChosen(); }, [this] { foodPanel.open(*this); }},
  };
  backRows = {zoomPanel.backRow(*this), bandagePanel.backRow(*this), bonePanel.backRow(*this),
              foodPanel.backRow(*this)};
  handRows = {{.twin = "Dscissor", .when = [this] { return busy; }, .label = "h_bandage"}};

  glowCues = {
      {.twin = "Dbrush",
       .when = [this] { return !busy && !isBrushActDone; },
       .targets = childrenAt(brush.targets),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dlinkertool",
       .when = [this] { return !isLinkerActDone; },
       .targets = childrenAt({"zoomPanel.inpanel.lineyellow", "zoomPanel.inpanel.lineblue",
                              "zoomPanel.inpanel.linegreen"}),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_BT2::afterCurtainOpen() { playEffects("breath"); }

void Step_BT2::afterPick() { currentZoomObject = str; }

// A put-back takes the hint away, but not "tap the head" or "tap for a shock": those wait for
// the tap whatever was picked meanwhile.
void Step_BT2::afterPutBack() {
  if (!handShows("h_head") && !handShows("h_shock")) handTo(1);
}

// The colour and the food panels take their choice from any press on one of their items.
void Step_BT2::afterPress() {
  if (!bandagePanel.choose(*this, str)) foodPanel.choose(*this, str);
}

// More than a change of look: giveBiscuit refuses the meal in any pose but "normal".
void Step_BT2::afterLaughs() { patientTo("normal"); }

void Step_BT2::onPadPress() { stopSound(SoundController_BT2::SOUND_WRITE); }

// Dresses the present pose from the scene's flags: dust first, then the head. With no pose clip
// there is nothing to dress.
void Step_BT2::setVisibility() {
  if (!inbird()) return;
  for (int i = 1; i <= DUST_SPOTS; ++i) {
    const std::size_t k = std::size_t(i);
    auto spot = clip(dustPath(i));
    // A pose change cut the fading short (the new pose's spot is dusty again): it is gone.
    if (brushedAway[k] && !isdust[k] && spot && spot->currentFrame() == 1)
      afterDustRemove("dust" + n(i));
    // Tested after the block above, so a spot recorded as gone there is blanked in the same pass.
    if (isdust[k] && spot) spot->gotoAndStop("blank");
  }
  auto head = part("head");
  if (!head) return;
  // The cut wins over the bandage, so a healed head stays on frame 1 whatever colour it wore.
  // Otherwise the head goes to frame 2 before the bandage is looked up in it, and a colour without
  // a label leaves the bandage as it is.
  if (isScissorActDone) {
    head->gotoAndStop(1);
  } else if (isBandageActDone) {
    head->gotoAndStop(2);
    if (auto inb = part("head.bandage1.inb"); inb && inb->hasLabel(currentBandage))
      inb->gotoAndStop(currentBandage);
  }
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_BT2::inbird() const { return clip("bird.inbird"); }

std::shared_ptr<rt::Clip> Step_BT2::part(const std::string& path) const {
  auto in = inbird();
  return in ? in->childAs<rt::Clip>(path) : nullptr;
}

// Spots 1 and 2 lie on wing1, 3 to 15 on the body, 16 and 17 on wing2, so 16 gives
// "bird.inbird.wing2.dust16". The number is not checked against that range.
std::string Step_BT2::dustPath(int i) {
  const char* where = i <= 2 ? "wing1" : i <= 15 ? "body" : "wing2";
  return "bird.inbird." + std::string(where) + ".dust" + n(i);
}

// The hand's label serves as state: taps on the patient count only while the hand asks for them.
// Without a hand the answer is false.
bool Step_BT2::handShows(const std::string& label) const {
  auto h = hand();
  return h && h->currentFrameLabel() == label;
}
