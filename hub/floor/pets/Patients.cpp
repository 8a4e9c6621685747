/*
 * Builds the eight pets from one shared timeline and handles their seating and leaving. Each pet
 * class supplies only a key, a colour and a set of runs; the base places these on the labelled
 * frames. A pet is seated with init and taken off with resetMe, which also opens the next day's
 * panel once the hub's statics say that all pets are gone.
 */
#include "hub/floor/pets/Patients.hpp"

#include "hub/GamePlay.hpp"
#include "hub/floor/pets/PetRuns.hpp"
#include "hub/popups/FloorPopups.hpp"
#include "shell/PetResults.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
// Wraps a run type as a factory, so a run set holds recipes and not clips, and pets that share a
// run each get their own.
template <class Run>
rt::Factory run() {
  return [] { return std::shared_ptr<rt::DisplayObject>(rt::make<Run>()); };
}
}  // namespace

Patients::Patients(std::string key, const PetRunSet& runs, std::uint32_t color)
    : petKey(std::move(key)) {
  using namespace art;
  // The constructor's key has been moved into petKey by now, so the body must read the member.
  frames(BLANK);
  label(1, "treatment1");
  label(2, "treatment2");
  label(3, "treatment1afraid");
  label(4, "treatment2afraid");
  label(HAPPY, "happy");
  label(HAPPY_GO, "happyGo");
  // Only these two labels carry the pet's key: for "ycat" frame 7 is "ycattreatment1Go". Code that
  // sends a pet walking has to build the label from the key.
  label(7, petKey + "treatment1Go");
  label(8, petKey + "treatment2Go");
  label(BLANK, "blank");

  // The pet itself on every frame it shows; the blank frame draws nothing.
  place("body",
        shape(captioned(rt::Look::ellipse(box(84, 92), color), std::string(petName(petKey)), 18)),
        1, 8)
      .pos(0, -10);
  place("ailment", shape(captioned(rt::Look::round(box(82, 20), color::white), "sore", 12)), 1, 1)
      .pos(0, 30);
  place("ailment", shape(captioned(rt::Look::round(box(82, 20), color::white), "sniffles", 12)), 2,
        2)
      .pos(0, 30);
  place<dirt_227>("dirt", 1, 2).pos(0, -42);  // on the head, above the name
  place("run", runs.afraid1, 3, 3);
  place("run", runs.afraid2, 4, 4);
  place("run", runs.cheer, HAPPY, HAPPY);
  place<dfgzxdfgdfg_831>("twinkle", HAPPY, HAPPY).pos(30, -50);
  place("run", runs.goodbye, HAPPY_GO, HAPPY_GO);
  // One walk-away run spans frames 7 and 8, whichever ailment was left untreated.
  place("run", runs.walkAway, 7, 8);

  // Waiting, it is tapped as a whole; on its runs a tap reaches the run and is ignored.
  restAt(1);
  restAt(2);
  for (int f = 3; f <= 8; ++f) openAt(f);
  restAt(BLANK);
}

// Sets the seat and clears the cured mark, but leaves the current frame and petStatus as they are;
// the caller chooses the frame to show.
void Patients::init(int pos, double posX, double posY) {
  counterNo = pos;
  x = posX;
  y = posY;
  orderRecieved = false;
  mouseChildren = false;
}

void Patients::resetMe() {
  counterNo = 0;
  orderRecieved = false;
  mouseChildren = false;
  gotoAndStop("blank");
  // Only x is parked; y keeps the old seat's value until the next init.
  x = FloorState::PARKED_X;
  auto& hub = GamePlay::statics;
  if (!hub.isAllGone) return;
  // Cleared before the day is ended, so a further resetMe returns above and does not open the
  // panel a second time.
  hub.isAllGone = false;
  hub.targetCompleted = true;
  // Without a floor the hub's flags have still changed, but no step is set and no panel opens.
  // With one, the step is NEW_DAY before the panel is called.
  if (auto* f = floor(1)) {
    f->state().GameState_Step = std::string(FloorState::NEW_DAY);
    f->popups().callNextDayPanel();
  }
}

// Which run of the art each pet plays (the art's own pairing is not known; every pet has a
// run of each kind).
Bird::Bird()
    : Patients("bird",
               {run<Budgiechairafraid_456>(), run<Budgiechairafraid2_457>(),
                run<Budgiechairlaugh_316>(), run<Budgiechairbye_451>(), run<parrot1Go_517>()},
               0x81D4FA) {}
// Shares the cheer, goodbye and walk-away runs with Bird; only the two frights differ. The set's
// order is first fright, second fright, cheer, goodbye, walk-away, and as all five have the same
// type, the compiler does not notice a swap.
Parrot::Parrot()
    : Patients("parrot",
               {run<parrot_sadchairafriad1_533>(), run<parrot_afraid_536>(),
                run<Budgiechairlaugh_316>(), run<Budgiechairbye_451>(), run<parrot1Go_517>()},
               0xA5D6A7) {}
Rabbit::Rabbit()
    : Patients(
          "rabbit",
          {run<Mc_rabbitstnd_afraid1_544>(), run<Mc_rabbitstnd_afraid2_545>(),
           run<Mc_rabbitstnd_narmalD_307>(), run<cat2bye_829>(), run<Mc_catchairbrown1go_804>()},
          0xF5F5F5) {}
// Plays exactly the rabbit's runs; key and colour tell them apart.
Dog::Dog()
    : Patients(
          "dog",
          {run<Mc_rabbitstnd_afraid1_544>(), run<Mc_rabbitstnd_afraid2_545>(),
           run<Mc_rabbitstnd_narmalD_307>(), run<cat2bye_829>(), run<Mc_catchairbrown1go_804>()},
          0xBCAAA4) {}
WhiteCat::WhiteCat()
    : Patients(
          "wcat",
          {run<cat2afraid1_839>(), run<Mc_rabbitstnd_afraid2_545>(),
           run<Mc_rabbitstnd_narmalD_307>(), run<cat2bye_829>(), run<Mc_catchairbrown1go_804>()},
          0xECEFF1) {}
// The white cat, yellow cat and turtle share one run set, so a change to one of those run classes
// shows on all three.
YellowCat::YellowCat()
    : Patients(
          "ycat",
          {run<cat2afraid1_839>(), run<Mc_rabbitstnd_afraid2_545>(),
           run<Mc_rabbitstnd_narmalD_307>(), run<cat2bye_829>(), run<Mc_catchairbrown1go_804>()},
          0xFFE082) {}
// Has its own first fright and cheer, and borrows the parrot's second fright.
Fish::Fish()
    : Patients("fish",
               {run<fishafraid_501>(), run<parrot_afraid_536>(), run<fishnormalnn_493>(),
                run<cat2bye_829>(), run<Mc_catchairbrown1go_804>()},
               0xFFB74D) {}
Turtle::Turtle()
    : Patients(
          "turtle",
          {run<cat2afraid1_839>(), run<Mc_rabbitstnd_afraid2_545>(),
           run<Mc_rabbitstnd_narmalD_307>(), run<cat2bye_829>(), run<Mc_catchairbrown1go_804>()},
          0x9CCC65) {}

// Registers the run clips as well, so one call covers the pets and what they play.
void registerPetSymbols(rt::ClassRegistry& registry) {
  CLINIC_SYMBOLS(registry, Bird, Dog, Fish, Parrot, Rabbit, Turtle, WhiteCat, YellowCat);
  registerPetRunSymbols(registry);
}
