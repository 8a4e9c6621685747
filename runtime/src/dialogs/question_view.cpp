/*
 * Shows one question on the stage and turns a click or a key press into one of its two labels. The
 * constructor stacks shade, box, texts and buttons and registers the listeners; clicks and keys
 * then both end in choose, which passes the first answer to the callback it was given and drops
 * later ones. A single flag, yesHighlighted_, says which button Enter or Space would pick, and the
 * glow on the buttons follows it. On each frame the view puts itself back on top of its siblings.
 */
#include <cctype>

#include "rt/question_panel.hpp"
#include "rt/simple_button.hpp"
#include "rt/stage.hpp"
#include "rt/text_field.hpp"

namespace rt {
namespace {

// The panel sits in the middle of the 800 by 480 stage, large enough for a finger.
constexpr Rect kBox{150, 100, 500, 280};
constexpr Rect kTitle{170, 118, 460, 40};
constexpr Rect kMessage{170, 166, 460, 110};
constexpr double kButtonY = 320;
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 64;
// Button positions are middles, not left edges: 290 with a width of 180 spans 200 to 380, and 510
// spans 420 to 600. That leaves a gap of 40 around x = 400, the middle of the box.
constexpr double kYesX = 290;
constexpr double kNoX = 510;

constexpr std::uint32_t kShade = 0x000000;
constexpr std::uint32_t kPaper = 0xFFF6E0;
constexpr std::uint32_t kInk = 0x2B2B2B;
constexpr std::uint32_t kYesColor = 0x8BD17C;
constexpr std::uint32_t kNoColor = 0xF29C8C;
const GlowFilter kHighlight{0xFFC107, 1, 12, 12, 4};

std::shared_ptr<SimpleButton> makeButton(const char* name, const std::string& label, double x,
                                         std::uint32_t color) {
  Look up = Look::round(Look::centered(kButtonWidth, kButtonHeight), color, label);
  up.captionSize = 24;
  up.captionColor = kInk;
  auto button = std::make_shared<SimpleButton>(name, up);
  button->x = x;
  button->y = kButtonY;
  return button;
}

std::shared_ptr<TextField> makeText(const char* name, Rect box, const std::string& text,
                                    double size, bool bold) {
  auto field = std::make_shared<TextField>(name, box, text);
  field->size = size;
  field->bold = bold;
  field->textColor = kInk;
  field->align = TextAlign::Center;
  field->multiline = true;
  field->wordWrap = true;
  return field;
}

// The letter that chooses a label: its first, as a key code (letters by their capital).
int letterOf(const std::string& label) {
  // The cast matters, since a byte of a non-ASCII letter can be negative as a plain char and
  // isalpha must not be given that. An empty label, or one that starts with a digit, yields 0,
  // which keyDown never matches.
  if (label.empty() || !std::isalpha(static_cast<unsigned char>(label[0]))) return 0;
  return std::toupper(static_cast<unsigned char>(label[0]));
}

bool movesHighlight(int keyCode) {
  return keyCode == Key::LEFT || keyCode == Key::RIGHT || keyCode == Key::UP ||
         keyCode == Key::DOWN || keyCode == '\t';
}

}  // namespace

QuestionView::QuestionView(DialogQuestion question, std::function<void(const std::string&)> chosen)
    : Container(NAME), question_(std::move(question)), chosen_(std::move(chosen)) {
  // The shade covers the whole stage, so a press anywhere stays with the question.
  auto shade = std::make_shared<DisplayObject>("questionShade");
  shade->look = Look::rect({0, 0, Stage::WIDTH, Stage::HEIGHT}, kShade);
  shade->look.fillAlpha = 0.45;
  addChild(shade);
  auto box = std::make_shared<DisplayObject>("questionBox");
  box->look = Look::round(kBox, kPaper);
  box->look.line = kInk;
  addChild(box);
  addChild(makeText("questionTitle", kTitle, question_.title, 24, true));
  addChild(makeText("questionMessage", kMessage, question_.message, 19, false));
  yes_ = addChild(makeButton(YES_BUTTON, question_.yesLabel, kYesX, kYesColor));
  no_ = addChild(makeButton(NO_BUTTON, question_.noLabel, kNoX, kNoColor));
  // Must come after both buttons exist, because highlight reaches into yes_ and no_.
  highlight(true);

  addEventListener(MouseEvent::CLICK, this, &QuestionView::onClick);
  for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE,
                           MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, SwipeEvent::SWIPE})
    addEventListener(type, this, &QuestionView::keepFromGame);
  addEventListener(Event::ENTER_FRAME, this, &QuestionView::onEnterFrame);
}

std::shared_ptr<SimpleButton> QuestionView::buttonFor(const std::string& label) const {
  // If both labels are equal, the yes button wins.
  if (label == question_.yesLabel) return yes_;
  if (label == question_.noLabel) return no_;
  return nullptr;
}

const std::string& QuestionView::highlighted() const {
  return yesHighlighted_ ? question_.yesLabel : question_.noLabel;
}

void QuestionView::highlight(bool yes) {
  yesHighlighted_ = yes;
  // Both lists are emptied first, so exactly one button glows even when the same side is
  // highlighted twice. Any other filter put on a button is lost here.
  yes_->filters.clear();
  no_->filters.clear();
  (yes ? yes_ : no_)->filters.push_back(kHighlight);
}

void QuestionView::keyDown(int keyCode) {
  KeyboardEvent key(keyCode);
  if (key.isBack()) return choose(question_.noLabel);
  if (keyCode == Key::ENTER || keyCode == Key::SPACE) return choose(highlighted());
  // With two buttons every movement key simply flips the choice, so left and right do the same.
  if (movesHighlight(keyCode)) return highlight(!yesHighlighted_);
  const int yesLetter = letterOf(question_.yesLabel), noLetter = letterOf(question_.noLabel);
  // Labels such as "Play" and "Pause" share the letter P, so neither can be picked by letter. Two
  // labels without a letter both give 0 and end here as well.
  if (yesLetter == noLetter || keyCode == 0) return;
  if (keyCode == yesLetter) choose(question_.yesLabel);
  if (keyCode == noLetter) choose(question_.noLabel);
}

void QuestionView::onClick(MouseEvent& e) {
  e.stopPropagation();
  // A click on the shade, the box or a text matches neither button and leaves the question open.
  if (e.target == yes_) choose(question_.yesLabel);
  if (e.target == no_) choose(question_.noLabel);
}

void QuestionView::choose(const std::string& label) {
  // One answer a question, whatever else is still queued for this tick.
  if (answered_) return;
  // Set before the callback runs, so a call that comes back in from there is ignored. The label
  // usually refers to a string inside question_, so the view has to stay alive until the callback
  // has finished with it.
  answered_ = true;
  if (chosen_) chosen_(label);
}

// Whatever the game puts on the stage while the question is open goes beneath it.
void QuestionView::onEnterFrame(Event&) {
  auto* stage = parent();
  // The comparison avoids a reordering on frames where the view is on top already.
  if (stage && stage->getChildIndex(this) != stage->numChildren() - 1)
    stage->setChildIndex(this, stage->numChildren() - 1);
}

}  // namespace rt
