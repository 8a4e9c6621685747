/*
 * Builds the treatment's pictures from plain captioned shapes and ties their frames to the scene's
 * logic. The scene moves a clip by label or frame number, and the clip answers through tellScene
 * when it reaches certain frames: the eating pose, for instance, calls afterEat on its last one.
 * The panels pass their opening and closing on to the scene's overlays. Labels and child names are
 * therefore shared with Step_DT1, which looks them up as strings, so a change to one has to be
 * made on both sides.
 */
#include "treatments/dog/DT1/art/Art_DT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/dog/DT1/Step_DT1.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/framework/art/PatientPoses.hpp"

namespace {
using namespace art;
using rt::Look;
constexpr std::uint32_t fur = 0xD7A86E;
constexpr std::uint32_t furDark = 0xA1887F;
constexpr std::uint32_t cooked = 0xA1887F;

// For clips that are only looked at or hit-tested by the scene: neither the clip nor its contents
// receive mouse events.
void stillClip(rt::Clip& c) {
  c.mouseEnabled = false;
  c.mouseChildren = false;
}
}  // namespace

// The name does several jobs: it is the raw food's label on the icon and, with "roast" before it,
// the label of the cooked food on both the icon and the drag twin. The order here also decides the
// icon's frame numbers.
const std::array<PanelChoice, 12> kFoods_DT1{{
    {"FD_chicken", "chicken", 0xFFCC80},
    {"FD_fish", "fish", 0x90CAF9},
    {"FD_steak", "steak", 0xE57373},
    {"FD_sausage", "sausage", 0xF48FB1},
    {"FD_egg", "egg", 0xFFF59D},
    {"FD_burger", "burger", 0xBCAAA4},
    {"FD_bone", "bone", 0xEEEEEE},
    {"FD_carrot", "carrot", 0xFFB74D},
    {"FD_corn", "corn", 0xFFEE58},
    {"FD_potato", "potato", 0xD7CCC8},
    {"FD_peas", "peas", 0xAED581},
    {"FD_pumpkin", "pumpkin", 0xFF8A65},
}};

// ---- The dog ----

DogPose_DT1::DogPose_DT1(const std::string& caption, int total) {
  frames(total);
  stillClip(*this);
  place("body", Look::ellipse({-170, -110, 340, 250}, fur));
  place("head", captioned(Look::ellipse({-70, -190, 140, 110}, fur), "", 10));
  place("ear1", Look::ellipse({-80, -200, 40, 70}, furDark));
  place("ear2", Look::ellipse({40, -200, 40, 70}, furDark));
  place("hand1", Look::ellipse({-175, -10, 70, 60}, furDark));
  place("hand2", Look::ellipse({105, -10, 70, 60}, furDark));
  place("palm1", Look::ellipse({-175, 90, 70, 50}, furDark));
  place("caption", captioned(Look::round(box(220, 24), color::white), "Dog: " + caption, 13))
      .pos(0, -222);
  // A pose of one frame rests. The longer ones run round, so their frame actions fire once a pass
  // until the scene changes the pose or an action stops them.
  if (total == 1) stop();
}

Dogtensenew_51::Dogtensenew_51() : DogPose_DT1("itchy, scratches", 9) {
  place("itch", captioned(Look::round(box(70, 24), color::white), "scratch!", 11))
      .at(1, {150, -160})
      .at(9, {160, -170});
  action(9, [this] {
    stop();
    tellScene(*this, [](Step_DT1& s) {
      // bandageCount reaches CUTS as soon as the last bandage is put on, while isBandageActDone is
      // set only after the colour panel has closed. An itch ending between the two starts the
      // removal from here.
      if (s.bandageCount >= Step_DT1::CUTS && !s.isBandageActDone) s.isBandage = true;
      s.patientTo("sad");
      s.appearPannelItem();
    });
  });
}

Doghappy_64::Doghappy_64() : DogPose_DT1("happy, laughs", 10) {
  place("ha", captioned(Look::round(box(70, 24), color::white), "ha ha!", 12))
      .at(1, {150, -160})
      .at(10, {150, -175});
  // There is no stop, so afterLaugh is told once in each pass and the laugh goes on until the
  // scene picks another pose.
  action(5, [this] { tellScene(*this, [](Step_DT1& s) { s.afterLaugh(); }); });
}

