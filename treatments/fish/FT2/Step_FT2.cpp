/*
 * Runs the goldfish scene whose x-ray, ointment, cotton and bandage are used in a close-up, with
 * toy and food unlocked later. The constructor places the art and fills tables of tools, panels,
 * taps and hints, and the flow then runs through their callbacks. A tap opens the close-up for a
 * tool; finishing the work sets that step's done flag and plays the panel's closing, after which
 * the step is settled. The done flags and the frames reached by rubbing also decide how the marks
 * look on both the tank fish and the close-up fish.
 */
#include "treatments/fish/FT2/Step_FT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT2/Settings_FT2.hpp"
#include "treatments/fish/FT2/patient/Mc_fishtank2_7.hpp"
#include "treatments/fish/FT2/props/Props_FT2.hpp"
#include "treatments/fish/FT2/sound/Cues_FT2.hpp"
#include "treatments/fish/FT2/zoom/Mc_Fishzoom2_129.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using namespace layout_ft2;
using rt::Look;

// Each row gives a twin's name, its captions, colour, width and height. The cotton has a second
// caption because its first touch sends it to frame 2. The x-ray and ointment twins have classes
// of their own and are placed separately.
const ToolTwinRow kTwins[] = {
    {"Dcotton1", {"cotton", "cotton at work"}, 0xFFFFFF, 50, 40},
    {"Dbandage1", {"bandage"}, 0xFFF3E0, 64, 30},
    {"Dfood", {"fish food"}, 0xA1887F, 64, 36},
    {"Dbone1", {"bone 1"}, color::cream, 62, 34},
    {"Dbone2", {"bone 2"}, color::cream, 62, 34},
    {"Dbone3", {"bone 3"}, color::cream, 62, 34},
    {"Dbone4", {"bone 4"}, color::cream, 62, 34},
};
}  // namespace

// The order matters: listTables copies the targets of the rubs that listTools fills, and builds
// its buttons and back rows from the panels that listOverlays fills. Run earlier, it would take
// them empty.
Step_FT2::Step_FT2() : TreatmentStep(ft2Settings()) {
  cues = CuePlayer(cues_ft2::table);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

// The order of the calls is the order of depth: the tank lies under the panels, the panels under
// the bin, and the tool twins over all of these.
void Step_FT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE3F2FD));
  placeFrameworkBelow();
  place<Mc_fishtank2_7>("tank").pos(tankX, tankY);
  // The drop areas are children of the scene, not of the tank, so the tank's place is added to
  // each food offset.
  for (std::size_t i = 0; i < DROP_AREAS.size(); ++i)
    place(DROP_AREAS[i], hitArea(150, 90)).pos(tankX + foodAt[i].x, tankY + foodAt[i].y);
  place("hitstar", hitArea(10, 10)).pos(tankX, tankY - tankH / 2 + 16);

  place<Mc_Fishzoom2_129>("zoomPanel");
  place<Mc_Budgiezoombone2_148>("bonePanel");
  place<Mc_pet_bandagewtr_159>("bandagePanel");
  place<Mc_pet_wtrtoy_114>("toyPanel");

  // The bin: the flying bandage goes between its back and its front.
  place("backdustbin",
        lookPerFrame({captioned(Look::round(box(64, 56), 0x78909C), "bin", 12, color::white),
                      captioned(Look::round(box(64, 56), 0x90A4AE), "bin", 12, color::white)}))
      .pos(632, 430);
  // It waits off to the side at PARKED_X until it is wanted, but is placed here to get its depth
  // between the two halves of the bin.
  place("inbandage", made<FishBandage_FT2>(60.0, 28.0, 10.0)).pos(PARKED_X, 0);
  place("frontdustbin", lookPerFrame({Look::round({-32, 14, 64, 14}, 0x546E7A),
                                      Look::round({-36, -40, 72, 12}, 0x546E7A)}))
      .pos(632, 430);
  // Frame 1 is only a tiny hit area with no picture, so the light seems absent until the x-ray
  // search turns to frame 2.
  place("redlight", lookPerFrame({hitArea(1, 1), captioned(Look::ellipse(box(64, 64), 0xFF1744),
                                                           "found!", 12, color::white)}))
      .pos(238, 156);

  place<XrayTwin_FT2>("Dxraymachine1").pos(PARKED_X, 0);
  place<OintmentTwin_FT2>("Dointment1").pos(PARKED_X, 0);
  placeTwins(*this, kTwins, PARKED_X);
  placeFrameworkAbove();
}

