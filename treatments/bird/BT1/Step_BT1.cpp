/*
 * Builds the treatment's scene and describes its play to the framework as tables. The constructor
 * loads the cues, places the art and fills the lists of tools, hovers, hand rows and glow cues,
 * whose lambdas run later, during play. Those lambdas read progress flags such as isVomitMouth and
 * isLaserActDone when they are called, so a change of flag changes what a tool may do, what glows
 * and where the hand points. setVisibility() turns the same flags into the looks of the sore spots
 * and bubbles, while flinchUnder() and the tools' rest handlers move the bird between "sad" and
 * "no".
 */
#include "treatments/bird/BT1/Step_BT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT1/Settings_BT1.hpp"
#include "treatments/bird/BT1/patient/Layout_BT1.hpp"
#include "treatments/bird/BT1/patient/Mc_Budgie_6.hpp"
#include "treatments/bird/BT1/props/Props_BT1.hpp"
#include "treatments/bird/BT1/sound/Cues_BT1.hpp"
#include "treatments/bird/BT1/zoom/Mc_Budgiezoom_90.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using namespace layout_bt1;
using rt::Look;

// A twin is named "D" plus its tool's name in listTools(). Where a row lists two looks, the first
// is frame 1: the syringe at frame 1 is still unused, which flinchUnder() and restOnOut rely on.
const ToolTwinRow kTwins[] = {
    {"Dinjection", {"syringe", "used syringe"}, 0xE1F5FE, 64, 24},
    {"Dthermometer", {"thermometer"}, 0xECEFF1, 84, 22},
    {"Dmicroscope", {"microscope"}, 0xB0BEC5, 60, 60},
    {"Dlaser", {"germ laser"}, 0xFFCDD2, 64, 30},
    {"Dlaser1", {"laser"}, 0xFFCDD2, 56, 28, true},
    {"Dhealdrop", {"heal drops"}, 0xB3E5FC, 44, 56},
    {"Dsyrup", {"syrup"}, 0xD1C4E9, 44, 56},
    {"Dmassagehand", {"massage hand", "rubbing"}, 0xFFE0B2, 64, 50},
    {"Dtissue", {"tissue"}, 0xFFFFFF, 50, 40},
};

// Layout poses are measured from the bird's own position: a pose at (10, -5) lands at (birdX + 10,
// birdY - 5). Anything else in the pose is dropped.
rt::Point birdPoint(rt::Pose p) { return {birdX + p.x, birdY + p.y}; }
}  // namespace

// listTools() must run before listTables(), because it fills zoomPanel, from which listTables()
// takes the close button and the back key row.
Step_BT1::Step_BT1() : TreatmentStep(bt1Settings()) {
  cues = CuePlayer(cues_bt1::table);
  placeArt();
  listTools();
  listTables();
}

// Placing order is stacking order: the room lies at the back, the bird comes before the hit areas
// and buttons that belong on it, and the twins come late so that a held tool passes over them.
void Step_BT1::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE3F2FD));
  placeFrameworkBelow();
  place<Mc_Budgie_6>("bird").pos(birdX, birdY);
  const rt::Point beak = birdPoint(beakAt), site = birdPoint(injectionAt);
  place("hitmouth", hitArea(44, 36)).pos(beak.x, beak.y);
  place("hitinjection", hitArea(50, 44)).pos(site.x, site.y);
  place("hitstar", hitArea(10, 10)).pos(birdX, 80);
  place<injectiontochnecopy2_116>("injection1").pos(site.x + 14, site.y);
  place<SwipeArrow_BT1>("arr").pos(site.x + 6, birdY + 62);
  place<MassageArrow_BT1>("masaagearr").pos(birdX, birdY - 38);
  // Clip names count from 1 and the spots array from 0, so "hithlspot1" stands at spots[0].
  for (int i = 1; i <= SPOTS; ++i) {
    const rt::Point at = birdPoint(spots[i - 1]);
    place("hithlspot" + n(i), hitArea(40, 40)).pos(at.x, at.y);
  }
  // Kept apart from the loop above so that all buttons and swipe hands are placed after all the
  // hit areas.
  for (int i = 1; i <= SPOTS; ++i) {
    const rt::Point at = birdPoint(spots[i - 1]);
    place<DropButton_BT1>("bt_hlspot" + n(i)).pos(at.x, at.y);
    place<SwipeHand_BT1>("arrbt_hlspot" + n(i)).pos(at.x, at.y - 32);
  }
  place("starMc1", made<StarBurst>()).pose({0, 0, 0.5, 0.5});
  place<Mc_Budgiezoom_90>("zoomPanel");
  // The twins wait at x = -1000, far outside the 800-wide room.
  placeTwins(*this, kTwins, PARKED_X);
  placeFrameworkAbove();
}

