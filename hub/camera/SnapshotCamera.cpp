/*
 * Turns a screen into an opaque picture of fixed size and hands copies of it to the snapshot panel
 * and the photo roll. The callers keep the picture from drawScreen and pass it on, so a later save
 * writes what was drawn then, not the screen as it has become.
 */
#include "hub/camera/SnapshotCamera.hpp"

#include <cstdint>

#include "rt/draw_to_bitmap.hpp"
#include "rt/stage.hpp"

namespace snapshot {

namespace {
// One channel of `argb` laid over white by its alpha.
std::uint32_t overWhite(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  std::uint32_t out = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    const std::uint32_t c = (argb >> shift) & 0xFFu;
    // Adding 127 before the division rounds to the nearest value. Black at alpha 128 gives (0 +
    // 255 * 127 + 127) / 255 = 127, a mid grey; alpha 0 gives 255, plain white.
    out |= ((c * alpha + 0xFFu * (0xFFu - alpha) + 127u) / 0xFFu) << shift;
  }
  return out;
}
}  // namespace

std::shared_ptr<rt::BitmapData> drawScreen(const rt::DisplayObject& screen) {
  rt::Stage* stage = screen.stage();
  rt::BitmapData drawn = stage && stage->drawToBitmap ? stage->drawToBitmap(screen)
                                                      : rt::drawToBitmap(screen, WIDTH, HEIGHT);
  auto picture = std::make_shared<rt::BitmapData>(WIDTH, HEIGHT, 0xFFFFFFFFu);
  // The drawing layer gives the stage's size; anything else is laid in from the top left.
  for (int y = 0; y < HEIGHT && y < drawn.height; ++y)
    for (int x = 0; x < WIDTH && x < drawn.width; ++x)
      picture->pixels[std::size_t(y) * WIDTH + x] = overWhite(drawn.at(x, y));
  return picture;
}

void showInPanel(rt::Clip& panel, std::shared_ptr<const rt::BitmapData> picture) {
  auto holder = panel.childAs<rt::Container>("snapMc");
  if (!holder || !picture) return;
  holder->removeChildren();
  // The panel gets its own copy of the pixels, so the caller's picture and the one on show do not
  // share a buffer.
  auto shown = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(*picture));
  shown->name = "snapshot";
  shown->scaleX = PANEL_SCALE_X;
  shown->scaleY = PANEL_SCALE_Y;
  shown->smoothing = true;
  holder->addChild(shown);
}

bool addToPhotoRoll(const rt::DisplayObject& screen, const rt::BitmapData& picture) {
  rt::Stage* stage = screen.stage();
  if (!stage) return false;
  auto& roll = stage->services().photos;
  if (!roll || !roll->isSupported()) return false;
  const rt::BitmapData copy = picture;
  return roll->addImage(copy).ok;
}

void setShown(rt::Container& screen, std::span<const std::string_view> names, bool shown) {
  for (std::string_view name : names)
    if (auto c = screen.child(name)) c->visible = shown;
}

}  // namespace snapshot