void Step_FT2::listTools() {
  const std::string zoomBody = ZOOM_FISH + "body.";
  // Targets and areas go by position: the third target, on the wing, belongs to hitspot3. The
  // targets are marks on the fish, the areas lie beside the fish in the panel, so adding a mark
  // means adding to both lists.
  ointment = {.targets = {zoomBody + "spot1", zoomBody + "spot2", ZOOM_FISH + "wing.spot3"},
              .areas = {"zoomPanel.inpanel.hitspot1", "zoomPanel.inpanel.hitspot2",
                        "zoomPanel.inpanel.hitspot3"},
              .movesPerStep = CREAM_MOVES,
              .rubWith = "dghit",
              .everyTargetTouched = true,
              .onTouch =
                  [this](const std::string& spot) {
                    if (spot.ends_with("spot3")) playEffects("hurt");  // the sore wing
                    // Frame 2 is the twin's working look; the tool's onOut puts it back to 1 when
                    // the ointment leaves the marks. The drag can already be over, hence the test.
                    if (dragObject) dragObject->gotoAndStop(2);
                    clearGlow();
                    handTo(1);
                    armGlow(5);
                  },
              .onTargetClean = [this](const std::string&) { ++spotCount; },
              .onAllClean =
                  [this] {
                    removeDragObject();
                    isOintmentActDone = true;
                    spotCount = 0;
                    if (auto icon = iconOf("ointment")) icon->visible = true;
                    // "goback" is the closing of a finished step, while the close button plays
                    // "goback1". The done flag is set before it, so what runs at the closing finds
                    // the step finished.
                    if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
                  }};
  cotton = {.targets = {zoomBody + "scratch1"},
            .areas = {"zoomPanel.inpanel.hitscratch1"},
            .movesPerStep = COTTON_MOVES,
            .pointerInside = true,
            .onTouch =
                [this](const std::string&) {
                  playEffects("hurt");
                  if (dragObject) dragObject->gotoAndStop(2);
                  clearGlow();
                  handTo(1);
                  armGlow(5);
                },
            .onAllClean =
                [this] {
                  // The scratch has its own flag beside the step's: showTreated reads this one to
                  // keep the scratch blank.
                  isscratch1 = true;
                  removeDragObject();
                  isCottonActDone = true;
                  if (auto icon = iconOf("cotton")) icon->visible = true;
                  if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
                }};

  // The search has two stages. Moving the machine over the picture leads to onFound, and the pause
  // of SCAN_FRAMES, counted by the "x-ray pause" block of the frame loop, leads to onScanned.
  xray = {.view = "zoomPanel.inpanel.blackfish",
          .mask = "blackpatch",
          .hiddenTarget = "zoomPanel.inpanel.hitxraybone",
          .movesToFind = XRAY_MOVES,
          .onFound = [this] { afterFound(); },
          .pointerInside = true,
          .countsAnywhere = true,
          .revealed = "zoomPanel.inpanel.blackfish",
          .canSearch = [this] { return markShows("xraymachine", "blank"); },
          .light = "redlight",
          .scanFrames = SCAN_FRAMES,
          .onScanned = [this] { afterScan(); }};

  // Piece and place are paired by number, so Dbone1 belongs in inbone1 and no other piece is
  // listed for it.
  for (int i = 1; i <= BONES; ++i)
    bones.slots.push_back({"Dbone" + n(i), "bonePanel.inpanel.inbone" + n(i)});
  bones.onFilled = [this](const std::string&) {
    playEffects("bone");
    disarmGlow();
    handTo(1);
    ++boneCount;
  };
  bones.onSolved = [this] {
    // The x-ray step is done here, when the bones are put together, not when the bone is found.
    // Leaving the puzzle early therefore keeps the x-ray open to another tap.
    isScanActDone = true;
    // Picking up a piece runs afterPick, which overwrites this name, so it is set back to the tool
    // the puzzle belongs to before the panel closes.
    currentZoomObject = "xraymachine";
    if (auto b = clip("bonePanel")) b->gotoAndPlay("goback");
  };

  // The four zoom tools hang on the finger by code: their rows are found by their twins' names
  // (no clip is named "xraymachine1", so no press picks them up).
  const auto stays = [] { return true; };
  // Tools with staysOnRelease remain on the finger when it is lifted, since rubbing takes many
  // strokes. The food and the bones lack it and have a returned look instead: they are dragged
  // once and let go.
  tools = {
      {.name = "xraymachine1",
       .kind = ToolKind::CodeAttached,
       .loops = {SoundController_FT2::SOUND_SCAN},
       .onMove = [this] { startXrayScanning(); },
       .staysOnRelease = stays},
      {.name = "ointment1",
       .kind = ToolKind::CodeAttached,
       .onMove = [this] { ointment.move(*this); },
       .onOut =
           [this] {
             if (dragObject) dragObject->gotoAndStop(1);
           },
       .staysOnRelease = stays},
      {.name = "cotton1",
       .kind = ToolKind::CodeAttached,
       .onMove = [this] { cotton.move(*this); },
       .staysOnRelease = stays},
      {.name = "bandage1",
       .kind = ToolKind::CodeAttached,
       .onDrop = [this] { applyBandage(); },
       .staysOnRelease = stays},
      {.name = "food", .returned = IconLook::frame(1), .onDrop = [this] { dropFood(); }},
  };
  for (int i = 1; i <= BONES; ++i)
    tools.push_back({.name = "bone" + n(i), .returned = IconLook::frame(1), .onDrop = [this] {
                       bones.drop(*this);
                     }});
}

