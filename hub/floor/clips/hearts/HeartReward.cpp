/*
 * Shows the hearts a pet leaves behind: the outer clip holds one frame per seat to put them above
 * it, and the inner clip floats them upward and fades them. When the float ends, the clinic day is
 * told which patient was going.
 */
#include "hub/floor/clips/hearts/HeartReward.hpp"

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/floor/SeatTable.hpp"
#include "shell/art/Placeholder.hpp"

HeartReward_GamePlay::HeartReward_GamePlay() {
  mouseChildren = false;  // a tap reads "heartAnim"
  frames(BLANK);
  label(BLANK, "blank");
  auto& reward = place<hearts_1_843>("inheart", 1, int(SEAT_TABLE.size()));
  for (int seat = 1; seat <= int(SEAT_TABLE.size()); ++seat) {
    // Frames count from 1 and the table from 0, so frame 1 uses entry 0.
    const rt::Point& p = SEAT_TABLE[seat - 1];
    reward.at(seat, {p.x, p.y - 60});
  }
  for (int f = 1; f <= BLANK; ++f) action(f, [this] { stop(); });
}

hearts_1_843::hearts_1_843() {
  using namespace art;
  frames(LAST);
  for (int n = 1; n <= 3; ++n) {
    const double dx = (n - 2) * 34.0;
    place("hrt" + std::to_string(n),
          shape(captioned(rt::Look::ellipse(box(30, 28), color::red), "", 10)))
        .at(1, {dx, 0})
        .at(LAST, {dx, -110, 1.3, 1.3, 0, 0.2});
  }
  for (int f : CHOOSES)
    action(f, [this, f] {
      // Frame 1 waits to be played; the other choosing frames set the hearts again without halting
      // the run.
      if (f == 1) stop();
      if (auto* hub = ownerAs<GamePlay>(3)) showHearts(hub->clockheartCollected);
    });
  action(LAST, [this] {
    stop();
    // With no patient going, the run ends without a report.
    if (auto* f = floor(2); f && f->day().goingPatient)
      f->day().afterHeartAnim(f->day().goingPatient.get());
  });
}

void hearts_1_843::showHearts(int clockheartCollected) {
  // Counts outside 1 to 3 fall back to one heart: 0 and 4 both show hrt1 alone, while 2 shows hrt1
  // and hrt2.
  const int shown = clockheartCollected >= 1 && clockheartCollected <= 3 ? clockheartCollected : 1;
  for (int n = 2; n <= 3; ++n)
    if (auto h = child("hrt" + std::to_string(n))) h->visible = n <= shown;
}

void registerHeartSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, HeartReward_GamePlay, hearts_1_843);
}
