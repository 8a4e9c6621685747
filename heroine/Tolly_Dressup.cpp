/*
 * Dresses whichever pose is shown by moving the figure's own pieces between anchors. The
 * constructor makes the pieces; addNewDress then finds `intolly`, takes everything off, reads
 * heroine::worn() and puts on dress, cap, mask and tool. Dresses, caps and masks are children
 * added to anchors, while tools are clips already in the pose, shown or hidden by their frame.
 * Pose frames declared by derived figures can run the same re-dress on arrival.
 */
#include "heroine/Tolly_Dressup.hpp"

#include "heroine/HubLink.hpp"
#include "heroine/poses/PoseClip.hpp"

using namespace wardrobe;

namespace {

std::shared_ptr<rt::Container> anchorOf(const rt::Container& pose, std::string_view path) {
  return pose.childAs<rt::Container>(path);
}

// Takes off child 0 only, which is enough as long as an anchor holds a single piece.
void removeFirstChild(const std::shared_ptr<rt::Container>& anchor) {
  if (anchor && anchor->numChildren() > 0) anchor->removeChildAt(0);
}

void wear(const rt::Container& pose, std::string_view path,
          const std::shared_ptr<WardrobePiece>& piece) {
  if (auto anchor = anchorOf(pose, path)) anchor->addChild(piece);
}

void toolFrame(const rt::Container& pose, std::string_view path, int frame) {
  if (auto clip = pose.childAs<rt::Clip>(path)) clip->gotoAndStop(frame);
}

}  // namespace

Tolly_Dressup::Tolly_Dressup(HitArea hitArea) : hitArea_(hitArea) {
  stop();
  makePieces();
  // No pose frame is declared yet, so this finds no `intolly` and returns; the derived
  // constructor's own call does the first dressing.
  setInitState();
}

void Tolly_Dressup::makePieces() {
  // 21 * 13 + 10 + 10 = 293 pieces. all_ and the tables below share them, so a piece is the same
  // object by either route.
  all_.reserve(DRESSES.size() * SLOT_COUNT + CAP_COUNT + MASK_COUNT);
  for (std::size_t d = 0; d < DRESSES.size(); ++d) {
    for (int s = 0; s < SLOT_COUNT; ++s) {
      dresses_[d][std::size_t(s)] = all_.emplace_back(std::make_shared<WardrobePiece>(
          std::string(SLOTS[s].prefix) + std::string(DRESSES[d].dress), DRESSES[d].symbol(s),
          SLOTS[s].part));
    }
  }
  for (int n = 1; n <= CAP_COUNT; ++n) {
    caps_[std::size_t(n - 1)] = all_.emplace_back(std::make_shared<WardrobePiece>(
        "cap" + std::to_string(n), "Cap" + std::to_string(n), "cap"));
  }
  for (int n = 1; n <= MASK_COUNT; ++n) {
    masks_[std::size_t(n - 1)] = all_.emplace_back(
        std::make_shared<WardrobePiece>("mask" + std::to_string(n), "Mask" + std::to_string(n),
                                        isMouthMask(n) ? "mouthmask" : "goggles"));
  }
}

const std::shared_ptr<WardrobePiece>& Tolly_Dressup::dressPiece(std::size_t dress, int slot) const {
  return dresses_[dress][std::size_t(slot)];
}

const std::shared_ptr<WardrobePiece>& Tolly_Dressup::cap(int number) const {
  return caps_[std::size_t(number - 1)];
}

const std::shared_ptr<WardrobePiece>& Tolly_Dressup::mask(int number) const {
  return masks_[std::size_t(number - 1)];
}

const std::vector<std::shared_ptr<WardrobePiece>>& Tolly_Dressup::pieces() const { return all_; }

std::shared_ptr<rt::Clip> Tolly_Dressup::intolly() const { return childAs<rt::Clip>("intolly"); }
std::shared_ptr<rt::DisplayObject> Tolly_Dressup::tollyhit() const { return child("tollyhit"); }

// Tries caps and masks first, then each slot's prefix: "LarmdocDress3" loses "Larm" and the rest,
// "docDress3", is looked up among the dresses.
std::shared_ptr<WardrobePiece> Tolly_Dressup::piece(std::string_view name) const {
  if (auto n = itemNumber(name, "cap", CAP_COUNT)) return cap(*n);
  if (auto n = itemNumber(name, "mask", MASK_COUNT)) return mask(*n);
  for (int s = 0; s < SLOT_COUNT; ++s) {
    if (!name.starts_with(SLOTS[s].prefix)) continue;
    if (auto d = dressIndex(name.substr(SLOTS[s].prefix.size()))) {
      // The body slot has no prefix: "Larm..." must not be read as a dress named "Larm...".
      if (s == Body && name != DRESSES[*d].dress) continue;
      return dressPiece(*d, s);
    }
  }
  return nullptr;
}

