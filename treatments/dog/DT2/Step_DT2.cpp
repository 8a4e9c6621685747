/*
 * Builds and runs the ear treatment's scene on top of TreatmentStep. The constructor places the
 * clips, then fills the tables of tools, overlays, buttons and hints whose callbacks the framework
 * calls during play. Progress lives in shared flags and counts such as isWaxActDone, germCount and
 * toolCount. The callbacks test them before acting, and setVisibility makes the ear match them
 * again. The hooks further down adjust what the framework does at stars, laughs, presses and
 * releases, and dogReaction gives the dog its idle poses.
 */
#include "treatments/dog/DT2/Step_DT2.hpp"

#include <algorithm>

#include "rt/stage.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/sound/SoundControllerBase.hpp"
#include "treatments/dog/DT2/Settings_DT2.hpp"
#include "treatments/dog/DT2/panels/MiniGames_DT2.hpp"
#include "treatments/dog/DT2/panels/Panels_DT2.hpp"
#include "treatments/dog/DT2/patient/Layout_DT2.hpp"
#include "treatments/dog/DT2/patient/Mc_Dogear_6.hpp"
#include "treatments/dog/DT2/props/Props_DT2.hpp"
#include "treatments/dog/DT2/sound/Cues_DT2.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using namespace layout_dt2;
using rt::Look;
using S = SoundController_DT2;

// The pictures that follow the finger, one for each tool named. A tool whose row in tools names no
// twin has it here under D plus its own name, as needleremover has Dneedleremover. The same names
// are used as strings in handRows, glowCues and startGlow, so a rename has to reach those too.
const ToolTwinRow kTwins[] = {
    {"Dneedleremover", {"tweezers"}, 0xCFD8DC, 30, 80, true},
    {"Dmagnifier", {"magnifier"}, 0xB3E5FC, 64, 64, false},
    {"Dwaxremover", {"wax remover"}, 0xFFE082, 36, 80, true},
    {"Dwaterremover", {"water remover"}, 0x81D4FA, 36, 80, true},
    {"Dinjection1", {"syringe"}, 0xE1F5FE, 30, 90, true},
    {"Deardrop", {"ear drops"}, 0x81D4FA, 44, 64, false},
    {"Dgreentube", {"green"}, 0x43A047, 56, 96, false},
    {"Dpinktube", {"pink"}, 0xEC407A, 56, 96, false},
    {"Dbluetube", {"blue"}, 0x1E88E5, 56, 96, false},
    {"Dorangebottle", {"orange"}, 0xFB8C00, 56, 96, false},
    {"Dpurplebottle", {"purple"}, 0x8E24AA, 56, 96, false},
};

const char* const kTubes[] = {"greentube", "pinktube", "bluetube"};
const char* const kBottles[] = {"orangebottle", "purplebottle"};

}  // namespace

