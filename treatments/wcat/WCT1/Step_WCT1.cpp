/*
 * Builds the burns scene once, in the constructor, as art, tools, overlays and tables, then
 * answers the framework's hooks while it runs. The tables hold lambdas that read the step flags at
 * the moment they are asked, so a row opens or closes as the treatment moves on. A picked tool
 * leaves its name in currentZoomObject, which the hint hand, the glow cues and the end of the
 * heart close-up go by. The handlers that do the treating set the flags, and setVisibility puts
 * their result back on whichever pose the cat shows. Poses can change in the middle of a step, so
 * parts are looked up by path when needed and may be null.
 */
#include "treatments/wcat/WCT1/Step_WCT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/wcat/WCT1/Layout_WCT1.hpp"
#include "treatments/wcat/WCT1/Settings_WCT1.hpp"
#include "treatments/wcat/WCT1/patient/MC_caty_6.hpp"
#include "treatments/wcat/WCT1/props/Props_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/Cues_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace {
using namespace art;
using namespace layout_wct1;
using rt::Look;

// Left of the room, which spans x 0 to 800: an object put here is out of view and reach but can
// still be found by name.
constexpr double parkedX = -1000;

// A place the hint hand points at: nothing drawn, no presses.
Look place_() {
  Look l = Look::rect(box(4, 4), 0);
  l.drawn = false;
  return l;
}

// The hint hand's places, named like the targets.
std::vector<std::string> handPlaces() {
  // These names have to match the places made in placeArt, which looks them up again to switch off
  // their mouse; a name without a place is skipped there.
  std::vector<std::string> out{"bigspot", "bandage", "healcream"};
  for (const Target& t : BLISTERS_AT) out.emplace_back(t.name);
  for (const Target& t : DIRT_AT) out.emplace_back(t.name);
  for (const Target& t : BURNS_AT) out.emplace_back(t.name);
  return out;
}

struct TwinRow {
  const char* name;
  const char* caption;
  std::uint32_t color;
};
// Each name is "D" plus the name of a tool in listTools, and the hint rows ask for the held tool
// by it, so a renamed tool needs its twin renamed too.
const TwinRow kTwins[] = {
    {"Dfan", "fan", 0x90CAF9},
    {"Dinjection", "syringe", 0xE1F5FE},
    {"Dsponge", "sponge", 0xFFF176},
    {"Dointment", "ointment", 0xC5E1A5},
    {"Dfoam", "foam", 0xFFFFFF},
    {"Dbandage", "bandage", 0xFFF8E1},
    {"Dscissor", "scissors", 0xB0BEC5},
    {"Dultramachine", "scanner", 0xB39DDB},
    {"Dhealcream", "heal cream", 0xF8BBD0},
    {"Dhealcream1", "heal cream", 0xF8BBD0},
};
}  // namespace

