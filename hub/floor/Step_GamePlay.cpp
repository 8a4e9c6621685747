#include "hub/floor/Step_GamePlay.hpp"

#include "dressup/DressupItems.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/SmallFigures.hpp"
#include "hub/GamePlay.hpp"
#include "hub/floor/SeatTable.hpp"
#include "hub/floor/clips/dialogs/FloorDialogs.hpp"
#include "hub/floor/clips/hearts/HeartReward.hpp"
#include "hub/floor/clips/hints/Hints.hpp"
#include "hub/floor/clips/hud/HudClips.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/floor/clips/scenery/Scenery.hpp"
#include "hub/floor/clips/settings/SettingsMenu.hpp"
#include "hub/floor/clips/weather/Weather.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
rt::Look piece(rt::Rect box, std::uint32_t fill, const std::string& caption, double size = 12) {
  return art::captioned(rt::Look::round(box, fill), caption, size);
}
// A piece with a plain look at frame 1 and its upgraded look at "updated". The benches, the
// desk and the floor go uncaptioned: the pets and the desk props stand on their middles.
rt::Factory upgradable(rt::Rect box, std::uint32_t fill, std::uint32_t newFill) {
  return plainPiece({{"", piece(box, fill, "")}, {"updated", piece(box, newFill, "")}});
}
rt::Factory takesNoPress(rt::Factory make) {
  return [make = std::move(make)] {
    auto made = make();
    if (auto* container = dynamic_cast<rt::Container*>(made.get()))
      container->mouseChildren = false;
    made->mouseEnabled = false;
    return made;
  };
}
template <class T>
rt::Factory made() {
  return [] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>()); };
}
rt::Look dropZone() {
  rt::Look zone = rt::Look::ellipse(art::box(90, 150), 0xF8BBD0);
  zone.fillAlpha = 0.2;
  return zone;
}
// A piece shown at frame 1 and put away at "blank".
rt::Factory blankable(rt::Look look, const std::string& firstLabel = "") {
  return plainPiece({{firstLabel, std::move(look)}, {"blank", std::nullopt}});
}
}  // namespace

