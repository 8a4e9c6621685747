/*
 * Sets up the teeth scene as data and keeps its state. The constructor places the art, then fills
 * tables of tools, rubs, overlays, taps and hint rows with callbacks that the base scene and its
 * helpers call during play. Those callbacks count progress and set flags, and setVisibility
 * applies the flags to the rabbit's mouth. Children are reached by dotted paths, so the names
 * placed here must match those in the tables. currentZoomObject, the name of the tool last picked,
 * decides which targets of the close-up answer or are hinted at.
 */
#include "treatments/rabbit/RT2/Step_RT2.hpp"

#include "rt/stage.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT2/Settings_RT2.hpp"
#include "treatments/rabbit/RT2/paste/PasteMixer_RT2.hpp"
#include "treatments/rabbit/RT2/patient/Mc_Rabbitface_7.hpp"
#include "treatments/rabbit/RT2/props/Layout_RT2.hpp"
#include "treatments/rabbit/RT2/props/Props_RT2.hpp"
#include "treatments/rabbit/RT2/sound/Cues_RT2.hpp"
#include "treatments/rabbit/RT2/zoom/TeethZoom_RT2.hpp"

namespace {
using namespace art;
using namespace layout_rt2;
using rt::Look;

constexpr Spot kInjectionSpot{508, 215};
constexpr std::uint32_t steel = 0xB0BEC5;

// A row describes the twin carried on the pointer for one tool, named "D" plus the tool's name.
// `tip` is true for those whose tools rub with `dghit`: the hole cleaner of the close-up, the
// shower and the polisher.
struct TwinRow {
  const char* name;
  const char* caption;
  std::uint32_t colour;
  double w;
  double h;
  bool tip;
};
const TwinRow kTwins[] = {
    {"Dinjection", "injection", 0xE1F5FE, 90, 26, false},
    {"Dmagnifier", "magnifier", 0xFFF59D, 70, 70, false},
    {"Dneedleremover", "carrot picker", steel, 34, 90, false},
    {"Dcavityremover", "hole cleaner", steel, 34, 90, false},
    {"Dcavityremover1", "hole cleaner", steel, 34, 90, true},
    {"Dshower", "shower", 0x4FC3F7, 60, 70, true},
    {"Dwaterremover", "water sucker", 0x90A4AE, 40, 90, false},
    {"Dpolisher", "polisher", 0xCE93D8, 44, 80, true},
};

rt::Pose at(Spot s) { return {s.x, s.y}; }

// Turns an index from 0 into a name from 1: numbered("cv", 0) is "cv1".
std::string numbered(const char* prefix, std::size_t i) { return prefix + std::to_string(i + 1); }
}  // namespace

Step_RT2::Step_RT2() : TreatmentStep(rt2Settings()) {
  cues = CuePlayer(cues_rt2::table);
  placeArt();
  listTools();
  listOverlays();
  // Runs last because it asks the overlays for their buttons and back rows, which listOverlays
  // must have filled by then.
  listTables();
}

void Step_RT2::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE8F5E9));
  placeFrameworkBelow();
  place<Mc_Rabbitface_7>("rabbit").pose(at(kRabbit));
  place("bodyhit", hitArea(300, 260)).pose(at(kRabbit));
  place("injectionhit", hitArea(60, 60)).pose(at(kInjectionSpot));
  place("hitstar", hitArea(20, 20)).pos(400, 130);
  for (std::size_t i = 0; i < kAreas.size(); ++i)
    place<PolishArea_RT2>(numbered("hp", i)).pose(at(onPatient(kAreas[i])));
  place<injectiontochnecopy_75>("injection1").pose(at(kInjectionSpot));
  place<SwipeArrow_RT2>("arr").pos(kInjectionSpot.x + 60, kInjectionSpot.y + 10);

  place<Mc_RabbitteethZoom_115>("zoomPanel");
  place<Mc_Tray_131>("tray").pos(245, 378);
  place<Mc_rabbitpaste_135>("brushMiniGame");
  for (std::size_t i = 0; i < kAreas.size(); ++i)
    place("ht" + std::to_string(i + 1), hitArea(90, 60)).pose(at(kAreas[i]));

  for (const TwinRow& t : kTwins)
    place(t.name, made<Twin_RT2>(std::string(t.caption), t.colour, t.w, t.h, t.tip))
        .pos(PARKED_X, 0);
  for (const FruitRow_RT2& f : kFruits_RT2)
    place("D" + std::string(f.name),
          made<Twin_RT2>(std::string(f.name), f.colour, 60.0, 48.0, false))
        .pos(PARKED_X, 0);
  place<NeedleRemovercarrotcopy3_181>("Dneedleremover11").pos(PARKED_X, 0);
  place<BrushTwin_RT2>("Dbrush").pos(PARKED_X, 0);
  placeFrameworkAbove();
}

