#include "treatments/dog/DT2/panels/Panels_DT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/props/Props_DT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using rt::Look;

struct TubeRow {
  const char* name;
  const char* caption;
  std::uint32_t fill;
};
// The three tubes in the glass's order, then the two bottles that pour nothing.
const TubeRow kTubes[] = {{"greentube", "green", 0x43A047},
                          {"pinktube", "pink", 0xEC407A},
                          {"bluetube", "blue", 0x1E88E5},
                          {"orangebottle", "orange", 0xFB8C00},
                          {"purplebottle", "purple", 0x8E24AA}};

rt::Factory dropPanelInside() {
  return [] {
    auto in = rt::make<rt::Clip>();
    in->place("title",
              text("Ear drops: pour the tube the glass asks for", {170, 84, 460, 30}, {15}));
    in->place<waterjarcopy_177>("glass").pos(400, 320);
    for (std::size_t i = 0; i < std::size(kTubes); ++i)
      in->place(kTubes[i].name,
                made<Mc_test_tubecopy6_249>(std::string(kTubes[i].caption), kTubes[i].fill))
          .pos(240 + 80.0 * double(i), 175);
    in->stop();
    return std::shared_ptr<rt::DisplayObject>(in);
  };
}

rt::Factory toyPanelInside() {
  return [] {
    auto in = rt::make<rt::Clip>();
    in->place("title", text("Choose a music toy for the dog", {170, 84, 460, 30}, {15}));
    const auto& toys = props_dt2::toys;
    for (std::size_t i = 0; i < toys.size(); ++i) {
      const double x = 250 + 100.0 * double(i % 4), y = 170 + 90.0 * double(i / 4);
      in->place(toys[i].item, button(fittedCaption(Look::round(box(88, 70), toys[i].fill),
                                                   toys[i].caption, 12)))
          .pos(x, y);
    }
    in->place("btnFoodClose", button(Look::round(box(44, 44), color::red, "X"))).pos(625, 95);
    in->stop();
    return std::shared_ptr<rt::DisplayObject>(in);
  };
}
}  // namespace

Mc_Medicinecopy_170::Mc_Medicinecopy_170() {
  frames(CLOSED);
  label(OPEN, "end");
  label(5, "goback");
  label(CLOSED, "dropPanelEnd");
  place("shade", panelShade(), 2, 5);
  place("frame", captioned(Look::round({150, 70, 500, 350}, color::panel), "", 12), 2, 5);
  place("inpanel", dropPanelInside(), OPEN, 5);
  place("btn_DropPanel", button(Look::round(box(44, 44), color::red, "X")), OPEN, 5).pos(625, 95);
  action(1, [this] { stop(); });
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.dropPanelOpened(); });
  });
  action(CLOSED, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.dropPanel.closed(s); });
  });
}

waterjarcopy_177::waterjarcopy_177() {
  frames(MIXED);
  label(1, "dropgreentube");
  label(2, "greentube");
  label(9, "droppinktube");
  label(10, "pinktube");
  label(17, "dropbluetube");
  label(18, "bluetube");
  mouseChildren = false;
  struct Look_ {
    int first, last;
    std::uint32_t fill;
    const char* caption;
  };
  const Look_ looks[] = {{1, 1, 0xE3F2FD, "glass: pour the green tube"},
                         {2, 8, 0xA5D6A7, "pouring green…"},
                         {9, 9, 0xA5D6A7, "glass: pour the pink tube"},
                         {10, 16, 0xF8BBD0, "pouring pink…"},
                         {17, 17, 0xF8BBD0, "glass: pour the blue tube"},
                         {18, MIXED, 0x90CAF9, "mixing the ear drops…"}};
  for (const Look_& l : looks)
    place("look", fittedCaption(Look::round(box(120, 130), l.fill), l.caption, 12), l.first,
          l.last);
  action(1, [this] { stop(); });
  action(9, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.afterPour("greentube"); });
  });
  action(17, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.afterPour("pinktube"); });
  });
  action(18, [this] { tellScene(*this, [](Step_DT2& s) { s.lastPourStarted(); }); });
  action(27, [this] { tellScene(*this, [](Step_DT2& s) { s.mixReady(); }); });
  action(MIXED, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.mixDone(); });
  });
}

Mc_test_tubecopy6_249::Mc_test_tubecopy6_249(std::string caption, std::uint32_t fill) {
  frames(2);
  mouseChildren = false;
  Look full = fittedCaption(Look::round(box(56, 96), fill), caption, 12);
  full.captionColor = color::white;
  place("look", full, 1, 1);
  place("look", fittedCaption(Look::round(box(56, 96), 0xEEEEEE), "empty", 11), 2, 2);
  stopAtEveryFrame(*this);
}

Mc_pet_foodpanel_186::Mc_pet_foodpanel_186() {
  frames(CLOSED);
  label(OPEN, "end");
  label(5, "goback");
  place("shade", panelShade(), 2, CLOSED - 1);
  place("frame", captioned(Look::round({150, 70, 500, 350}, color::panel), "", 12), 2,
        CLOSED - 1);
  place("inpanel", toyPanelInside(), OPEN, CLOSED - 1);
  action(1, [this] { stop(); });
  action(OPEN, [this] { stop(); });
  action(CLOSED, [this] {
    stop();
    gotoAndStop(1);
    tellScene(*this, [](Step_DT2& s) { s.foodPanel.closed(s); });
  });
}