void Step_BT1::listTools() {
  // Lifting the finger midway starts the line again; releaseWithNothingHeld() passes that lift on
  // to the trace.
  trace = {.restartOnRelease = true, .onTraced = [this] { afterTrace(); }};
  massage = {.targets = {"bird.hit"},
             .pointerInside = true,
             .movesToFinish = MASSAGE_MOVES,
             .onCount = [this](int count) { massageMove(count); },
             .onAllClean = [this] { massageDone(); }};
  // Rubbing counts only in the "vomitnormal" pose, so moving the tissue over a clean beak gets
  // nowhere. After 15 counted moves tissueDone() takes over.
  tissue = {.targets = {"hitmouth"},
            .pointerInside = true,
            .movesToFinish = TISSUE_MOVES,
            .canRub = [this] { return patientPose() == "vomitnormal"; },
            .onCount =
                [this](int) {
                  promptOff();
                  handTo(1);
                },
            .onAllClean = [this] { tissueDone(); }};

  // The close button and the back key leave by different labels, "goback1" and "zoomEnd". Since a
  // fresh opening brings back six live germs, rewind clears germCount too; otherwise a visit left
  // after four kills would reopen with six germs alive and a count of 4.
  zoomPanel = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeUp = true,
               .closeLabel = "goback1",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .openCue = "popup",
               .fresh = true,  // six live germs at every opening
               .clickOnClose = true,
               .rewind = [this] { germCount = 0; },
               .onClose = [this] { disarmGlow(); },
               .afterClose = [this] { afterZoomPanel(); }};

  // The syringe and the laser make the bird flinch over its body, and it rests as they leave.
  const auto restOnOut = [this] {
    // Leaving the body rests the bird only while the tool shows its first look and no step is
    // busy, so a pose set by a running step is not overwritten.
    auto twin = dragObject;
    if (!busy && beakClean() && twin && twin->currentFrame() == 1) patientTo("sad");
  };
  // Covers a tool put back while the bird still flinches; a pose other than "no" is left as it is.
  const auto restOnPutBack = [this] {
    if (patientPose() == "no") patientTo("sad");
  };
  tools = {
      {.name = "injection",
       .kind = ToolKind::Trace,
       .onDrop = [this] { dropInjection(); },
       .onMove = [this] { flinchUnder(true); },
       .onOut = restOnOut,
       .cleanUp = restOnPutBack,
       .dropUnlessBusy = true},
      {.name = "thermometer", .onDrop = [this] { dropThermometer(); }, .dropUnlessBusy = true},
      {.name = "microscope", .onDrop = [this] { dropMicroscope(); }, .dropUnlessBusy = true},
      {.name = "laser",
       .onDrop =
           [this] {
             if (dragObject && dragObject->currentFrame() == 1) dropLaser();
           },
       .onMove = [this] { flinchUnder(false); },
       .onOut = restOnOut,
       .cleanUp = restOnPutBack,
       .dropUnlessBusy = true},
      {.name = "healdrop",
       .onDrop =
           [this] {
             // A drop is refused while the beak is still dirty, the same condition under which the
             // spots do not glow for it.
             if (beakClean()) applyHealdrop();
           },
       .dropUnlessBusy = true},
      {.name = "syrup", .onDrop = [this] { giveSyrup(); }, .dropUnlessBusy = true},
      {.name = "massagehand",
       .kind = ToolKind::Rub,
       .onMove = [this] { massage.move(*this); },
       .cleanUp =
           [this, restOnPutBack] {
             // Hides the arrow that the massage hand's row in handRows has shown.
             restOnPutBack();
             if (auto a = child("masaagearr")) a->visible = false;
           },
       .moveUnlessBusy = true},
      {.name = "tissue",
       .kind = ToolKind::Rub,
       .held = IconLook::frame(2),
       .returned = IconLook::frame(1),
       .onMove = [this] { tissue.move(*this); },
       .moveUnlessBusy = true},
      // Hung on the finger in the laser's zoom: lifting the finger keeps it there.
      {.name = "laser1",
       .kind = ToolKind::CodeAttached,
       .loops = {SoundController_BT1::SOUND_LASER},
       .onMove = [this] { killGerms(); },
       .staysOnRelease = [] { return true; }},
  };
}

