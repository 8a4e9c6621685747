/*
 * Draws simple pictures of Tolly and the pet beside her. The pet clip gives each hub pet key three
 * labelled frames in a row, from which the lift screen picks by label.
 */
#include "hub/transitions/LiftPose.hpp"

#include "hub/GamePlay.hpp"
#include "shell/art/Placeholder.hpp"

LiftPet::LiftPet() {
  using namespace art;
  stop();
  const int count = int(hub::PET_KEYS.size());
  frames(count * 3);
  int frame = 1;
  for (std::string_view pet : hub::PET_KEYS) {
    const std::string name(pet);
    for (const std::string& shown :
         {name + "treatment1", name + "treatment2", "patient" + name + "happy"}) {
      label(frame, shown);
      // This test holds only while no pet key itself begins with "patient". For "ycat" it is false
      // for "ycattreatment1" and true for "patientycathappy".
      const bool cured = shown.starts_with("patient");
      place(shown,
            shape(captioned(rt::Look::ellipse(box(90, 70), cured ? colour::gold : colour::lilac),
                            cured ? name + " (cured)" : name, 15)),
            frame, frame);
      ++frame;
    }
  }
}

LiftPose::LiftPose() {
  using namespace art;
  place("tolly", shape(captioned(rt::Look::round(box(90, 200), colour::pink), "Tolly", 18)))
      .pos(-50, 0);
  place<LiftPet>("pet").pos(50, 30);
}
