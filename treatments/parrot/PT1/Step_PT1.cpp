/*
 * Sets up the parrot treatment as tables of handlers and conditions on top of the framework's
 * step, and keeps the patient's look in line with the progress made. The constructor places the
 * art, then lists tools, overlays and finally the loop, taps, hovers and cues. Handlers and
 * conditions meet in shared state: `busy`, the current frame, `isShock`, `isDropReady` and the
 * flags for finished acts. setVisibility() reads those flags back to put the patient's clips at
 * the right frames.
 */
#include "treatments/parrot/PT1/Step_PT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/parrot/PT1/Settings_PT1.hpp"
#include "treatments/parrot/PT1/panels/Panels_PT1.hpp"
#include "treatments/parrot/PT1/patient/Layout_PT1.hpp"
#include "treatments/parrot/PT1/patient/Mc_parrotbed_6.hpp"
#include "treatments/parrot/PT1/props/Props_PT1.hpp"
#include "treatments/parrot/PT1/sound/Cues_PT1.hpp"

namespace {
using namespace art;
using namespace layout_pt1;
using rt::Look;

// Each name is a tool's name from listTools() with a D in front, and the hand rows and glow cues
// refer to the twins by it. Renaming one means changing all of these places.
const ToolTwinRow kTwins[] = {
    {"Dheartmachine", {"heart monitor"}, 0xB2DFDB, 70, 50},
    {"Dshockmachine", {"shock paddles"}, 0xFFE082, 70, 50},
    {"Dinjection", {"syringe"}, 0xE1F5FE, 70, 24},
    {"Dbloodbag", {"blood bag"}, 0xFFCDD2, 56, 70},
    {"Deyedrop", {"eye drops"}, 0x81D4FA, 40, 60},
    {"Dice", {"ice pack"}, 0xE3F2FD, 60, 44},
    {"Dbandage", {"bandage"}, 0xFFF3E0, 70, 30},
    {"Dscissor", {"scissors"}, 0xCFD8DC, 60, 40},
    {"Dblooddrop", {"blood dropper"}, 0xC62828, 40, 60},
    {"Dyellowdrop", {"test dropper"}, 0xFDD835, 40, 60},
    {"Dgreentube", {"green"}, 0x66BB6A, 40, 70},
    {"Dpinktube", {"pink"}, 0xF06292, 40, 70},
    {"Dbluetube", {"blue"}, 0x42A5F5, 40, 70},
    {"Dorangebottle", {"orange"}, 0xFFA726, 40, 70},
    {"Dpurplebottle", {"purple"}, 0xAB47BC, 40, 70},
    {"Dpurpleflask", {"purple flask"}, 0x7E57C2, 40, 70},
    {"Dredflask", {"red flask"}, 0xE53935, 40, 70},
    {"Dbloodbag1", {"blood line"}, 0xC62828, 30, 30},
};

// Tubes are offered to the mixing glass when dropped; the decoys below get no drop handler at all.
const char* const kTubes[] = {"greentube", "pinktube", "bluetube"};
const char* const kDecoys[] = {"orangebottle", "purplebottle", "purpleflask", "redflask"};

// Turns a point measured from the parrot into a stage position, for clips that are placed on the
// stage and not inside the patient.
rt::Point stagePoint(rt::Pose p) { return {parrotX + p.x, parrotY + p.y}; }
}  // namespace

