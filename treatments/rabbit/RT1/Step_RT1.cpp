/*
 * Sets up a treatment scene as data and answers the framework's hooks for it. The constructor
 * first places the art, then fills tables of tools, overlays, buttons, hovers, hint hands and glow
 * cues, whose lambdas call back into the step's own methods. The overlays have to be filled before
 * the tables, because the tables ask them for their button and back rows. During play a tool's
 * callback finds the target it touched, sets a flag under that target's name and counts it, and
 * the last count finishes the tool. Such flags, the marks of the tools and the colours in Cb are
 * the shared state from which setVisibility redraws the rabbit.
 */
#include "treatments/rabbit/RT1/Step_RT1.hpp"

#include "rt/stage.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/rabbit/RT1/Settings_RT1.hpp"
#include "treatments/rabbit/RT1/panels/Panels_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Rabbit_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"
#include "treatments/rabbit/RT1/props/Props_RT1.hpp"
#include "treatments/rabbit/RT1/sound/Cues_RT1.hpp"
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"
#include "treatments/rabbit/RT1/zoom/ZoomPanel_RT1.hpp"

namespace {
using namespace art;
using rt::Look;

// Each row becomes one Twin_RT1, built from the caption, the colour and the two switches, and
// starts off screen at PARKED_X.
struct TwinRow {
  const char* name;
  const char* caption;
  std::uint32_t color;
  bool tip;
  bool spray;
};
const TwinRow kTwins[] = {
    {"Dtowel", "towel", 0x81D4FA, false, false},
    {"Dcotton", "cotton wool", 0xFFFFFF, false, false},
    {"Dpowder", "powder", 0xFAFAFA, true, false},
    {"Dbandage", "bandage", 0xFFF8E1, false, false},
    {"Dneedleremover", "thorn tweezers", 0xB0BEC5, false, false},
    {"Dneedleremover1", "tweezers with a thorn", 0xB0BEC5, false, false},
    {"Dnailcutter", "nail clipper", 0x90A4AE, false, false},
    {"Dnailcutter1", "nail clipper", 0x90A4AE, true, false},
    {"Dinjection", "injection", 0xB3E5FC, false, false},
    {"Dspray1", "spray", 0xCE93D8, false, true},
};

// The hit areas of the scene that lie where their targets are.
struct AreaRow {
  // A string of its own rather than a pointer, since the numbered names are put together at run
  // time.
  std::string name;
  double x, y, w, h;
};

// Ten areas have fixed places; the others are worked out from the target tables, so moving a
// thorn, sore spot or wound in its table moves its area too. The number in a name is the row's
// place in the table, counted from 1. Other methods rebuild these names from the target's number
// (sp4 leads to hitsp4), so the rows have to stay in number order.
std::vector<AreaRow> areas() {
  std::vector<AreaRow> out = {
      {"hitstar", 440, 60, 40, 40},       {"bodyhit", 440, 200, 320, 220},
      {"injectionhit", 452, 255, 70, 50}, {"nailhit1", 661, 290, 50, 40},
      {"nailhit2", 254, 308, 50, 40},     {"hitspray1", 360, 150, 80, 70},
      {"hitspray2", 470, 120, 80, 70},    {"hitspray3", 590, 130, 80, 70},
      {"hitspray4", 400, 260, 80, 70},    {"hitspray5", 540, 250, 80, 70},
  };
  int i = 1;
  // A thorn's area is set 8 above the thorn's own y: one at y 200 gets its area at y 192.
  for (const rt1::TargetPlace& t : rt1::kThorns)
    out.push_back({"hitn" + std::to_string(i++), t.x, t.y - 8, 26, 30});
  i = 1;
  for (const rt1::TargetPlace& t : rt1::kSoreSpots)
    out.push_back({"hitsp" + std::to_string(i++), t.x, t.y, 22, 22});
  i = 1;
  for (const rt1::TargetPlace& t : rt1::kWounds)
    out.push_back({"hitb" + std::to_string(i++), t.x, t.y, 36, 26});
  return out;
}
}  // namespace