void Step_RT2::listTools() {
  // Makes the entry for a tool that is carried and dropped; `drop` holds the tool's name.
  // GameState_T stays "pause" from the pick until the clean-up sets "menu" again, so a tool that
  // skipped its clean-up would leave the state at "pause".
  const auto carried = [this](const char* drop, std::function<void()> handler) {
    return TreatmentTool{.name = drop,
                         .afterPick = [this] { GameState_T = "pause"; },
                         .onDrop = std::move(handler),
                         .cleanUp = [this] { GameState_T = "menu"; },
                         .dropUnlessBusy = true};
  };
  tools = {
      {.name = "injection",
       .kind = ToolKind::Trace,
       .onDrop = [this] { dropInjection(); },
       .onMove = [this] { refuseInjection(); },
       .dropUnlessBusy = true},
      carried("magnifier", [this] { dropMagnifier(); }),
      carried("needleremover", [this] { dropNeedleremover(); }),
      carried("cavityremover", [this] { dropCavityRemover(); }),
      {.name = "needleremover1",
       .kind = ToolKind::Carry,
       .twin = "Dneedleremover11",
       // The remover on the finger shows what the close-up's remover holds: a piece, or none.
       .afterPick =
           [this] {
             auto remover = clip("zoomPanel.needleremover1");
             if (remover && remover->currentFrame() != 1)
               dragObject->gotoAndStop(remover->currentLabel());
             else
               dragObject->gotoAndStop(1);
           },
       .onMove =
           [this] {
             // Frame 1 means an empty remover, which looks for a piece unless a step is working.
             // On another frame it holds a piece, and the same movement is passed to the tray
             // instead.
             if (dragObject->currentFrame() == 1) {
               if (!busy) removeCarrot();
             } else {
               carrotTray.move(*this);
             }
           },
       .staysOnRelease = [this] { return carrotTray.staysOnRelease(); }},
      {.name = "cavityremover1",
       .kind = ToolKind::Rub,
       .onDrop = [this] { cavities.move(*this); },
       .onMove =
           [this] {
             // Pointer moves count only with the button held; the release runs the same rubbing
             // step once more through onDrop.
             if (rt::Stage* s = stage(); s && s->buttonDown()) cavities.move(*this);
           },
       .dropUnlessBusy = true},
      {.name = "shower",
       .kind = ToolKind::Rub,
       .loops = {SoundController_RT2::SOUND_SHOWER},
       .afterPick = [this] { playEffects("shower"); },
       .onMove = [this] { shower.move(*this); }},
      {.name = "waterremover", .onDrop = [this] { removeWater(); }, .dropUnlessBusy = true},
      {.name = "polisher",
       .kind = ToolKind::Rub,
       .loops = {SoundController_RT2::SOUND_POLISHER},
       .afterPick = [this] { playEffects("polisher"); },
       .onMove = [this] { polish.move(*this); }},
      // Tapped: the mixer while it is dry, the close-up with the brush on the pointer once it
      // has paste. On the pointer it brushes and stays there when the finger lifts.
      {.name = "brush",
       .kind = ToolKind::Click,
       .onMove =
           [this] {
             if (dragObject->currentFrame() == 2) startBrushing();
           },
       .onClick = [this] { pressBrush(); },
       .staysOnRelease = [] { return true; }},
  };
  for (const FruitRow_RT2& f : kFruits_RT2)
    tools.push_back({.name = f.name,
                     .onDrop = [this] { dropFruits(); },
                     .cleanUp =
                         [this] {
                           // Putting a fruit back keeps the hand on Start or Pour.
                           const std::string h = hand() ? hand()->currentLabel() : "";
                           // The mixer's buttons answer only while the hand shows their label (see
                           // handShows), so the label is saved here and afterPutBack restores it.
                           // Another label is saved as empty, which restores nothing.
                           keptHand_ = (h == "h_mixerstart" || h == "h_mixerpour") ? h : "";
                         }});

  trace = {.onTraced = [this] { afterTrace(); }};
  carrotTray = {.tray = "tray",
                .dropArea = "intray",
                .onArrive = [this] { afterCarrotInTray(); },
                .pointerInside = true,
                .canDrop = [this] { return clip("tray")->currentLabel() == "act1"; }};

  for (std::size_t i = 0; i < kCavities.size(); ++i)
    cavities.targets.push_back("zoomPanel.inzoompanel." + numbered("cv", i));
  cavities.movesPerStep = CAVITY_RUBS;
  cavities.rubWith = "dghit";
  cavities.everyTargetTouched = true;
  cavities.onCount = [this](int) { armGlow(5); };
  cavities.onTargetClean = [this](const std::string&) {
    handTo(1);
    ++cavityCount;
  };
  cavities.onAllClean = [this] { afterCavities(); };

  // One index ties the lists together: for i = 2 the close-up's fm3 is brushed under ht3, the
  // mouth's fm3.inf is showered and hp3 is polished. brushing.targets and brushing.areas must
  // therefore keep the same length and order.
  for (std::size_t i = 0; i < kAreas.size(); ++i) {
    brushing.targets.push_back("zoomPanel.inzoompanel." + numbered("fm", i));
    brushing.areas.push_back(numbered("ht", i));
    shower.targets.push_back("rabbit.inrabbit.mouth." + numbered("fm", i) + ".inf");
    polish.targets.push_back(numbered("hp", i));
  }
  brushing.movesPerStep = BRUSH_RUBS;
  brushing.framesPerStep = FOAM_FRAMES_PER_STEP;
  brushing.rubWith = "dghit";
  brushing.everyTargetTouched = true;
  brushing.canRub = [this] { return standsAtEnd("zoomPanel"); };
  brushing.onCount = [this](int) { playEffects("brush"); };
  brushing.onStep = [this](const std::string& foam) {
    // The dirt under the first, second and fifth areas fades by half at each step there.
    const std::string area = foam.substr(foam.size() - 1);
    // The last character of the target's path is its area number: fm5 gives "5" and fades dust3.
    // From full alpha two steps reach 0 (1, 0.5, 0), and the max keeps further steps from going
    // below. Reading one character is enough only up to area 9.
    const char* dust = area == "1" ? "dust1" : area == "2" ? "dust2" : area == "5" ? "dust3" : "";
    if (auto d = *dust ? zoomTeeth(dust) : nullptr) d->alpha = std::max(0.0, d->alpha - 0.5);
  };
  brushing.onTargetClean = [this](const std::string&) { ++foamCount; };
  brushing.onAllClean = [this] { afterBrushing(); };

  shower.movesPerStep = SHOWER_RUBS;
  shower.rubWith = "dghit";
  shower.everyTargetTouched = true;
  shower.canRub = [this] { return markShows("shower", "blank"); };
  shower.onCount = [this](int) {
    promptOff();
    handTo(1);
  };
  shower.onTargetClean = [this](const std::string& inf) {
    // "rabbit.inrabbit.mouth.fmN.inf"
    const std::size_t n = std::size_t(inf[inf.size() - 5] - '1');
    // For fm3 the character fifth from the end is '3', so n is 2. A character below '1' wraps
    // round to a huge size_t, which this test also keeps out of the array.
    if (n < washed.size()) washed[n] = true;
    // Only the first washed area starts the water; later ones find waterIn set. The flag also
    // makes setVisibility hide the dust and fill the water on a new mouth.
    if (!waterIn) {
      waterIn = true;
      if (auto w = mouth("water"); w && w->currentFrame() == 1) w->gotoAndPlay(2);
    }
    ++showerCount;
  };
  shower.onAllClean = [this] { afterShower(); };

  polish.rubWith = "dghit";
  polish.everyTargetTouched = true;
  polish.onTargetClean = [this](const std::string& area) {
    const std::size_t n = std::size_t(area.back() - '1');
    // Area hp4 gives n = 3. The finished area then moves to where the unused twins wait, away from
    // the polisher, and setVisibility at once clears a stain that depends on it.
    if (n < p.size()) p[n] = true;
    if (auto a = child(area)) a->x = PARKED_X;
    setVisibility();
  };
  polish.onAllClean = [this] { afterPolish(); };
}