// The order matters at the end: listTables takes buttons and back rows from bandagePanel and
// heartZoom, so listOverlays must have filled both before it runs.
Step_WCT1::Step_WCT1() : TreatmentStep(wct1Settings()) {
  cues = CuePlayer(cues_wct1::table);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

void Step_WCT1::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xFFF3E0));
  place("bed", Look::round({250, 372, 300, 24}, 0xBCAAA4));
  placeFrameworkBelow();
  place<MC_caty_6>("cat").pos(CAT.x, CAT.y);
  place("bodyhit", hitArea(260, 300)).pos(CAT.x, CAT.y);
  place<SmokeCloud_WCT1>("smoke").pos(CAT.x, CAT.y - 150);
  // Inside the class the bare FAN_AREAS is the count, 4, and hides the array of the same name,
  // which therefore needs its namespace. With i from 0 to 3 the areas become hitf1 to hitf4, the
  // names the settings list under noPress.
  for (int i = 0; i < FAN_AREAS; ++i)
    place("hitf" + std::to_string(i + 1), hitArea(110, 110))
        .pos(layout_wct1::FAN_AREAS[std::size_t(i)].x, layout_wct1::FAN_AREAS[std::size_t(i)].y);
  place("hitstar", hitArea(10, 10)).pos(CAT.x, CAT.y - 40);

  // Hint-hand places: each target where the patient shows it.
  for (const Target& t : BLISTERS_AT)
    place(std::string(t.name), place_()).pos(onScene(t).x, onScene(t).y);
  for (const Target& t : DIRT_AT)
    place(std::string(t.name), place_()).pos(onScene(t).x, onScene(t).y);
  for (const Target& t : BURNS_AT)
    place(std::string(t.name), place_()).pos(onScene(t).x, onScene(t).y);
  // The burn and its bandage share one point, as the bandage goes on over the burn.
  place("bigspot", place_()).pos(bigspotOnScene().x, bigspotOnScene().y);
  place("bandage", place_()).pos(bigspotOnScene().x, bigspotOnScene().y);
  // The heal cream's hint stands on the red light because dropHealCream takes the drop on
  // hitredlight, which lies at the same point.
  place("healcream", place_()).pos(RED_LIGHT.x, RED_LIGHT.y);
  for (const std::string& n : handPlaces())
    if (auto o = child(n)) o->mouseEnabled = false;

  // The ultrasound's lights and their areas; the red area is the heart for the heal cream.
  place("bluelight", made<Light_WCT1>(std::string("blue"), std::uint32_t(0x42A5F5)))
      .pos(BLUE_LIGHT.x, BLUE_LIGHT.y);
  place("greenlight", made<Light_WCT1>(std::string("green"), std::uint32_t(0x66BB6A)))
      .pos(GREEN_LIGHT.x, GREEN_LIGHT.y);
  place("redlight", made<Light_WCT1>(std::string("heart"), std::uint32_t(0xEF5350)))
      .pos(RED_LIGHT.x, RED_LIGHT.y);
  place("hitbluelight", hitArea(56, 56)).pos(BLUE_LIGHT.x, BLUE_LIGHT.y);
  place("hitgreenlight", hitArea(56, 56)).pos(GREEN_LIGHT.x, GREEN_LIGHT.y);
  place("hitredlight", hitArea(56, 56)).pos(RED_LIGHT.x, RED_LIGHT.y);

  // The blisters: an area to drop the syringe on, the syringe at work, the arrow to swipe.
  for (const Target& t : BLISTERS_AT) {
    // A target named bubble1 gives hitbubble1, injection_bubble1 and, in the next loop,
    // arr_bubble1. The settings name the syringes and arrows in this form, so the prefixes must
    // stay in step with them.
    const std::string n(t.name);
    place("hit" + n, hitArea(34, 34)).pos(onScene(t).x, onScene(t).y);
    place<injectiontochnepus_105>("injection_" + n).pos(onScene(t).x, onScene(t).y);
  }
  for (const Target& t : BLISTERS_AT)
    place<SwipeArrow_WCT1>("arr_" + std::string(t.name)).pos(onScene(t).x, onScene(t).y - 40);

  place<foam_99>("foam1").pos(bigspotOnScene().x, bigspotOnScene().y);
  place<UltrasoundScreen_WCT1>("ultrasoundmachine").pos(220, 445);
  place<RateMachine_WCT1>("ratemachine").pos(600, 70);
  place<Mc_Tray_96>("tray").pos(615, 432);
  place<FanArrow_WCT1>("fanArrow").pos(CAT.x, CAT.y);
  place<StarBurst>("starMc1");
  place<Mc_pet_bandage4_158>("bandagePanel");
  place<Mc_catyZoom_148>("zoomPanel");

  for (const TwinRow& t : kTwins)
    place(t.name, made<Twin_WCT1>(std::string(t.caption), t.color)).pos(parkedX, 0);
  placeFrameworkAbove();
}