Step_RT1::Step_RT1() : TreatmentStep(rt1Settings()) {
  cues = CuePlayer(cues_rt1::table);
  placeArt();
  listTools();
  listOverlays();
  listTables();
}

// Later children lie in front of earlier ones, so the order of the calls is also the layering of
// the scene.
void Step_RT1::placeArt() {
  place("room", Look::rect({0, 0, 800, 480}, 0xE8F5E9));
  placeFrameworkBelow();
  // The patient first of the scene's clips, so that a hint for a spot finds the spot on it.
  place<Rabbitfrontbodybed_14>("rabbit");
  for (const AreaRow& a : areas()) place(a.name, hitArea(a.w, a.h)).pos(a.x, a.y);
  place<powderdrop_72>("powder1");
  place<Mc_Tray_65>("tray").pos(590, 400);
  // An off-screen box under the name of the second tweezers tool; removeNeedle hides it before it
  // puts Dneedleremover1 on the pointer by code.
  place("needleremover1", Look::rect(box(10, 10), 0)).pos(PARKED_X, 0);
  // The bin is two clips at the same position. Keep this one before the bandage copies b1 to b5
  // and frontdustbin after them, or a falling bandage is drawn in front of the whole bin.
  place("backdustbin", made<Dustbin_RT1>(false)).pos(180, 405);
  for (int i = 1; i <= 3; ++i) place<SprayStar_RT1>("star" + std::to_string(i));
  place<StarBurst>("starMc1");
  for (int i = 1; i <= WOUNDS; ++i)
    place<Mc_bandageall_26>("b" + std::to_string(i)).pos(PARKED_X, 0);
  place("frontdustbin", made<Dustbin_RT1>(true)).pos(180, 405);
  place<Mc_pet_bandage_165>("bandagePanel");
  place<Mc_pet_spary_175>("sprayPanel");
  place<Mc_RabbitZoom_121>("zoomPanel");
  for (const TwinRow& t : kTwins)
    place(t.name, made<Twin_RT1>(std::string(t.caption), t.color, t.tip, t.spray)).pos(PARKED_X, 0);
  placeFrameworkAbove();
  // Places for the three stars that applySpray plays together at its end; star1 takes the first
  // entry, 360 by 150.
  const rt::Pose starPlaces[] = {{360, 150}, {470, 110}, {580, 160}};
  for (int i = 1; i <= 3; ++i) {
    auto s = child("star" + std::to_string(i));
    s->x = starPlaces[i - 1].x;
    s->y = starPlaces[i - 1].y;
  }
}

