// The scene's tables: its tools as the drag machine sees them, its per-frame loop, its own
// buttons and taps, the back key in its overlays, the hint hand and the patient reaction.

#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"
#include "treatments/ycat/YCT1/syrup/SyrupGame_YCT1.hpp"
#include "treatments/ycat/YCT1/tools/Tools_YCT1.hpp"

namespace {
bool isFoodStepped(const std::string& label) { return label == "FD_candy" || label == "FD_soup"; }
}  // namespace

void Step_YCT1::listTools() {
  xray = {.view = "blackcat",
          .mask = "blackpatch",
          .hiddenTarget = "hitxraybone",
          .movesToFind = XRAY_MOVES,
          .onFound = [this] { afterBoneFound(); },
          .pointerInside = true,
          .revealed = "blackcat.body.bone",
          .canSearch = [this] { return markShows("xraymachineChk", "blank"); },
          .onCount =
              [this] {
                promptOff();
                catToAndRestartReaction("tired");
              },
          // Found only at its rest height: not while a push has lifted it.
          .canFind =
              [this] {
                auto bone = child("fishbone");
                return !isBoneRemoved && bone && bone->y >= prevBoneY;
              },
          .light = "redlight",
          .scanFrames = SCAN_FRAMES,
          .onScanned = [this] { afterScan(); }};
  tissue = {.targets = {"cat.hit"},
            .pointerInside = true,
            .movesToFinish = TISSUE_MOVES,
            .canRub = [this] { return patientPose() == "mouthdirty"; },
            .onCount = [this](int) { handTo(1); },
            .onAllClean = [this] { afterFaceClean(); }};
  massage = {.targets = {"cat.hitstomch"},
             .pointerInside = true,
             .movesToFinish = MASSAGE_MOVES,
             .canRub = [this] { return !isFish && !isDirt; },
             .onCount =
                 [this](int moves) {
                   promptOff();
                   patientTo("sobbing");
                   if (auto hand = clip("Dmassagehand")) hand->gotoAndStop(2);
                   if (moves == MASSAGE_CUE_AT) playEffects("catmassage");
                 },
             .onAllClean = [this] { afterMassage(); }};

  tools = {
      {.name = "xraymachine",
       .kind = ToolKind::Rub,
       .loops = {SoundController_YCT1::SOUND_SCAN},
       .afterPick = [this] { playEffects("scan"); },
       .onMove = [this] { xray.move(*this); },
       .moveUnlessBusy = true},
      {.name = "ultramachine",
       .kind = ToolKind::Rub,
       .loops = {SoundController_YCT1::SOUND_ULTRA},
       .afterPick = [this] { playEffects("ultramachine"); },
       .onMove =
           [this] {
             if (heldOver("fishbone", "hit")) pushBone();
           },
       .cleanUp =
           [this] {
             if (isBoneRemoved) return;
             if (auto bone = child("fishbone"); bone && bone->y < prevBoneY) {
               playEffects("miss");
               playEffects("whoops");
             }
             isMiss = true;
           },
       .moveUnlessBusy = true},
      {.name = "chimta",
       .kind = ToolKind::Carry,
       .held = IconLook::frame(1, false),
       .onMove =
           [this] {
             if (fishCarry.carrying)
               dropFishBone();
             else if (!busy)
               removeFishBone();
           },
       .staysOnRelease = [this] { return fishCarry.staysOnRelease(); }},
      {.name = "tissue",
       .kind = ToolKind::Rub,
       .held = IconLook::frame(TissueIcon_YCT1::HELD),
       .onMove = [this] { tissue.move(*this); },
       .cleanUp =
           [this] {
             if (auto icon = iconOf("tissue"); icon && !isTissueActDone)
               icon->gotoAndStop(TissueIcon_YCT1::CAME_BACK);
           }},
      {.name = "massagehand",
       .kind = ToolKind::Rub,
       .onMove = [this] { massage.move(*this); },
       .cleanUp =
           [this] {
             if (!markShows("massagehandChk", "blank")) return;
             show("arr", false);
             if (!isFish && !isDirt && !busy) catToAndRestartReaction("sad");
           },
       .moveUnlessBusy = true},
      {.name = "syrup",
       .kind = ToolKind::Drop,
       .twin = "Dsyrup",
       .canPick = [this] { return isSyrupDone; },
       .onDrop = [this] { giveSyrup(); },
       .dropUnlessBusy = true},
  };
  tools.push_back(chosenItemTool("toy", "Dtoy1", [this] { giveRat(); }));
  TreatmentTool food = chosenItemTool("food", "Dfood1", [this] { giveMilk(); });
  // The candy and the soup leave their stick and bowl in the tray while carried.
  food.heldLook = [](rt::Clip& icon, rt::Clip& twin) {
    if (isFoodStepped(twin.currentLabel()))
      icon.nextFrame();
    else
      icon.visible = false;
  };
  food.cleanUp = [this] {
    auto twin = clip("Dfood1");
    auto icon = iconOf("food");
    if (twin && icon && isFoodStepped(twin->currentLabel())) icon->prevFrame();
  };
  tools.push_back(food);
  // The three right bottles pour; the four decoys have no handler and always go back.
  syrup = {.pot = "syrupMiniGame.inpanel.glass",
           .turnsPot = false,
           .canAdd =
               [this](const std::string& twin) {
                 return clip(syrup.pot)->currentLabel() == "drop" + twin.substr(1);
               },
           .onAdded = [this](const std::string& twin) { pour(twin); }};
  for (const Bottle_YCT1& b : kBottles_YCT1) {
    if (!b.right) continue;
    syrup.order.push_back("D" + std::string(b.name));
    TreatmentTool bottle;
    bottle.name = std::string(b.name);
    bottle.onDrop = [this] { syrup.drop(*this); };
    tools.push_back(bottle);
  }
}

