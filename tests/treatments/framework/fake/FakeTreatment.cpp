/*
 * Builds a complete small treatment: its sounds and cue words, its settings, its placeholder art
 * and the scene that joins them. The settings are prepared first and handed to the base class; the
 * constructor then places the art and fills the tables of tools, taps, buttons and reactions. From
 * there the framework calls back into the scene through those tables, and the drop, rub and germ
 * handlers end in finishTool. Clips report back too: the close-up tells the scene when it has
 * opened or closed, and the meal when it is over. Names are the links between settings, art and
 * tables, so a rename must reach all three.
 */
#include "treatments/framework/fake/FakeTreatment.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/PatientPoses.hpp"

namespace {
using S = SoundController_FKT;

// MUSIC_INGAME1 and SOUND_CLICK are both 0, so music and sounds need separate tables to keep their
// numbers apart.
constexpr SoundRow kMusics[] = {{S::MUSIC_INGAME1, "InGame_FKT", 1, true}};
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "Click_FKT"},       {S::SOUND_STAR, "Star_FKT"},
    {S::SOUND_DROP, "Drop_FKT"},         {S::SOUND_LEVELUP, "LevelUp_FKT"},
    {S::SOUND_SMILY, "Smily_FKT"},       {S::SOUND_TOLLYP1, "TollyP1_FKT"},
    {S::SOUND_TOLLYH1, "TollyH1_FKT"},   {S::SOUND_TOLLYH2, "TollyH2_FKT"},
    {S::SOUND_TOLLYH3, "TollyH3_FKT"},   {S::SOUND_TOLLYS1, "TollyS1_FKT"},
    {S::SOUND_TOLLYS2, "TollyS2_FKT"},   {S::SOUND_TOLLYS3, "TollyS3_FKT"},
    {S::SOUND_TOLLYST1, "TollyST1_FKT"}, {S::SOUND_TOLLYST2, "TollyST2_FKT"},
    {S::SOUND_POPUP, "Popup_FKT"},       {S::SOUND_SNEEZE, "Sneeze_FKT"},
    {S::SOUND_RUB, "Rub_FKT", 1, true},
};

// Two words may share a sound: "sneeze" plays SOUND_SNEEZE and "sneezestop" stops it.
constexpr CueRow kCues[] = {
    {"click", S::SOUND_CLICK},     {"star", S::SOUND_STAR},
    {"drop", S::SOUND_DROP},       {"smily", S::SOUND_SMILY},
    {"tollyp1", S::SOUND_TOLLYP1}, {"tollyh1", S::SOUND_TOLLYH1},
    {"tollyh2", S::SOUND_TOLLYH2}, {"tollyh3", S::SOUND_TOLLYH3},
    {"tollys1", S::SOUND_TOLLYS1}, {"tollys2", S::SOUND_TOLLYS2},
    {"tollys3", S::SOUND_TOLLYS3}, {"popup", S::SOUND_POPUP},
    {"sneeze", S::SOUND_SNEEZE},   {"sneezestop", S::SOUND_SNEEZE, Cue::Stop},
    {"rub", S::SOUND_RUB},
};

TreatmentSettings fakeSettings() {
  TreatmentSettings s;
  s.code = "FKT";
  s.petKey = "dog";
  s.sounds = {
      .heartVoices = {S::SOUND_TOLLYH1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST1},
      .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYH1},
  };
  s.patient = "dog";
  s.starAt = "hitstar";
  s.trays = {
      {"panel1", {{"towel", "towelChk", {}, "towel"}, {"cotton", "cottonChk", {}, "cotton"}}, {}},
      {"panel2",
       {{"pills", "pillsChk", {}, "pills"}, {"lens", "lensChk", {}, "magnifying lens"}},
       {"pillsChk"}},
  };
  s.noPress = {"hitbody"};
  // "zoomScreen" must stay the same word as the state given to zoom in the constructor.
  s.blockingStates = {"writingPad", "exitPopup", "zoomScreen"};
  // One star for each tool: two in panel1 and two in panel2.
  s.starTotal = 4;
  s.handLabels = {"h_hitbody", "h_germ2", {"h_nose", "dog.look"}};
  s.stepPoses = {"eat"};
  return s;
}