// listOverlays() must come before listTables(), which asks the three panels for their button and
// back rows.
Step_PT1::Step_PT1() : TreatmentStep(pt1Settings()) {
  cues = CuePlayer(cues_pt1::table);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

void Step_PT1::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xFFF8E1));
  placeFrameworkBelow();
  place<Mc_parrotbed_6>("parrot").pos(parrotX, parrotY);
  // The heart sits inside the body and the body inside the parrot, so both offsets are added
  // before the parrot's own position. The hit area and the listening machine share the result.
  const rt::Point heart = stagePoint({bodyAt.x + heartAt.x, bodyAt.y + heartAt.y});
  place("hitheart", hitArea(60, 60)).pos(heart.x, heart.y);
  const rt::Point eye1 = stagePoint(eye1At), eye2 = stagePoint(eye2At);
  place("hiteye1", hitArea(40, 36)).pos(eye1.x, eye1.y);
  place("hiteye2", hitArea(40, 36)).pos(eye2.x, eye2.y);
  place("heartmachine1", captioned(Look::round(box(70, 44), 0xB2DFDB), "listening…", 10))
      .pos(heart.x, heart.y);
  place<hartratemonitor_124>("ratemoniter").pos(600, 80);
  place("shockmachine1",
        button(captioned(Look::round(box(100, 60), 0xFFE082), "press: shock!", 11)))
      .pos(195, 300);
  place<ShockBar_PT1>("shockbar").pos(195, 350);
  place<injectiontochneblood_133>("injection1").pos(parrotX + 80, parrotY + 70);
  place<SwipeArrow_PT1>("arr").pos(parrotX + 80, parrotY + 125);
  // The swipe hands stand 95 above the eyes: y grows downwards on the stage, so the offset is
  // subtracted.
  place<SwipeHand>("arr1").pos(eye1.x, eye1.y - 95);
  place<SwipeHand>("arr2").pos(eye2.x, eye2.y - 95);
  place<eyedropper_PT1>("eyedrop1").pos(PARKED_X, 0);
  place<Mc_Tray_144>("tray").pos(585, 420);
  place("starMc1", made<StarBurst>()).pose({0, 0, 0.5, 0.5});
  place<Mc_pet_bandage4_147>("bandagePanel");
  place<Mc_Medicinecopy_184>("dropPanel");
  place<Mc_blood_171>("zoomPanel");
  // The twins come after the panels so that droppers and tubes are drawn over the close-up they
  // are used in.
  placeTwins(*this, kTwins, PARKED_X);
  placeFrameworkAbove();
  // No cursor hand follows the finger in this treatment.
  if (auto cursor = bighand()) removeChild(cursor.get());
  if (auto e = child("eyedrop1")) e->visible = false;
}

