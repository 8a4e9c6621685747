/*
 * Builds pictures, text fields and buttons out of simple drawn shapes. The functions that return
 * an rt::Factory keep their own copy of what they were given and make a new object at each call,
 * so one factory can fill many places without sharing an object between them.
 */
#include "shell/art/Placeholder.hpp"

namespace art {

rt::Look captioned(rt::Look look, std::string caption, double size, std::uint32_t color) {
  look.caption = std::move(caption);
  look.captionSize = size;
  look.captionColor = color;
  return look;
}

Picture::Picture(const std::vector<Part>& parts) {
  // The mouse meets the picture as a whole, not its single parts.
  mouseChildren = false;
  for (const Part& p : parts) place(p.name, p.look).pos(p.x, p.y);
}

rt::Factory picture(std::vector<Part> parts) {
  return [parts = std::move(parts)] {
    return std::shared_ptr<rt::DisplayObject>(rt::make<Picture>(parts));
  };
}

// A picture of one part; its position and name are left at the defaults of Part.
rt::Factory shape(rt::Look look) { return picture({{std::move(look)}}); }

std::shared_ptr<rt::TextField> makeText(std::string text, rt::Rect box, TextStyle style) {
  auto t = std::make_shared<rt::TextField>("", box, std::move(text));
  t->size = style.size;
  t->textColor = style.color;
  t->bold = style.bold;
  t->align = style.align;
  // One flag drives both settings, so text either wraps over several lines or stays on one.
  t->multiline = style.wrap;
  t->wordWrap = style.wrap;
  return t;
}

rt::Factory text(std::string text, rt::Rect box, TextStyle style) {
  // The text is copied into each field and not moved out, since the factory may be called again.
  return [text = std::move(text), box, style] {
    return std::shared_ptr<rt::DisplayObject>(makeText(text, box, style));
  };
}

rt::Factory button(rt::Look look) {
  return [look] {
    return std::shared_ptr<rt::DisplayObject>(std::make_shared<rt::SimpleButton>("", look));
  };
}

// The figure is laid out around x = 0: the coat runs from -48 to 48, and the shoes mirror each
// other at -36 to -12 and 12 to 36. The coat ends at y = 110 and the shoes begin at 108, so they
// overlap by 2.
std::vector<Part> tollyFigure() {
  using rt::Look;
  return {
      {Look::round({-48, -10, 96, 120}, color::white), 0, 0, "coat"},
      {Look::rect({-12, -10, 24, 40}, color::pink), 0, 0, "dress"},
      {Look::round({-36, 108, 24, 26}, color::ink), 0, 0, "shoeLeft"},
      {Look::round({12, 108, 24, 26}, color::ink), 0, 0, "shoeRight"},
      {Look::ellipse(box(92, 90), color::hair), 0, -52, "hair"},
      {Look::ellipse(box(70, 72), color::skin), 0, -46, "face"},
      {Look::ellipse(box(9, 11), color::ink), -13, -52, "eyeLeft"},
      {Look::ellipse(box(9, 11), color::ink), 13, -52, "eyeRight"},
      {Look::ellipse(box(28, 10), color::roof), 0, -30, "smile"},
      {captioned(Look::round(box(70, 24), color::red), "Tolly", 16, color::white), 0, 62, "badge"},
  };
}

}  // namespace art