Dogbark_65::Dogbark_65() : DogPose_DT1("barks", 10) {
  place("woof", captioned(Look::round(box(70, 24), color::white), "woof!", 12))
      .at(1, {-150, -160})
      .at(10, {-160, -170});
  // The bark reports to the same afterLaugh as the laugh does, only at frame 8 instead of 5.
  action(8, [this] { tellScene(*this, [](Step_DT1& s) { s.afterLaugh(); }); });
}

Dogeat_55::Dogeat_55() : DogPose_DT1("eats, yum!", 10) {
  place("yum", captioned(Look::round(box(70, 24), color::white), "yum!", 12))
      .at(1, {0, -150})
      .at(10, {0, -165});
  action(3, [this] { tellScene(*this, [](Step_DT1& s) { s.playEffects("eat"); }); });
  // One pass is one helping: afterEat counts the passes and lets the pose go once EATS is reached;
  // before that the clip simply comes round again.
  action(10, [this] { tellScene(*this, [](Step_DT1& s) { s.afterEat(); }); });
}

Mc_Dog_6::Mc_Dog_6() {
  // The order gives the frame numbers: "sad" is 1 and "toungue" is 5. The callback below tests for
  // those two numbers, so a pose inserted before the tongue's would need them changed.
  const PatientPose poses[] = {
      {"sad", made<DogPose_DT1>(std::string("not feeling well"), 1)},
      {"wait", made<Dogtensenew_51>()},
      {"happy", made<Doghappy_64>()},
      {"bark", made<Dogbark_65>()},
      {"toungue", made<DogPose_DT1>(std::string("tongue out"), 1)},
      {"angry", made<DogPose_DT1>(std::string("ouch!"), 1)},
      {"eat", made<Dogeat_55>()},
  };
  stillClip(*this);
  // Every pose but the tongue's ends its sound; back at rest the laugh ends too.
  placePoses(*this, "indog", poses, [](TreatmentStep& s, int f) {
    if (f != 5) s.stopSound(SoundController_DT1::SOUND_TONGUEEXP);
    if (f == 1) s.stopSound(SoundController_DT1::SOUND_LAUGH);
    // Runs at each change of pose, whichever it is, so that what is shown on the dog is set again
    // for the new frame.
    s.setVisibility();
  });
}

// With lastShown the last frame is drawn at full strength; without it the last frame stays empty
// and the spot is gone. Either way that frame is labelled "end", the label pickGerm looks for
// before it takes a germ.
Spot_DT1::Spot_DT1(std::string caption, std::uint32_t fill, int total, bool lastShown) {
  frames(total);
  stillClip(*this);
  for (int f = 1; f <= total; ++f) {
    Look look = captioned(Look::round(box(50, 30), fill), caption, 9, color::white);
    // A spot being treated fades frame by frame; a germ coming out of the fur grows clearer.
    const double step = total > 1 ? double(f - 1) / double(total - 1) : 0.0;
    // A germ of two frames goes from 0.25 to 1.0. A fading spot of five frames is drawn at 1.0,
    // 0.8, 0.6 and 0.4, and its fifth frame has no picture.
    look.fillAlpha = lastShown ? 0.25 + 0.75 * step : 1.0 - 0.8 * step;
    if (f < total || lastShown) place("look", look, f, f);
  }
  label(total, "end");
  // The spot never runs by itself; it changes only when something outside moves it to another
  // frame.
  stopAtEveryFrame(*this);
}