void Step_PT1::listTools() {
  // The h1 and h2 rows of `hovers` feed this trace with moves, and releaseWithNothingHeld() tells
  // it when the finger lifts.
  trace = {.restartOnRelease = true, .onTraced = [this] { afterTrace(); }};
  // The handlers capture `this`, so the rows are good only as long as this step lives.
  tools = {
      {.name = "heartmachine",
       .onDrop = [this] { checkHearbeat(); },
       .dropUnlessBusy = true,
       // Hung on the finger again between two readings, it goes only onto the heart.
       .staysOnRelease = [this] { return !targetObject; }},
      {.name = "shockmachine", .onDrop = [this] { giveShock(); }, .dropUnlessBusy = true},
      {.name = "ice",
       .afterPick =
           [this] {
             // While the ice is held, the head's hit area takes no mouse events. The drop handler
             // turns it on again; without that, taps on `headhit` would no longer open the bandage
             // colours.
             if (auto h = child("parrot.headhit")) h->mouseEnabled = false;
             currentZoomObject = "ice";
           },
       .onDrop =
           [this] {
             if (auto h = child("parrot.headhit")) h->mouseEnabled = true;
           },
       .onMove = [this] { iceRubbing(); },
       .moveUnlessBusy = true},
      {.name = "bandage",
       .canPick =
           [this] {
             auto h = head();
             // setVisibility() puts the head at frame 3 after the scissors and at frame 2 once
             // bandaged, so a bandaged head refuses another bandage.
             return h && (h->currentFrame() == 1 || h->currentFrame() == 3);
           },
       .onDrop = [this] { dropBandage(); },
       .dropUnlessBusy = true},
      {.name = "scissor", .onDrop = [this] { dropScissor(); }},
      {.name = "injection", .onDrop = [this] { dropInjection(); }, .dropUnlessBusy = true},
      {.name = "bloodbag",
       .afterPick = [this] { GameState_T = "pause"; },
       .onDrop = [this] { dropBloodBag(); },
       .onMove =
           [this] {
             // The check on the flag leaves the pose alone once the blood bag's act is done.
             if (!isBloodbagActDone && pointerOver("parrot.hit")) patientTo("sing1");
           },
       .cleanUp = [this] { GameState_T = "menu"; },
       .dropUnlessBusy = true,
       .moveUnlessBusy = true,
       // The zoom it opens hangs the blood line on the finger at once: that stays.
       .staysOnRelease = [this] { return holding("Dbloodbag1"); }},
      {.name = "eyedrop",
       .canPick =
           [this] {
             auto i = iconOf("eyedrop");
             // The icon has two roles. On frame 1 a tap opens the mixing close-up (see `taps`); on
             // frame 2, with the drops mixed, it can be picked as a tool. It returns to frame 2,
             // so a missed drop can be tried again.
             return isDropReady && i && i->currentFrame() == 2;
           },
       .held = IconLook::frame(3),
       .returned = IconLook::frame(2),
       .afterPick = [this] { currentZoomObject = "eyedrop"; },
       .onDrop = [this] { dropEyeDrop(); },
       .dropUnlessBusy = true},
      // The blood line hangs on the finger while the zoom is open; lifting it keeps it there.
      {.name = "bloodbag1",
       .kind = ToolKind::CodeAttached,
       .onMove = [this] { supplyBlood(); },
       .staysOnRelease = [] { return true; }},
  };
  // The lambdas copy the `dropper` pointer because they outlive the loop; it points at a string
  // literal, which lasts as long as the program.
  for (const char* dropper : {"blooddrop", "yellowdrop"})
    tools.push_back({.name = dropper,
                     .canPick =
                         [this, dropper] {
                           auto d = clip("dropPanel.inpanel." + std::string(dropper));
                           return d && d->currentFrame() == 1;
                         },
                     .held = IconLook::frame(3),
                     .returned = IconLook::frame(1),
                     .afterPick = [this] { currentZoomObject = "bloodtest"; },
                     .onDrop = [this] { dropTestDrop(); }});
  // The three tubes share one handler: the glass gets the whole step and works out from it what
  // was dropped.
  for (const char* tube : kTubes)
    tools.push_back({.name = tube,
                     .afterPick = [this, tube] { currentZoomObject = tube; },
                     .onDrop = [this] { glass.drop(*this); }});
  // Bottles that are not part of the mixing: they go back wherever they are let go.
  for (const char* decoy : kDecoys)
    tools.push_back({.name = decoy, .afterPick = [this, decoy] { currentZoomObject = decoy; }});
}

void Step_PT1::listOverlays() {
  bandagePanel = bandageColourOverlay([this] { afterBandagePanel(); },
                                      [this](const std::string& color) { selectBandage(color); });
  bandagePanel.openCue.clear();  // opens without a sound
  bandagePanel.clickOnClose = false;
  // This close-up has two ways back: its close button, with the label `goback1`, and a finished
  // mixture, which plays the panel from `goback`.
  dropPanel = {.clip = "dropPanel",
               .state = "dropPanel",
               .closeUp = true,
               .closeLabel = "goback1",
               .backLabel = "dropPanelEnd",
               .closeButton = "btn_dropPanel",
               .openCue = "popup",
               .fresh = true,  // the droppers, the slide, the glass and the tubes start anew
               .onClose = [this] { handTo(1); },
               .onBack = [this] { givePieceBack(); },
               .afterClose = [this] { afterdropPanel(); }};
  glass = {.panel = "dropPanel.inpanel", .onMixed = [this] {
             // Finishing the mixture is what unlocks the eye drops: their canPick refuses until
             // this flag is set. It is set before the panel starts to leave, so the tool is ready
             // when the patient is back in view.
             isDropReady = true;
             currentZoomObject = "eyedrop";
             if (auto panel = clip("dropPanel")) panel->gotoAndPlay("goback");
           }};
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeUp = true,
               .closeLabel = "goback1",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .openCue = "popup",
               .fresh = true,  // the marks unlit and the bag full at every opening
               .rewind =
                   [this] {
                     // lineCounter is zeroed here and again in onBack, so a count from one opening
                     // never carries into the next. isSupply is reset only here, among the panel's
                     // hooks.
                     isSupply = false;
                     lineCounter = 0;
                   },
               .onClose = [this] { disarmGlow(); },
               .onBack =
                   [this] {
                     lineCounter = 0;
                     handTo(1);
                   },
               .afterClose = [this] { afterZoomPanel(); }};
}