void Step_WCT1::listTools() {
  const auto drop = [](const char* name, std::function<void()> handler) {
    return TreatmentTool{.name = name, .onDrop = std::move(handler), .dropUnlessBusy = true};
  };
  const auto rub = [](const char* name, std::function<void()> handler) {
    return TreatmentTool{
        .name = name, .kind = ToolKind::Rub, .onMove = std::move(handler), .moveUnlessBusy = true};
  };
  // The rub handlers put the held tool on frame 2 while it works on a target; this brings it back
  // once it leaves. The tool may already be gone by then, hence the test.
  const auto frameOne = [this] {
    if (dragObject) dragObject->gotoAndStop(1);
  };
  tools = {
      {.name = "fan",
       .kind = ToolKind::Rub,
       .loops = {SoundController_WCT1::SOUND_FAN},
       .afterPick = [this] { playEffects("fan"); },
       .onMove = [this] { fanMoving(); },
       .moveUnlessBusy = true},
      drop("injection", [this] { dropInjection(); }),
      rub("sponge", [this] { spongeRubbing(); }),
      {.name = "ointment",
       .kind = ToolKind::Rub,
       .onMove = [this] { applyCream(); },
       .onOut = frameOne,
       .moveUnlessBusy = true},
      {.name = "foam",
       .kind = ToolKind::Rub,
       .onMove = [this] { applyFoam(); },
       .onOut = frameOne,
       .moveUnlessBusy = true},
      {.name = "bandage",
       .canPick =
           [this] {
             // Once a bandage is on, inb has left frame 1 and the pick is refused, which leaves
             // the press on the icon to the recolour tap in listTables. A pose without this part
             // does not stand in the way of a pick.
             auto inb = part("body.bandage1.inb");
             return !inb || inb->currentFrame() == 1;
           },
       .onDrop = [this] { dropBandage(); },
       .dropUnlessBusy = true},
      drop("scissor", [this] { dropScissor(); }),
      {.name = "ultramachine",
       .kind = ToolKind::Rub,
       .loops = {SoundController_WCT1::SOUND_SCAN},
       .afterPick = [this] { playEffects("scan"); },
       .onMove = [this] { startScanning(); },
       .cleanUp =
           [this] {
             // The red light keeps what the search found.
             for (const char* light : {"bluelight", "greenlight"})
               if (auto l = clip(light)) l->gotoAndStop(1);
           },
       .moveUnlessBusy = true},
      drop("healcream", [this] { dropHealCream(); }),
      // The close-up's heal cream stays on the finger, button down or up, until it is put away.
      {.name = "healcream1",
       .kind = ToolKind::Rub,
       .onMove = [this] { applyHealCream(); },
       .onOut = frameOne,
       .moveUnlessBusy = true,
       .staysOnRelease = [] { return true; }},
  };
}

void Step_WCT1::listOverlays() {
  bandagePanel =
      bandageColourOverlay([this] { afterBandagePanel(); },
                           [this](const std::string& color) {
                             // The colour goes on the present pose and into currentBandage as
                             // well, because setVisibility reads it from there to colour the
                             // bandage again in later poses. Both places test the label first, so
                             // a colour the clip lacks leaves its look unchanged.
                             if (auto inb = part("body.bandage1.inb"); inb && inb->hasLabel(color))
                               inb->gotoAndStop(color);
                             currentBandage = color;
                             bandagePanel.close(*this);
                           });
  bandagePanel.openCue.clear();  // opens without a sound
  heartZoom = {.clip = "zoomPanel",
               .state = "zoomScreen",
               .closeLabel = "goback",
               .backLabel = "zoomEnd",
               .closeButton = "btnPanelClose",
               .openCue = "popup",
               .fresh = true,  // a heart with three sore spots at every opening
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind =
                   [this] {
                     // Both counts go back together with the fresh heart. With a rub timer left at
                     // 4, the first rub would make 5, which is HEART_RUBS, and heal a spot at
                     // once; a spot count left at 2 would end the step after one spot.
                     heartspotrubTimer = 0;
                     heartspotCount = 0;
                   },
               .onClose = [this] { disarmGlow(); },
               .afterClose = [this] { afterZoomPanel(); }};
}

