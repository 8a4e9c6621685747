/*
 * Sets up the scene and connects it to its steps: the constructor places the art, then fills the
 * framework's tables with tools, overlays, loop rows and cues whose lambdas call the step methods.
 * From then on control comes back through those lambdas and through the hooks, which hold the
 * framework back while a step is busy or choose the cat's next pose. Progress lives in flags and
 * counters on the scene and not in the pose clips, since the patient changes pose; setVisibility
 * puts that progress back on whichever pose is shown.
 */
#include "treatments/wcat/WCT2/Step_WCT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/wcat/WCT2/Layout_WCT2.hpp"
#include "treatments/wcat/WCT2/Settings_WCT2.hpp"
#include "treatments/wcat/WCT2/patient/MC_catypaw_6.hpp"
#include "treatments/wcat/WCT2/props/Foods_WCT2.hpp"
#include "treatments/wcat/WCT2/props/Props_WCT2.hpp"
#include "treatments/wcat/WCT2/sound/Cues_WCT2.hpp"

namespace {
using namespace art;
using namespace layout_wct2;
using rt::Look;

// Far left of the 800 wide room, so a parked clip stays on the scene, ready to be found by name,
// without being seen.
constexpr double parkedX = -1000;

// One draggable twin of a tool: its clip name, caption and colour, and a second caption for its
// look at work, empty where the row gives none.
struct TwinRow {
  const char* name;
  const char* caption;
  std::uint32_t color;
  const char* atWork = "";
};
// Names are "D" plus the tool's name, and the nail slots in listOverlays build theirs the same
// way, so the two must be renamed together. The plated food's twin is not here because it has a
// class of its own.
const TwinRow kTwins[] = {
    {"Dinjection", "syringe", 0xE1F5FE, "used syringe"},
    {"Dneedleremover", "needle puller", 0xB0BEC5},
    {"Dneedleremover1", "needle pulled out", 0xB0BEC5},
    {"Dice", "ice", 0xB3E5FC},
    {"Dointment", "ointment", 0xC5E1A5, "squeeze"},
    {"Dthread", "thread", 0xD7CCC8},
    {"Dthread1", "thread", 0xD7CCC8},
    {"Dbandage", "bandage", 0xFFF8E1},
    {"Dscissor", "scissors", 0xB0BEC5},
    {"Dglue", "nail glue", 0xFFE082},
    {"Dsmallnail", "small nail", 0xFFF8E1},
    {"Dmediumnail", "middle nail", 0xFFF8E1},
    {"Dbignail", "big nail", 0xFFF8E1},
    {"Dgems1", "jelly sweet", 0xFFB74D},
    {"Dapple1", "apple", 0xFFB74D},
    {"Dbiscuit1", "biscuit", 0xFFB74D},
};

// Returns names and not clips, so the list stays good when the pose changes. The first blood spot
// gives "cat.incat.hand1.blspot1".
template <std::size_t N>
std::vector<std::string> pathsOf(const std::array<Target, N>& targets) {
  std::vector<std::string> out;
  for (const Target& t : targets) out.push_back(onPose(t));
  return out;
}
}  // namespace

Step_WCT2::Step_WCT2() : TreatmentStep(wct2Settings()) {
  cues = CuePlayer(cues_wct2::table);
  placeArt();
  listTools();
  listOverlays();
  // Must come after listOverlays: the buttons and back rows are made from the three overlays
  // filled there.
  listTables();
}