// The order matters: listTables reads ointment.targets, which listTools fills, and takes button
// and back rows from the overlays that listOverlays sets up. Run earlier, it would give the
// ointment's glow an empty list of targets.
Step_DT2::Step_DT2() : TreatmentStep(dt2Settings()) {
  cues = CuePlayer(cues_dt2::table);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

// The order of placing is the order of depth, later clips lying over earlier ones, so moving a
// line can hide a clip or put it in front of a popup.
void Step_DT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE8F5E9));
  placeFrameworkBelow();
  place<Mc_Dogear_6>("dog").pos(dogAt.x, dogAt.y);
  // The hit areas stand on the stage and not inside the dog, so stageOf turns each position within
  // the ear into a stage position. Names count from 1 and the arrays from 0: hitgerm1 takes
  // germsInEar1[0].
  for (int i = 1; i <= 3; ++i) {
    const At g = stageOf(ear1At, germsInEar1[i - 1]);
    place("hitgerm" + n(i), hitArea(44, 32)).pos(g.x, g.y);
  }
  // The numbering runs on into the second ear, so the index starts again: hitgerm4 takes
  // germsInEar2[0] and hitgerm5 takes germsInEar2[1].
  for (int i = 4; i <= 5; ++i) {
    const At g = stageOf(ear2At, germsInEar2[i - 4]);
    place("hitgerm" + n(i), hitArea(44, 32)).pos(g.x, g.y);
  }
  place("hitstar", hitArea(10, 10)).pos(dogAt.x, 90);
  const At earCentre = stageOf(ear1At);
  place("hitear", hitArea(120, 150)).pos(earCentre.x, earCentre.y);
  place("hitbody", hitArea(300, 260)).pos(dogAt.x + 40, dogAt.y);
  place<Mc_Tray_128>("tray").pos(590, 415);
  place<Mc_tweezersbugcopy_247>("needleremover1").pose({PARKED_X, 0});
  place<eardropper_DT2>("eardrop1").pos(earCentre.x, earCentre.y - 40);
  place<SwipeArrow_DT2>("arr").pos(earCentre.x, earCentre.y - 100);
  place("starMc1", made<StarBurst>()).pose({0, 0, 0.5, 0.5});

  // The games, over the scene and under the twins and the framework's popups.
  place<BlackPatch_DT2>("blackpatch");
  place<MazeBoard_DT2>("outEarbudMiniGame");
  place<MazeWalls_DT2>("mazeborder");
  place<cottonwoolusep_226>("earbud1").pos(earbudStart.x, earbudStart.y);
  place<InjectionBoard_DT2>("outInjectionMiniGame");
  // Unlike the germ arrays, bactPosArray is read with the number itself: bact1 takes entry 1, and
  // entry 0 is not used here.
  for (int b = 1; b <= BACTERIA; ++b)
    place<Bacterium_DT2>("bact" + n(b))
        .pos(bactPosArray[std::size_t(b)].x, bactPosArray[std::size_t(b)].y);
  place("injection1",
        shape(fittedCaption(Look::round(box(60, 90), 0xE1F5FE), "syringe: pick me up", 11)))
      .pos(715, 250);
  place("btn_MiniGameClose", button(Look::round(box(44, 44), color::red, "X"))).pos(715, 80);
  place<Mc_pet_minigame_212>("miniGame");
  place<Mc_Medicinecopy_170>("dropPanel");
  place<Mc_pet_foodpanel_186>("foodPanel");

  placeTwins(*this, kTwins, PARKED_X);
  place("Dointment", made<ToolTwin>(std::vector<std::string>{"ointment", "ointment: squeeze"},
                                    0xFFF59D, 44.0, 70.0, true))
      .pose({PARKED_X, 0});
  // The toy on the finger shows the toy chosen: a frame a toy, labelled by its name.
  place("Dheadphone", [] {
    std::vector<std::string> captions;
    for (const props_dt2::Toy& t : props_dt2::toys) captions.push_back(t.caption);
    auto twin = rt::make<ToolTwin>(captions, 0xFFE0B2, 80.0, 50.0);
    // Frames count from 1, so the first toy labels frame 1. The label is the toy's item name
    // because the headphone tool picks its frame by foodName, and the two have to agree.
    for (std::size_t i = 0; i < props_dt2::toys.size(); ++i)
      twin->label(int(i) + 1, props_dt2::toys[i].item);
    return std::shared_ptr<rt::DisplayObject>(twin);
  }).pose({PARKED_X, 0});
  place<Mc_tweezersbugcopy_247>("Dneedleremover1").pose({PARKED_X, 0});
  placeFrameworkAbove();
}

