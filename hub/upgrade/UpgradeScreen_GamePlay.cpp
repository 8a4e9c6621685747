/*
 * Lays out the upgrade screen and keeps it in step with the hub frame by frame. init() hooks up
 * clicks and frames and starts the curtain; from then on each frame, while the hub's upgrade flag
 * is set, advances Tolly's idle expressions and then matches items, badges and bar mark to the
 * hub's isFreePer and isPlay. Sounds go through cue words, poses through labels on Tolly's figure.
 * After remove() a flag turns away the callbacks that can still arrive.
 */
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"

#include "heroine/figures/SmallFigures.hpp"
#include "hub/GamePlay.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/clips/hud/HudClips.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/transitions/curtain1_547.hpp"
#include "hub/upgrade/UpgradeClips.hpp"
#include "hub/upgrade/UpgradeCues.hpp"
#include "rt/stage.hpp"
#include "rt/text_field.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/TapTable.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;

// The improvements in rows of four, right of Tolly.
constexpr double kFirstColumn = 330, kColumnStep = 130;
constexpr double kFirstRow = 125, kRowStep = 120;
constexpr double kBadgeBelow = 46;
constexpr int kColumns = 4;
}  // namespace

// Bottom to top: the room, the heart bar with its mark, the title, Tolly, the improvements
// with their badges, the back button, the curtain.
UpgradeScreen_GamePlay::UpgradeScreen_GamePlay() {
  using namespace art;
  stop();
  place("bg", rt::Look::rect({0, 0, 800, 480}, color::cream));
  place<mc_hud06copy_878>("hud").pos(10, 8);
  place<UpgradeBarline_GamePlay>("barline").pos(58, 22);
  place("title", text("Clinic upgrades", {-200, -18, 400, 36}, {26, color::ink, true}))
      .pos(525, 40);
  place<UpgradeVezu>("tolly").pos(140, 255);
  for (std::size_t n = 0; n < upgrade::ITEM_PICTURES.size(); ++n) {
    const auto& picture = upgrade::ITEM_PICTURES[n];
    // Fills the rows left to right: item 5 falls in column 1 of row 1, at x = 330 + 130 = 460 and
    // y = 125 + 120 = 245, with its badge at y = 291.
    const double x = kFirstColumn + kColumnStep * double(n % kColumns);
    const double y = kFirstRow + kRowStep * double(n / kColumns);
    const std::string item(picture.item);
    // The factory holds its own copy of the picture, so it does not depend on the loop's
    // reference.
    place(item, [picture] {
      return std::shared_ptr<rt::DisplayObject>(
          rt::make<UpgradeItem_GamePlay>(picture.caption, picture.color));
    }).pos(x, y);
    // refreshItems() finds item and badge again by these names: the item key, and the key with
    // "Smily" added.
    place<UpgradeBadge_GamePlay>(item + "Smily").pos(x, y + kBadgeBelow);
  }
  place("btnBack",
        button(captioned(rt::Look::round(box(100, 44), color::blue), "Back", 20, color::white)))
      .pos(62, 450);
  place<curtain1_547>("curtain");
}

UpgradeScreen_GamePlay::~UpgradeScreen_GamePlay() = default;

std::shared_ptr<Tolly_Dressup> UpgradeScreen_GamePlay::tolly() const {
  return childAs<Tolly_Dressup>("tolly");
}

void UpgradeScreen_GamePlay::init() {
  addEventListener(rt::MouseEvent::CLICK, this, &UpgradeScreen_GamePlay::onClick);
  addEventListener(rt::Event::ENTER_FRAME, this, &UpgradeScreen_GamePlay::onEnter);
  if (auto curtain = childAs<rt::Clip>("curtain")) curtain->gotoAndPlay("curtainopen");
  if (auto hud = childAs<rt::Clip>("hud"))
    showHearts(*hud, GamePlay::statics.heartCollected, GamePlay::statics.currentBarFrame);
}

void UpgradeScreen_GamePlay::remove() {
  // Dropping the listeners is not enough: the curtain's opening and the end of a pose call in
  // directly, and they check this flag.
  removed_ = true;
  removeEventListener(rt::MouseEvent::CLICK, this, &UpgradeScreen_GamePlay::onClick);
  removeEventListener(rt::Event::ENTER_FRAME, this, &UpgradeScreen_GamePlay::onEnter);
}

// Greets the player once the curtain is open, unless an unlock that started behind it is already
// being talked about.
void UpgradeScreen_GamePlay::afterCurtainOpen() {
  if (removed_) return;
  auto figure = tolly();
  // An unlock has already set her talking about it.
  if (figure && figure->currentLabel() == "talk1") return;
  playEffects("lotsofstuff");
  tollyTo("talk");
}