// The patient: poses by label (placePoses), each a fresh clip with a sore spot on it; "eat"
// plays a meal of six frames inside the pose and tells the scene at its end.
rt::Factory dogPose(const char* caption, int total = 1) {
  return [caption, total] {
    auto pose = rt::make<rt::Clip>();
    pose->frames(total);
    pose->place("sore", rt::Look::ellipse(art::box(30, 30), 0xE53935, caption)).pos(-40, -30);
    // The action holds a bare pointer because the clip owns the action; a shared pointer here
    // would keep the clip alive for good.
    if (total > 1)
      pose->action(total, [p = pose.get()] {
        p->stop();
        tellScene(*p, [](Step_FKT& s) { s.afterMeal(); });
      });
    else
      pose->stop();
    return std::shared_ptr<rt::DisplayObject>(pose);
  };
}

class FakeDog : public rt::Clip {
 public:
  FakeDog() {
    const PatientPose poses[] = {{"sad", dogPose("sad")},
                                 {"tired", dogPose("tired")},
                                 {"happy", dogPose("happy")},
                                 {"sneeze", dogPose("sneeze")},
                                 {"eat", dogPose("eats", Step_FKT::MEAL_FRAMES)}};
    placePoses(*this, "indog", poses);
    place("look", rt::Look::ellipse(art::box(180, 150), 0xD7B899, "dog"), 1, totalFrames());
  }
};

rt::Factory germ() {
  return [] {
    auto g = rt::make<rt::Clip>();
    g->frames(2);
    // The shape exists on frame 1 only, so sending the germ to frame 2 makes it vanish, and the
    // frame number tells whether it is already gone.
    g->place("look", rt::Look::ellipse(art::box(50, 50), 0x7CB342, "germ"), 1, 1);
    g->mouseChildren = false;
    g->action(1, [p = g.get()] { p->stop(); });
    g->action(2, [p = g.get()] { p->stop(); });
    return std::shared_ptr<rt::DisplayObject>(g);
  };
}

// The close-up: rests at 1, opens over 2..4 (moving the scene to its close-up frame), "end" at
// 4 with its two germs and close button; "zoomEnd" at 5 closes it.
class FakeZoomPanel : public rt::Clip {
 public:
  FakeZoomPanel() {
    frames(5);
    label(4, "end");
    label(5, "zoomEnd");
    place("bg", rt::Look::round({-200, -150, 400, 300}, 0xE0F7FA, "zoom"), 2, 4).pos(400, 240);
    place("germ1", germ(), 4, 4).pos(340, 220);
    place("germ2", germ(), 4, 4).pos(460, 220);
    place("btnPanelClose", art::button(rt::Look::round(art::box(44, 44), art::color::red, "X")), 4,
          4)
        .pos(570, 120);
    action(1, [this] { stop(); });
    action(4, [this] {
      stop();
      if (auto* s = ownerAs<Step_FKT>(1)) s->zoom.opened(*s);
    });
    action(5, [this] {
      // Back to the resting frame before the scene is told, so that the panel can open again from
      // 1.
      gotoAndStop(1);
      if (auto* s = ownerAs<Step_FKT>(1)) s->zoom.closed(*s);
    });
  }
};

rt::Factory twin(const std::string& caption) {
  return [caption] {
    auto t = rt::make<rt::Clip>();
    t->place("look", rt::Look::round(art::box(60, 50), 0xFFF59D, caption));
    // Parked well to the left of the 800-wide scene until it is needed.
    t->x = -1000;
    return std::shared_ptr<rt::DisplayObject>(t);
  };
}
}  // namespace

SoundController_FKT::SoundController_FKT() : SoundControllerBase(kMusics, kSounds) {}

namespace {
// Runs before the base class is built, so the changes are in place when the constructor places the
// art. The test for an empty function matters: adjust is empty by default, and calling it would
// throw.
TreatmentSettings adjusted(const std::function<void(TreatmentSettings&)>& adjust) {
  TreatmentSettings s = fakeSettings();
  if (adjust) adjust(s);
  return s;
}
}  // namespace

