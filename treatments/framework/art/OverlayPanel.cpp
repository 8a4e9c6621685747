/*
 * Lays a panel out on a timeline from its spec: the frames, labels and children come first, then
 * the actions that halt it closed, open and closed again. The opening run leads from frame 2 to
 * the open frame, the closing run from "goback" to the closed frame.
 */
#include "treatments/framework/art/OverlayPanel.hpp"

#include <algorithm>
#include <memory>

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"

using namespace art;
using rt::Look;

rt::Factory choiceGrid(std::string title, std::span<const PanelChoice> choices, GridPlace at) {
  // The title is kept in the factory, but the choices are only a span: their array must outlive
  // every call of the factory.
  return [title = std::move(title), choices, at] {
    auto in = rt::make<rt::Clip>();
    in->place("title", text(title, at.title, {15}));
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const PanelChoice& c = choices[i];
      // With the default place, the eighth choice (i = 7) lands in column 1, row 1, at (310, 280).
      in->place(std::string(c.name),
                button(fittedCaption(Look::round(box(52, 52), c.fill), std::string(c.caption), 10)))
          .pos(at.first.x + 60.0 * double(i % 6), at.first.y + at.rowStep * double(i / 6));
    }
    in->stop();
    return std::shared_ptr<rt::DisplayObject>(in);
  };
}

// At least one frame is kept between open and closed for "goback": the defaults 4 and 0 give "end"
// 4, "goback" 5 and closed 6.
OverlayPanel::OverlayPanel(const PanelSpec& spec)
    : open_(spec.open), closed_(std::max(spec.closed, spec.open + 2)) {
  const int goback = open_ + 1;
  const int closing = closed_ - 1;  // the closing run's last frame
  frames(closedFrame());
  label(open_, "end");
  label(goback, "goback");
  if (!spec.closedLabel.empty()) label(closedFrame(), spec.closedLabel);
  if (spec.shadeGap) {
    const auto pieces = panelShadeAround(*spec.shadeGap);
    // Four names, so the shade may come in at most four pieces.
    const char* names[] = {"shade", "shadeBelow", "shadeLeft", "shadeRight"};
    for (std::size_t i = 0; i < pieces.size(); ++i) place(names[i], pieces[i], 2, closing);
  } else {
    place("shade", panelShade(), 2, closing);
  }
  const rt::Rect& b = spec.body;
  // It grows from half its size, a little right of and below its top left corner.
  place("frame", Look::round(b, color::panel), 2, closing)
      .at(2, {b.x / 2 + 15, b.y / 2 + 10, 0.5, 0.5})
      .at(open_, {0, 0});
  if (!spec.heading.empty())
    place("heading", text(spec.heading, {b.x + 20, b.y + 4, b.width - 80, 20}, {13}), open_,
          closing);
  if (spec.inside) place("inpanel", spec.inside, 2, closing);
  if (!spec.closeButton.empty())
    place(spec.closeButton, button(Look::round(box(44, 44), color::red, "X")), open_,
          spec.closeButtonWhileClosing ? closing : open_)
        .pos(b.x + b.width - 30, b.y + 25);
  action(1, [this] { stop(); });
  onOpen({});
  onClosed({});
}

// The stop comes before the tell, so a tell that plays the panel on is not halted again.
void OverlayPanel::onOpen(std::function<void()> tell) {
  action(open_, [this, tell = std::move(tell)] {
    stop();
    if (tell) tell();
  });
}

void OverlayPanel::onClosed(std::function<void()> tell) {
  action(closedFrame(), [this, tell = std::move(tell)] {
    stop();
    if (tell) tell();
  });
}