void Step_RT2::listOverlays() {
  zoom = {.clip = "zoomPanel",
          .state = "zoomScreen",
          .closeUp = true,
          .closeLabel = "goback",
          .backLabel = "zoomEnd",
          .closeButton = "btnPanelClose",
          .openCue = "popup",
          .onTop = false,  // the hint hand, the popups and the carrot tray stay above it
          .fresh = true,   // all the germs, pieces and cavities again at every opening
          .clickOnClose = true,
          .promptOnClose = true,
          .onClose =
              [this] {
                // The tray and the germ sound are not part of the panel, so shutting it would
                // leave them as they were; they are reset here together with the hand and the
                // glow.
                handTo(1);
                disarmGlow();
                clip("tray")->gotoAndStop(1);
                playEffects("germstop");
              },
          .onBack =
              [this] {
                handTo(1);
                playEffects("germstop");
              },
          .afterClose = [this] { afterZoomPanel(); }};
  mixerGame = {.clip = "brushMiniGame",
               .state = "miniGame",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "miniGameEnd",
               .closeButton = "btn_miniGameClose",
               .openCue = "popup",
               .onTop = false,
               .fresh = true,  // an empty mixer and all six fruits at every opening
               .clickOnClose = true,
               .promptOnClose = false,
               .onClose =
                   [this] {
                     stopSound(SoundController_RT2::SOUND_MIXER);
                     stopSound(SoundController_RT2::SOUND_HIGHLIGHT);
                     handTo(1);
                   },
               .onBack = [this] { handTo(1); },
               .afterClose = [this] { afterbrushMiniGame(); }};
}

