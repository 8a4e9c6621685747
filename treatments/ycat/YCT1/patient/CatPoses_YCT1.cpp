#include "treatments/ycat/YCT1/patient/CatPoses_YCT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/panels/ItemClips_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/Sounds_YCT1.hpp"

namespace {
using namespace art;
using rt::Look;
using S = SoundController_YCT1;

constexpr std::uint32_t fur = 0xF9C74F;
constexpr std::uint32_t furEdge = 0xC98B1B;

std::vector<Part> catFigure(const std::string& pose) {
  return {
      {Look::ellipse({-85, -20, 170, 150}, fur), 0, 0, "belly"},
      {Look::ellipse({-60, -150, 120, 110}, fur), 0, 0, "head"},
      {Look::rect({-50, -165, 24, 30}, furEdge), 0, 0, "earLeft"},
      {Look::rect({26, -165, 24, 30}, furEdge), 0, 0, "earRight"},
      {Look::ellipse(box(12, 14), color::ink), -22, -105, "eyeLeft"},
      {Look::ellipse(box(12, 14), color::ink), 22, -105, "eyeRight"},
      {Look::ellipse(box(30, 12), 0xD84315), 0, -70, "mouth"},
      {Look::round({-45, 130, 36, 22}, furEdge), 0, 0, "pawLeft"},
      {Look::round({9, 130, 36, 22}, furEdge), 0, 0, "pawRight"},
      {fittedCaption(Look::round(box(240, 24), color::white), "Yellow cat: " + pose, 13), 0, 160,
       "caption"},
  };
}

// What the cat feels in a resting pose, in a player's words (the pose's own name is the art's).
std::string feelingOf(const std::string& pose) {
  static const std::pair<const char*, const char*> kFeelings[] = {
      {"waiting", "feels unwell"},   {"normal", "feeling better"}, {"fishnormal", "ouch, a bone!"},
      {"mouthdirty", "messy mouth"}, {"sobbing", "crying"},
  };
  for (const auto& [name, feeling] : kFeelings)
    if (pose == name) return feeling;
  return pose;  // "sad", "tired", "happy" say it already
}

// The belly with its four bubbles, started while the bone is still inside.
class CatBody_YCT1 : public rt::Clip {
 public:
  CatBody_YCT1() {
    const double xs[] = {-40, -12, 16, 44};
    for (int i = 0; i < 4; ++i)
      place<volcanocopy_13>("bubble" + std::to_string(i + 1)).pos(xs[i], 70 + (i % 2) * 14);
    action(1, [this] {
      stop();
      auto* scene = sceneOf<Step_YCT1>(*this);
      if (!scene || scene->isBoneRemoved) return;
      for (int i = 1; i <= 4; ++i)
        if (auto b = childAs<rt::Clip>("bubble" + std::to_string(i)))
          b->gotoAndPlay(2 + 11 * (i - 1));
    });
  }
};

rt::Factory propPicture(Look look, const std::string& caption, double size = 12) {
  return shape(captioned(std::move(look), caption, size));
}

// A food of two looks, both standing still: frame 1 the usual one, frame 2 the other.
rt::Factory twoFoods(rt::Factory usual, rt::Factory other) {
  return [usual, other] {
    auto food = std::make_shared<rt::Clip>();
    food->frames(2);
    food->stop();
    food->place("food", usual, 1, 1);
    food->place("food", other, 2, 2);
    return std::shared_ptr<rt::DisplayObject>(food);
  };
}

// The pose's `infood` shows its other look when that food is the one given.
void showSecondFoodFor(rt::Clip& pose, const char* other) {
  auto food = pose.childAs<rt::Clip>("infood");
  auto* scene = sceneOf<Step_YCT1>(pose);
  if (food && scene) food->gotoAndStop(scene->givenFood() == other ? 2 : 1);
}
}  // namespace

CatPose_YCT1::CatPose_YCT1(const std::string& pose, int totalFrames, bool withBubbles) {
  frames(totalFrames);
  mouseChildren = false;
  place("figure", picture(catFigure(pose)));
  if (withBubbles) place<CatBody_YCT1>("body");
}

