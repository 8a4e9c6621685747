/*
 * Builds the small parts of a pose from clips whose frame actions swap their own `look`. A frame
 * without an action keeps the look of the last one passed, so a short table of shapes covers a
 * long run of frames. Each part starts stopped on its first look and moves when a pose step sends
 * it to a frame. The picture factory works the same way for looks listed by its caller.
 */
#include "heroine/poses/PoseParts.hpp"

#include <algorithm>

#include "shell/art/Placeholder.hpp"

using rt::Look;

namespace {

struct Shape {
  int frame;
  Look look;
};

Look mouthLook(double w, double h, std::uint32_t fill, rt::Shape shape = rt::Shape::Ellipse) {
  Look l;
  l.shape = shape;
  l.box = art::box(w, h);
  l.fill = fill;
  l.line = 0x8E2430;
  return l;
}

Look eyesLook(const char* eyes) {
  // Box and outline both have the skin colour, so only the caption is seen: the eyes are drawn as
  // text.
  Look l = Look::rect(art::box(48, 16), art::color::skin);
  l.line = art::color::skin;
  l.caption = eyes;
  l.captionSize = 15;
  l.captionColor = art::color::ink;
  return l;
}

// Gives `clip` the look of each listed frame at its arrival there.
template <std::size_t N>
void looksByFrame(rt::Clip& clip, const std::array<Shape, N>& shapes) {
  // The action refers to the clip that stores it and holds its own copy of the look, so it does
  // not need the table later.
  for (const Shape& s : shapes) clip.action(s.frame, [&clip, look = s.look] { clip.look = look; });
  // Gives a picture before any action has run. The first entry must therefore be the look of frame
  // 1.
  clip.look = shapes.front().look;
}

}  // namespace

TollyLip::TollyLip() {
  static const std::array<Shape, 10> shapes{{
      {NORMAL, mouthLook(24, 8, 0xD84A5B)},  // a smile
      {2, mouthLook(16, 8, 0x7A1E2B)},       // speaking: small open
      {5, mouthLook(14, 14, 0x7A1E2B)},      // "o"
      {7, mouthLook(20, 10, 0x7A1E2B)},
      {LAUGH, mouthLook(30, 16, 0xB0223A, rt::Shape::RoundRect)},  // laughing wide
      {11, mouthLook(18, 12, 0x7A1E2B)},
      {13, mouthLook(20, 6, 0x7A1E2B)},  // half open
      {15, mouthLook(16, 10, 0x7A1E2B)},
      {17, mouthLook(22, 4, 0x5D1A24, rt::Shape::Rect)},  // a flat "no" mouth
      {19, mouthLook(14, 9, 0x7A1E2B)},
  }};
  stop();
  // Played from 2, the mouth shows the small opening on 2 to 4, the "o" on 5 and 6, and so on to
  // the last shape on 19 and 20.
  frames(20);
  label(NORMAL, "normal");
  label(LAUGH, "laugh");
  looksByFrame(*this, shapes);
  place("mouthmask", [] { return std::shared_ptr<rt::DisplayObject>(poseart::anchor("")); });
}

TollyEye::TollyEye() {
  static const std::array<Shape, 5> shapes{{
      {1, eyesLook("o      o")},
      {8, eyesLook("–      –")},
      {10, eyesLook("O      O")},
      {13, eyesLook("o      o")},
      {40, eyesLook("^      ^")},
  }};
  stop();
  // Played from 1, the eyes shut at 8, go wide at 10, are normal from 13 and happily shut from 40.
  frames(45);
  looksByFrame(*this, shapes);
  place("gogle", [] { return std::shared_ptr<rt::DisplayObject>(poseart::anchor("")); });
}

TollyToolClip::TollyToolClip(rt::Look shown) {
  stop();
  frames(2);
  mouseChildren = false;
  action(1, [this] { look.shape = rt::Shape::None; });
  // The real shape is copied here, before `shown` is moved from below; taken later, it could not
  // be relied on.
  action(2, [this, s = shown.shape] { look.shape = s; });
  look = std::move(shown);
  // Puts the clip in its frame 1 state at once, without waiting for that frame's action.
  look.shape = rt::Shape::None;
}

namespace poseart {
rt::Factory framedPicture(std::vector<FramedLook> looks,
                          std::vector<std::pair<int, std::string>> labels) {
  return [looks = std::move(looks), labels = std::move(labels)] {
    auto clip = rt::make<rt::Clip>();
    clip->stop();
    clip->mouseEnabled = false;
    for (const auto& [frame, name] : labels) clip->label(frame, name);
    // A plain pointer, because a shared one stored in the clip's own action would keep the clip
    // alive for ever.
    rt::Clip* self = clip.get();
    for (const FramedLook& f : looks) {
      // Grows to the highest listed frame in whatever order they come: 1, 4, 2 ends at 4.
      clip->frames(std::max(clip->totalFrames(), f.frame));
      clip->action(f.frame, [self, look = f.look] { self->look = look; });
    }
    // An empty list is allowed and leaves the clip without a picture of its own.
    if (!looks.empty()) clip->look = looks.front().look;
    return std::shared_ptr<rt::DisplayObject>(clip);
  };
}

std::shared_ptr<rt::Clip> anchor(std::string name, double x, double y) {
  auto a = rt::make<rt::Clip>(std::move(name));
  a->stop();
  a->x = x;
  a->y = y;
  a->mouseChildren = false;
  return a;
}
}  // namespace poseart