FoodIcon_DT1::FoodIcon_DT1() {
  frames(2 + 2 * int(kFoods_DT1.size()));
  mouseChildren = false;
  label(1, "food");
  place("look", captioned(Look::round(box(64, 56), 0xFFCC80), "food", 11), 1, 1);
  // Each food takes two frames, raw and then cooked: chicken has 2 and 3, fish 4 and 5, and so on
  // up to pumpkin with 24 and 25.
  int f = 2;
  for (const PanelChoice& food : kFoods_DT1) {
    label(f, std::string(food.name));
    place("look", captioned(Look::round(box(64, 56), food.fill), std::string(food.caption), 11), f,
          f);
    ++f;
    label(f, "roast" + std::string(food.name));
    place("look",
          captioned(Look::round(box(64, 56), 0xA1887F), "cooked " + std::string(food.caption), 10),
          f, f);
    ++f;
  }
  stopAtEveryFrame(*this);
}

rt::Factory cookedTwin(const std::string& before, double w, double h) {
  // Both lists are filled in the same pass, so a label and its look share an index. attachTong
  // relies on this when it sends the twin to "roast" plus the chosen food's name.
  std::vector<std::string> looks, labels;
  for (const PanelChoice& f : kFoods_DT1) {
    looks.push_back(before + " " + std::string(f.caption));
    labels.push_back("roast" + std::string(f.name));
  }
  return made<ToolTwin>(looks, cooked, w, h, true, labels);
}

TongsLift_DT1::TongsLift_DT1() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::round(box(90, 30), 0x9E9E9E), "tongs lift the food", 9), 2, END - 1)
      .at(2, {0, 10})
      .at(END - 1, {0, -20});
  // The lift rests here until dropTong plays it from frame 2. The scene also sends it back here
  // when the food reaches the plate and when the game closes.
  action(1, [this] { stop(); });
  action(OUT_OF_PAN, [this] { tellScene(*this, [](Step_DT1& s) { s.afterFoodOutOfPan(); }); });
  action(END, [this] {
    // Stopped before the scene is told, so that the clip does not run round and lift a second
    // time.
    stop();
    tellScene(*this, [](Step_DT1& s) { s.attachTong(); });
  });
}

Plate_DT1::Plate_DT1() {
  // rewindCooking shows "raw", afterIngredient "blank" once the food is in the pan, and
  // dropChickenTong "cooked".
  const std::pair<const char*, const char*> looks[] = {
      {"raw", "plate of food"}, {"blank", "empty plate"}, {"cooked", "cooked food"}};
  frames(3);
  for (int f = 1; f <= 3; ++f) {
    label(f, looks[f - 1].first);
    place("look", captioned(Look::ellipse(box(70, 50), color::white), looks[f - 1].second, 9), f,
          f);
  }
  mouseChildren = false;
  stopAtEveryFrame(*this);
}

injectiontochnecopy2_80::injectiontochnecopy2_80() {
  // One frame more than the injection plays, for the "blank" look; the syringe is drawn only up to
  // END.
  frames(END + 1);
  label(END + 1, "blank");
  stillClip(*this);
  place("syringe", captioned(Look::round(box(70, 22), 0xE1F5FE), "syringe", 10), 1, END)
      .at(1, {-30, -30})
      .at(END, {-10, -10});
  stopAtEveryFrame(*this);
  // Empty actions take the place of the stops set just above on frames 2 to 8, so that
  // gotoAndPlay(2) runs through to END. This has to follow stopAtEveryFrame; frames 1 and 10 keep
  // their stops.
  for (int f = 2; f < END; ++f) action(f, [] {});
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_DT1& s) { s.afterInjection(); });
  });
}

// ---- The panels ----

namespace {
// Which of the scene's overlays a panel clip is.
Overlay& overlayOf(Step_DT1& s, const std::string& name) {
  if (name == "zoomPanel") return s.zoomPanel;
  if (name == "bandagePanel") return s.bandagePanel;
  if (name == "foodPanel") return s.foodPanel;
  // Any name not matched above ends up at the cooking game, so a further panel needs a line of its
  // own here.
  return s.chickenMiniGame;
}

}  // namespace

Panel_DT1::Panel_DT1(const PanelSpec& spec) : OverlayPanel(spec) {
  // The name is read when the panel opens, not while it is being built, so the overlay is found by
  // the name the clip bears on the stage.
  onOpen([this] { tellScene(*this, [this](Step_DT1& s) { overlayOf(s, name).opened(s); }); });
  onClosed([this] { tellScene(*this, [this](Step_DT1& s) { overlayOf(s, name).closed(s); }); });
}