CatIdle_YCT1::CatIdle_YCT1(const std::string& pose, bool withBubbles)
    : CatPose_YCT1(feelingOf(pose), 20, withBubbles) {
  // A small breath so that a running pose shows that it runs.
  getChildByName("figure");
  if (pose == "fishnormal")
    place("fish", propPicture(Look::ellipse({-30, -82, 60, 22}, 0x90A4AE), "fish bone", 10));
  if (pose == "mouthdirty")
    place("dirt", propPicture(Look::ellipse({-32, -84, 64, 28}, 0x795548), "dirty", 10));
  if (pose == "sobbing")
    place("tear", propPicture(Look::ellipse({-34, -100, 10, 16}, 0x4FC3F7), ""));
  if (pose == "happy")
    place("heart", propPicture(Look::ellipse({50, -170, 30, 26}, color::red), "", 10));
}

Yellowcat_laugh_YCT1::Yellowcat_laugh_YCT1() : CatPose_YCT1("laughs, happy", 12, true) {
  place("ha", propPicture(Look::round({55, -160, 50, 26}, color::white), "ha ha"))
      .at(1, {0, 0})
      .at(12, {0, -10});
  action(9, [this] { tellScene(*this, [](Step_YCT1& s) { s.afterLaugh(); }); });
}

Yellowcat_fishout_YCT1::Yellowcat_fishout_YCT1()
    : CatPose_YCT1("phew, the bone is out", 15, false) {
  place("fish", propPicture(Look::ellipse({-30, -11, 60, 22}, 0x90A4AE), "fish bone", 10))
      .at(1, {0, -20, 0.3, 0.3})
      .at(15, {0, -71});
  action(15, [this] {
    stop();
    tellScene(*this, [](Step_YCT1& s) { s.afterFishOut(); });
  });
}

Yellowcat_syrup_75::Yellowcat_syrup_75() : CatPose_YCT1("drinks, yum!", 1, false) {
  place("inspoon", [] {
    auto spoon = std::make_shared<rt::Clip>();
    spoon->frames(2);
    spoon->place<syrp_77>("spoon", 1, 1);
    spoon->place<DSFDFF_79>("spoon", 2, 2);
    return std::shared_ptr<rt::DisplayObject>(spoon);
  });
  action(1, [this] {
    stop();
    auto spoon = childAs<rt::Clip>("inspoon");
    auto* scene = sceneOf<Step_YCT1>(*this);
    if (spoon && scene && scene->isSoupGiven())
      spoon->gotoAndStop(2);
    else if (spoon)
      spoon->gotoAndStop(1);
  });
}

syrp_77::syrp_77() {
  frames(31);
  place("spoon", propPicture(Look::round({-12, -8, 70, 16}, 0xB388FF), "syrup", 10))
      .at(1, {60, -40})
      .at(20, {5, -70});
  action(31, [this] {
    stop();
    tellScene(*this, [](Step_YCT1& s) { s.afterDrinkSyrup(); });
  });
}

DSFDFF_79::DSFDFF_79() {
  frames(30);
  place("spoon", propPicture(Look::round({-12, -8, 70, 16}, 0xFFB74D), "soup", 10))
      .at(1, {60, -40})
      .at(20, {5, -70});
  action(30, [this] {
    stop();
    tellScene(*this, [](Step_YCT1& s) { s.afterDrinkSoup(); });
  });
}

Yellowcat_milk_37::Yellowcat_milk_37() : CatPose_YCT1("drinks, yum!", 12, false) {
  place<FoodShown_YCT1>("infood").at(1, {45, -40}).at(6, {20, -60}).at(12, {45, -40});
  action(1, [this] {
    tellScene(*this, [this](Step_YCT1& s) {
      if (auto food = childAs<rt::Clip>("infood")) s.showGivenItem(*food);
    });
  });
  action(11, [this] { tellScene(*this, [](Step_YCT1& s) { s.afterDrinkMilk(); }); });
}

