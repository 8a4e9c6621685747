/*
 * Builds the short animations a pet plays: a captioned box moved between keyframes, with one
 * scripted frame that ends or reports the run. The constructor picks length, caption and motion by
 * kind; when playback reaches the scripted frame, end() does what that kind owes its pet and the
 * clinic day. The list that declares the run classes in the header also registers them here, so
 * both stay in step.
 */
#include "hub/floor/pets/PetRuns.hpp"

#include "hub/day/ClinicDay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
// A cheer loop goes on a few frames past its report before it starts again.
constexpr int kCheerTail = 5;

const char* captionOf(PetRun::Kind kind) {
  switch (kind) {
    case PetRun::Kind::Afraid: return "afraid!";
    case PetRun::Kind::Cheer: return "hooray!";
    case PetRun::Kind::Goodbye: return "bye bye!";
    case PetRun::Kind::WalkAway: return "going home";
  }
  return "";
}
}  // namespace

PetRun::PetRun(Kind kind, int frame, std::string backTo) {
  using namespace art;
  // A cheer with report frame 7 is 12 frames long; the other kinds have their scripted frame last.
  const int total = kind == Kind::Cheer ? frame + kCheerTail : frame;
  frames(total);
  auto tag = captioned(rt::Look::round(box(78, 22), color::white), captionOf(kind), 13);
  auto& picture = place("runTag", shape(tag));
  switch (kind) {
    case Kind::Afraid:  // a shiver
      // The middle key rounds down, so a run of 5 frames has it at 2. A total under 4 would not
      // leave it after the first key.
      picture.at(1, {0, -58}).at(total / 2, {6, -58, 1.1, 1.1}).at(total, {0, -58});
      break;
    case Kind::Cheer:  // a hop
      picture.at(1, {0, -58}).at(total / 2, {0, -74}).at(total, {0, -58});
      break;
    case Kind::Goodbye:  // a wave and up
      picture.at(1, {0, -58}).at(total, {0, -90, 1, 1, 0, 0.3});
      break;
    case Kind::WalkAway:  // off to the left
      picture.at(1, {0, -58}).at(total, {-60, -58, 1, 1, 0, 0.2});
      break;
  }
  // The script sits on `frame`, not `total`. backTo is moved into the lambda because the script
  // runs long after the constructor has returned.
  action(frame, [this, kind, backTo = std::move(backTo)] { end(kind, backTo); });
}

void PetRun::end(Kind kind, const std::string& backTo) {
  auto* pet = dynamic_cast<Patients*>(parent());
  switch (kind) {
    case Kind::Afraid:
      stop();
      // Without the waiting label the pet stays where it is.
      if (auto* p = parentClip(); p && p->hasLabel(backTo)) p->gotoAndStop(backTo);
      break;
    case Kind::Cheer:
      // There is no stop() here, so the clip plays on through its tail.
      if (auto* f = floor(2); f && pet) f->day().afterHappy(*pet);
      break;
    case Kind::Goodbye:
      stop();
      // The floor reads the seat number first; resetMe clears it.
      if (auto* f = floor(2)) f->day().afterHappyGo(f->day().goingPatient.get());
      if (pet) pet->resetMe();
      break;
    case Kind::WalkAway:
      stop();
      if (pet) pet->resetMe();
      break;
  }
}

dfgzxdfgdfg_831::dfgzxdfgdfg_831() {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  frames(20);
  place("twinkle", shape(captioned(rt::Look::ellipse(box(16, 16), color::gold), "*", 12)))
      .at(1, {0, 0, 0.6, 0.6})
      .at(10, {0, 0, 1.2, 1.2})
      .at(20, {0, 0, 0.6, 0.6});
}

dirt_227::dirt_227() {
  using namespace art;
  frames(1);
  place("smudge", shape(captioned(rt::Look::ellipse(box(26, 14), 0xA1887F), "", 10)));
  restAt(1);
}

void registerPetRunSymbols(rt::ClassRegistry& registry) {
#define CLINIC_REGISTER_PET_RUN(cls, kind, frame, backTo) registry.add<cls>(#cls);
  CLINIC_PET_RUNS(CLINIC_REGISTER_PET_RUN)
#undef CLINIC_REGISTER_PET_RUN
  registry.add<dfgzxdfgdfg_831>("dfgzxdfgdfg_831");
  registry.add<dirt_227>("dirt_227");
}