void Step_DT2::listTools() {
  // A germ can be let go only when the tray clip stands at its end, so the tray has to finish its
  // movement before it takes anything.
  tweezers = {.tray = "tray",
              .dropArea = "intray",
              .onArrive = [this] { afterGermInTray(); },
              .canDrop = [this] { return standsAtEnd("tray"); }};

  wax = {.targets = {"dog.indog.ear1.wax"},
         .movesPerStep = WAX_MOVES_PER_FRAME,
         .rubWith = "dghit",
         .canRub = [this] { return !isWaxActDone; },
         .onTouch =
             [this](const std::string&) {
               // Work on the ear quiets the hints: the prompt goes off, isWait is cleared so that
               // dogReaction is not called, and the glow countdown is armed anew.
               promptOff();
               isWait = false;
               handTo(1);
               armGlow(5);
             },
         .onAllClean = [this] { afterWax(); }};

  // Fills the list that both the rubbing and the ointment's glow cue work from, so a change of
  // SCRATCHES reaches the two together.
  for (int i = 1; i <= SCRATCHES; ++i) ointment.targets.push_back("dog.indog.ear1.scratch" + n(i));
  ointment.movesPerStep = CREAM_MOVES;
  ointment.rubWith = "dghit";
  ointment.everyTargetTouched = true;  // a move over two scratches counts twice
  ointment.canRub = [this] { return !isCreamActDone; };
  // The alpha set at the end falls in steps of 0.3: with the counter at 0 it is 0.7, at 1 it is
  // 0.4 and at 2 it is 0.1. The pose set here is one that dogReaction later returns to sad.
  ointment.onTouch = [this](const std::string& scratch) {
    promptOff();
    if (dragObject) dragObject->gotoAndStop(2);
    patientTo("toungue");
    clearGlow();
    armGlow(5);
    // The scratch rubbed fades a little with each counted move before it goes.
    if (auto s = clip(scratch)) s->alpha = 1.0 - 0.3 * double(ointment.counter + 1);
  };
  ointment.onTargetClean = [this](const std::string& scratch) { afterScratch(scratch); };
  ointment.onAllClean = [this] { afterCream(); };

  // Enough moves do not finish this step but start the suction. While waterSucking is set, rubbing
  // is refused, and dogReaction and afterLaughs leave the pose alone.
  waterRemover = {.targets = {"dog.indog.ear1.water"},
                  .rubWith = "dghit",
                  .movesToFinish = WATER_MOVES,
                  .canRub = [this] { return !isWaterRemoverActDone && !waterSucking; },
                  .onTouch =
                      [this](const std::string&) {
                        promptOff();
                        handTo(1);
                        disarmGlow();
                      },
                  .onAllClean = [this] { startSuction(); }};

  glass = {.panel = "dropPanel.inpanel",
           .onReady = [this] { isDropReady = true; },
           .onMixed =
               [this] {
                 // The label goback is also the closeLabel of the dropPanel overlay, so a finished
                 // mix leaves by the same animation as a closed panel.
                 currentZoomObject = "eardrop";
                 if (auto panel = clip("dropPanel")) panel->gotoAndPlay("goback");
               }};

  earDrops = {.target = "hitear",
              .drops = DROPS,
              .onDrop = [this](int) { handTo(1); },
              .onDone = [this] { afterEarDrops(); },
              .placed = "eardrop1",
              .arrow = "arr",
              .squeezeCue = "creamdrop",
              .canPlace = [this] { return !isEarDropActDone; },
              .onPlace =
                  [this] {
                    // Keeps the tools marked unlessBusy from acting while the drops are given. A
                    // star does not clear busy in this treatment, since settings.starClearsBusy is
                    // false.
                    busy = true;
                    handTo(1);
                  }};

  // Wraps a rub so that it does nothing while the dog is turned. The result keeps a reference to
  // the Rub, so it has to be given a member such as wax, which outlives the call, and not a local
  // copy.
  const auto unlessTurned = [this](Rub& rub) {
    return [this, &rub] {
      if (!dogPosChange) rub.move(*this);
    };
  };
  tools = {
      {.name = "needleremover",
       .kind = ToolKind::Carry,
       .onMove =
           [this] {
             if (!dogPosChange) removeGerms();
           },
       // Off a picture with the tweezers, the dog turns its sore ear back to them.
       .onOut =
           [this] {
             if (!isNeedleRemoverActDone) patientTo("normalback");
           },
       .moveUnlessBusy = true},
      // The tweezers with a germ, hung on the finger until they reach the tray.
      {.name = "needleremover1",
       .kind = ToolKind::CodeAttached,
       .twin = "Dneedleremover1",
       .onMove = [this] { tweezers.move(*this); },
       .staysOnRelease = [this] { return tweezers.staysOnRelease(); }},
      {.name = "magnifier", .onDrop = [this] { dropMagnifier(); }, .dropUnlessBusy = true},
      {.name = "waxremover",
       .kind = ToolKind::Rub,
       .loops = {S::SOUND_WAXMACHINE},
       .afterPick = [this] { playEffects("waxmachine"); },
       .onMove = unlessTurned(wax),
       .moveUnlessBusy = true},
      {.name = "ointment",
       .kind = ToolKind::Rub,
       .onMove = unlessTurned(ointment),
       .onOut =
           [this] {
             if (dragObject) dragObject->gotoAndStop(1);
           },
       .moveUnlessBusy = true},
      {.name = "waterremover",
       .kind = ToolKind::Rub,
       .onMove = unlessTurned(waterRemover),
       .moveUnlessBusy = true},
      {.name = "earbud", .kind = ToolKind::Click, .onClick = [this] { openMaze(); }},
      {.name = "injection", .kind = ToolKind::Click, .onClick = [this] { openBacteria(); }},
      {.name = "injection1",
       .twin = "Dinjection1",
       .afterPick = [this] { currentZoomObject = "injection1"; },
       .onMove =
           [this] {
             if (!dogPosChange) killBacteria();
           },
       .moveUnlessBusy = true},
      {.name = "eardrop",
       .canPick =
           [this] {
             // The bottle can be picked only from frame 2. Held, its icon shows frame 3, and let
             // go it returns to frame 2, so it can be picked again after a miss.
             auto i = iconOf("eardrop");
             return i && i->currentFrame() == 2;
           },
       .held = IconLook::frame(3),
       .returned = IconLook::frame(2),
       .afterPick = [this] { currentZoomObject = "eardrop"; },
       .onDrop = [this] { earDrops.place(*this); },
       .onClick = [this] { openDropPanel(); },
       .dropUnlessBusy = true},
      {.name = "headphone",
       .twin = "Dheadphone",
       .twinLabel = [this] { return foodName; },
       .icon = "tray.intray.headphone",
       .canPick =
           [this] {
             auto slot = clip("tray.intray.headphone");
             return slot && slot->currentFrame() != 1;
           },
       .onDrop = [this] { dropHeadphone(); },
       .dropUnlessBusy = true},
  };
  // These rows are appended, so they have to come after the assignment to tools, which replaces
  // the whole list. The name is captured as a pointer to a string literal, which stays valid after
  // the loop.
  for (const char* tube : kTubes)
    tools.push_back({.name = tube,
                     .afterPick = [this, tube] { currentZoomObject = tube; },
                     .onDrop = [this] { glass.drop(*this); }});
  // Bottles that pour nothing: they go back wherever they are let go.
  for (const char* bottle : kBottles)
    tools.push_back({.name = bottle, .afterPick = [this, bottle] { currentZoomObject = bottle; }});
}