Yellowcat_EAT1_83::Yellowcat_EAT1_83() : CatPose_YCT1("licks, yum!", 32, false) {
  place("infood", twoFoods(propPicture(Look::ellipse(box(40, 50), 0xF8BBD0), "ice cream", 9),
                           propPicture(Look::ellipse(box(40, 40), 0xE040FB), "candy", 9)))
      .at(1, {50, -50})
      .at(16, {25, -65})
      .at(32, {50, -50});
  action(1, [this] { showSecondFoodFor(*this, "FD_candy"); });
  action(31, [this] { tellScene(*this, [](Step_YCT1& s) { s.afterDrinkMilk(); }); });
}

Yellowcat_EAT2_85::Yellowcat_EAT2_85() : CatPose_YCT1("eats, yum!", 26, false) {
  place("infood", twoFoods(propPicture(Look::rect(box(50, 36), 0xFFCC80), "cake", 10),
                           propPicture(Look::ellipse(box(40, 40), color::red), "apple", 10)))
      .at(1, {55, -40})
      .at(12, {20, -65})
      .at(25, {20, -65, 0.2, 0.2});
  action(1, [this] { showSecondFoodFor(*this, "FD_apple"); });
  action(6, [this] { tellScene(*this, [](Step_YCT1& s) { s.playEffects("eat"); }); });
  action(25, [this] {
    stop();
    Sounds_YCT1::stop(S::SOUND_EAT);
    tellScene(*this, [](Step_YCT1& s) { s.afterDrinkSoup(); });
  });
}

Yellowcat_balloon_91::Yellowcat_balloon_91() : CatPose_YCT1("plays, happy", 10, false) {
  place("balloon", propPicture(Look::ellipse(box(44, 54), 0xEF5350), "balloon", 10))
      .at(1, {80, -120})
      .at(5, {70, -135})
      .at(10, {80, -120});
  action(9, [this] { tellScene(*this, [](Step_YCT1& s) { s.afterRatPlay(); }); });
}

Yellowcat_rattle_YCT1::Yellowcat_rattle_YCT1() : CatPose_YCT1("plays, happy", 12, false) {
  place("rattle", propPicture(Look::round(box(26, 56), 0x81D4FA), "rattle", 9))
      .at(1, {70, -40, 1, 1, -20})
      .at(6, {70, -40, 1, 1, 20})
      .at(12, {70, -40, 1, 1, -20});
  action(12, [this] { tellScene(*this, [](Step_YCT1& s) { s.afterRatPlay(); }); });
}

Yellowcat_toy_58::Yellowcat_toy_58() : CatPose_YCT1("plays, happy", 16, false) {
  place<ToyShown_YCT1>("intoy").at(1, {80, 40}).at(8, {40, 60}).at(16, {80, 40});
  for (int f : {1, 3, 4, 8, 12, 13})
    action(f, [this] {
      tellScene(*this, [this](Step_YCT1& s) {
        if (auto toy = childAs<rt::Clip>("intoy")) s.showChosenToy(*toy);
      });
    });
  action(15, [this] { tellScene(*this, [](Step_YCT1& s) { s.afterRatPlay(); }); });
}

volcanocopy_13::volcanocopy_13() {
  frames(BLANK);
  label(BLANK, "blank");
  place("bubble", shape(Look::ellipse(box(14, 14), 0xB3E5FC)), 2, 48)
      .at(2, {0, 0, 0.4, 0.4})
      .at(48, {0, -60, 1.2, 1.2, 0, 0.2});
  action(1, [this] {
    stop();
    Sounds_YCT1::stop(S::SOUND_BUBBLE);
  });
  action(29, [] { Sounds_YCT1::stop(S::SOUND_BUBBLE); });
  action(49, [this] {
    auto* scene = sceneOf<Step_YCT1>(*this);
    if (!scene || scene->isBoneRemoved) return;
    Sounds_YCT1::play(S::SOUND_BUBBLE);
    gotoAndPlay(2);
  });
  action(BLANK, [this] { stop(); });
}