void Step_RT1::listTools() {
  // A path depends only on the tables and the patient's name, not on the pose that shows, so lists
  // made once here stay good when the rabbit changes its pose.
  const auto paths = [this](const auto& table) {
    std::vector<std::string> out;
    for (const rt1::TargetPlace& t : table) out.push_back(targetPath(std::string(t.name)));
    return out;
  };
  towel = {.targets = paths(rt1::kDust),
           .movesPerStep = DUST_MOVES,
           .pointerInside = true,
           .onCount =
               [this](int) {
                 promptOff();
                 playEffects("towel");
                 handTo(1);
                 disarmGlow();
               },
           .onTargetClean = [this](const std::string& path) { dustWiped(path); }};
  // canRub turns false when scratchHealed has counted the last scratch, which ends the rubbing
  // even if the pointer keeps moving.
  cotton = {.targets = paths(rt1::kScratches),
            .movesPerStep = SCRATCH_MOVES,
            .pointerInside = true,
            .canRub = [this] { return !isCottonActDone; },
            .onCount = [this](int) { cottonCounted(); },
            .onTargetClean = [this](const std::string& path) { scratchHealed(path); }};
  // removeNeedle starts this carry with pick, dropNeedle passes it the moves, and the arrival over
  // the tray runs needleInTray.
  thorns = {.tray = "tray", .dropArea = "intray", .onArrive = [this] { needleInTray(); }};
  // The line runs from h1 to h2 and has to be drawn in one go, as letting go starts it again.
  // Clearing LineDraw at the end also turns off the h1 and h2 hovers and the release hook, which
  // both ask for it.
  trace = {.arrow = "zoomPanel.arr",
           .first = "h1",
           .second = "h2",
           .restartOnRelease = true,
           .onTraced = [this] {
             // The shot counts once the line is traced: a close-up closed while it plays keeps it.
             isInjectionActDone = true;
             playEffects("injectionstop");
             playEffects("rabbit2");
             LineDraw = false;
             playEffects("popup");
             if (auto shot = inZoom("injection1")) shot->gotoAndPlay(2);
           }};

  // Some treatments take several entries in turn. The thorn is pulled with needleremover and
  // carried with needleremover1; nailcutter is dropped on the scene, while nailcutter1 can be
  // picked only with the close-up open.
  tools = {
      {.name = "towel",
       .kind = ToolKind::Rub,
       .onMove =
           [this] {
             // rfind from position 0 is a test for the beginning of the name: "d4" passes, "scr2"
             // does not. The cotton below uses the same test with "scr".
             if (strng.rfind('d', 0) == 0) towel.move(*this);
           }},
      {.name = "cotton",
       .kind = ToolKind::Rub,
       .held = IconLook::frame(2),
       .returned = IconLook::frame(1),
       .onMove =
           [this] {
             if (strng.rfind("scr", 0) == 0) cotton.move(*this);
           }},
      {.name = "inpowder",
       .twin = "Dpowder",
       .icon = "panel1.powder",
       .mark = "powderChk",
       .afterPick = [this] { clip("powder1")->gotoAndStop("blank"); },
       .onMove = [this] { applyPowder(); }},
      {.name = "bandage", .onDrop = [this] { applyBandage(); }},
      {.name = "needleremover",
       .kind = ToolKind::Carry,
       .onMove =
           [this] {
             // A mark at "blank" belongs to a tool whose turn has come and whose work is not
             // finished; needleInTray gives the bandage that label after the last thorn.
             if (markShows("needleremover", "blank")) removeNeedle();
           }},
      {.name = "needleremover1",
       .kind = ToolKind::CodeAttached,
       .twin = "Dneedleremover1",
       .onMove = [this] { dropNeedle(); },
       .staysOnRelease = [this] { return thorns.staysOnRelease(); }},
      {.name = "nailcutter", .onDrop = [this] { dropCutter(); }},
      {.name = "nailcutter1",
       .canPick = [this] { return zoom.isOpen(*this); },
       .onMove = [this] { nailCutting(); }},
      {.name = "nailcutter2",
       .twin = "Dnailcutter1",
       .icon = "zoomPanel.nailcutter1",
       .canPick =
           [this] {
             // The clipper can be taken only when its clip stands at "end". Picking it up sets the
             // clip to "blank", so the test then fails until the clip reaches "end" again.
             // afterPick uses the clip without a check because this test has already found it.
             auto cutter = inZoom("inzoompanel.nailcutter2");
             return cutter && cutter->currentLabel() == "end";
           },
       .afterPick = [this] { inZoom("inzoompanel.nailcutter2")->gotoAndStop("blank"); },
       .onMove = [this] { nailCutting(); }},
      {.name = "injection",
       .kind = ToolKind::Trace,
       .onDrop = [this] { dropSyringe(); },
       .onMove =
           [this] {
             if (!isInjectionActDone && pointerOver("bodyhit")) patientTo("legup2");
           }},
      {.name = "spray",
       .twin = "Dspray1",
       .canPick =
           [this] {
             // Frame 1 of the icon means that no spray has been chosen. There a click opens the
             // panel and picking is refused; once onChoose has moved the icon to a later frame, it
             // is the other way round.
             auto icon = iconOf("spray");
             return icon && icon->currentFrame() > 1;
           },
       .afterPick =
           [this] {
             // The copy on the pointer takes the look chosen in the panel, provided its inner clip
             // has a label of that name.
             if (auto in = clip("Dspray1.inspray"); in && in->hasLabel(statics.sprayName))
               in->gotoAndStop(statics.sprayName);
             playEffects("spray");
           },
       .onDrop =
           [this] {
             stopSound(SoundController_RT1::SOUND_SPRAY);
             applySpray();
           },
       .onMove = [this] { applySpray(); },
       .onClick = [this] { openSprayPanel(); }},
  };
}