void Step_FT2::listOverlays() {
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeUp = true,
               .closeLabel = "goback1",  // its close button's own closing; a step done: "goback"
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .openCue = "popup",
               .fresh = true,  // the x-ray picture, the marks and the watch start anew
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind =
                   [this] {
                     // A count past the reveal would never reach it again on the fresh picture.
                     if (xray.count >= XRAY_MOVES) xray.count = 0;
                     // Only a count that has reached XRAY_MOVES is cleared above; a smaller one is
                     // left alone, so a search broken off early keeps its progress here.
                     xray.found = false;
                     xray.scanning = false;
                   },
               .onOpen = [this] { patientTo("normal"); },
               .onClose = [this] { disarmGlow(); },
               .onBack = [this] { stopSound(SoundController_FT2::SOUND_SCAN); },
               .afterClose = [this] { afterZoomPanel(); }};
  bonePanel = {.clip = "bonePanel",
               .state = "bonePanel",
               .closeUp = true,
               .closeLabel = "goback1",  // its close button's own closing; solved: "goback"
               .backLabel = "bonePanelEnd",
               .closeButton = "btnBonePanelClose",
               .openCue = "popup",
               .fresh = true,  // four loose pieces and four empty places at each opening
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind =
                   [this] {
                     // The panel opens with empty places, so the record of filled places and the
                     // count both go back with it; otherwise the puzzle would count pieces that
                     // are no longer there.
                     bones.restart();
                     boneCount = 0;
                   },
               .onClose = [this] { disarmGlow(); },
               .afterClose = [this] { afterBonePanel(); }};
  bandagePanel = {.clip = "bandagePanel",
                  .state = "bandagePanel",
                  .closeLabel = "goback",
                  .backLabel = "bandageEnd",
                  .closeButton = "btnBandageClose",
                  .openCue = "popup",
                  .promptOnClose = false,
                  .afterClose = [this] { afterBandagePanel(); }};
  // The word "null" stands for no toy. The name is static and shared, so a toy clip can read it
  // without holding the scene.
  toyPanel = {.clip = "toyPanel",
              .state = "toyPanel",
              .closeLabel = "goback",
              .closeButton = "btnToyClose",
              .promptOnClose = false,
              .onClose = [] { toyName = "null"; },
              .itemPrefix = "T_toy",
              .onChoose =
                  [this](const std::string& toy) {
                    // The state stays "toyPanel" until something else is opened or closed.
                    toyName = toy;
                    // The closing is played directly rather than through the overlay's own close,
                    // whose onClose would turn the chosen name back to "null".
                    if (auto p = clip("toyPanel")) p->gotoAndPlay("goback");
                  }};
}