void Step_DT2::listOverlays() {
  // One zoom clip serves both games: it opens the maze and closes either game.
  miniGame = {.clip = "miniGame",
              .state = "miniGame",
              .closeUp = true,
              .closeLabel = "miniGameEnd",
              .backLabel = "miniGameEnd",
              .openCue = "popup",
              .promptOnClose = false,  // the idle prompt waits for the next star
              .afterClose = [this] { afterMiniGame(); }};
  // Mixing is stopped both on the close button and on the way back, so neither exit leaves it
  // running behind a shut panel.
  dropPanel = {.clip = "dropPanel",
               .state = "dropPanel",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "dropPanelEnd",
               .closeButton = "btn_DropPanel",
               // The glass and the tubes are made afresh at each opening: the mix starts again.
               .fresh = true,
               .clickOnClose = true,
               .promptOnClose = false,
               .onClose = [this] { stopMixing(); },
               .onBack = [this] { stopMixing(); },
               .afterClose = [this] { afterdropPanel(); }};
  // The framework's food panel serves for choosing a toy here, which is why the toy's name is kept
  // in foodName.
  foodPanel = foodPanelOverlay("", [this](const std::string& item) { selectMusicItem(item); });
}

void Step_DT2::listTables() {
  loop = loopHead();
  loop.insert(loop.end(),
              {Block::CursorShow, Block::CursorPlace, Block::EndOfPlay, Block::SetVisibility,
               Block::GlowCountdown, own("bacteria", [this] { moveBacteria(); }),
               own("maze",
                   [this] {
                     chkCollision();
                     chkObjectCollision();
                   }),
               own("reaction",
                   [this] {
                     if (isWait) dogReaction();
                   }),
               Block::IdlePrompt});

  buttons = {dropPanel.button(*this),
             foodPanel.button(*this),
             {"btn_MiniGameClose",
              [this] {
                auto b = child("btn_MiniGameClose");
                return b && b->visible;
              },
              [this] {
                playSound(S::SOUND_CLICK);
                closeMiniGame();
              }},
             {"earbud1", [this] { return GameState_T == "miniGame"; }, [this] { pressEarbud(); }}};
  taps = {{"headphone",
           [this] {
             // An unchosen toy is the text "null", not an empty string or a null pointer. Once a
             // toy is chosen this tap no longer opens the panel, and the headphone is there to be
             // picked up instead.
             auto panel = clip("foodPanel");
             return panel && panel->currentFrame() == 1 && foodName == "null";
           },
           [this] { openToyPanel(); }}};
  backRows = {dropPanel.backRow(*this),
              foodPanel.backRow(*this),
              {"miniGame", [this] { closeMiniGame(); }},
              {"pause", {}}};
  hovers = {earDrops.hover(*this)};

  // The rows below capture free by copy, because this local is gone by the time they are asked.
  const auto free = [this] { return !busy; };
  handRows = {
      {.twin = "Dwaxremover",
       .when = [this, free] { return free() && !isWaxActDone; },
       .label = "h_ear"},
      {.twin = "Deardrop",
       .when = [this, free] { return free() && !isEarDropActDone; },
       .label = "h_ear"},
      {.twin = "Dwaterremover",
       .when = [this, free] { return free() && !isWaterRemoverActDone; },
       .label = "h_water"},
      {.when = [this, free] { return free() && glass.waitsForHeld(*this); }, .label = "h_glass"},
  };

  const auto onFrame1 = [this] { return currentFrame() == 1 && !busy; };
  // What counts as untreated differs by tool: a germ until its clip is at blank, the label
  // setVisibility gives to removed germs, and a scratch while its clip is still at frame 1.
  glowCues = {
      {.twin = "Dneedleremover",
       .when = [this, onFrame1] { return onFrame1() && germCount < GERMS; },
       .targets =
           childrenAt({"dog.indog.ear1.germ1", "dog.indog.ear1.germ2", "dog.indog.ear1.germ3",
                       "dog.indog.ear2.germ4", "dog.indog.ear2.germ5"}),
       .untreated = clipNotAtLabel("blank"),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dointment",
       .when = [this, onFrame1] { return onFrame1() && !isCreamActDone; },
       .targets = childrenAt(ointment.targets),
       .untreated = clipAtFrame(1)},
  };
}