void Step_RT1::listOverlays() {
  // The first callback runs when the panel has closed and brings back the icon that was hidden
  // while the colour was open. The second takes the colour, and selectBandage then closes the
  // panel itself.
  bandagePanel = bandageColourOverlay(
      [this] {
        afterBandagePanel();
        if (auto icon = iconOf("bandage")) icon->visible = true;
      },
      [this](const std::string& color) { selectBandage(color); });
  bandagePanel.backLabel = "bandagepanelEnd";  // its art's own label for the back key's stop
  // Closed by the back key it goes shut at once; its choice sets the spray icon.
  sprayPanel = {.clip = "sprayPanel",
                .state = "sprayPanel",
                .closeLabel = "goback",
                .closeButton = "btnSprayClose",
                .clickOnClose = true,
                .promptOnClose = false,
                .itemPrefix = "S_",
                .onChoose = [this](const std::string& spray) {
                  statics.sprayName = spray;
                  if (auto icon = iconOf("spray"); icon && icon->hasLabel(spray))
                    icon->gotoAndStop(spray);
                  // A choice is final for this opening: the panel closes after the name is stored
                  // and the icon is set.
                  sprayPanel.close(*this);
                }};
  zoom = {.clip = "zoomPanel",
          .state = "zoomScreen",
          .closeUp = true,
          .closeLabel = "goback",
          .backLabel = "zoomEnd",
          .openCue = "popup",
          // The close-up's pictures are made anew at each opening; so are its counts.
          .rewind =
              [this] {
                // Only the counts go back to 0. isNailCuttingDone and isInjectionActDone are left
                // alone, so opening the close-up again does not undo a finished act.
                nailCount = 0;
                trace.lineCounter = 0;
              },
          .afterClose = [this] { afterZoomPanel(); }};
}

void Step_RT1::listTables() {
  loop = loopHead();
  // setBGlow sits in the loop because a change of pose brings fresh bandages without glow or mouse
  // input; a later pass gives them both again.
  loop.insert(loop.end(), {Block::EndOfPlay, Block::SetVisibility, Block::GlowCountdown,
                           Block::IdlePrompt, own("bandage glow", [this] { setBGlow(); })});

  buttons = {bandagePanel.button(*this),
             sprayPanel.button(*this),
             {"btnPanelClose",
              [this] {
                // The close-up can be shut with this button only while it shows one of its two
                // pictures, not at its other labels, such as those of opening and leaving.
                auto z = clip("zoomPanel");
                return z && (z->currentLabel() == "injection" || z->currentLabel() == "nailcutter");
              },
              [this] {
                playSound(settings.sounds.click);
                disarmGlow();
                zoom.close(*this);
              }}};
  // Both the bandage and the area on its wound lead to the same tap. The number is captured by
  // value, since the loop variable is gone by the time a tap comes.
  for (int i = 1; i <= WOUNDS; ++i) {
    taps.push_back({"b" + std::to_string(i), {}, [this, i] { tapBandage(i); }});
    taps.push_back({"hitb" + std::to_string(i), {}, [this, i] { tapBandage(i); }});
  }
  // The two ends of the injection line react only while it is being drawn.
  hovers = {{"h1", [this] { return LineDraw; }, [this] { checkHits(); }},
            {"h2", [this] { return LineDraw; }, [this] { checkHits(); }}};

  backRows = {zoom.backRow(*this), bandagePanel.backRow(*this), sprayPanel.backRow(*this)};

  handRows = {
      {.twin = "Dnailcutter",
       .when = [this] { return markShows("nailcutter", "blank"); },
       .label = "h_nailcutter"},
      {.twin = "Dinjection",
       .when = [this] { return markShows("injection", "blank"); },
       .label = "h_injection"},
      {.twin = "Dspray1", .label = "h_body"},
  };

  // The tools on the patient point the hint hand at an untreated target of theirs; the
  // clipper in the close-up lights a long nail.
  const auto onPatient = [this](const char* twin, auto table) {
    // Frame 1 of the scene is the view of the whole body, frame 2 the close-up. The clips are
    // looked up at each call, since a stored one could belong to a pose that no longer shows. A
    // target counts as untreated while it stands at frame 1, which a treated one leaves.
    return GlowCue{.twin = twin,
                   .when = [this] { return currentFrame() == 1; },
                   .targets =
                       [this, table] {
                         std::vector<std::shared_ptr<rt::DisplayObject>> out;
                         for (const rt1::TargetPlace& t : table)
                           if (auto c = target(std::string(t.name))) out.push_back(c);
                         return out;
                       },
                   .untreated = clipAtFrame(1),
                   .pointHand = true,
                   .quiet = true};
  };
  glowCues = {
      onPatient("Dtowel", rt1::kDust),
      onPatient("Dcotton", rt1::kScratches),
      onPatient("Dpowder", rt1::kSoreSpots),
      onPatient("Dneedleremover", rt1::kThorns),
      onPatient("Dbandage", rt1::kWounds),
      {.twin = "Dnailcutter1",
       .when =
           [this] {
             // The scene's frame alone is not enough here, because the injection's picture uses
             // the same close-up.
             auto z = clip("zoomPanel");
             return currentFrame() == 2 && z && z->currentLabel() == "nailcutter";
           },
       .targets =
           [this] {
             std::vector<std::shared_ptr<rt::DisplayObject>> nails;
             for (int i = 1; i <= NAILS; ++i)
               if (auto n = inZoom("inzoompanel.nail" + std::to_string(i))) nails.push_back(n);
             return nails;
           },
       .untreated = clipAtFrame(1)},
  };
}