void Step_WCT1::listTables() {
  loop = {Block::BackPermission, Block::ReturnOnLevelUp, Block::CursorPlace, Block::SetVisibility,
          Block::Clock, Block::ReturnOnPause,
          own("cursor shown",
              [this] {
                // Only ever shows the hand; hiding it while a tool is held is not done here.
                if (auto h = bighand(); h && !dragObject) h->visible = true;
              }),
          Block::GlowCountdown, own("scissors tray", [this] { scissorsTray(); }), Block::EndOfPlay,
          // No meow while the tools are locked (the foam, the cut, the end): its count waits
          // at 0 and starts again afterwards.
          own("meow",
              [this] {
                // Against its name, isClickable is true while the tools are locked: dropScissor
                // sets it, and afterFoam and afterScissor clear it.
                if (isClickable)
                  responseTime = 0;
                else
                  patientReaction();
              }),
          Block::IdlePrompt};

  // The swipe over a blister's arrow: its two points, passed with nothing held.
  trace.restartOnRelease = true;
  trace.onTraced = [this] { afterTrace(); };
  // Both points answer only while LineDraw is set and share one handler, so checkHits has to tell
  // by itself which point was passed.
  hovers = {{"h1", [this] { return LineDraw; }, [this] { checkHits(); }},
            {"h2", [this] { return LineDraw; }, [this] { checkHits(); }}};

  // The close buttons only answer while nothing is held.
  buttons = {bandagePanel.button(*this), heartZoom.button(*this)};
  // Index 0 is the bandage panel and 1 the heart close-up, by their order in the list above. Each
  // button also waits until its own panel stands at its end.
  buttons[0].when = [this] { return !dragObject && standsAtEnd("bandagePanel"); };
  buttons[1].when = [this] { return !dragObject && standsAtEnd("zoomPanel"); };
  // The bandage can be recoloured when it is on and uncut: inb off frame 1 means it is on, and
  // bandage1 still on frame 1 means the scissors have not started, since dropScissor plays it from
  // frame 2.
  const auto recolour = [this] {
    auto bandage = part("body.bandage1");
    auto inb = part("body.bandage1.inb");
    return !isClickable && bandage && inb && bandage->currentFrame() == 1 &&
           inb->currentFrame() != 1;
  };
  taps = {{"bandage", recolour, [this] { reopenBandagePanel(); }},
          {"inb", recolour, [this] { reopenBandagePanel(); }}};
  backRows = {bandagePanel.backRow(*this), heartZoom.backRow(*this)};

  reactions = {{.pose = "sad", .to = "meow"}};

  // The path is captured by value because the test outlives this call, and the part is looked up
  // at each test since the pose may have changed. Frame 1 stands for untreated.
  const auto atFrameOne = [this](const std::string& path) {
    return [this, path] {
      auto c = part(path);
      return c && c->currentFrame() == 1;
    };
  };
  handRows = {
      {.when =
           [this] {
             return currentZoomObject == "ultramachine" && markShows("ultramachine", "blank");
           },
       .act =
           [this] {
             // currentZoomObject keeps the scanner's name after it is put down, so this row also
             // runs with nothing held and then hides the screen and rests the arrow.
             const bool held = holding("Dultramachine");
             if (auto screen = child("ultrasoundmachine")) screen->visible = held;
             if (auto arrow = clip("fanArrow")) {
               if (held)
                 arrow->gotoAndPlay(2);
               else
                 arrow->gotoAndStop(1);
             }
           }},
      {.when = [this] { return currentZoomObject == "bandage"; },
       .act =
           [this] {
             if (holding("Dbandage") && !isScissorActDone) handTo("h_bigspot");
           }},
      {.when = [this] { return currentZoomObject == "healcream"; },
       .act =
           [this] {
             if (holding("Dhealcream") && !isHealCreamActDone) handTo("h_healcream");
           }},
      {.twin = "Dscissor", .label = "h_bandage"},
      {.twin = "Dinjection",
       .act =
           [this, f = atFrameOne("body.bubble2")] {
             // The hint points at one fixed target per tool, here the second blister, and only
             // while that one is untreated. The sponge, ointment and foam rows below work alike,
             // with their done flag as a further condition.
             if (f()) {
               disarmGlow();
               handTo("h_bubble2");
             }
           }},
      {.twin = "Dsponge",
       .when = [this] { return !isSpongeActDone; },
       .act =
           [this, f = atFrameOne("head.dust1")] {
             if (f()) {
               disarmGlow();
               handTo("h_dust1");
             }
           }},
      {.twin = "Dointment",
       .when = [this] { return !isOintmentActDone; },
       .act =
           [this, f = atFrameOne("leg1.spot1")] {
             if (f()) {
               disarmGlow();
               handTo("h_spot1");
             }
           }},
      {.twin = "Dfoam",
       .when = [this] { return !isFoamActDone; },
       .act =
           [this, f = atFrameOne("body.bigspot")] {
             if (f()) {
               disarmGlow();
               handTo("h_bigspot");
             }
           }},
      {.twin = "Dhealcream1",
       .when = [this] { return !isHealCreamActDone; },
       .act =
           [this] {
             // Inside the close-up the first spot glows instead of being pointed at. The old glow
             // is cleared before the filter goes on, and glowMc then records the spot as the one
             // glowing; clearing afterwards could take the new glow away.
             auto spot = zoom("inpanel.heart.inheart.heartspt1");
             if (spot && spot->currentFrame() == 1) {
               playEffects("highlight");
               disarmGlow();
               clearGlow();
               spot->filters = {gf};
               glowMc = spot;
             }
           }},
      {.twin = "Dfan",
       .when = [this] { return !isFanActDone; },
       .act =
           [this] {
             if (auto arrow = clip("fanArrow")) arrow->gotoAndPlay(2);
           }},
  };

  // The glow cue by the tool picked up last: a target drawn at random, marked while untreated.
  const auto inPose = [this](auto& list) {
    // The list is captured by reference, so it must outlive the cue, as the namespace's target
    // tables do; a local list would dangle.
    return [this, &list] {
      std::vector<std::shared_ptr<rt::DisplayObject>> out;
      // Joins body part and name, as in "body.bubble2". A target that the present pose lacks goes
      // into the list as null.
      for (const Target& t : list)
        out.push_back(part(std::string(t.part) + "." + std::string(t.name)));
      return out;
    };
  };
  // The name stays a bare pointer, so pass a string literal. Without a second test, holding this
  // tool while not busy is enough.
  const auto picked = [this](const char* name, std::function<bool()> also = {}) {
    return [this, name, also] {
      return dragObject && !busy && currentZoomObject == name && (!also || also());
    };
  };
  // The injection row needs no done flag: its cue runs out of targets when no blister is on frame
  // 1. The heart row leaves out pointHand and quiet, unlike the others.
  glowCues = {
      {.when = picked("sponge", [this] { return !isSpongeActDone; }),
       .targets = inPose(DIRT_AT),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = picked("injection"),
       .targets = inPose(BLISTERS_AT),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = picked("ointment", [this] { return !isOintmentActDone; }),
       .targets = inPose(BURNS_AT),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = picked("foam", [this] { return !isFoamActDone; }),
       .targets =
           [this] { return std::vector<std::shared_ptr<rt::DisplayObject>>{part("body.bigspot")}; },
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = picked("healcream1", [this] { return !isHealCreamActDone; }),
       .targets =
           [this] {
             std::vector<std::shared_ptr<rt::DisplayObject>> out;
             for (int i = 1; i <= HEART_SPOTS; ++i)
               out.push_back(zoom("inpanel.heart.inheart.heartspt" + std::to_string(i)));
             return out;
           },
       .untreated = clipAtFrame(1)},
  };
}