void Step_WCT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE8F5E9));
  place("bed", Look::round({230, 392, 340, 22}, 0xBCAAA4));
  placeFrameworkBelow();
  place<MC_catypaw_6>("cat").pos(CAT.x, CAT.y);
  // Scene points are sums of the cat's origin, the part's offset and the point in the part. The
  // body gives 400 + 0 and 200 + 10, so its hit area stands at (400, 210).
  const rt::Point body = onScene("body", {0, 0});
  place("bodyhit", hitArea(190, 170)).pos(body.x, body.y);
  // arm2 lies at (112, -40) and the shot at (0, -30) in it, which makes (512, 130) on the scene.
  // The hit area, the syringe and the swipe arrow all hang on this point, so they move together
  // when the layout changes.
  const rt::Point shot = onScene("arm2", ARM_SHOT);
  place("hitinjection", hitArea(44, 44)).pos(shot.x, shot.y);
  place<injectiontochnecopy2_63>("injection1").pos(shot.x, shot.y);
  // The areas count from 1 to match the needle names, while the array counts from 0. They lie on
  // the scene and not in the pose, so a change of pose leaves them in place.
  for (std::size_t i = 0; i < NEEDLES.size(); ++i)
    place("hitneedle" + std::to_string(i + 1), hitArea(34, 34))
        .pos(onScene(NEEDLES[i]).x, onScene(NEEDLES[i]).y);
  const rt::Point mouth = onScene("head", MOUTH);
  place("hitmouth", hitArea(60, 36)).pos(mouth.x, mouth.y);
  const rt::Point cut = onScene("paw1", CUT);
  place("scissorhit", hitArea(100, 50)).pos(cut.x, cut.y);
  place("hitstar", hitArea(10, 10)).pos(CAT.x, CAT.y - 20);
  place<SwipeArrow_WCT2>("arr").pos(shot.x + 75, shot.y - 68);
  place<Mc_Tray_56>("tray").pos(TRAY.x, TRAY.y);
  // The remover holding its needle takes no mouse input, neither itself nor its children, so it
  // does not get between the pointer and what lies under it while it is carried.
  place("needleremover1", [] {
    auto c = rt::make<rt::Clip>();
    c->place("look", fittedCaption(Look::round(box(66, 52), 0xB0BEC5), "needle pulled out", 12));
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return std::shared_ptr<rt::DisplayObject>(c);
  }).pos(parkedX, 0);
  place<Mc_catyzoom_111>("zoomPanel");
  place<Mc_pet_bandage4_126>("bandagePanel");
  place<Mc_pet_foodpanel_147>("foodPanel");
  for (const TwinRow& t : kTwins)
    place(t.name, made<Twin_WCT2>(std::string(t.caption), t.color, std::string(t.atWork)))
        .pos(parkedX, 0);
  place<FoodTwin_WCT2>("Dfood1").pos(parkedX, 0);
  placeFrameworkAbove();
}