// ---- Hooks ----

void Step_RT1::setInitState() {
  // The two lists are parallel: an entry in one belongs to the entry at the same index in the
  // other, and removeNeedle erases from both together.
  TreatmentStep::setInitState();
  needleArray.clear();
  needleArray1.clear();
  for (int i = 1; i <= THORNS; ++i) {
    needleArray.push_back("n" + std::to_string(i));
    needleArray1.push_back("hitn" + std::to_string(i));
  }
}

void Step_RT1::afterCurtainOpen() {
  playEffects("rabbitshake");
  patientTo("shaking");
}

void Step_RT1::SetHand() {
  // No hint hand is set while the close-up shows.
  if (currentFrame() == 1) TreatmentStep::SetHand();
}

void Step_RT1::afterPick() {
  // str serves as the name when there is no target object.
  currentZoomObject = targetObject ? targetObject->name : str;
  SetHand();
}

void Step_RT1::afterPress() {
  bandagePanel.choose(*this, str);
  sprayPanel.choose(*this, str);
}

void Step_RT1::afterPutBack() {
  // Contrary to its name, isClickable set to true holds the powder back: applyPowder returns on
  // it. Clearing it here lets the powder work again after a tool is put back.
  isClickable = false;
  stopSound(SoundController_RT1::SOUND_HIGHLIGHT);
  disarmGlow();
  promptOn();
}

void Step_RT1::releaseWithNothingHeld() {
  if (LineDraw) trace.release();
}

void Step_RT1::afterStar() {
  // The spray opens one star before the end. With a starTotal of 8, the seventh star sets its mark
  // to "blank"; the eighth sets isNeedleAttach, which makes canPickUp refuse further tools.
  if (toolCount == settings.starTotal - 1) setMark("spray", "blank");
  if (toolCount == settings.starTotal) isNeedleAttach = true;
}

void Step_RT1::afterLaughs() {
  // The normal pose has its own copies of the bandages, so the glow is set again right after the
  // change.
  patientTo("normal");
  setBGlow();
}

// ---- The patient ----

