// The close-up the four zoom tools share (opening, its tool on the finger, what its closing
// settles), the x-ray's search and the bone puzzle after it.

#include "rt/text_field.hpp"
#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"

namespace {
// What each zoom tool shows and does in the close-up.
struct ZoomTool {
  const char* name;
  const char* twin;
  std::vector<const char*> areas;  // the hit areas that take the pointer for it
  const char* words;               // what the player is asked to do
  bool iconStays;                  // the cotton's icon stays shown, one frame on
  bool jumps;                      // the fish jumps for joy when the step is done
};
const ZoomTool kZoomTools[] = {
    {"xraymachine",
     "Dxraymachine1",
     {"hitxraybone"},
     "Move the x-ray over the fish to find the broken bone",
     false,
     false},
    {"ointment",
     "Dointment1",
     {"hitspot1", "hitspot2", "hitspot3"},
     "Rub the ointment on the three spots",
     false,
     true},
    {"cotton", "Dcotton1", {"hitscratch1"}, "Clean the scratch with the cotton", true, false},
    {"bandage", "Dbandage1", {"hitcut1"}, "Put the bandage on the cut", false, true},
};
const char* const kAllAreas[] = {"hitxraybone", "hitspot1",    "hitspot2",
                                 "hitspot3",    "hitscratch1", "hitcut1"};

const ZoomTool* zoomTool(const std::string& name) {
  for (const ZoomTool& t : kZoomTools)
    if (name == t.name) return &t;
  return nullptr;
}
}  // namespace

// ---- Opening and closing ----

void Step_FT2::openZoom(const std::string& tool) {
  const ZoomTool* t = zoomTool(tool);
  if (!t) return;
  promptOff();
  if (auto icon = iconOf(tool)) {
    if (t->iconStays)
      icon->gotoAndStop(2);
    else
      icon->visible = false;
  }
  currentZoomObject = tool;
  zoomPanel.open(*this);
}

void Step_FT2::armZoomAreas(rt::Clip& inpanel) {
  for (const char* area : kAllAreas)
    if (auto a = inpanel.child(area)) a->mouseEnabled = false;
  const ZoomTool* t = zoomTool(currentZoomObject);
  if (!t) return;
  for (const char* area : t->areas)
    if (auto a = inpanel.child(area)) a->mouseEnabled = true;
  if (auto title = inpanel.childAs<rt::TextField>("title")) title->text = t->words;
}

void Step_FT2::attachZoomTool() {
  const ZoomTool* t = zoomTool(currentZoomObject);
  if (!t) return;
  if (currentZoomObject == "xraymachine") playEffects("scan");
  attachByCode(t->twin);
  if (!dragObject) return;  // nothing is hung on the finger once the treatment is over
  armGlow(5);
  SetHand();
}

void Step_FT2::afterZoomPanel() {
  const ZoomTool* t = zoomTool(currentZoomObject);
  if (t) {
    const bool done = currentZoomObject == "xraymachine" ? false
                      : currentZoomObject == "ointment"  ? isOintmentActDone
                      : currentZoomObject == "cotton"    ? isCottonActDone
                                                         : isBandageActDone;
    if (done) {
      finishTool(t->name);
      if (t->jumps) patientTo("jump");
    } else {
      if (currentZoomObject == "ointment") spotCount = 0;
      if (auto icon = iconOf(t->name)) icon->visible = true;
      if (currentZoomObject == "xraymachine") {
        if (auto machine = child("Dxraymachine1")) machine->x = PARKED_X;
        isScan = false;
        if (auto light = clip("redlight")) light->gotoAndStop(1);
      }
    }
  }
  // The cotton's icon, shown "in use" while the close-up was open, is back at rest.
  if (t && t->iconStays)
    if (auto icon = iconOf(t->name)) icon->gotoAndStop(1);
  GameState_T = "menu";
  handTo(1);
  if (dragObject) removeDragObject();
}

// ---- The x-ray ----

void Step_FT2::startXrayScanning() { xray.move(*this); }

void Step_FT2::afterFound() {
  GameState_T = "pause";
  handTo(1);
  playEffects("found");
  isScan = true;
  if (auto light = child("redlight")) {
    setChildIndex(light.get(), numChildren() - 1);
    raiseHands();
  }
}

// Ten frames after the find the close-up gives way to the bone puzzle, without its closing.
void Step_FT2::afterScan() {
  isScan = false;
  stopSound(SoundController_FT2::SOUND_SCAN);
  if (auto z = clip("zoomPanel")) z->gotoAndStop(1);
  bonePanel.open(*this);
}

// ---- The bone puzzle ----

void Step_FT2::afterBonePanel() {
  if (auto icon = iconOf("xraymachine")) icon->visible = true;
  if (currentZoomObject == "xraymachine" && isScanActDone) finishTool("xraymachine");
  GameState_T = "menu";
  boneCount = 0;
  handTo(1);
  if (dragObject) removeDragObject();
}
