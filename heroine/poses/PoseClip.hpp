#pragma once
// A pose clip: Tolly's body in one pose, with the anchors the wardrobe dresses, her mouth and
// eyes, and a frame script of compact steps:
//
//   script(5, {speaks, redress, cue<DressupTollyOwner>("thanks")});
//   script(45, {halt, call<DressupTollyOwner>(&DressupTollyOwner::afterThanks)});
//
// Steps that reach the screen (cues, callbacks, props) first test the class of the figure's
// parent (TollyOwner.hpp) and do nothing on a screen of another class, on a figure without a
// screen, or once the figure has let go of this clip. The callback comes last in a script: it
// may move the figure on and so replace this very clip.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "heroine/HubLink.hpp"
#include "heroine/TollyOwner.hpp"
#include "rt/clip.hpp"

class Tolly_Dressup;

// How a pose's picture differs from the standing figure.
struct PoseArt {
  double leftArm = 12;     // degrees the arm `arm1` swings out from hanging down
  double rightArm = 12;    // the same for `arm2`
  bool lip = true;         // false: no mouth sub-clip, a bare `mouthmask` in its place (busy mouth)
  bool leftGlove = true;   // `pam1`
  bool rightGlove = true;  // `pam2`
  bool legs = true;        // `leg`, with the thighs and legs
  bool outfit = true;      // `extraoutfit`
  std::string holds = {};  // a prop in the right hand ("injection", "phone" ...), captioned
};

class PoseClip : public rt::Clip {
 public:
  using Step = std::function<void(PoseClip&)>;

  PoseClip(int totalFrames, PoseArt art = {});

  // The figure holding this pose clip, or nullptr (never shown, or let go).
  Tolly_Dressup* figure() const;
  // The figure's screen, if it is of class Owner.
  template <class Owner>
  Owner* owner() const {
    return figure() ? ownerAs<Owner>(2) : nullptr;
  }
  // The floor's prop of that instance name, on the floor only.
  std::shared_ptr<rt::Clip> floorProp(std::string_view name) const;

 protected:
  // The steps run in order at each arrival at `frame`.
  void script(int frame, std::vector<Step> steps);
};

// The steps of pose scripts.
namespace pose {
using Step = PoseClip::Step;

void redressNow(PoseClip& p);
void haltNow(PoseClip& p);
void speakNow(PoseClip& p);
inline const Step redress = redressNow;  // addNewDress on the figure
inline const Step halt = haltNow;        // the clip stops on this frame
inline const Step speaks = speakNow;     // the mouth plays on from its frame 2

Step mouth(std::string label);      // the mouth to a shape by label ("normal", "laugh")
Step mouth(int frame);              // the mouth to a shape by frame (1, 5, 13, 17)
Step eyes(int frame);               // the eyes to a shape (1, 8, 10, 40)
Step eyesFrom(int frame);           // the eyes play on from a frame (1, 8, 9)
Step stopSound(heroine::Sound id);  // stops a hub effect, on any screen
// Plays a tool's own sound: on the floor when `onFloor`, in the dress-up while no snapshot
// is shown; nowhere else.
Step toolSound(heroine::Sound id, bool onFloor);
// A tool's cue word to the dress-up's playEffects, while no snapshot is shown.
Step toolCue(std::string word);

// A cue word to the screen's playEffects, on a screen of class Owner.
template <class Owner>
Step cue(std::string word) {
  return [word = std::move(word)](PoseClip& p) {
    if (auto* o = p.owner<Owner>()) o->playEffects(word);
  };
}
// A callback of the screen, on a screen of class Owner.
template <class Owner, class Fn>
Step call(Fn fn) {
  return [fn](PoseClip& p) {
    if (auto* o = p.owner<Owner>()) (o->*fn)();
  };
}
}  // namespace pose
