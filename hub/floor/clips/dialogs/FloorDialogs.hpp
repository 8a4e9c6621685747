#pragma once
// The floor's dialogs. Each rests closed at frame 1, opens when the floor plays it from
// frame 2 and lays it above everything, answers its buttons only while its label "end" is
// current, and closes by playing its "goback" run. The voices of a dialog never outlive it.
//
//   class                     floor field      end   goback  at the end of goback
//   Mc_pet_information_932    petInfo          22    23-25   the floor's canClick set, busy cleared
//   Mc_Clinova_974            exitPopup        4     5-6     -
//   Mc_pet_wanttoexit_922     gameexitPopup    4     5-6     -
//   Mc_pet_nextday_906        nextdayPanel     4     5-6     the floor's afterNextDayPanel()
//   Mc_hospitalrating_914     ratingPanel      4     -       (closed by a jump to frame 1)

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

// The pet card: which pet, and the way up to its treatment.
class Mc_pet_information_932 : public FloorClip {
 public:
  static constexpr int END = 22;
  static constexpr int GOBACK = 23;
  static constexpr int LAST = 25;
  Mc_pet_information_932();
};

// The card's picture of the pet and its ailment: one frame per treatment key.
class PetInfoPanel : public FloorClip {
 public:
  PetInfoPanel();
};

// The card's treatment and clock buttons: frame 1 at rest, "free" while the card is open.
class btnInjection_963 : public FloorClip {
 public:
  btnInjection_963();
};
class btnCLock_959 : public FloorClip {
 public:
  btnCLock_959();
};

// A yes/no question over the card or the notepad.
class QuestionPopup : public FloorClip {
 public:
  static constexpr int END = 4;
  static constexpr int GOBACK = 5;
  static constexpr int LAST = 6;
  // `voice` speaks at "end"; `ownVoiceId` is stopped at frame 1; `alsoStopsId` (or -1) is
  // the line of what lies below, stopped before this one speaks.
  QuestionPopup(const char* question, int ownVoiceId, const char* voice, int alsoStopsId);
};
// Send the pet home?
class Mc_Clinova_974 : public QuestionPopup {
 public:
  Mc_Clinova_974();
};
// End the day before every patient is treated?
class Mc_pet_wanttoexit_922 : public QuestionPopup {
 public:
  Mc_pet_wanttoexit_922();
};

// The next-day notepad, and what the floor writes into it.
class Mc_pet_nextday_906 : public FloorClip {
 public:
  static constexpr int END = 4;
  static constexpr int GOBACK = 5;
  static constexpr int LAST = 6;
  Mc_pet_nextday_906();
};
class NextDayInPanel : public FloorClip {
 public:
  NextDayInPanel();
};
// The day's weather on the notepad: frame 1 fair, "snow", "rain".
class ClimateMark : public FloorClip {
 public:
  ClimateMark();
};
// One of the day's patients: frame 1 empty, one frame per pet instance name, with its mark.
class PatientBox : public FloorClip {
 public:
  PatientBox();
};
// A patient's mark: frame 1 none, "free", "check" (treated), "gone" (sent home).
class CharLock : public FloorClip {
 public:
  CharLock();
};
// The day's bonus: frame n shows n - 1 hearts.
class BonusHeart : public FloorClip {
 public:
  BonusHeart();
};

// The clinic's rating: five hearts, filled as the clinic has earned them.
class Mc_hospitalrating_914 : public FloorClip {
 public:
  static constexpr int END = 4;
  Mc_hospitalrating_914();
};
class RatingInPanel : public FloorClip {
 public:
  RatingInPanel();
};
// A rating heart: frame 1 empty, played from frame 2 it fills, "end" filled.
class RatingHeart : public FloorClip {
 public:
  static constexpr int END = 10;
  RatingHeart();
};

void registerDialogSymbols(rt::ClassRegistry& registry);