void Step_PT1::listTables() {
  // The framework's own head of the loop stays in front; this treatment's blocks are then set
  // among the shared ones. Each own block pairs a name with a handler.
  loop = loopHead();
  loop.insert(loop.end(), {Block::SetVisibility, Block::GlowCountdown,
                           own("scissors tray", [this] { scissorsTrayBlock(); }),
                           own("heart reading", [this] { readingBlock(); }),
                           own("shock rate", [this] { rateBlock(); }), Block::EndOfPlay,
                           own("reaction",
                               [this] {
                                 // The block stays in the loop throughout, but does nothing while
                                 // isWait is false.
                                 if (isWait) patientReaction();
                               }),
                           Block::IdlePrompt});

  buttons = {bandagePanel.button(*this), dropPanel.button(*this), zoomPanel.button(*this)};
  // A row holds a clip's name, a condition and a handler. The empty conditions put no guard on the
  // two bandage rows here, so any limit on opening the colours has to come from
  // openBandageColours() or the framework.
  taps = {{"shockmachine1", [this] { return isShock; }, [this] { pressShockMachine(); }},
          {"bandage", {}, [this] { openBandageColours(); }},
          {"headhit", {}, [this] { openBandageColours(); }},
          {"bloodspot",
           [this] {
             auto spot = clip("dropPanel.inpanel.bloodspot");
             return spot && spot->currentFrame() == 2;
           },
           [this] { mixBlood(); }},
          {"eyedrop",
           [this] {
             auto i = iconOf("eyedrop");
             return i && i->currentFrame() == 1 && !busy;
           },
           [this] { openMixing(); }}};
  backRows = {bandagePanel.backRow(*this), dropPanel.backRow(*this), zoomPanel.backRow(*this)};
  hovers = {{"h1", [this] { return trace.shown; }, [this] { trace.move(*this, "h1"); }},
            {"h2", [this] { return trace.shown; }, [this] { trace.move(*this, "h2"); }},
            {"eyedrop1",
             [this] {
               auto e = clip("eyedrop1");
               // The dropper does not react while the trace is shown, so one movement of the
               // finger cannot both draw the stroke and squeeze a drop.
               return e && e->visible && e->currentFrame() == 1 && !trace.shown;
             },
             [this] { squeezeEyeDrop(); }}};
  // The two rows form a circle, sad to sing and back to sad; only the way to sing has a sound.
  reactions = {{.pose = "sad", .to = "sing", .cue = "squeak"}, {.pose = "sing", .to = "sad"}};

  // The rows copy this lambda: as a local it is gone when listTables() returns, and a reference to
  // it would dangle.
  const auto onFrame1 = [this] { return !busy && currentFrame() == 1; };
  // The labels name the place pointed at, not the tool, so the shock machine shares the heart
  // machine's label and the blood bag the syringe's. The scissors row needs `busy` where all the
  // others need it false, so it never holds together with one of them.
  handRows = {
      {.twin = "Dinjection",
       .when = [this, onFrame1] { return onFrame1() && !isInjectionActDone; },
       .label = "h_injection"},
      {.twin = "Dbloodbag",
       .when = [this, onFrame1] { return onFrame1() && !isBloodbagActDone; },
       .label = "h_injection"},
      {.twin = "Dheartmachine",
       .when = [this, onFrame1] { return onFrame1() && markShows("heartmachine", "blank"); },
       .label = "h_heartmachine"},
      {.twin = "Dshockmachine",
       .when = [this, onFrame1] { return onFrame1() && !isShockActDone; },
       .label = "h_heartmachine"},
      {.twin = "Dbandage",
       .when = [this, onFrame1] { return onFrame1() && !isScissorActDone; },
       .label = "h_bandage"},
      {.when = [this] { return !busy && currentFrame() == 2 && glass.waitsForHeld(*this); },
       .label = "h_glass"},
      {.twin = "Dscissor",
       .when = [this] { return busy && currentFrame() == 1; },
       .label = "h_bandage"},
  };

  // A target counts as untreated while its clip is at frame 1. A treated eye is put at frame 2 by
  // setVisibility() and so drops out of the cue.
  glowCues = {
      {.twin = "Dice",
       .when = onPatientUntil(isIceActDone),
       .targets = childrenAt(
           {"parrot.inparrot.head.sp1", "parrot.inparrot.head.sp2", "parrot.inparrot.head.sp3"}),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.twin = "Deyedrop",
       .when = onPatientUntil(isEyeDropActDone),
       .targets = childrenAt({"parrot.inparrot.eye1.eye11", "parrot.inparrot.eye2.eye22"}),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_PT1::afterCurtainOpen() {
  patientTo("shaking");
  for (const char* tray : {"panel1", "panel2"})
    if (auto t = clip(tray)) t->gotoAndPlay(2);
}

void Step_PT1::afterPress() {
  // The colour choice belongs to frame 1; presses made on frame 2, where the glass is worked, are
  // not passed to it.
  if (currentFrame() == 1) bandagePanel.choose(*this, str);
}

// The stroke is drawn with the bare finger, so a release without a tool matters to the trace.
void Step_PT1::releaseWithNothingHeld() { trace.release(); }

// Between two shocks the hand stays on the shock machine whatever was picked and put back.
void Step_PT1::afterPutBack() {
  // The same flag enables the tap on `shockmachine1`, so the hand points there just while a press
  // is accepted.
  if (isShock) handTo("h_shockmachine");
}

void Step_PT1::afterLaughs() {
  patientTo("sad");
  responseTime = 0;
}

// Puts the patient's clips where the progress flags say they belong. Each frame is set outright
// and not stepped, so repeated calls give the same picture. It does nothing away from frame 1 or
// while the patient's inner clip is absent.
void Step_PT1::setVisibility() {
  if (currentFrame() != 1 || !inparrot()) return;
  for (int i = 1; i <= SPOTS; ++i) {
    auto spot = part("head.sp" + std::to_string(i));
    if (!spot) continue;
    // Spots are numbered from 1, so both arrays need SPOTS + 1 entries and entry 0 is not read
    // here. Frames also start at 1: a stored 0 shows frame 1, a stored 4 shows frame 4.
    if (issp[std::size_t(i)])
      spot->gotoAndStop("end");
    else
      spot->gotoAndStop(std::max(1, spFr[std::size_t(i)]));
  }
  if (isEyeDrop1)
    if (auto e = part("eye1.eye11")) e->gotoAndStop(2);
  if (isEyeDrop2)
    if (auto e = part("eye2.eye22")) e->gotoAndStop(2);
  if (isShockActDone) {
    stopSound(SoundController_PT1::SOUND_MONITER);
    if (auto h = part("body.heart")) h->gotoAndStop("blank");
  }
  // This must stay ahead of the bandage block: with both acts done the head goes to frame 3 and
  // then to 2, and the bandaged look has to win.
  if (isScissorActDone)
    if (auto h = head()) h->gotoAndStop(3);
  if (isBandageActDone) {
    if (auto h = head()) h->gotoAndStop(2);
    // Looked up after the head has turned to its bandaged frame. The label check leaves the clip
    // as it is when `currentBandage` names no frame of it.
    if (auto inb = part("head.bandage1.inb"); inb && inb->hasLabel(currentBandage))
      inb->gotoAndStop(currentBandage);
  }
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_PT1::inparrot() const { return clip("parrot.inparrot"); }

// The path starts at the inner clip, not at the stage. The result is null when the current pose
// lacks the part, so callers test it before use.
std::shared_ptr<rt::Clip> Step_PT1::part(const std::string& path) const {
  auto in = inparrot();
  return in ? in->childAs<rt::Clip>(path) : nullptr;
}

void Step_PT1::showRate(int rate) {
  // Stored even when the monitor's text field is not found. Setting the rate through this method
  // keeps the number and the display equal.
  heartBeat = rate;
  if (auto t = childAs<rt::TextField>("ratemoniter.rateTemp")) t->text = std::to_string(rate);
}