Mc_Dogzoom_112::Mc_Dogzoom_112()
    : Panel_DT1(
          {.heading = "A close look: germs hide in the fur!",
           .closeButton = "btnPanelClose",
           .closedLabel = "zoomEnd",
           .inside =
               [] {
                 auto in = rt::make<rt::Clip>();
                 in->place("fur", captioned(Look::ellipse({220, 140, 360, 220}, fur), "", 10));
                 for (int i = 1; i <= Step_DT1::GERMS; ++i)
                   in->place("germ" + std::to_string(i),
                             made<Spot_DT1>(std::string("germ"), 0x7CB342, 2, true))
                       .pos(270 + 50.0 * (i - 1), 200 + 40.0 * (i % 3));
                 in->stop();
                 return std::shared_ptr<rt::DisplayObject>(in);
               },
           .open = 3}) {}

Mc_bandagePanel_DT1::Mc_bandagePanel_DT1() : Panel_DT1(bandageColourPanel()) {}

Mc_foodPanel_DT1::Mc_foodPanel_DT1()
    : Panel_DT1({.closeButton = "btnFoodClose",
                 .closedLabel = "foodEnd",
                 .inside = choiceGrid("What shall the dog eat?", kFoods_DT1)}) {}

Mc_chickenMiniGame_DT1::Mc_chickenMiniGame_DT1()
    : Panel_DT1({.heading = "Cook: food in the pan, then salt, wait, then the tongs",
                 .closeButton = "btnMiniClose",
                 .closedLabel = "miniGameEnd",
                 .inside =
                     [] {
                       // The scene reaches these children by path, such as
                       // "chickenMiniGame.inpanel.pan", so their names must stay as they are.
                       auto in = rt::make<rt::Clip>();
                       in->place("stove", Look::round({330, 260, 200, 40}, 0x546E7A));
                       in->place("pan", [] {
                           auto pan = rt::make<rt::Clip>();
                           const char* looks[][2] = {{"empty", "empty pan"},
                                                     {"food", "food in the pan"},
                                                     {"salted", "salted"},
                                                     {"cooking", "cooking..."},
                                                     {"roastcomplete", "cooked!"}};
                           pan->frames(5);
                           for (int f = 1; f <= 5; ++f) {
                             pan->label(f, looks[f - 1][0]);
                             pan->place("look",
                                        captioned(Look::ellipse(box(150, 80), 0x37474F),
                                                  looks[f - 1][1], 12, color::white),
                                        f, f);
                           }
                           stopAtEveryFrame(*pan);
                           pan->mouseEnabled = false;
                           pan->mouseChildren = false;
                           return std::shared_ptr<rt::DisplayObject>(pan);
                         }).pos(430, 230);
                       // Empty at first: cookTick writes the remaining steps into it, and clears
                       // it at zero.
                       in->place("countdown", text("", {390, 300, 80, 24}, {16}));
                       in->place("plate", made<Plate_DT1>()).pos(240, 330);
                       in->place("salt",
                                 button(captioned(Look::round(box(40, 56), 0xECEFF1), "salt", 10)))
                           .pos(240, 200);
                       in->place("tong",
                                 button(captioned(Look::round(box(70, 24), 0x9E9E9E), "tongs", 10)))
                           .pos(560, 330);
                       // Lies on the same point as the pan, 430, 230, so the lift begins where the
                       // roast is.
                       in->place("tong1", made<TongsLift_DT1>()).pos(430, 230);
                       in->stop();
                       return std::shared_ptr<rt::DisplayObject>(in);
                     },
                 .open = 4,
                 .closed = 7}) {
  // Open, the game shows where to begin: the hand points at the plate.
  onOpen([this] {
    tellScene(*this, [](Step_DT1& s) {
      // The overlay is told first, as in Panel_DT1's own callback, and the hand is moved after
      // that.
      s.chickenMiniGame.opened(s);
      s.handTo("h_chicken");
    });
  });
}
