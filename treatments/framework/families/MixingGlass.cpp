/*
 * Pours three tubes in a fixed order as an exchange between the glass clip and its scene's
 * MixingGlass. drop plays the glass from a tube's name; the clip's frame actions stop it where the
 * next tube is due and report back through tellGlass, which empties the poured tube and lights the
 * next. No counter is kept: the glass's current label tells which tube is due, so labels and tube
 * names must agree.
 */
#include "treatments/framework/families/MixingGlass.hpp"

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
// The glass's call on the scene that shows it.
template <class Fn>
void tellGlass(const rt::DisplayObject& glass, Fn fn) {
  // Both lookups must succeed: in a scene that is no MixingGlassOwner the glass still plays its
  // frames, but tells nobody.
  auto* owner = sceneOf<MixingGlassOwner>(glass);
  auto* step = sceneOf<TreatmentStep>(glass);
  if (owner && step) fn(owner->mixingGlass(), *step);
}
}  // namespace

void MixingGlass::offerFirst(TreatmentStep& step) const {
  if (auto t = step.child(in(TUBES[0]))) t->filters = {step.gf};
}

bool MixingGlass::waitsForHeld(const TreatmentStep& step) const {
  auto glass = step.clip(in("glass"));
  // The twin's name is the tube's with one character in front; without it, "greentube" is compared
  // as "dropgreentube".
  return glass && step.dragObject &&
         glass->currentLabel() == "drop" + step.dragObject->name.substr(1);
}

bool MixingGlass::drop(TreatmentStep& step) const {
  auto glass = step.clip(in("glass"));
  if (!glass || !waitsForHeld(step) || !step.heldOver(in("glass"))) return false;
  // Read before removeDragObject, since the name is still needed to find the tube and start the
  // glass.
  const std::string tube = step.dragObject->name.substr(1);
  step.playEffects("pour");
  step.handTo(1);
  if (auto t = step.child(in(tube))) t->filters.clear();
  glass->gotoAndPlay(tube);
  step.removeDragObject();  // the tube stays hidden until the glass shows it poured
  return true;
}

void MixingGlass::poured(TreatmentStep& step, const std::string& tube) const {
  if (auto t = step.clip(in(tube))) {
    t->gotoAndStop(2);
    t->visible = true;
  }
  step.playEffects("highlight");
  // Reached for green and pink: green lights pink, and pink lights blue. The blue tube's end goes
  // through ready, which lights nothing.
  if (auto next = step.child(in(tube == TUBES[0] ? TUBES[1] : TUBES[2]))) next->filters = {step.gf};
}

void MixingGlass::lastPourStarted(TreatmentStep& step) const { step.isClickable = true; }

void MixingGlass::ready(TreatmentStep& step) const {
  if (auto t = step.clip(in(TUBES[2]))) {
    t->gotoAndStop(2);
    t->visible = true;
  }
  if (onReady) onReady();
}

void MixingGlass::mixed(TreatmentStep&) const {
  if (onMixed) onMixed();
}

MixingGlassClip::MixingGlassClip(int mixedFrame, const std::string& mixing) {
  using rt::Look;
  frames(mixedFrame);
  label(1, "dropgreentube");
  label(2, MixingGlass::TUBES[0]);
  // A waiting label stands on the frame that ends the pour before it, and the next pour starts one
  // frame on: "droppinktube" at 9, "pinktube" at 10. Playing from a tube's name therefore starts
  // past the stop.
  label(POURED_GREEN, "droppinktube");
  label(POURED_GREEN + 1, MixingGlass::TUBES[1]);
  label(POURED_PINK, "dropbluetube");
  label(LAST_POUR, MixingGlass::TUBES[2]);
  mouseChildren = false;
  struct Look_ {
    int first, last;
    std::uint32_t fill;
    std::string caption;
  };
  // The ranges join without a gap: 1, 2 to 8, 9, 10 to 16, 17, then 18 to mixedFrame.
  const Look_ looks[] = {{1, 1, 0xE3F2FD, "glass: pour the green tube"},
                         {2, POURED_GREEN - 1, 0xA5D6A7, "pouring green…"},
                         {POURED_GREEN, POURED_GREEN, 0xA5D6A7, "glass: pour the pink tube"},
                         {POURED_GREEN + 1, POURED_PINK - 1, 0xF8BBD0, "pouring pink…"},
                         {POURED_PINK, POURED_PINK, 0xF8BBD0, "glass: pour the blue tube"},
                         {LAST_POUR, mixedFrame, 0x90CAF9, mixing}};
  for (const Look_& l : looks)
    place("look", fittedCaption(Look::round(art::box(120, 130), l.fill), l.caption, 12), l.first,
          l.last);
  action(1, [this] { stop(); });
  action(POURED_GREEN, [this] {
    stop();
    tellGlass(*this, [](MixingGlass& g, TreatmentStep& s) { g.poured(s, MixingGlass::TUBES[0]); });
  });
  action(POURED_PINK, [this] {
    stop();
    tellGlass(*this, [](MixingGlass& g, TreatmentStep& s) { g.poured(s, MixingGlass::TUBES[1]); });
  });
  // No stop here, so the last pour runs on into the mixing.
  action(LAST_POUR, [this] {
    tellGlass(*this, [](MixingGlass& g, TreatmentStep& s) { g.lastPourStarted(s); });
  });
  // With mixedFrame 40 this is frame 39, so onReady runs before onMixed. From 20 up it lies after
  // LAST_POUR.
  action(mixedFrame - 1,
         [this] { tellGlass(*this, [](MixingGlass& g, TreatmentStep& s) { g.ready(s); }); });
  action(mixedFrame, [this] {
    stop();
    tellGlass(*this, [](MixingGlass& g, TreatmentStep& s) { g.mixed(s); });
  });
}

MixingTubeClip::MixingTubeClip(std::string caption, std::uint32_t fill) {
  using rt::Look;
  frames(2);
  mouseChildren = false;
  Look full = fittedCaption(Look::round(art::box(56, 96), fill), std::move(caption), 12);
  full.captionColor = art::color::white;
  place("look", full, 1, 1);
  place("look", fittedCaption(Look::round(art::box(56, 96), 0xEEEEEE), "empty", 11), 2, 2);
  // The two frames are states, not motion: poured and ready move a tube to 2.
  stopAtEveryFrame(*this);
}