void UpgradeScreen_GamePlay::onEnter(rt::Event&) {
  if (removed_ || !GamePlay::statics.isUpgradeScreenOn) return;
  // The idle step comes first, so an unlock found in the same frame has the last word on Tolly's
  // pose.
  vezuReaction();
  refreshItems();
}

// Runs each frame, yet starts an item's unlock only while its clip is still on frame 1; once moved
// on, the item is left alone. Several improvements earned together all start in the same pass.
void UpgradeScreen_GamePlay::refreshItems() {
  auto* hub = ownerAs<GamePlay>(1);
  if (!hub) return;
  for (const auto& row : day::UPGRADE_TABLE) {
    const std::string item(row.item);
    auto badge = childAs<rt::Clip>(item + "Smily");
    if (!hub->isFreePer[row.item]) {
      if (auto threshold = childAs<rt::TextField>(item + "Smily.smilyTxt"))
        threshold->text = std::to_string(row.threshold);
      continue;
    }
    if (auto shown = childAs<rt::Clip>(item); shown && shown->currentFrame() == 1) {
      // The hub remembers that the unlock was played, and it outlives this screen. On a later
      // visit the fresh clip goes straight to its finished look.
      if (!hub->isPlay[row.item]) {
        shown->gotoAndPlay(2);
        hub->isPlay[row.item] = true;
        playEffects("updiag1");
        tollyTo("talk1");
      } else {
        shown->gotoAndStop("updated");
      }
    }
    // Each earned row moves the mark, so the last earned row in table order is where it stays.
    if (auto line = childAs<rt::Clip>("barline")) line->gotoAndStop(item);
    if (badge) badge->gotoAndStop("free");
  }
}

// Counts frames and acts when IDLE_TICKS is reached. The reset to 0 is followed by the increment
// below, so the steps come exactly 100 calls apart. If Tolly is in another pose than "normal", the
// step passes without a new expression, but she is still dressed again.
void UpgradeScreen_GamePlay::vezuReaction() {
  auto figure = tolly();
  if (figure && responseTime >= IDLE_TICKS) {
    if (figure->currentLabel() == "normal") {
      ++expCount;
      if (expCount == 1) {
        figure->gotoAndStop("watch");
        playEffects("giggle");
      } else if (expCount == 2) {
        // Going back to 0 makes the two expressions alternate: watch with a giggle, then talk,
        // then watch again.
        expCount = 0;
        figure->gotoAndStop("talk");
        rt::Stage* stage = rt::Stage::current();
        // A pick of 2 gives "iwantthis"; other picks, and the 0 used when there is no stage, give
        // "lotsofstuff".
        const int pick = stage ? stage->services().random.nextInt(3) : 0;
        playEffects(pick == 2 ? "iwantthis" : "lotsofstuff");
      }
    }
    figure->addNewDress();
    responseTime = 0;
  }
  ++responseTime;
}

// Called when one of Tolly's poses ends. The return to "normal" is what lets vezuReaction() start
// the next expression.
void UpgradeScreen_GamePlay::afterExp() {
  if (removed_) return;
  tollyTo("normal");
}

void UpgradeScreen_GamePlay::playEffects(const std::string& mySound) {
  CuePlayer(upgrade::UPGRADE_CUES).play(mySound, Sounds::controller(), false);
}

void UpgradeScreen_GamePlay::onClick(rt::MouseEvent& event) {
  static const TapTable<UpgradeScreen_GamePlay> taps{
      {"btnBack", &UpgradeScreen_GamePlay::back},
  };
  if (!removed_) taps.run(*this, event);
}

void UpgradeScreen_GamePlay::back() {
  Sounds::play(Sounds::SOUND_CLICK);
  // Input is cut before the hub's curtain is asked for, so a second tap on the button cannot start
  // the change again.
  remove();
  GamePlay::statics.isGamePlayScreen = true;
  GamePlay::statics.isUpgradeScreenOn = false;
  if (auto* hub = ownerAs<GamePlay>(1)) hub->createCurtainScreen();
}

void UpgradeScreen_GamePlay::tollyTo(std::string_view pose) {
  auto figure = tolly();
  if (!figure) return;
  // A pose the figure has no label for leaves her as she is; the dressing below happens either
  // way.
  if (figure->hasLabel(pose)) figure->gotoAndStop(pose);
  figure->addNewDress();
}
