/*
 * Gives the four posters one shared body that draws the picture, listens for clicks and hands the
 * stored key to the store handler, while the subclasses supply just key, title and colour.
 */
#include "menu/moregames/PromoImages.hpp"

#include <string>

#include "GameURL/URLHandler.hpp"
#include "shell/art/Placeholder.hpp"

// key_ is a view and copies nothing, so the text behind catalogueKey must outlive the clip; the
// title is copied into a string for the caption.
PromoImage_ClinovaIAP::PromoImage_ClinovaIAP(std::string_view catalogueKey, std::string_view title,
                                             std::uint32_t color)
    : key_(catalogueKey) {
  using namespace art;
  using rt::Look;
  // With the children out of play, the whole poster acts as one button.
  mouseChildren = false;
  buttonMode = true;
  stop();
  place("poster",
        picture({
            {captioned(Look::round(box(420, 230), color), std::string(title), 34, color::white)},
            {captioned(Look::round(box(300, 36), color::white), "Tap to see it in the store", 17),
             0, 80},
        }));
  addEventListener(rt::MouseEvent::CLICK, this, &PromoImage_ClinovaIAP::onClick);
}

void PromoImage_ClinovaIAP::onClick(rt::MouseEvent&) { URLHandler::getGameLink(key_); }

gameiamge1_23::gameiamge1_23()
    : PromoImage_ClinovaIAP(GameURL::promoGame1, "Pet Salon", 0xEC407A) {}
gameiamge2_28::gameiamge2_28()
    : PromoImage_ClinovaIAP(GameURL::promoGame2, "Toy Workshop", 0x7E57C2) {}
gameiamge3_29::gameiamge3_29()
    : PromoImage_ClinovaIAP(GameURL::promoGame3, "Ice Cream Van", 0x26A69A) {}
gameiamge4_30::gameiamge4_30()
    : PromoImage_ClinovaIAP(GameURL::promoGame4, "Zoo Keeper", 0xFF7043) {}