void Step_RT2::listTables() {
  loop = loopHead();
  loop.insert(loop.end(), {Block::CursorShow, Block::EndOfPlay, Block::CursorPlace,
                           Block::SetVisibility, Block::GlowCountdown, Block::IdlePrompt});

  buttons = {zoom.button(*this), mixerGame.button(*this)};
  backRows = {zoom.backRow(*this), mixerGame.backRow(*this)};

  for (std::size_t i = 0; i < kGerms.size(); ++i) {
    const std::string germ = numbered("g", i);
    taps.push_back({germ,
                    [this] { return currentZoomObject == "magnifier" && standsAtEnd("zoomPanel"); },
                    [this, germ] { tapGerm(germ); }});
  }
  const auto handShows = [this](const char* label) {
    // A button answers only when the game is fully open and the hand shows the label given. The
    // hand thus also keeps the order: Start and Pour can't both be live, since it shows one label
    // at a time.
    return
        [this, label] { return standsAtEnd("brushMiniGame") && hand()->currentLabel() == label; };
  };
  taps.push_back({"mixer_BtnStart", handShows("h_mixerstart"), [this] { startMixer(); }});
  taps.push_back({"mixer_BtnPour", handShows("h_mixerpour"), [this] { pourPaste(); }});

  hovers = {
      {"h1", [this] { return trace.shown; }, [this] { trace.move(*this, "h1"); }},
      {"h2", [this] { return trace.shown; }, [this] { trace.move(*this, "h2"); }},
  };

  const auto markBlank = [this](const char* icon) {
    return [this, icon] { return markShows(icon, "blank"); };
  };
  // A row points the hand only while its tool's work is undone, read from a done flag or from a
  // checklist mark that is still blank.
  handRows = {
      {.twin = "Dinjection", .when = markBlank("injection"), .label = "h_injection"},
      {.twin = "Dmagnifier", .when = [this] { return !isMagnifierActDone; }, .label = "h_mouth"},
      {.twin = "Dneedleremover", .when = [this] { return !isNeedleActDone; }, .label = "h_mouth"},
      {.twin = "Dcavityremover", .when = [this] { return !isCavityActDone; }, .label = "h_mouth"},
      {.twin = "Dwaterremover", .when = markBlank("waterremover"), .label = "h_mouth"},
      {.twin = "Dshower", .when = markBlank("shower"), .label = "h_mouth1"},
      {.twin = "Dpolisher", .when = markBlank("polisher"), .label = "h_mouth1"},
  };
  for (const FruitRow_RT2& f : kFruits_RT2)
    handRows.push_back({.twin = "D" + std::string(f.name),
                        .when =
                            [this] {
                              // Either lookup may find nothing, hence the null tests below. A
                              // fruit's hint ends once the jar stands on frame 3 or the paste has
                              // left frame 1.
                              auto jar = mini("mixer");
                              auto paste = mini("mixer.toothpaste");
                              return jar && paste && jar->currentFrame() != 3 &&
                                     paste->currentFrame() == 1;
                            },
                        .label = "h_mixer"});

  // The glow cue only points the hint hand, at a target of the open close-up still untreated.
  const auto inZoom = [this](const char* prefix, std::size_t count) {
    return [this, prefix, count] {
      // The targets are looked up at each call, since the close-up is remade at every opening and
      // saved pointers would belong to an old one. The captures are by value because the returned
      // function outlives the call that made it.
      std::vector<std::shared_ptr<rt::DisplayObject>> out;
      for (std::size_t i = 0; i < count; ++i)
        if (auto t = zoomTeeth(numbered(prefix, i))) out.push_back(t);
      return out;
    };
  };
  glowCues = {
      {.when = [this] { return currentZoomObject == "magnifier" && !isMagnifierActDone; },
       .targets = inZoom("g", GERMS),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when =
           [this] {
             // Only an empty remover is shown the pieces; with a piece on it the next goal is the
             // tray.
             return dragObject && dragObject->currentFrame() == 1 &&
                    currentZoomObject == "needleremover1";
           },
       .targets = inZoom("c", PIECES),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
      {.when = [this] { return dragObject && currentZoomObject == "cavityremover1"; },
       .targets = inZoom("cv", CAVITIES),
       .untreated = clipAtFrame(1),
       .pointHand = true,
       .quiet = true},
  };
}

// ---- Hooks ----

void Step_RT2::setInitState() {
  TreatmentStep::setInitState();
  if (auto inj = clip("injection1")) inj->gotoAndStop("blank");
}

void Step_RT2::afterCurtainOpen() {
  patientTo("shaking");
  for (const TrayTable& t : settings.trays)
    if (auto tray = clip(t.name)) tray->gotoAndPlay(2);
}

// The hint hand follows the held tool only while no step is working.
void Step_RT2::SetHand() {
  if (!busy) TreatmentStep::SetHand();
}

void Step_RT2::afterPick() {
  // The put-back hook does not clear this name, so the taps and glow cues keep testing the last
  // tool picked. With no target the old name stands.
  if (targetObject) currentZoomObject = targetObject->name;
  SetHand();
}

void Step_RT2::afterPutBack() {
  if (!keptHand_.empty()) handTo(keptHand_);
  keptHand_.clear();
}

void Step_RT2::releaseWithNothingHeld() {
  if (trace.shown) trace.release();
}

// The fourth star, whichever tool gave it, makes the brush available.
void Step_RT2::afterStar() {
  if (toolCount == 4) unlock("brushChk");
}

void Step_RT2::afterLaughs() { patientTo("normal"); }

// Against the clock the report may come while a tool is on the finger (the time ran out): the
// tool goes back, so that nothing is held under the report.
void Step_RT2::atShowLevelUp() { putAwayAtEnd(); }

void Step_RT2::afterNo() {
  // Counts the passes of the refusal: with NO_PASSES at 3, two calls would return here and the
  // third would reset the count and bring back the shaking pose.
  if (++noCount < NO_PASSES) return;
  isNoPlay = false;
  noCount = 0;
  patientTo("shaking");
}

void Step_RT2::showIcon(const std::string& icon) {
  if (auto i = iconOf(icon)) i->visible = true;
}

std::shared_ptr<rt::Clip> Step_RT2::mouth(const std::string& part) const {
  return clip(part.empty() ? "rabbit.inrabbit.mouth" : "rabbit.inrabbit.mouth." + part);
}

std::shared_ptr<rt::Clip> Step_RT2::zoomTeeth(const std::string& part) const {
  return clip("zoomPanel.inzoompanel." + part);
}

std::shared_ptr<rt::Clip> Step_RT2::mini(const std::string& part) const {
  return clip("brushMiniGame.inMini." + part);
}

// What is done stays done on the mouth of whatever pose the rabbit shows: a new pose brings a
// new mouth, which starts as the first one did.
void Step_RT2::setVisibility() {
  // This runs from the loop's SetVisibility block as well as after each polished area, so the
  // changes below must bear repeating. The tests for frame 1 pick out parts not yet brought up to
  // date and leave alone those already moving or treated.
  if (currentFrame() != 1) return;
  auto m = mouth();
  if (!m) return;
  // A polished mouth stands on frame 2, and the next test then skips the rest, which applies to a
  // mouth still on frame 1.
  if (isPolisherActDone && m->currentFrame() != 2) m->gotoAndStop(2);
  if (m->currentFrame() != 1) return;
  const auto gone = [&](const char* prefix, std::size_t count, bool park) {
    for (std::size_t i = 0; i < count; ++i)
      if (auto c = m->childAs<rt::Clip>(numbered(prefix, i))) {
        c->gotoAndStop("blank");
        if (park) c->x = GONE_X;
      }
  };
  if (isMagnifierActDone) gone("g", GERMS, false);
  if (isNeedleActDone) gone("c", PIECES, true);
  if (isCavityActDone) gone("cv", CAVITIES, true);
  for (std::size_t i = 0; i < FOAMS; ++i) {
    auto fm = m->childAs<rt::Clip>(numbered("fm", i));
    if (!fm) continue;
    if (isBrushActDone && fm->currentFrame() == 1) fm->gotoAndStop(3);
    if (auto inf = fm->childAs<rt::Clip>("inf"); inf && washed[i] && inf->currentFrame() == 1)
      inf->gotoAndStop(2);
  }
  if (waterIn)
    for (const char* d : {"dust1", "dust2", "dust3"})
      if (auto o = m->child(d)) o->visible = false;
  if (auto w = m->childAs<rt::Clip>("water"); w && w->currentFrame() == 1) {
    // Water still on frame 1 belongs to a new mouth. If the pose changes after the first washed
    // area, it jumps straight to "full" instead of rising again; during the removal it starts from
    // "remove". Once waterGone is set and waterRemoving is cleared, it stays on frame 1.
    if (waterIn && !waterRemoving && !waterGone) w->gotoAndStop("full");
    if (waterRemoving) w->gotoAndPlay("remove");
  }
  if (auto r = m->childAs<rt::Clip>("waterremover1"); r && waterRemoving && r->currentFrame() == 1)
    r->gotoAndStop(2);
  if (auto t = m->childAs<rt::Clip>("teeth")) {
    if (teethClean && t->currentFrame() == 1) t->gotoAndStop(2);
    // Stains 1 to 3 hang on areas 2, 4 and 6. After hp4 is polished p[3] is true, so stained[1] is
    // false and stain2 turns transparent, while the other two keep their state.
    const bool stained[] = {!p[1], !p[3], !p[5]};
    for (int i = 0; i < 3; ++i)
      if (auto s = t->child("stain" + std::to_string(i + 1))) s->alpha = stained[i] ? 1 : 0;
  }
}
