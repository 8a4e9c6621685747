/*
 * Scripts the floor's poses as timelines: steps at set frames move the mouth and eyes, cue sounds
 * and change the floor's props, and a late step reports the end to the floor. Poses that take a
 * prop in hand put the floor's own one back before that report. The burger pose also reads the
 * floor's eat count and the collected hearts to choose its picture.
 */
#include "heroine/poses/FloorPoses.hpp"

#include "heroine/poses/PoseParts.hpp"
#include "shell/art/Placeholder.hpp"

using namespace pose;
using Floor = FloorTollyOwner;
using heroine::Sound;
using poseart::framedPicture;
using rt::Look;

namespace {

// From 60 hearts on the burger in her hand is the upgraded one (pictures 3 and 4).
constexpr int UPGRADED_BURGER_HEARTS = 60;

// A floor prop shown again, at a label of its own when it has that label.
Step showProp(std::string name, std::string label = {}) {
  // The step owns copies of both strings, since it runs long after this call has returned. A
  // missing prop ends it quietly; a prop without the label is still shown, at the frame it already
  // had.
  return [name = std::move(name), label = std::move(label)](PoseClip& p) {
    auto prop = p.floorProp(name);
    if (!prop) return;
    prop->visible = true;
    if (!label.empty() && prop->hasLabel(label)) prop->gotoAndStop(label);
  };
}
Step hideProp(std::string name) {
  return [name = std::move(name)](PoseClip& p) {
    if (auto prop = p.floorProp(name)) prop->visible = false;
  };
}
Step propToFrame(std::string name, int frame) {
  // Moves the frame and leaves visibility alone, so a hidden prop stays hidden.
  return [name = std::move(name), frame](PoseClip& p) {
    if (auto prop = p.floorProp(name)) prop->gotoAndStop(frame);
  };
}

// The burger picture: whole (1, or 3 upgraded) or bitten on the second pass (2, or 4).
void showBurger(PoseClip& p, bool bitten) {
  auto burger = p.childAs<rt::Clip>("hburg");
  if (!burger) return;
  // Read afresh at each call, so hearts won during the meal count from the next picture change on.
  bool upgraded = heroine::heartCollected() >= UPGRADED_BURGER_HEARTS;
  // At 60 hearts and bitten this gives 3 + 1 = 4; at 59 and whole, 1 + 0 = 1.
  burger->gotoAndStop((upgraded ? 3 : 1) + (bitten ? 1 : 0));
}
int eatCount(PoseClip& p) {
  auto* floor = p.owner<Floor>();
  // Without a floor the count reads as 0, the same as on the first pass.
  return floor ? floor->eatCount : 0;
}

Look burgerLook(const char* caption, std::uint32_t fill) {
  return art::captioned(Look::ellipse(art::box(40, 24), fill), caption, 8);
}

}  // namespace

// With `lip` off there is no mouth clip, so mouth or speaks steps added to this script would do
// nothing.
TY_Hitly_372::TY_Hitly_372() : PoseClip(91, {.rightArm = 150, .lip = false}) {
  script(91, {halt, call<Floor>(&Floor::afterWelcome)});
}

// A right arm of -150 lifts the hand to about (13, -104), at the head, close to where the burger
// is placed.
TY_Eat_382::TY_Eat_382() : PoseClip(40, {.rightArm = -150, .lip = false}) {
  // showBurger counts on this order: each bitten picture directly follows its whole one, and the
  // upgraded pair starts at 3.
  place("hburg", framedPicture({{1, burgerLook("burger", 0xC77D32)},
                                {2, burgerLook("burger, bitten", 0xC77D32)},
                                {3, burgerLook("big burger", 0xE0A030)},
                                {4, burgerLook("big burger, bitten", 0xE0A030)}}))
      .pos(30, -78);
  script(1, {[](PoseClip& p) { showBurger(p, eatCount(p) == 1); }});
  script(4, {[](PoseClip& p) { showBurger(p, false); }});
  script(6, {[](PoseClip& p) { showBurger(p, false); }, cue<Floor>("eat")});
  // The eating sound ends before the next line starts. "delicious" is said only while the count is
  // 0, and the floor is tested here because without one there is no count to read.
  script(28, {stopSound(Sound::eat), [](PoseClip& p) {
                if (auto* floor = p.owner<Floor>(); floor && floor->eatCount == 0)
                  floor->playEffects("delicious");
              }});
  // No halt stands here, so the script itself does not stop the clip after the callback. The same
  // holds for the "hurray", "laugh" and "lookpet1" poses below.
  script(36, {call<Floor>(&Floor::afterEat)});
}

TY_Hurry_351::TY_Hurry_351() : PoseClip(15, {.leftArm = 150, .rightArm = 150}) {
  script(1, {mouth("normal"), redress});
  script(4, {mouth(13), redress});
  script(7, {mouth("laugh"), redress});
  script(10, {mouth("normal"), redress});
  script(13, {mouth("normal"), redress, call<Floor>(&Floor::afterHurray)});
}

TY_Laugh1_337::TY_Laugh1_337() : PoseClip(8, {.leftArm = 40, .rightArm = 40}) {
  script(1, {mouth("laugh")});
  script(5, {call<Floor>(&Floor::afterLaugh)});
}

TY_No_339::TY_No_339() : PoseClip(25, {.rightArm = 125}) {
  script(1, {mouth("normal")});
  // Frame 9 of the eyes has no look of its own, so the old picture holds until they play on to the
  // wide one at 10; three frames later the pose sets them open again.
  script(5, {cue<Floor>("petwrong"), mouth(17), eyesFrom(9)});
  script(8, {eyes(1)});
  script(20, {mouth("normal")});
  script(25, {halt, mouth("normal"), call<Floor>(&Floor::afterNo)});
}