// The small lambdas first are shorthands for tools that differ only in name and handler; the tools
// with looks, conditions or clean-up of their own are written out in full.
void Step_WCT2::listTools() {
  const auto drop = [](const char* name, std::function<void()> handler) {
    return TreatmentTool{.name = name, .onDrop = std::move(handler), .dropUnlessBusy = true};
  };
  const auto rub = [](const char* name, std::function<void()> handler) {
    return TreatmentTool{
        .name = name, .kind = ToolKind::Rub, .onMove = std::move(handler), .moveUnlessBusy = true};
  };
  // Unlike the other shorthands this one sets no busy condition; the three pieces share one
  // handler.
  const auto piece = [this](const char* name) {
    return TreatmentTool{.name = name, .onDrop = [this] { joinNails(); }};
  };
  const auto food = [this](const char* name) {
    return TreatmentTool{.name = name, .onDrop = [this] { giveCookie(); }, .dropUnlessBusy = true};
  };
  // The icon is looked up at every use and may be missing, so the callbacks that call this test it
  // first.
  const auto foodIcon = [this] { return iconOf("food"); };
  tools = {
      {.name = "injection",
       .onDrop = [this] { dropInjection(); },
       .onMove = [this] { refuseInjection(); },
       .dropUnlessBusy = true},
      {.name = "needleremover",
       .kind = ToolKind::Carry,
       .onMove = [this] { removeNeedle(); },
       .moveUnlessBusy = true},
      // The remover with its needle rides on the finger, button or not, until the tray has it;
      // the exit question only makes it wait.
      {.name = "needleremover1",
       .kind = ToolKind::CodeAttached,
       .onMove = [this] { carry.move(*this); },
       .cleanUp = [this] { needleBack(); },
       .staysOnRelease = [this] { return carry.staysOnRelease(); },
       .waitsOutPopups = true},
      rub("ice", [this] { iceRubbing(); }),
      {.name = "ointment",
       .kind = ToolKind::Rub,
       .onMove = [this] { cream.move(*this); },
       .onOut =
           [this] {
             // Off the spots the tube returns to its resting frame; cream.onTouch puts it on frame
             // 2 while it touches one.
             if (dragObject) dragObject->gotoAndStop(1);
           },
       .moveUnlessBusy = true},
      drop("thread", [this] { dropThread(); }),
      {.name = "thread1",
       .kind = ToolKind::Rub,
       .onMove = [this] { applyStiches(); },
       .cleanUp =
           [this] {
             // A release between two lines darkens the lit one again.
             if (auto line = inZoom(currentLine); line && line->currentFrame() == 2)
               line->gotoAndStop(1);
           }},
      {.name = "bandage",
       .canPick =
           [this] {
             // Once a colour has moved the inner clip off frame 1 the bandage can't be picked
             // again. A pose without that clip does not block the pick.
             auto inb = part("paw1.bandage1.inb");
             return !inb || inb->currentFrame() == 1;
           },
       .onDrop = [this] { applyBandage(); },
       .dropUnlessBusy = true},
      {.name = "scissor", .onDrop = [this] { dropScissor(); }},
      drop("glue", [this] { dropGlue(); }),
      piece("smallnail"),
      piece("mediumnail"),
      piece("bignail"),
      // The chosen food on its plate; a portion food leaves the plate a portion short meanwhile.
      {.name = "food",
       .twin = "Dfood1",
       .twinLabel =
           [foodIcon] {
             auto icon = foodIcon();
             return icon ? icon->currentLabel() : std::string{};
           },
       .canPick =
           [foodIcon] {
             // A plate still on frame 1 can't be picked up, and neither can a missing icon.
             auto icon = foodIcon();
             return icon && icon->currentFrame() != 1;
           },
       .heldLook =
           [](rt::Clip& icon, rt::Clip&) {
             // The step forward for a portion food is paired with the prevFrame in cleanUp;
             // changing one without the other would leave the plate a frame off after a put-back.
             if (foods_wct2::isPortion(icon.currentLabel()))
               icon.nextFrame();
             else
               icon.visible = false;
           },
       .onDrop = [this] { giveCookie(); },
       .cleanUp =
           [foodIcon] {
             if (auto icon = foodIcon(); icon && foods_wct2::isPortion(icon->currentLabel()))
               icon->prevFrame();
           },
       .dropUnlessBusy = true},
  };
  // Foods without a piece name get no tool of their own. The name is passed on as a plain C
  // string, so it has to end in a null character.
  for (const foods_wct2::Food& f : foods_wct2::FOODS)
    if (!f.piece.empty()) tools.push_back(food(f.piece.data()));
}