Step_FKT::Step_FKT(const std::function<void(TreatmentSettings&)>& adjust)
    : TreatmentStep(adjusted(adjust)) {
  cues = CuePlayer(kCues);
  place("bg", rt::Look::rect({0, 0, 800, 480}, art::color::clinicWall));
  placeFrameworkBelow();
  place<FakeDog>("dog").pos(400, 250);
  place("hitbody", hitArea(160, 130)).pos(400, 250);
  place("hitstar", hitArea(10, 10)).pos(400, 150);
  place<FakeZoomPanel>("zoomPanel");
  // The lens has no twin because it is tapped, not carried.
  for (const char* t : {"Dtowel", "Dcotton", "Dpills"}) place(t, twin(t));
  placeFrameworkAbove();

  tools = {
      {.name = "towel", .onDrop = [this] { dropTowel(); }, .dropUnlessBusy = true},
      {.name = "cotton",
       .kind = ToolKind::Rub,
       .loops = {S::SOUND_RUB},
       .afterPick = [this] { playEffects("rub"); },
       .onMove = [this] { rubCotton(); }},
      {.name = "pills", .onDrop = [this] { dropPills(); }, .dropUnlessBusy = true},
      {.name = "lens", .kind = ToolKind::Click},
  };
  zoom = {.clip = "zoomPanel",
          .state = "zoomScreen",
          .closeUp = true,
          .closeLabel = "zoomEnd",
          .closeButton = "btnPanelClose",
          .rewind = [this] { germsGone = 0; }};
  taps = {{"lens", [this] { return !busy && markShows("lens", "blank"); },
           [this] { zoom.open(*this); }}};
  for (const char* g : {"germ1", "germ2"})
    taps.push_back({g, [this] { return standsAtEnd("zoomPanel"); }, [this, g] { tapGerm(g); }});
  // Comes after zoom is filled in, since both rows are made from it.
  buttons = {zoom.button(*this)};
  backRows = {zoom.backRow(*this)};
  reactions = {{"sad", "tired"}, {"tired", "sad", "sneeze"}};
  handRows = {{.twin = "Dtowel", .label = "h_hitbody"}};
}

void Step_FKT::setInitState() { TreatmentStep::setInitState(); }

void Step_FKT::afterCurtainOpen() {
  playEffects("popup");
  if (auto d = patient()) d->gotoAndStop("sad");
  responseTime = 0;
}

// Counts each germ once per opening: a second tap on germ1 finds it on frame 2 and returns. With
// GERMS at 2, germ1 then germ2 brings the count to 2 and finishes the lens; zoom's rewind sets it
// back to 0.
void Step_FKT::tapGerm(const std::string& name) {
  auto g = clip("zoomPanel." + name);
  if (!g || g->currentFrame() != 1) return;
  g->gotoAndStop(2);
  if (++germsGone == GERMS) finishTool("lens");
}

// A drop that misses the body returns before anything changes, so the towel stays unfinished and
// the pills stay locked.
void Step_FKT::dropTowel() {
  auto hit = child("hitbody");
  if (!dragObject || !hit || !dragObject->hitTestObject(*hit)) return;
  removeDragObject();
  finishTool("towel");
  unlock("pills");
}

// Called for each move of the held cotton, but only moves that touch the body count. Rubs 1 to 9
// return early and the tenth finishes the tool. Letting go does not reset rubCount here, so 6 rubs
// and, after a new pick, 4 more are enough.
void Step_FKT::rubCotton() {
  auto hit = child("hitbody");
  if (!dragObject || !hit || !dragObject->hitTestObject(*hit)) return;
  if (++rubCount < RUBS) return;
  removeDragObject();
  finishTool("cotton");
}

void Step_FKT::dropPills() {
  auto hit = child("hitbody");
  if (!dragObject || !hit || !dragObject->hitTestObject(*hit)) return;
  removeDragObject();
  finishTool("pills");
}

// The meal's last frame: the dog has eaten, and the pose may change again.
void Step_FKT::afterMeal() {
  ++meals;
  releasePose();
}