std::string Step_RT1::targetPath(const std::string& name) const {
  // Returns 0 for a name that is not in the table, which lets the searches below be chained; a
  // body part in the tables must therefore not be numbered 0.
  const auto find = [&name](const auto& table) {
    for (const rt1::TargetPlace& t : table)
      if (t.name == name) return t.bodyPart;
    return 0;
  };
  int part = find(rt1::kDust);
  if (!part) part = find(rt1::kScratches);
  if (!part) part = find(rt1::kSoreSpots);
  if (!part) part = find(rt1::kThorns);
  if (!part) part = find(rt1::kWounds);
  // A bandage lies in the body part of its wound.
  if (!part && name.size() == 2 && name[0] == 'b' && name[1] >= '1' && name[1] <= '5')
    part = rt1::kWounds[std::size_t(name[1] - '1')].bodyPart;
  // For "b4" the part is that of the fourth wound: if that is 2, the path ends in
  // ".inrabbit.bp2.b4". A name found nowhere gives a path through bp0.
  return settings.patient + ".inrabbit.bp" + std::to_string(part) + "." + name;
}

std::shared_ptr<rt::Clip> Step_RT1::target(const std::string& name) const {
  return clip(targetPath(name));
}

void Step_RT1::laugh() {
  playEffects("rabbitlaugh");
  patientTo("laugh");
}

void Step_RT1::starAt(const rt::DisplayObject& where) {
  auto star = clip("starMc1");
  if (!star) return;
  // The target lies deep inside the rabbit's pose, so its origin goes through stage coordinates
  // into the scene's before the star can use it. There is one such star, and a second call moves
  // it while it may still be playing.
  const rt::Point p = globalToLocal(where.localToGlobal({0, 0}));
  star->x = p.x;
  star->y = p.y;
  setChildIndex(star.get(), numChildren() - 1);
  star->gotoAndPlay(2);
}

std::shared_ptr<rt::Clip> Step_RT1::inZoom(const std::string& path) const {
  return clip("zoomPanel." + path);
}

void Step_RT1::parkTwin() {
  handTo(1);
  disarmGlow();
  removeDragObject();
}

void Step_RT1::setVisibility() {
  if (currentFrame() != 1) return;
  // Targets that the pose does not contain are passed over.
  const auto each = [this](const auto& table, auto apply) {
    for (const rt1::TargetPlace& t : table)
      if (auto c = target(std::string(t.name))) apply(std::string(t.name), *c);
  };
  // A finished tool clears its whole group, whatever the single flags say.
  const bool towelDone = markShows("towel", "check");
  const bool cottonDone = markShows("cotton", "check");
  each(rt1::kDust, [&](const std::string& n, rt::Clip& c) {
    if (done(n) || towelDone) c.gotoAndStop("blank");
  });
  each(rt1::kSoreSpots, [&](const std::string& n, rt::Clip& c) {
    if (done(n)) c.gotoAndStop("blank");
  });
  each(rt1::kScratches, [&](const std::string& n, rt::Clip& c) {
    if (done(n) || cottonDone) c.gotoAndStop("blank");
  });
  each(rt1::kThorns, [&](const std::string& n, rt::Clip& c) {
    if (done(n)) c.gotoAndStop(2);
  });
  int i = 0;
  each(rt1::kWounds, [&](const std::string& n, rt::Clip& c) {
    // Read before the early return, so that i also moves on past an untreated wound: with w1 still
    // open and w2 bandaged, w2 correctly gets Cb[1].
    const std::string& look = Cb[std::size_t(i++)];
    if (!done(n)) return;
    c.gotoAndStop(2);
    // "w4" leads to "b4". A bandage already in the bin has the look "blank", which keeps it off
    // the fresh pose.
    if (auto b = target("b" + n.substr(1)); b && b->hasLabel(look)) b->gotoAndStop(look);
  });
  if (isNeedleRemoverActDone)
    for (const std::string& area : needleArray1)
      if (auto a = child(area)) a->mouseEnabled = false;
  if (isInjectionActDone)
    if (auto hit = child("injectionhit")) hit->mouseEnabled = false;
}