// The waiting room as the player sees it, bottom to top: the wall and the floor, the back
// bench, the props of the room, Tolly behind her desk, the desk props, the pets between the
// benches, the hints and the rewards, the HUD, the popups, the curtain.
Step_GamePlay::Step_GamePlay() {
  using namespace art;
  stop();
  name = "step";

  // ---- The room ----
  place<Background_GamePlay>("bg");
  place("floor", upgradable({0, 0, 800, 180}, 0xD7CCC8, 0xB2DFDB)).pos(0, 300);
  place("chair1", upgradable({-200, -10, 400, 40}, 0x9575CD, 0x4DB6AC)).pos(600, 250);
  place<photoframe_738>("photoframe").pos(420, 90);
  // The air conditioner comes with its upgrade, switched off ("updated"); a tap switches it
  // on (frame 1, blowing) and off again.
  place("ac", plainPiece({{"", piece(box(120, 36), 0xB3E5FC, "cool air blowing")},
                          {"updated", piece(box(120, 36), 0xB3E5FC, "air conditioner")},
                          {"blank", std::nullopt}}))
      .pos(600, 40);
  place<Mc_object_743>("salinebottle").pos(350, 215);  // clear of the calendar at its left
  place<Mc_toy_784>("horse").pos(70, 430);
  place<Mc_airoplane_788>("plane").pos(
      560, 100);  // on the wall shelf: at rest it stands behind the floor
  place<SnowIntro_GamePlay>("snowAnim");
  place<RainIntro_GamePlay>("airAnim");

  // ---- Tolly and her desk ----
  place<Mc_TYstandinggameplay>("tolly1").pos(170, 270);
  place<Mc_TYstandinggameplay>("tolly2").pos(370, 330);
  // She stands behind her desk: the desk lets presses through to her, and nothing on the desk
  // stands in front of her body (x 115 to 225 above the desk top at y 310).
  place("tollytable", takesNoPress(upgradable({-150, -40, 300, 100}, 0xBCAAA4, 0x80CBC4)))
      .pos(170, 350);
  place<coffemachineanime_734>("coffeemachine").pos(45, 305);
  place("coffeebox", blankable(piece(box(30, 30), 0x6D4C41, "beans", 10))).pos(92, 292);
  // The calendar hangs on the wall at her right, above the phone, clear of the door's sign;
  // the juice stands past the phone, and the phone clear of her hand.
  place("calender1", blankable(piece(box(54, 10), color::ink, ""))).pos(292, 248);
  place<calnderpagerfalldoen_781>("calender").pos(292, 215);
  place("juice", blankable(piece(box(26, 40), 0xFFA726, "juice", 10), "free")).pos(307, 286);
  place<Mc_telephone_776>("phone").pos(260, 292);
  place<Mobile_GamePlay>("mobile").pos(55, 345);
  place("plate", blankable(rt::Look::ellipse(box(60, 16), color::white))).pos(115, 352);
  place<burgger_763>("burger").pos(115, 340);
  place<Mc_letterpad_770>("letterpad").pos(180, 345);
  place<UIpad_00_869>("writingpad").pos(250, 345);
  place<mc_stetscope_115>("stethoscope").pos(300, 385);
  // The tools she holds in a pose, named and coloured as the dress-up shows them.
  for (const char* tool : {"tool4", "tool6", "tool7", "tool8", "tool9", "tool10"})
    place(tool, plainPiece({{"", piece(box(40, 26), dressup::colorOf(tool),
                                       dressup::captionOf(tool), 10)}}))
        .pos(235, 240);

  // The drop zones: a faint patch where Tolly may be sent. They lie under the pets, so a pet
  // on a seat beside Tolly's place keeps its own taps while a wish to move opens the zone.
  place("droptolly1", dropZone()).pos(370, 330);
  place("droptolly2", dropZone()).pos(170, 270);

  // ---- Pets between the benches; the front row is drawn in front of chair2 ----
  const std::pair<const char*, rt::Factory> pets[]{
      {"patientbird", made<Bird>()},     {"patientdog", made<Dog>()},
      {"patientfish", made<Fish>()},     {"patientparrot", made<Parrot>()},
      {"patientrabbit", made<Rabbit>()}, {"patientturtle", made<Turtle>()},
      {"patientwcat", made<WhiteCat>()}, {"patientycat", made<YellowCat>()}};
  for (const auto& [petName, factory] : pets) place(petName, factory).pos(PARKED_X, 0);
  place("chair2", upgradable({-200, -10, 400, 40}, 0x9575CD, 0x4DB6AC)).pos(555, 385);
  place<DragTolly>("dragtolly").pos(PARKED_X, 0);

  // ---- Hints and rewards ----
  for (int seat = 1; seat <= SEATS; ++seat)
    place<Mc_hint_1_755>("hint" + std::to_string(seat))
        .pos(SEAT_TABLE[seat - 1].x, SEAT_TABLE[seat - 1].y - 60);
  place<FightCloud_GamePlay>("fightCloud").pos(PARKED_X, 180);
  place<HeartReward_GamePlay>("heartAnim");
  place("confetti", made<Confetti_GamePlay>()).pos(560, 220);
  place<StarBurst_GamePlay>("starMc");
  place<HintHand_GamePlay>("hand");
  place<hintbubbletakito_861>("tollyhint").pos(240, 95);
  // The drag copies: what the player carries to Tolly. The burger's frame 2 is the upgraded one.
  for (const char* copy : {"Dcoffee", "Djuice", "Dletterpad"})
    place(copy, rt::Look::forName(copy, box(46, 36))).pos(PARKED_X, 0);
  place("Dburger", plainPiece({{"", rt::Look::forName("Dburger", box(46, 36))},
                               {"", piece(box(50, 34), 0xE6A23C, "big burger")}}))
      .pos(PARKED_X, 0);
  place("Dmobile", plainPiece({{"", rt::Look::forName("Dmobile", box(46, 36))},
                               {"", piece(box(46, 36), 0x64B5F6, "smartphone")}}))
      .pos(PARKED_X, 0);

  // ---- HUD ----
  place<mc_hud06copy_878>("hud").pos(10, 8);
  place<mc_hud02copy_903>("nameHud").pos(400, 28);
  place<settingsbuton_881>("btn_Setting").pos(762, 34);

  // ---- Popups ----
  place<Mc_pet_information_932>("petInfo").pos(400, 240);
  place<Mc_Clinova_974>("exitPopup").pos(400, 240);
  place<Mc_pet_nextday_906>("nextdayPanel").pos(400, 240);
  place<Mc_pet_wanttoexit_922>("gameexitPopup").pos(400, 240);
  place<Mc_hospitalrating_914>("ratingPanel").pos(400, 240);
  place<SnapPanel_GamePlay>("snapPanel").pos(400, 240);
  place<ImageSaved_GamePlay>("imgSave").pos(400, 240);
  place("gameName", blankable(captioned(rt::Look::round(box(260, 36), color::gold),
                                        "Tolly's Animal Clinic", 18)))
      .pos(400, 455);
  placeClass("curtain", "curtain1_547");
}

Step_GamePlay::~Step_GamePlay() = default;

bool Step_GamePlay::isShown() const { return ownerAs<GamePlay>(1) != nullptr; }

std::shared_ptr<rt::Clip> Step_GamePlay::clip(std::string_view path) const {
  return lookups_.clip(path);
}

void Step_GamePlay::gotoStop(std::string_view path, std::string_view label) const {
  lookups_.gotoStop(path, label);
}

void Step_GamePlay::gotoStop(std::string_view path, int frame) const {
  lookups_.gotoStop(path, frame);
}

void Step_GamePlay::gotoPlay(std::string_view path, int frame) const {
  lookups_.gotoPlay(path, frame);
}

void Step_GamePlay::toFront(std::string_view childName) { lookups_.toFront(childName); }