TY_shock_356::TY_shock_356() : PoseClip(16, {.leftArm = 160, .rightArm = 160}) {
  script(1, {mouth("normal")});
  script(4, {eyes(10)});
  script(6, {mouth(5)});
  script(12, {eyes(1)});
  script(15, {mouth("normal"), call<Floor>(&Floor::afterLookpet)});
}

TY_Normallookatice_355::TY_Normallookatice_355() : PoseClip(20, {.leftArm = 25}) {
  script(1, {mouth("normal")});
  script(4, {eyes(10)});
  script(6, {mouth("laugh")});
  script(18, {eyes(10)});
  script(20, {halt, mouth("normal"), call<Floor>(&Floor::afterExp)});
}

TY_pleasehelp_432::TY_pleasehelp_432() : PoseClip(74, {.leftArm = 60}) {
  // Frame 5 is left out of the loop because its own script below already includes a redress.
  for (int f : {1, 3, 8, 71, 73}) script(f, {redress});
  script(5, {redress, speaks});
  script(74, {halt, call<Floor>(&Floor::afterExp)});
}

TY_Writing_403::TY_Writing_403() : PoseClip(45, {.rightArm = 70, .holds = "letter pad"}) {
  script(1, {mouth("normal")});
  script(4, {mouth("normal"), cue<Floor>("write")});
  // Stops the effect by its id, not through the floor, so it works even when the cue that starts
  // it found no floor.
  script(34, {stopSound(Sound::write)});
  // The pad must come back before the callback: once the callback has moved the figure on, this
  // clip has no owner and the prop could no longer be found.
  script(45, {halt, showProp("letterpad"), call<Floor>(&Floor::afterExp)});
}

TY_drinking_394::TY_drinking_394()
    : PoseClip(23, {.rightArm = -150, .lip = false, .holds = "juice"}) {
  script(4, {cue<Floor>("drink")});
  script(12, {cue<Floor>("yummy")});
  script(20, {stopSound(Sound::drink)});
  script(23, {halt, showProp("juice", "free"), call<Floor>(&Floor::afterExp)});
}

TY_drinkingcoffe_399::TY_drinkingcoffe_399()
    : PoseClip(33, {.rightArm = -150, .lip = false, .holds = "coffee"}) {
  script(5, {cue<Floor>("drink")});
  script(29, {stopSound(Sound::drink)});
  // The machine only goes back to its frame 1; it is not made visible here, unlike the juice
  // above.
  script(33, {halt, propToFrame("coffeemachine", 1), call<Floor>(&Floor::afterExp)});
}

// At -165 the hand ends near (27, -110), beside the head, where a phone is held.
TY_phonerecive_360::TY_phonerecive_360() : PoseClip(77, {.rightArm = -165, .holds = "phone"}) {
  script(1, {mouth("normal")});
  // The ringing lasts through the first three frames and is cut before "hi" at frame 7.
  script(4, {mouth("normal"), redress, stopSound(Sound::ring)});
  script(7, {cue<Floor>("hi"), speaks, redress});
  script(28, {mouth("normal"), redress});
  // Second bout of speech. The mouth runs freely from a speaks step until a mouth step stops it,
  // so she talks from 7 to 28 and again from 30 to 70.
  script(30, {speaks, redress});
  script(70, {mouth("normal"), redress});
  script(77, {halt, showProp("phone", "free"), call<Floor>(&Floor::afterExp)});
}

TY_phonerecive2_375::TY_phonerecive2_375() : PoseClip(75, {.rightArm = -165, .holds = "phone"}) {
  // Tolly sits at a desk of her own while she talks; the floor's desk and phone are hidden.
  place(
      "tollytable",
      framedPicture({{1, art::captioned(Look::rect({-90, 40, 180, 60}, 0xA1887F), "desk", 12)},
                     {2, art::captioned(Look::rect({-90, 40, 180, 60}, 0x6D4C41), "new desk", 12)}},
                    {{2, "updated"}}));
  // The name `tollytable` stands for two objects: childAs finds the pose's own desk, while
  // hideProp reaches the floor's. Whatever is hidden here has to be shown again at frame 75.
  script(1, {mouth("normal"),
             [](PoseClip& p) {
               // Level 3 is the object above the floor, the figure being 1 and the floor 2. The
               // own desk starts on picture 1 and turns to "updated" only if this test holds.
               if (heroine::isFreePerfloor(p.ownerAs<rt::DisplayObject>(3)))
                 if (auto desk = p.childAs<rt::Clip>("tollytable")) desk->gotoAndStop("updated");
             },
             hideProp("phone"), hideProp("tollytable")});
  script(5, {mouth("normal"), redress});
  script(8, {cue<Floor>("hi"), speaks, redress});
  script(28, {mouth("normal"), redress});
  script(30, {speaks, redress});
  script(68, {mouth("normal"), redress});
  script(75, {halt, showProp("phone", "updated"), showProp("tollytable"),
              call<Floor>(&Floor::afterExp)});
}

TY_phonerecive2mo_379::TY_phonerecive2mo_379()
    : PoseClip(72, {.rightArm = -165, .holds = "mobile"}) {
  script(1, {cue<Floor>("hi"), speaks, redress});
  script(25, {mouth("normal"), redress});
  script(27, {speaks, redress});
  script(65, {mouth("normal"), redress});
  // The floor's mobile is back three frames before the report, while `Dmobile` only changes its
  // frame and keeps its visibility.
  script(69, {showProp("mobile", "updated"), propToFrame("Dmobile", 1)});
  script(72, {halt, showProp("mobile", "updated"), call<Floor>(&Floor::afterExp)});
}