void Step_BT1::listTables() {
  // The framework's opening blocks come first. SetVisibility stands before the glow blocks so that
  // they find the spots already at the frames they test for.
  loop = loopHead();
  loop.insert(loop.end(),
              {Block::CursorShow, Block::CursorPlace, Block::SetVisibility, Block::GlowCountdown,
               own("germs light up", [this] { markGerms(); }), Block::EndOfPlay, Block::SetHand,
               own("reaction",
                   [this] {
                     if (isWait) patientReaction();
                   }),
               Block::IdlePrompt});

  reactions = {{.pose = "sad", .cue = "stomachache"}};  // a groan; the pose stays
  buttons = {zoomPanel.button(*this)};
  backRows = {zoomPanel.backRow(*this)};
  // Both rows feed the same trace, telling it which point was touched, and are live only while the
  // line is shown.
  hovers = {{"h1", [this] { return trace.shown; }, [this] { trace.move(*this, "h1"); }},
            {"h2", [this] { return trace.shown; }, [this] { trace.move(*this, "h2"); }}};
  // Each row captures i by value; a reference would outlive the loop variable.
  for (int i = 1; i <= SPOTS; ++i)
    hovers.push_back({"bt_hlspot" + n(i),
                      [this, i] {
                        // The button is looked up afresh at each question, and a swipe counts only
                        // while it stands at frame 1; a missing clip counts as not ready.
                        auto b = clip("bt_hlspot" + n(i));
                        return b && b->currentFrame() == 1;
                      },
                      [this, i] { swipeDrop(i); }});

  // A row speaks only for its own twin and stops once its step is done. The microscope has no flag
  // of its own here and stops with the laser's, while the thermometer may point at the mouth again
  // and again. The tissue's row is the one that needs a dirty beak, and the massage asks nothing
  // about the beak.
  handRows = {
      {.twin = "Dinjection",
       .when = [this] { return !busy && !isInjectionActDone && beakClean(); },
       .label = "h_injection"},
      {.twin = "Dmassagehand",
       .when = [this] { return !busy && !isMassageActDone; },
       .act =
           [this] {
             if (auto a = child("masaagearr")) a->visible = true;
           }},
      {.twin = "Dtissue", .when = [this] { return !busy && isVomitMouth; }, .label = "h_mouth"},
      {.twin = "Dlaser",
       .when = [this] { return !busy && !isLaserActDone && beakClean(); },
       .label = "h_body"},
      {.twin = "Dmicroscope",
       .when = [this] { return !busy && !isLaserActDone && beakClean(); },
       .label = "h_body"},
      {.twin = "Dsyrup",
       .when = [this] { return !busy && !isSyrupActDone && beakClean(); },
       .label = "h_mouth"},
      {.twin = "Dthermometer", .when = [this] { return !busy && beakClean(); }, .label = "h_mouth"},
  };

  glowCues = {
      {.when =
           [this] {
             // Goes by the icon last picked, which afterPick() records, rather than by a twin's
             // name as the laser's cue below does.
             return currentFrame() == 1 && dragObject && currentZoomObject == "healdrop" &&
                    !isHealActDone && beakClean() && !busy;
           },
       .targets =
           [this] {
             // The spots belong to the body of the present pose, so any that are absent are left
             // out and the list may be empty.
             std::vector<std::shared_ptr<rt::DisplayObject>> out;
             for (int i = 1; i <= SPOTS; ++i)
               if (auto s = spot(i)) out.push_back(s);
             return out;
           },
       .untreated = clipAtFrame(2),
       .pointHand = true,
       .quiet = true},
      {.twin = "Dlaser1",
       .when = [this] { return currentFrame() == 2 && standsAtEnd("zoomPanel"); },
       .targets =
           [this] {
             // In the close-up a germ at frame 1 is still to be treated, whereas a sore spot waits
             // at frame 2.
             std::vector<std::shared_ptr<rt::DisplayObject>> out;
             for (int i = 1; i <= GERMS; ++i)
               if (auto g = germ(i)) out.push_back(g);
             return out;
           },
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_BT1::afterCurtainOpen() { playEffects("stomachache"); }

// Records the picked icon for the heal drops' glow cue, and keeps the tissue box in view while a
// tissue from it is held.
void Step_BT1::afterPick() {
  currentZoomObject = str;
  if (auto box = iconOf("tissue"); box && holding("Dtissue")) box->visible = true;
}

void Step_BT1::releaseWithNothingHeld() { trace.release(); }

void Step_BT1::duringEndDelay() {
  if (dragObject) handTo(1);
}

void Step_BT1::afterLaughs() { patientTo("sad"); }

// Works the looks out again from the flags on each call, because a change of pose can bring in
// another body with its own spots and bubbles. The close-up frame is left alone.
void Step_BT1::setVisibility() {
  if (currentFrame() != 1) return;
  if (isLaserActDone)
    for (int i = 1; i <= SPOTS; ++i) {
      auto s = spot(i);
      // ishlspot has five entries and leaves entry 0 unused, so spot 4 is ishlspot[4]. A treated
      // spot goes blank; an untreated one shows frame 2, the frame the heal drops' glow looks for.
      if (ishlspot[std::size_t(i)]) {
        if (s) s->gotoAndStop("blank");
        if (auto hit = child("hithlspot" + n(i))) hit->mouseEnabled = false;
      } else {
        // A spot taking its drop shows so until the drop lands.
        if (s && s->currentFrame() != 3) s->gotoAndStop(2);
        for (int k = 1; k <= SPOTS; ++k)
          if (auto hit = child("hithlspot" + n(k))) hit->mouseEnabled = true;
      }
    }
  // The groan and the bubbles need both cures: with the laser done but no syrup given, they go on.
  if (isLaserActDone && isSyrupActDone) {
    stopSound(SoundController_BT1::SOUND_STOMACHACHE);
    for (int i = 1; i <= BUBBLES; ++i)
      if (auto b = clip("bird.inbird.body.bubble" + n(i))) b->gotoAndStop("blank");
  }
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_BT1::body() const { return clip("bird.inbird.body"); }

// Gives null when the pose has no body or the body has no such spot, so callers must test the
// result.
std::shared_ptr<rt::Clip> Step_BT1::spot(int i) const {
  auto b = body();
  return b ? b->childAs<rt::Clip>("hlspot" + n(i)) : nullptr;
}

// With whileSadOnly the bird must be in its "sad" pose, so once it has turned to "no" further
// moves change nothing. Without it, the flinch depends on the laser's work being unfinished.
// Either way a busy step or a dirty beak prevents it, and the tool's onOut or cleanUp brings "sad"
// back.
void Step_BT1::flinchUnder(bool whileSadOnly) {
  if (busy || !beakClean() || !dragObject) return;
  if (whileSadOnly) {
    // The syringe: on its first look only, and only from the rest pose.
    if (dragObject->currentFrame() != 1 || patientPose() != "sad") return;
  } else if (isLaserActDone) {
    return;
  }
  if (pointerOver("bird.hit")) patientTo("no");
}