// ---- Hooks ----

void Step_WCT1::setInitState() { TreatmentStep::setInitState(); }

void Step_WCT1::afterCurtainOpen() { playEffects("catscream"); }

// The name outlives the pick, as afterPutBack does not clear it; code that needs the tool still in
// hand must also test holding or dragObject.
void Step_WCT1::afterPick() { currentZoomObject = str; }

void Step_WCT1::afterPutBack() {
  // The fan and the scanner share this arrow, so it is put to rest whichever tool goes back.
  if (auto arrow = clip("fanArrow")) arrow->gotoAndStop(1);
}

void Step_WCT1::SetHand() {
  if (!busy) TreatmentStep::SetHand();
}

void Step_WCT1::startGlow() {
  if (dragObject && !busy) TreatmentStep::startGlow();
}

void Step_WCT1::afterPress() { bandagePanel.choose(*this, str); }

void Step_WCT1::releaseWithNothingHeld() {
  // A swipe broken off half-way is forgotten: the trace is released and h1 cleared together, so
  // that neither remembers a point the other has dropped.
  if (!LineDraw) return;
  trace.release();
  h1 = false;
}

// Finished steps leave the cat happy; "sad" is the pose from which the reaction table leads to the
// meow.
void Step_WCT1::afterLaughs() { catTo("sad"); }