// Gives the overlays and the helper objects (the nail puzzle, the needle carry, the cream and the
// swipe) their targets and callbacks. The callbacks keep a pointer to this scene, so they are good
// only as long as it lives.
void Step_WCT2::listOverlays() {
  zoom = {.clip = "zoomPanel",
          .state = "zoomScreen",
          .closeUp = true,
          .closeLabel = "goback",
          .backLabel = "zoomEnd",
          .closeButton = "btnPanelClose",
          .openCue = "popup",
          .fresh = true,  // the big cut unstitched and the nail pieces out, at every opening
          .clickOnClose = true,
          .promptOnClose = false,
          .rewind =
              [this] {
                // The counters go back together with the puzzle; a count left over from an earlier
                // opening would no longer match the emptied slots.
                lineCount = 0;
                currentLine.clear();
                nailCount = 0;
                nails.restart();
              },
          .onClose = [this] { disarmGlow(); },
          // A piece or the thread in hand goes back as the key closes the close-up.
          .onBack =
              [this] {
                if (dragObject) resetDragObject();
              },
          .afterClose = [this] { afterZoomPanel(); }};
  bandagePanel =
      bandageColourOverlay([this] { afterBandagePanel(); },
                           [this](const std::string& color) {
                             // The colour's name is also a frame label. It is shown on the present
                             // pose at once and kept in currentBandage, from which setVisibility
                             // colours later poses. It is stored before the panel closes, so that
                             // the closing callback can already read it.
                             if (auto inb = part("paw1.bandage1.inb"); inb && inb->hasLabel(color))
                               inb->gotoAndStop(color);
                             currentBandage = color;
                             bandagePanel.close(*this);
                           });
  foodPanel = foodPanelOverlay("panel2.food");

  // For "smallnail" this gives the twin "Dsmallnail" and the drop place
  // "zoomPanel.inpanel.dropsmallnail".
  const auto slot = [](const char* piece) {
    return SlotPuzzle::Slot{std::string("D") + piece,
                            std::string("zoomPanel.inpanel.drop") + piece};
  };
  nails.slots = {slot("smallnail"), slot("mediumnail"), slot("bignail")};
  nails.onFilled = [this](const std::string&) {
    playEffects("bandage");
    disarmGlow();
    handTo(1);
    ++nailCount;
  };
  // Every pick overwrites currentZoomObject, so by now it no longer says "glue". Both values are
  // set before the close-up closes, so that whatever runs on closing finds the nails done.
  nails.onSolved = [this] {
    currentZoomObject = "glue";
    isNailActDone = true;
    zoom.close(*this);
  };

  // The needle can't be let go before the tray has arrived, or there would be nothing there to
  // take it.
  carry.canDrop = [this] { return standsAtEnd("tray"); };
  carry.onArrive = [this] { dropNeedle(); };

  // The rubs are counted over all spots together, five to a step, so two moves over two spots each
  // and one over a single spot bring the next stage.
  cream.targets = pathsOf(BLOOD_SPOTS);
  cream.rubWith = "dghit";
  cream.movesPerStep = CREAM_RUBS;
  cream.everyTargetTouched = true;  // one move over two spots counts twice
  cream.onTouch = [this](const std::string&) {
    promptOff();
    if (dragObject) dragObject->gotoAndStop(2);
    handTo(1);
    armGlow(5);
  };
  cream.onStep = [this](const std::string& target) {
    auto spot = clip(target);
    // Frame 2 means the spot has just left its first frame, so the cat cries out once per spot and
    // not at the later stages.
    const bool firstStep = spot && spot->currentFrame() == 2;
    // Only these three of the five spots hurt. The dot put before the name makes the last part of
    // the path match as a whole, as in "cat.incat.hand1.blspot1".
    for (const char* sore : {"blspot1", "blspot3", "blspot5"})
      if (firstStep && target.ends_with(std::string(".") + sore)) {
        playEffects("creamhurt");
        catTo("sad");
        responseTime = 0;
      }
  };

  trace.restartOnRelease = true;
  trace.onTraced = [this] { afterTrace(); };
}