// ---- Hooks ----

void Step_DT2::setInitState() {
  // The state is set after the base has run, so menu is what stands at the end, whatever the base
  // puts there.
  TreatmentStep::setInitState();
  GameState_T = "menu";
}

void Step_DT2::afterCurtainOpen() {
  playEffects("germs");
  for (const char* tray : {"panel1", "panel2"})
    if (auto t = clip(tray)) t->gotoAndPlay(2);
}

// The wax remover is hinted at by the hand alone. The return stands outside the inner test, so the
// base's glow is skipped for this tool even when the hand is not shown.
void Step_DT2::startGlow() {
  if (holding("Dwaxremover")) {
    if (currentFrame() == 1 && !busy && !isWaxActDone) handTo("h_ear");
    return;
  }
  TreatmentStep::startGlow();
}

// At the turning star, dogPosChange locks the tweezers, the rubbing tools and the syringe, and
// clearing isWait keeps an idle pose from replacing the turn. At the last star play goes on until
// the toy is given, but the back button is taken away.
void Step_DT2::afterStar() {
  if (toolCount == TURN_BACK_STAR) {
    patientTo("returnback");
    dogPosChange = true;
    isWait = false;
  }
  if (toolCount >= settings.starTotal) {
    promptOff();
    if (auto back = child(settings.backButton)) back->visible = false;
  }
}

// The turning star is tested here as well, since otherwise the end of the laugh would put the dog
// into sad or normalback and undo the turn.
void Step_DT2::afterLaughs() {
  if (toolCount == TURN_BACK_STAR) {
    dogPosChange = true;
    patientTo("returnback");
    isWait = false;
    return;
  }
  if (waterSucking) return;  // a new pose would take the water being sucked away
  // The poses waitback and bark belong to the turned cycle of dogReaction, so they go back to its
  // resting pose, normalback. The other poses go to sad.
  const std::string pose = patientPose();
  patientTo(pose == "waitback" || pose == "bark" ? "normalback" : "sad");
}

void Step_DT2::afterPress() {
  if (currentFrame() == 1) foodPanel.choose(*this, str);
}

// The maze's earbud1 has no row in tools, so its release is handled here. It stops following only
// when the pointer is over it, and clearing isDragStart makes a second release do nothing.
void Step_DT2::releaseWithNothingHeld() {
  auto bud = child("earbud1");
  rt::Stage* stage = this->stage();
  if (!isDragStart || !bud || !stage) return;
  const rt::Point p = stage->pointer();
  if (!bud->hitTestPoint(p.x, p.y)) return;  // let go elsewhere: the earbud still follows
  handTo(1);
  bud->stopDrag();
  isDragStart = false;
}

