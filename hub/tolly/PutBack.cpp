/*
 * Sends each listed prop back to its rest frame, in list order, and skips props the floor does not
 * have.
 */
#include "hub/tolly/PutBack.hpp"

namespace tolly {

namespace {
void toRest(const FloorLookups& floor, const char* name) {
  if (auto prop = floor.clip(name); prop && prop->currentLabel() != "blank") prop->gotoAndStop(1);
}
}  // namespace

void putBack(const FloorLookups& floor, const std::vector<DeskProp>& props) {
  for (DeskProp prop : props) {
    switch (prop) {
      case DeskProp::Burger:
        if (auto burger = floor.clip("burger"); burger && burger->currentLabel() != "blank") {
          burger->gotoAndStop(1);
          // The inside is a clip of its own with its own frame, so it is rewound separately; at
          // "updated" it is skipped, or the upgrade would vanish from view.
          if (auto inside = floor.clip("burger.inburger");
              inside && inside->currentLabel() != "updated")
            inside->gotoAndStop(1);
        }
        break;
      case DeskProp::Juice: toRest(floor, "juice"); break;
      case DeskProp::LetterPad: toRest(floor, "letterpad"); break;
      case DeskProp::Phone:
        if (auto phone = floor.clip("phone");
            phone && phone->currentLabel() != "blank" && phone->currentLabel() != "updated")
          phone->gotoAndStop(1);
        break;
      case DeskProp::RingingPhone:
        // A phone in another state, such as "pick", is left alone here, while the Phone case above
        // rewinds that too.
        if (auto phone = floor.clip("phone"); phone && phone->currentLabel() == "shake")
          phone->gotoAndStop(1);
        break;
    }
  }
}

}  // namespace tolly