// Every pose shows the work done so far: later lines win over earlier ones.
void Step_WCT1::setVisibility() {
  auto pose = incat();
  if (!pose) return;
  // Poses differ in their parts, so a missing clip or one without a "blank" label is passed over.
  const auto blank = [&](const std::string& path) {
    if (auto c = pose->childAs<rt::Clip>(path); c && c->hasLabel("blank")) c->gotoAndStop("blank");
  };
  if (isFanActDone)
    for (std::string_view p : SMOKY) blank(std::string(p) + ".smoke");
  // treated puts "is" before the name, so dust1 is read from the flag isdust1.
  for (const Target& t : DIRT_AT)
    if (treated(std::string(t.name))) blank(std::string(t.part) + "." + std::string(t.name));
  for (const Target& t : BLISTERS_AT)
    if (treated(std::string(t.name))) blank(std::string(t.part) + "." + std::string(t.name));
  for (const Target& t : BURNS_AT)
    if (treated(std::string(t.name))) blank(std::string(t.part) + "." + std::string(t.name));
  auto bigspot = pose->childAs<rt::Clip>("body.bigspot");
  // Foamed but not bandaged, the burn rests at "end", where applyFoam refuses further rubs. After
  // the cut, afterScissor has cleared isBandageActDone, so this line matches again and sets "end"
  // once more; the scissors block must follow it to blank the burn.
  if (isFoamActDone && !isBandageActDone && bigspot) bigspot->gotoAndStop("end");
  if (isScissorActDone) {
    blank("body.bigspot");
    blank("body.bandage1");
  }
  auto inb = pose->childAs<rt::Clip>("body.bandage1.inb");
  if (isBandageActDone && inb) {
    // The bandage covers the burn, so the burn is blanked while the bandage is on, and the colour
    // last chosen is put back.
    blank("body.bigspot");
    if (inb->hasLabel(currentBandage)) inb->gotoAndStop(currentBandage);
  }
}

// ---- The patient ----

std::shared_ptr<rt::Clip> Step_WCT1::incat() const {
  // Ask again after a change of pose instead of keeping the clip: applyFoam, for one, looks its
  // burn up anew after catTo, as the old clip may belong to the pose just left.
  auto p = patient();
  return p ? p->childAs<rt::Clip>("incat") : nullptr;
}

std::shared_ptr<rt::Clip> Step_WCT1::part(const std::string& path) const {
  auto pose = incat();
  return pose ? pose->childAs<rt::Clip>(path) : nullptr;
}

void Step_WCT1::park(const std::string& name) {
  // Moves the object but keeps it a child. applyHealCream parks hitredlight this way once the
  // heart is healed, so the heal cream finds nothing there to be dropped on.
  if (auto o = child(name)) o->x = parkedX;
}

// The small star bursts where a target was treated.
void Step_WCT1::starAt(const rt::DisplayObject& target) {
  auto star = clip("starMc1");
  if (!star) return;
  // The target lies nested in the pose or the close-up, so its origin goes through global
  // coordinates into the scene's own before the star is moved there.
  const rt::Point p = globalToLocal(target.localToGlobal({0, 0}));
  star->x = p.x;
  star->y = p.y;
  // There is one star for the whole scene: a second target treated while it still plays moves it
  // and starts it over.
  star->gotoAndPlay(2);
}