void Step_WCT2::listTables() {
  loop = {Block::BackPermission,
          Block::ReturnOnLevelUp,
          Block::CursorPlace,
          Block::Clock,
          Block::ReturnOnPause,
          own("cursor shown",
              [this] {
                if (auto h = bighand(); h && !dragObject) h->visible = true;
              }),
          own("scissors at work",
              [this] {
                // This row's place matters: it comes after the clock and cursor rows and before
                // the visibility, glow and idle rows.
                if (busy1) endFrame();
              }),
          Block::SetVisibility,
          Block::GlowCountdown,
          own("scissors tray", [this] { scissorsTray(); }),
          Block::EndOfPlay,
          Block::SetHand,
          Block::Reaction,
          Block::IdlePrompt};

  // The swipe over the arrow: its two points, passed with nothing held.
  hovers = {{"h1", [this] { return LineDraw; }, [this] { checkHits(); }},
            {"h2", [this] { return LineDraw; }, [this] { checkHits(); }}};

  buttons = {zoom.button(*this), bandagePanel.button(*this), foodPanel.button(*this)};
  taps = {{"food", [this] { return !busy; }, [this] { openFoodPanel(); }}};
  backRows = {zoom.backRow(*this), bandagePanel.backRow(*this), foodPanel.backRow(*this)};

  // Together with afterMeow, which returns the cat to "sad", this makes the two poses alternate
  // until the game ends.
  reactions = {{.pose = "sad", .to = "meow"}};

  // The labels are those given places in the settings: "h_injection" leads to the hit area on the
  // arm and "h_nail" to the middle nail. A row falls silent once its act is done.
  handRows = {
      {.twin = "Dinjection",
       .when = [this] { return !isInjectionActDone; },
       .label = "h_injection"},
      {.twin = "Dglue", .when = [this] { return !isNailActDone; }, .label = "h_nail"},
  };

  // The glow cue by the tool picked up last: a target drawn at random, pointed at while it
  // still needs the tool.
  const auto inPose = [this](std::vector<std::string> paths) {
    // The paths are kept by value and looked up at each call, so the cue follows the pose shown
    // then. A target that the pose lacks comes back as null.
    return [this, paths] {
      std::vector<std::shared_ptr<rt::DisplayObject>> out;
      for (const std::string& p : paths) out.push_back(clip(p));
      return out;
    };
  };
  const auto picked = [this](const char* name, std::function<bool()> also) {
    return [this, name, also] { return currentZoomObject == name && also(); };
  };
  // Each cue needs its tool to be the last one picked and its act unfinished. The frame tests tell
  // the stages apart: the same cut is a target for the thread on frame 1 and for the bandage on
  // frame 2, and a blood spot already begun is past frame 1 and no longer pointed at.
  glowCues = {
      {.when = picked("needleremover", [this] { return !isNeedleRemoverActDone; }),
       .targets = inPose(pathsOf(NEEDLES)),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = picked("ointment", [this] { return !isOintmentActDone; }),
       .targets = inPose(pathsOf(BLOOD_SPOTS)),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = picked("thread", [this] { return !isThreadActDone; }),
       .targets = inPose({"cat.incat.paw1.cut1"}),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = picked("bandage", [this] { return !isBandageActDone; }),
       .targets = inPose({"cat.incat.paw1.cut1"}),
       .untreated = clipAtFrame(2),
       .pointHand = true,
       .quiet = true},
      {.when = picked("ice", [this] { return !isIceActDone; }),
       .targets = inPose(pathsOf(ICE_SPOTS)),
       .untreated = clipNotAtLabel("blank"),
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_WCT2::afterPick() { currentZoomObject = str; }

void Step_WCT2::afterPress() {
  bandagePanel.choose(*this, str);
  foodPanel.choose(*this, str);
}

// Matters only during the swipe. h1 is cleared along with the trace, so a swipe let go halfway has
// to begin again from its first point.
void Step_WCT2::releaseWithNothingHeld() {
  if (!LineDraw) return;
  trace.release();
  h1 = false;
}

void Step_WCT2::SetHand() {
  if (!busy) TreatmentStep::SetHand();
}

// Glows only on the scene's first frame, with a tool in hand and no step running.
void Step_WCT2::startGlow() {
  if (currentFrame() == 1 && dragObject && !busy) TreatmentStep::startGlow();
}

// The cat rests in "normal" only after the injection, needles, bandage, ice and ointment are all
// done; the nails and the food don't count towards it.
void Step_WCT2::afterLaughs() {
  catTo(mainWorkDone() ? "normal" : "sad");
  responseTime = 0;
}

// At the end of the game the pose is left alone, so that a late meow can't turn the cat sad again.
void Step_WCT2::afterMeow() {
  if (endGame) return;
  catTo("sad");
  responseTime = 0;
}

// Called once per pass of the pose: with NO_PASSES at 3 the first two calls only count, and the
// third resets the count and lets the cat go back to "sad".
void Step_WCT2::afterNo() {
  if (++noCount < NO_PASSES) return;
  isNoPlay = false;
  noCount = 0;
  catTo("sad");
  responseTime = 0;
}

// Every pose shows the work done so far, looked up by name on the pose shown now.
void Step_WCT2::setVisibility() {
  if (currentFrame() != 1) return;
  auto pose = incat();
  if (!pose) return;
  // Does nothing when the pose has no such clip or the clip no such label, so one list of steps
  // serves poses that differ in their parts.
  const auto to = [&](const std::string& path, const std::string& label) {
    if (auto c = pose->childAs<rt::Clip>(path); c && c->hasLabel(label)) c->gotoAndStop(label);
  };
  const auto pathIn = [](const Target& t) {
    return std::string(t.part) + "." + std::string(t.name);
  };
  // The flag's name is made from the target's: "needle1" is looked up as "isneedle1", so renaming
  // a target means renaming its flag.
  for (const Target& t : NEEDLES)
    if (treated(std::string(t.name))) to(pathIn(t), "blank");
  for (const Target& t : ICE_SPOTS)
    if (treated(std::string(t.name))) to(pathIn(t), "blank");
  // A healed spot goes blank and skips the rest. For the others the stage is applied only when it
  // is ahead of the frame shown, so a spot is never set back.
  for (const Target& t : BLOOD_SPOTS) {
    if (treated(std::string(t.name))) {
      to(pathIn(t), "blank");
      continue;
    }
    // A half-healed spot shows the stage the ointment brought it to.
    for (const auto& [path, at] : cream.reached)
      if (path == onPose(t))
        if (auto spot = pose->childAs<rt::Clip>(pathIn(t)); spot && spot->currentFrame() < at)
          spot->gotoAndStop(at);
  }
  if (isNailActDone)
    for (int i = 1; i <= NAIL_PIECES; ++i)
      if (auto nail = pose->childAs<rt::Clip>("paw1.catn" + std::to_string(i)))
        nail->gotoAndStop(2);
  // The smoke over the paw clears only when both the needles and the ointment are finished,
  // whichever comes last.
  if (isNeedleRemoverActDone && isOintmentActDone) to("paw1.smoke", "blank");
  if (isThreadActDone) to("paw1.cut1", "stich");
  auto cut = pose->child("paw1.cut1");
  // Comes after the stitches: with the bandage cut away the stitched cut is hidden as well, so it
  // doesn't show again on a new pose.
  if (isScissorActDone) {
    to("paw1.bandage1", "blank");
    if (cut) cut->visible = false;
  }
  // Looked up after the step above, which may have changed the frame of bandage1, and so it may be
  // null here.
  auto inb = pose->childAs<rt::Clip>("paw1.bandage1.inb");
  if (isBandageActDone && inb) {
    if (inb->hasLabel(currentBandage)) inb->gotoAndStop(currentBandage);
    if (cut) cut->visible = false;
  }
  // The tray belongs to the scene and not to the pose. Its inner clip is put on frame 2 before the
  // scissors are looked up in it, and assigning the filter list replaces the old one, so repeated
  // calls don't pile up glows.
  if (isTrayCome) {
    if (auto tray = clip("tray")) tray->gotoAndStop("end");
    if (auto in = clip("tray.intray")) in->gotoAndStop(2);
    if (auto scissor = clip("tray.intray.scissor")) scissor->filters = {gf};
  }
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_WCT2::incat() const {
  // Null while there is no patient or no pose clip; part() passes that on, so callers have to test
  // what they get.
  auto p = patient();
  return p ? p->childAs<rt::Clip>("incat") : nullptr;
}

std::shared_ptr<rt::Clip> Step_WCT2::part(const std::string& path) const {
  auto pose = incat();
  return pose ? pose->childAs<rt::Clip>(path) : nullptr;
}

// Only x changes: the clip keeps its height and its visibility, and an unknown name is ignored.
void Step_WCT2::park(const std::string& name) {
  if (auto o = child(name)) o->x = parkedX;
}