TreatmentTool Step_YCT1::chosenItemTool(const std::string& icon, const std::string& twin,
                                        std::function<void()> give) {
  TreatmentTool tool;
  tool.name = icon;
  tool.twin = twin;
  tool.twinLabel = [this, icon] {
    return iconOf(icon) ? iconOf(icon)->currentLabel() : std::string();
  };
  tool.canPick = [this, icon] { return iconOf(icon) && iconOf(icon)->currentFrame() != 1; };
  tool.onDrop = std::move(give);
  tool.dropUnlessBusy = true;
  return tool;
}

void Step_YCT1::listTables() {
  // The panels lie where the art placed them and leave the idle prompt off when they close.
  syrupGame = {.clip = "syrupMiniGame",
               .state = "miniGame",
               .closeUp = true,
               .closeLabel = "goback",
               .backLabel = "miniGameEnd",
               .closeButton = "btnMiniGameClose",
               .openCue = "popup",
               .onTop = false,
               .clickOnClose = true,
               .promptOnClose = false,
               .rewind = [this] { syrup.restart(); },  // a fresh glass at every opening
               .afterClose = [this] { afterMiniGame(); }};
  const auto itemPanel = [](const char* panel, const char* closeButton, const char* prefix,
                            const char* icon) {
    return Overlay{.clip = panel,
                   .state = panel,
                   .closeLabel = "goback",
                   .closeButton = closeButton,
                   .openCue = "popup",
                   .onTop = false,
                   .clickOnClose = true,
                   .promptOnClose = false,
                   .itemPrefix = prefix,
                   .icon = icon};
  };
  toyPanel = itemPanel("toyPanel", "btnToyClose", "T_", "panel2.toy");
  foodPanel = itemPanel("foodPanel", "btnFoodClose", "FD_", "panel1.food");

  loop = standardLoop({own("x-ray scan", [this] { xray.scan(*this); }),
                       own("bone falls back", [this] { fallBack(); }),
                       own("ultrasound view", [this] { probeView(); })});

  buttons = {toyPanel.button(*this), foodPanel.button(*this), syrupGame.button(*this)};

  auto iconAtRest = [this](const char* icon) {
    return iconOf(icon) && iconOf(icon)->currentFrame() == 1;
  };
  taps = {
      {"syrup", [this] { return !busy && !isSyrupDone && markShows("syrupChk", "blank"); },
       [this] { syrupGame.open(*this); }},
      {"toy", [this, iconAtRest] { return !busy && iconAtRest("toy"); },
       [this] { toyPanel.open(*this); }},
      {"food", [this, iconAtRest] { return !busy && iconAtRest("food"); },
       [this] { foodPanel.open(*this); }},
  };

  backRows = {
      syrupGame.backRow(*this),
      toyPanel.backRow(*this),
      foodPanel.backRow(*this),
      {"pause", [] {}},  // the fish is on the tweezers: the key does nothing
  };

  reactions = {{"sad", "tired", ""}, {"tired", "sad", ""}};

  auto onCloseUp = [this] { return currentFrame() != 1; };
  auto lastPicked = [this](const char* icon) {
    return [this, icon] { return currentObject == icon; };
  };
  auto catShows = [this](const char* pose) {
    return [this, pose] { return patientPose() == pose; };
  };
  auto stopShake = [this] { stopSound(SoundController_YCT1::SOUND_OBJECTSHAKE); };
  handRows = {
      // On the close-up frame only the mixing glass points: at the bottle it waits for.
      {"", [this, onCloseUp] { return onCloseUp() && heldBottleIsAwaited(); }, "h_glass"},
      {"", onCloseUp, ""},
      {"Dxraymachine", [this] { return !busy && markShows("xraymachineChk", "blank"); }, "h_xray",
       0, [this] { xrayView(true); }},
      {"", lastPicked("xraymachine"), "", 0, [this] { xrayView(false); }},
      {"", lastPicked("ultramachine"), "", 0, [this] { probeView(); }},
      {"Dchimta", catShows("fishnormal"), "h_mouth", 0, stopShake},
      {"Dchimta", {}, "", 0, stopShake},
      {"Dtissue", catShows("mouthdirty"), "h_mouth", 0, stopShake},
      {"Dtissue", {}, "", 0, stopShake},
      {"Dmassagehand", [this] { return !busy && markShows("massagehandChk", "blank"); }, "", 0,
       [this] { show("arr", true); }},
  };
}

bool Step_YCT1::heldBottleIsAwaited() const {
  auto glass = clip("syrupMiniGame.inpanel.glass");
  return dragObject && glass && dragObject->name.size() > 1 &&
         glass->currentLabel() == "drop" + dragObject->name.substr(1);
}

void Step_YCT1::xrayView(bool held) {
  if (auto area = child("hitxraybone")) area->mouseEnabled = held;
  if (held) xray.start(*this);
}
