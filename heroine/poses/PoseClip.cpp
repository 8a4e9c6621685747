/*
 * Builds a pose's body out of named parts and supplies the steps that its frame scripts run. The
 * constructor places the parts, with hands, gloves and held prop at the computed ends of the arms.
 * A script ties a list of steps to a frame; each step is handed the clip and looks up its part,
 * figure or screen only when it runs, doing nothing if that is absent. Part names are therefore a
 * contract: renaming "lip" or "eye" would silence the steps without an error.
 */
#include "heroine/poses/PoseClip.hpp"

#include <cmath>
#include <numbers>

#include "heroine/Tolly_Dressup.hpp"
#include "heroine/poses/PoseParts.hpp"
#include "heroine/wardrobe/WardrobeTable.hpp"
#include "shell/art/Placeholder.hpp"

using poseart::anchor;
using rt::Look;

namespace {

constexpr double SHOULDER_X = 42;
constexpr double SHOULDER_Y = -54;
constexpr double ARM_LENGTH = 58;

// Turns a builder of clips into the factory type used for placing, which returns the base display
// object.
rt::Factory made(std::function<std::shared_ptr<rt::Clip>()> build) {
  return [build = std::move(build)] { return std::shared_ptr<rt::DisplayObject>(build()); };
}

// A container of anchors, drawn as nothing itself.
std::shared_ptr<rt::Clip> holder(std::initializer_list<std::shared_ptr<rt::DisplayObject>> parts) {
  auto c = rt::make<rt::Clip>();
  c->stop();
  for (auto& p : parts) c->addChild(p);
  return c;
}

// Art of its own that the pointer goes through (the dress-up reads only the anchors' names).
std::shared_ptr<rt::Clip> still(Look look) {
  auto c = rt::make<rt::Clip>();
  c->stop();
  c->look = std::move(look);
  c->mouseEnabled = false;
  return c;
}

Look toolLook(Look l, std::string caption, double size = 8) {
  return art::captioned(std::move(l), std::move(caption), size, art::color::white);
}

std::string tool(int number) { return std::string(wardrobe::toolWords(number)); }

std::shared_ptr<TollyToolClip> bodyTool(std::string name, Look look, double x, double y) {
  auto tool = rt::make<TollyToolClip>(std::move(look));
  tool->name = std::move(name);
  tool->x = x;
  tool->y = y;
  return tool;
}

// Where the hand hangs at the end of an arm turned by `degrees` (clockwise, stage units).
rt::Point handAt(double shoulderX, double degrees) {
  // For the left shoulder at -42 and 90 degrees, x is -42 - 58 = -100 and y stays -54; at 0
  // degrees the hand hangs straight down at y = 4.
  double r = degrees * std::numbers::pi / 180;
  return {shoulderX - ARM_LENGTH * std::sin(r), SHOULDER_Y + ARM_LENGTH * std::cos(r)};
}

}  // namespace

PoseClip::PoseClip(int totalFrames, PoseArt art) {
  frames(totalFrames);
  // The right turn is negated so that positive degrees swing either arm outward: 90 for both puts
  // the hands at (-100, -54) and (100, -54). A negative value swings an arm inward across the
  // body.
  const double leftTurn = art.leftArm, rightTurn = -art.rightArm;
  const rt::Point leftHand = handAt(-SHOULDER_X, leftTurn),
                  rightHand = handAt(SHOULDER_X, rightTurn);

  // Parts switched off in the art are never placed, not merely hidden, so code that looks them up
  // by name must accept their absence.
  if (art.legs)
    place("leg", made([] {
            return holder({anchor("thigh1", -14, 0), anchor("thigh2", 14, 0),
                           anchor("leg1", -14, 38), anchor("leg2", 14, 38)});
          }))
        .pos(0, 34);
  place("shoe1", made([] { return holder({anchor("shoe")}); })).pos(-14, 116);
  place("shoe2", made([] { return holder({anchor("shoe")}); })).pos(14, 116);
  place("body", made([] {
          // The stethoscope on the chest, the pen in the pocket, the belt: named as their icons.
          return holder(
              {anchor("dress"),
               bodyTool("tollytool1",
                        toolLook(Look::ellipse(art::box(58, 22), 0x37474F), tool(1), 7), 0, -28),
               bodyTool("tollytool3", toolLook(Look::round(art::box(16, 30), 0x6A1B9A), tool(3), 7),
                        20, -6),
               bodyTool("tollytool5", toolLook(Look::round(art::box(60, 14), 0x5D4037), tool(5)), 0,
                        26)});
        }))
      .pos(0, -10);
  if (art.outfit) place("extraoutfit", made([] { return holder({anchor("outfit")}); })).pos(0, -56);
  // The arm turns about its shoulder, while hands and gloves are separate, unturned parts placed
  // at its computed end. Changing ARM_LENGTH moves them but not the pieces worn on the arm.
  place("arm1", made([] { return holder({anchor("arm")}); }))
      .pose({-SHOULDER_X, SHOULDER_Y, 1, 1, leftTurn});
  place("arm2", made([] { return holder({anchor("arm")}); }))
      .pose({SHOULDER_X, SHOULDER_Y, 1, 1, rightTurn});
  place("hand1", made([] { return holder({anchor("inhand")}); })).pos(leftHand.x, leftHand.y);
  place("hand2", made([] { return holder({anchor("inhand")}); })).pos(rightHand.x, rightHand.y);
  // Copied into both factories, so they do not depend on this local once the constructor has
  // ended.
  const Look glove = toolLook(Look::ellipse(art::box(26, 26), 0x1E88E5), tool(2), 7);
  if (art.leftGlove)
    place("pam1", made([glove] { return rt::make<TollyToolClip>(glove); }))
        .pos(leftHand.x, leftHand.y);
  if (art.rightGlove)
    place("pam2", made([glove] { return rt::make<TollyToolClip>(glove); }))
        .pos(rightHand.x, rightHand.y);
  place("head", made([] {
          auto head = holder({anchor("tolly_hairs", 0, -20), anchor("tolly_cap", 0, -38)});
          head->look = Look::ellipse(art::box(58, 62), art::color::skin);
          // Takes only the head's own ellipse out of the pointer's way; the hair and cap anchors
          // keep their own settings.
          head->mouseEnabled = false;
          return head;
        }))
      .pos(0, -98);
  place("eye", made([] {
          auto eye = rt::make<TollyEye>();
          eye->mouseEnabled = false;
          return eye;
        }))
      .pos(0, -102);
  if (art.lip)
    place("lip", made([] {
            auto lip = rt::make<TollyLip>();
            lip->mouseEnabled = false;
            return lip;
          }))
        .pos(0, -82);
  else
    place("mouthmask", made([] {
            // With a mouth this anchor sits inside `lip`; here it is a direct child of the pose.
            // No "lip" exists then, so mouth and speaks steps pass without effect.
            auto busy = anchor("");
            busy->look = Look::ellipse(art::box(18, 12), 0x7A1E2B);  // a full mouth
            return busy;
          }))
        .pos(0, -82);
  // A held prop shows in front of her.
  if (!art.holds.empty())
    place(
        "held", made([caption = art.holds] {
          return still(art::captioned(Look::round(art::box(70, 20), art::color::gold), caption, 9));
        }))
        .pos(rightHand.x + 26, rightHand.y - 8);
}