void Tolly_Dressup::setInitState() {
  auto pose = intolly();
  if (!pose) return;
  // "null" is a word stored in the string, not a null pointer. setDefault wears a dress and
  // nothing else, so the call after this choice is what adds cap, mask and tool; after addNewDress
  // it only puts the same pieces on the same anchors again.
  if (heroine::worn().dress != "null")
    addNewDress();
  else
    setDefault();
  wearCapMaskTool(*pose);
}

void Tolly_Dressup::setDefault() {
  if (auto pose = intolly()) wearDress(*pose, DEFAULT_DRESS);
}

void Tolly_Dressup::addNewDress() {
  auto pose = intolly();
  if (!pose) return;
  // Taking off comes first because wear() only adds: otherwise the former dress would stay on
  // beside the new one.
  removePreviousDress();
  removePreviousCap();
  removePreviousMask();
  removePreviousTool();
  const std::string& dress = heroine::worn().dress;
  // A name that is neither "null" nor in the table leaves the dress anchors empty, while cap, mask
  // and tool still go on.
  if (dress == "null")
    wearDress(*pose, DEFAULT_DRESS);
  else if (auto d = dressIndex(dress))
    wearDress(*pose, *d);
  wearCapMaskTool(*pose);
}

void Tolly_Dressup::removePreviousDress() {
  auto pose = intolly();
  if (!pose) return;
  for (const SlotInfo& slot : SLOTS) removeFirstChild(anchorOf(*pose, slot.anchor));
}

void Tolly_Dressup::removePreviousCap() {
  if (auto pose = intolly()) removeFirstChild(anchorOf(*pose, CAP_ANCHOR));
}

// Takes off one mask per call, looking at the mouth before the eyes. That suffices because
// wearCapMaskTool puts on a single mask, at one anchor or the other.
void Tolly_Dressup::removePreviousMask() {
  auto pose = intolly();
  if (!pose) return;
  auto mouth = anchorOf(*pose, MOUTH_MASK_ANCHOR);
  if (mouth && mouth->numChildren() > 0)
    removeFirstChild(mouth);
  else
    removeFirstChild(anchorOf(*pose, EYE_MASK_ANCHOR));
}

void Tolly_Dressup::removePreviousTool() {
  auto pose = intolly();
  if (!pose) return;
  for (auto path : GLOVES) toolFrame(*pose, path, TOOL_HIDDEN);
  for (auto path : BODY_TOOLS) toolFrame(*pose, path, TOOL_HIDDEN);
}

void Tolly_Dressup::wearDress(const rt::Container& pose, int dress) {
  for (int s = 0; s < SLOT_COUNT; ++s)
    wear(pose, SLOTS[s].anchor, dressPiece(std::size_t(dress), s));
}

void Tolly_Dressup::wearCapMaskTool(const rt::Container& pose) {
  const heroine::WornItems& items = heroine::worn();
  if (auto n = itemNumber(items.cap, "cap", CAP_COUNT)) wear(pose, CAP_ANCHOR, cap(*n));
  if (auto n = itemNumber(items.mask, "mask", MASK_COUNT))
    wear(pose, isMouthMask(*n) ? MOUTH_MASK_ANCHOR : EYE_MASK_ANCHOR, mask(*n));
  // Tool 2 shows on every glove clip. Tools 1, 3 and 5 halve to BODY_TOOLS 0, 1 and 2 (5 / 2 = 2).
  // The other numbers change nothing on the pose.
  if (auto tool = itemNumber(items.tool, "tool", 10)) {
    if (*tool == 2)
      for (auto path : GLOVES) toolFrame(pose, path, TOOL_SHOWN);
    else if (*tool == 1 || *tool == 3 || *tool == 5)
      toolFrame(pose, BODY_TOOLS[std::size_t(*tool / 2)], TOOL_SHOWN);
  }
}

void Tolly_Dressup::emptyFrame(int frame, std::string name) { label(frame, std::move(name)); }

void Tolly_Dressup::placeHitArea(int frame) {
  place(
      "tollyhit",
      [] {
        auto hit = rt::make<rt::Clip>();
        hit->look = rt::Look::rect({-55, -150, 110, 285}, 0xFFFFFF);
        // The rectangle, from -55 to 55 across and -150 to 135 down, gives the area its extent
        // without being painted.
        hit->look.drawn = false;
        return std::shared_ptr<rt::DisplayObject>(hit);
      },
      frame, frame);
}

void Tolly_Dressup::declarePoseFrame(int frame, std::string name, heroine::TollySounds stops,
                                     bool redress) {
  label(frame, std::move(name));
  // Runs on later arrivals, when the caller's locals are gone, so it holds copies of `stops` and
  // `redress`.
  action(frame, [this, stops, redress] {
    stop();
    if (redress) addNewDress();
    heroine::stopTollySounds(stops);
  });
}
