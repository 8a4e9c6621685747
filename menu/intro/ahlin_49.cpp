#include "menu/intro/ahlin_49.hpp"

#include "menu/Welcome_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"

ahlin_49::ahlin_49() {
  using namespace art;
  frames(60);
  place("haha",
        shape(captioned(rt::Look::round(box(90, 40), color::white), "Ha ha!", 18, color::roof)), 22,
        40)
      .at(22, {0, 10, 0.3, 0.3, 0, 0})
      .at(LAUGH, {0, 0, 1.1, 1.1, -5})
      .at(34, {0, 0, 1, 1, 5})
      .at(40, {0, -10, 1, 1, 0, 0});
  // The laugh clip sits in Tolly's figure, which sits in the title screen.
  action(LAUGH, [this] {
    if (auto* screen = ownerAs<Welcome_ClinovaIAP>(2)) screen->countLaugh();
  });
}