// Levels count outward from the clip: 1 is the figure, 2 its screen.
Tolly_Dressup* PoseClip::figure() const { return ownerAs<Tolly_Dressup>(1); }

std::shared_ptr<rt::Clip> PoseClip::floorProp(std::string_view name) const {
  auto* floor = owner<FloorTollyOwner>();
  // Null covers three cases: no floor, no prop of that name, or a prop that is not a clip.
  return floor ? std::dynamic_pointer_cast<rt::Clip>(floor->floorProp(name)) : nullptr;
}

// The action keeps a plain `this`, as it belongs to this very clip. The loop does not end when a
// step takes the clip off its figure; later steps would merely find no owner, so their order
// matters.
void PoseClip::script(int frame, std::vector<Step> steps) {
  // Shared, so that running the action (which copies it) does not copy the steps.
  action(frame, [this, steps = std::make_shared<const std::vector<Step>>(std::move(steps))] {
    for (const Step& step : *steps) step(*this);
  });
}

namespace pose {

void redressNow(PoseClip& p) {
  if (auto* f = p.figure()) f->addNewDress();
}
void haltNow(PoseClip& p) { p.stop(); }
void speakNow(PoseClip& p) {
  // Starts at 2 to skip the smile on frame 1. Nothing here ends the speech; a later mouth step
  // does, by stopping on its shape.
  if (auto lip = p.childAs<rt::Clip>("lip")) lip->gotoAndPlay(2);
}

Step mouth(std::string label) {
  return [label = std::move(label)](PoseClip& p) {
    // An unknown label changes nothing, so a speaking mouth would go on speaking.
    if (auto lip = p.childAs<rt::Clip>("lip"); lip && lip->hasLabel(label)) lip->gotoAndStop(label);
  };
}
Step mouth(int frame) {
  return [frame](PoseClip& p) {
    if (auto lip = p.childAs<rt::Clip>("lip")) lip->gotoAndStop(frame);
  };
}
Step eyes(int frame) {
  return [frame](PoseClip& p) {
    if (auto eye = p.childAs<rt::Clip>("eye")) eye->gotoAndStop(frame);
  };
}
Step eyesFrom(int frame) {
  return [frame](PoseClip& p) {
    if (auto eye = p.childAs<rt::Clip>("eye")) eye->gotoAndPlay(frame);
  };
}
Step stopSound(heroine::Sound id) {
  return [id](PoseClip&) { heroine::stopTollySound(id); };
}
Step toolSound(heroine::Sound id, bool onFloor) {
  return [id, onFloor](PoseClip& p) {
    auto* dressup = p.owner<DressupTollyOwner>();
    // `onFloor` matters to the floor alone: when false, the dress-up can still play the sound.
    // `isImage` is read as the frame is reached, not when the script is built, so a snapshot
    // opened meanwhile keeps the tool quiet.
    if ((onFloor && p.owner<FloorTollyOwner>()) || (dressup && !dressup->isImage))
      heroine::playTollySound(id);
  };
}

Step toolCue(std::string word) {
  return [word = std::move(word)](PoseClip& p) {
    auto* dressup = p.owner<DressupTollyOwner>();
    if (dressup && !dressup->isImage) dressup->playEffects(word);
  };
}

}  // namespace pose