void Step_DT2::atShowLevelUp() {
  // The in-game music, stopped when the toy was given, plays again under the report.
  if (SoundControllerBase* c = sounds()) c->playMusic(S::MUSIC_INGAME1);
}

// Sets the ear's clips from the flags every time instead of once, so a finished part stays gone
// when a change of pose brings its clip back. With no ear1 in the present pose there is nothing to
// set.
void Step_DT2::setVisibility() {
  if (currentFrame() != 1 || !ear("ear1")) return;
  for (int i = 1; i <= GERMS; ++i)
    if (isgerm[std::size_t(i)])
      if (auto g = ear((i <= 3 ? "ear1.germ" : "ear2.germ") + n(i))) g->gotoAndStop("blank");
  if (isWaxActDone) {
    stopSound(S::SOUND_WAXMACHINE);
    if (auto w = ear("ear1.wax")) w->gotoAndStop("blank");
  } else {
    wax.restore(*this);
  }
  if (isWaterRemoverActDone)
    if (auto w = ear("ear1.water")) w->gotoAndStop("blank");
  // The blanking below has to follow restore, so that a treated scratch ends up blank whatever
  // restore has shown.
  ointment.restore(*this);
  for (int i = 1; i <= SCRATCHES; ++i)
    if (isscratch[std::size_t(i)] || markShows("ointment", "check"))
      if (auto s = ear("ear1.scratch" + n(i))) s->gotoAndStop("blank");
  if (isEarbudActDone)
    for (int i = 1; i <= 6; ++i)
      if (auto d = ear("ear1.dust" + n(i))) d->gotoAndStop("blank");
  if (isNeedleRemoverActDone)
    for (int i = 1; i <= GERMS; ++i)
      if (auto h = child("hitgerm" + n(i))) {
        h->mouseEnabled = false;
        if (auto* c = dynamic_cast<rt::Container*>(h.get())) c->mouseChildren = true;
      }
}

// ---- The dog ----

std::shared_ptr<rt::Clip> Step_DT2::ear(const std::string& path) const {
  return clip("dog.indog." + path);
}

// The dog's idle reaction: two cycles of poses, by the pose it shows, sharing one count.
void Step_DT2::dogReaction() {
  struct CycleStep {
    const char* pose;
    int expCount;
    const char* cue;
    const char* to;
  };
  // A row holds a pose, its turn in that pose's cycle, the cue played and the pose taken. The sad
  // cycle has three turns and the normalback cycle two.
  static constexpr CycleStep kCycles[] = {
      {"sad", 1, "itchingExp", "wait"},    {"sad", 2, "scream", "pain"},
      {"sad", 3, "tongueExp", "toungue"},  {"normalback", 1, "itchingExp", "waitback"},
      {"normalback", 2, "scream", "bark"},
  };
  struct Return {
    const char* pose;
    const char* to;
  };
  static constexpr Return kReturns[] = {
      {"toungue", "sad"}, {"pain", "sad"}, {"bark", "normalback"}};

  if (currentFrame() != 1) return;
  // The water being sucked out lies in the present pose: the dog keeps it until it is out.
  if (waterSucking) return;
  if (responseTime >= settings.reactionPeriod) {
    // Read once, before any change, so that the pose a cycle has just set is not sent back by
    // kReturns in the same pass.
    const std::string pose = patientPose();
    int length = 0;
    for (const CycleStep& c : kCycles)
      if (pose == c.pose) length = std::max(length, c.expCount);
    // Worked through for sad, whose length is 3: a count of 0 gives turn 1, 1 gives 2, and 2 gives
    // 3, after which the count is 0 again. Because the count is shared, a dog that turns with the
    // count at 1 begins the normalback cycle at 1 % 2 + 1 = 2, the bark.
    if (length > 0) {
      // A count left past this cycle's end by the other cycle starts this one again.
      const int next = expCount % length + 1;
      for (const CycleStep& c : kCycles)
        if (pose == c.pose && c.expCount == next) {
          playEffects(c.cue);
          patientTo(c.to);
        }
      expCount = next == length ? 0 : next;
    }
    for (const Return& r : kReturns)
      if (pose == r.pose) patientTo(r.to);
    responseTime = 0;
  }
  // Runs after a reaction too, leaving the count at 1, so with a period of 10 the next reaction
  // comes ten counted passes later. The early returns above skip it, so the wait stands still
  // during suction.
  ++responseTime;
}