void Step_FT2::listTables() {
  loop = loopHead();
  // The blocks are listed in running order: the marks are brought up to date before the glow
  // counts down, and the x-ray pause advances before the end of play is looked at.
  loop.insert(loop.end(), {Block::CursorShow, Block::CursorPlace, Block::SetVisibility,
                           Block::GlowCountdown, own("x-ray pause", [this] { xray.scan(*this); }),
                           Block::EndOfPlay, Block::Reaction, Block::IdlePrompt});

  NameAction zoomClose = zoomPanel.button(*this);
  // The panel's own condition is copied into the new one before it is replaced; calling
  // zoomClose.when inside would make the function call itself. The added tests keep the button
  // dead during the x-ray pause and while the bandage flies.
  zoomClose.when = [this, open = zoomClose.when] { return open() && !isScan && !isTween; };
  NameAction toyClose = toyPanel.button(*this);
  buttons = {zoomClose, bonePanel.button(*this), bandagePanel.button(*this), toyClose};

  // A tool is tapped only in free play: not over an open close-up or panel, and not while the
  // bandage flies to the bin (the tap would change the tool the close-up settles).
  const auto free = [this] { return GameState_T == "menu" && !isTween; };
  // The done flag is held by reference, so each tap reads its present value; a copy would stay as
  // it was when the table was built. Pass only flags that live as long as the scene, not a
  // temporary.
  const auto zoomTap = [this, free](const char* tool, const bool& done) {
    return NameAction{tool, [free, &done] { return free() && !done; },
                      [this, tool] { openZoom(tool); }};
  };
  // The food has no row because it is dragged as a tool, not tapped. The toy also waits until the
  // scene is not busy.
  taps = {zoomTap("xraymachine", isScanActDone),
          zoomTap("ointment", isOintmentActDone),
          zoomTap("cotton", isCottonActDone),
          zoomTap("bandage", isBandageActDone),
          {"toy", [this, free] { return free() && !isToyActDone && !busy; },
           [this] { openToyPanel(); }},
          {"hitcut1", {}, [this] { tapCut(); }}};

  backRows = {zoomPanel.backRow(*this),
              bonePanel.backRow(*this),
              bandagePanel.backRow(*this),
              // The toy step is not done: the panel only shuts.
              {"toyPanel", [this] {
                 GameState_T = "menu";
                 // This jumps straight to frame 1 without playing the closing, so no later step is
                 // set off by it.
                 if (auto p = clip("toyPanel")) p->gotoAndStop(1);
               }}};

  for (int i = 1; i <= 3; ++i) {
    const std::string place = "food" + n(i);
    hovers.push_back({place,
                      [this, place] {
                        // Food that is missing or past its waiting frame does not answer, so
                        // passing over an eaten piece does not feed the fish again. The name is
                        // captured by value because it ends with each turn of the loop.
                        auto f = clip("tank." + place);
                        return f && f->currentFrame() == fishfood_84::WAITING;
                      },
                      [this, place] { feed(place); }});
  }

  handRows = {
      {.twin = "Dxraymachine1",
       .act =
           [this] {
             // The hidden bone's area is switched on before the search starts, so it can be hit
             // from the first move.
             if (auto bone = child("zoomPanel.inpanel.hitxraybone")) bone->mouseEnabled = true;
             xray.start(*this);
           }},
      {.twin = "Dfood", .label = "h_tank"},
  };

  reactions = {{.pose = "normal",
                .act =
                    [this] {
                      // The two rows make the fish change between swimming and shivering. Once the
                      // star count reaches UNLOCK_STAR a shivering fish still returns to "normal",
                      // but then stays there.
                      if (toolCount < UNLOCK_STAR) patientTo("shiver");
                    }},
               {.pose = "shiver", .to = "normal"}};

  // A mark not yet rubbed away: a half-clean scratch still wants the hint.
  const auto untreated = [](rt::DisplayObject& o) {
    // A mark on its last frame counts as treated, and so does a child that is missing or is no
    // clip, because the cast then gives null.
    auto* c = dynamic_cast<rt::Clip*>(&o);
    return c && c->currentFrame() < c->totalFrames();
  };
  const auto inZoom = [this](const bool& done) {
    return [this, &done] { return !done && zoomOpen(); };
  };
  // The flags are read through references when a hint is due, so a finished step stops its hints
  // by itself. The x-ray has no row here.
  glowCues = {
      {.twin = "Dointment1",
       .when = inZoom(isOintmentActDone),
       .targets = childrenAt(ointment.targets),
       .untreated = untreated,
       .pointHand = true,
       .quiet = true},
      {.twin = "Dcotton1",
       .when = inZoom(isCottonActDone),
       .targets = childrenAt(cotton.targets),
       .untreated = untreated,
       .pointHand = true,
       .quiet = true},
      {.twin = "Dbandage1",
       .when = inZoom(isBandageActDone),
       .targets = childrenAt({"zoomPanel.inpanel.zoomfish.body.cut1"}),
       .untreated = untreated,
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_FT2::afterPick() { currentZoomObject = str; }

void Step_FT2::afterPress() {
  // The pressed name is offered to both choosers in turn; the toy panel is set up for names
  // beginning with "T_toy".
  selectBandage(str);
  toyPanel.choose(*this, str);
}

void Step_FT2::beforeStar() { promptOn(); }

void Step_FT2::afterStar() {
  // The toy and the food come together, only while both still wait.
  if (toolCount == UNLOCK_STAR && markShows("toy", "uncheck") && markShows("food", "uncheck")) {
    unlock("toy");
    unlock("food");
  }
}

void Step_FT2::afterLaughs() { patientTo("normal"); }

void Step_FT2::onPadPress() { stopSound(SoundController_FT2::SOUND_WRITE); }

void Step_FT2::raiseBin() {
  // Each part goes to the top in turn, so the last named ends in front. With 10 children the back
  // ends at 7, the bandage at 8 and the front at 9; raising the hands afterwards keeps them over
  // the bin.
  for (const char* name : {"backdustbin", "inbandage", "frontdustbin"})
    if (auto o = child(name)) setChildIndex(o.get(), numChildren() - 1);
  raiseHands();
}

// ---- The fish ----

std::shared_ptr<rt::Clip> Step_FT2::tankFish() const {
  // In the jump the fish's body lies one clip deeper than in the other poses. The result can be
  // null, so callers test it.
  auto fish = patient();
  if (!fish) return nullptr;
  return clip(fish->currentLabel() == "jump" ? "tank.fish.infish.infish1" : "tank.fish.infish");
}

std::shared_ptr<rt::Clip> Step_FT2::zoomFish() const { return clip("zoomPanel.inpanel.zoomfish"); }

// The mark paths are relative to the given fish, which lets one method serve both. Progress is
// stored under the close-up fish's full path only, so the prefix is added when looking it up, even
// for the tank fish.
void Step_FT2::showTreated(rt::Clip& fish) {
  // A spot and the scratch stand where their rub brought them, on either fish and at every
  // opening of the close-up: what was rubbed away stays away, though the step is left before
  // its end.
  const auto rubbed = [&fish](const std::string& mark, const Rub& rub, bool gone) {
    auto c = fish.childAs<rt::Clip>(mark);
    if (!c) return;
    if (gone) {
      c->gotoAndStop("blank");
      return;
    }
    // A mark with no record is untouched and stands on 1. If the record holds frame 3 for
    // "body.spot1" alone, that spot goes to 3 and the other two to 1.
    int reached = 1;
    for (const auto& [target, frame] : rub.reached)
      if (target == ZOOM_FISH + mark) reached = frame;
    c->gotoAndStop(reached);
  };
  for (const char* spot : {"body.spot1", "body.spot2", "wing.spot3"})
    rubbed(spot, ointment, isOintmentActDone);
  rubbed("body.scratch1", cotton, isscratch1);
  // The cut has no stages in between: it is blanked once the bandage step is done and otherwise
  // left as it is.
  if (auto cut = fish.childAs<rt::Clip>("body.cut1"); cut && isBandageActDone)
    cut->gotoAndStop("blank");
}

void Step_FT2::setVisibility() {
  // Outside frame 1 the tank fish is left alone. On it the marks are set anew at each call, so a
  // pose that brings in another body gets the right ones.
  if (currentFrame() != 1) return;
  if (auto fish = tankFish()) showTreated(*fish);
}

void Step_FT2::setZoomVisibility() {
  if (auto fish = zoomFish()) showTreated(*fish);
  // The watch is the bandage's: the other tools' close-ups show none.
  if (auto watch = child("zoomPanel.temp")) watch->visible = currentZoomObject == "bandage";
}

void Step_FT2::afterFishJump() {
  // The sound is cut before the laugh is counted, so it does not run on into whatever afterLaugh
  // starts.
  stopSound(SoundController_FT2::SOUND_FISHJUMP);
  afterLaugh();
}
