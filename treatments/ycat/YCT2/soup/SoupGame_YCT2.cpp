/*
 * Builds the food panel, the cooking panel and the small animations of cooking as frame timelines:
 * constructors place children on ranges of frames and attach actions to frames. An animation runs
 * to its last frame, stops and reports to the Step_YCT2 scene, which decides what follows. The
 * reports come from the vegetable's fall, the salt's fall, the blending and the pouring. Food
 * clips are passed to Step_YCT2::showFood as frames bring them in. Children are found by instance
 * name behind null checks, so a renamed child is silently skipped.
 */
#include "treatments/ycat/YCT2/soup/SoupGame_YCT2.hpp"

#include "treatments/ycat/YCT2/Art_YCT2.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/props/Props_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"
#include "treatments/ycat/YCT2/soup/Foods_YCT2.hpp"

namespace {
using namespace art;
using namespace art_yct2;
using rt::Look;

constexpr std::uint32_t potGrey = 0x90A4AE;
constexpr std::uint32_t water = 0x81D4FA;

// Climbs from the parent upwards, so a clip nested at any depth finds its kitchen, but the kitchen
// passed as o does not find itself. The result is a borrowed pointer, null outside a kitchen.
rt::Clip* kitchenOf(const rt::DisplayObject& o) {
  for (rt::DisplayObject* p = o.parent(); p; p = p->parent())
    if (auto* k = dynamic_cast<UIpad_rabbitSoupcooking_125*>(p)) return k;
  return nullptr;
}

// Null when there is no kitchen above o or when the kitchen has no clip of that name at the
// moment; callers test the result before use.
std::shared_ptr<rt::Clip> inKitchen(const rt::DisplayObject& o, const char* name) {
  rt::Clip* k = kitchenOf(o);
  return k ? k->childAs<rt::Clip>(name) : nullptr;
}

rt::Factory foodShown(double w, double h) { return made<FoodLook_YCT2>(w, h, false); }
}  // namespace

// ---- Food panel ----

Mc_pet_spary_285::Mc_pet_spary_285() {
  // The children span frames 2 to 5, which leaves the closed frames 1 and 6 empty.
  frames(6);
  label(4, "end");
  label(5, "goback");
  place("shade", panelShade(), 2, 5);
  place("frame", captioned(Look::round({130, 70, 540, 340}, color::panel), "", 10), 2, 5)
      .at(2, {100, 60, 0.6, 0.6})
      .at(4, {0, 0});
  place(
      "inpanel",
      [] {
        auto in = rt::make<rt::Clip>();
        in->place("title", text("Choose a vegetable for the soup", {200, 84, 400, 24}, {15}));
        int i = 0;
        for (const auto& food : foods_yct2::kFoods) {
          // Four columns, with integer division giving the row. The onion, i = 6, lands at x = 200
          // + 2 * 130 = 460 and y = 160 + 1 * 85 = 245. Twelve foods fill three rows; a thirteenth
          // would be centred at y = 415, below the frame's bottom edge at 70 + 340 = 410.
          const double x = 200 + (i % 4) * 130, y = 160 + (i / 4) * 85;
          in->place(std::string(food.name), shape(captioned(Look::round(box(100, 60), food.color),
                                                            std::string(food.caption), 12)))
              .pos(x, y);
          ++i;
        }
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      2, 5);
  place("btnFoodClose", button(Look::round(box(44, 44), color::red, "X")), 2, 5).pos(650, 90);
  stopAtEveryFrame(*this);
  // Empty actions take the place of the stops just set on 2, 3 and 5, so they must come after
  // stopAtEveryFrame. The panel then runs through 2 and 3 to rest at 4, and from 5 on to 6.
  action(2, [] {});
  action(3, [] {});
  action(5, [] {});
}

// ---- Cooking panel ----

Mc_Soupcooking_124::Mc_Soupcooking_124() {
  // Frames 2 and 3 carry no action, so the opening runs through them without a pause until OPEN
  // stops it.
  frames(6);
  label(OPEN, "end");
  label(5, "goback");
  place("shade", panelShade(), 2, 5);
  place("frame", Look::round({110, 50, 580, 380}, color::cream), 2, 5)
      .at(2, {100, 60, 0.6, 0.6})
      .at(OPEN, {0, 0});
  place<UIpad_rabbitSoupcooking_125>("inMini", 2, 5);
  place("btnMiniGameClose", button(Look::round(box(44, 44), color::red, "X")), 2, 5).pos(670, 70);
  action(1, [this] { stop(); });
  action(OPEN, [this] {
    // Stopping comes before the scene lookup, so the panel rests open even when no scene is found.
    stop();
    Step_YCT2* s = sceneOf<Step_YCT2>(*this);
    if (!s) return;
    s->soupPanelOpen();
  });
  // Has no stop, so the timeline goes on to 6: the icon is filled before the scene hears
  // afterSoupPanel.
  action(5, [this] { tellScene(*this, [](Step_YCT2& s) { s.fillSoupIcon(); }); });
  action(6, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterSoupPanel(); });
  });
}

// The names given here are an interface: the animations look up "pot" and "salt" through
// inKitchen, and the first frame's action looks up "carrot".
UIpad_rabbitSoupcooking_125::UIpad_rabbitSoupcooking_125() {
  place("title", text("Vegetable and salt in the pot, blend, pour", {160, 60, 480, 24}, {14}));
  place("gas", [] {
    auto gas = rt::make<rt::Clip>();
    gas->place("stove", captioned(Look::rect(box(170, 30), 0x455A64), "stove", 10));
    gas->place("ingas", [] {
      auto in = rt::make<rt::Clip>();
      in->place("flame", shape(Look::ellipse(box(80, 18), 0xFF7043))).pos(0, -20);
      in->stop();
      return std::shared_ptr<rt::DisplayObject>(in);
    });
    // Both flags are off so that neither the gas nor its flame takes a tap near the pot above it.
    gas->mouseEnabled = false;
    gas->mouseChildren = false;
    gas->stop();
    return std::shared_ptr<rt::DisplayObject>(gas);
  }).pos(400, 340);
  place<Mc_wterbowl_215>("pot").pos(400, 270);
  place("carrot", made<FoodLook_YCT2>(90.0, 50.0, true)).pos(200, 170);
  place("salt", [] {
    auto salt = rt::make<rt::Clip>();
    salt->frames(2);
    salt->mouseChildren = false;
    // The two looks share one name but occupy different frames, so changing the salt's frame swaps
    // its picture.
    salt->place("look", prop(40, 60, color::white, "salt", 10), 1, 1);
    salt->place("look", prop(40, 60, 0xEEEEEE, "salt (used)", 8), 2, 2);
    stopAtEveryFrame(*salt);
    return std::shared_ptr<rt::DisplayObject>(salt);
  }).pos(200, 290);
  place<hand_blend_138>("blender").pos(600, 170);
  place("bowl", [] {
    auto bowl = rt::make<rt::Clip>();
    bowl->frames(3);
    bowl->label(2, "pour");
    bowl->mouseChildren = false;
    bowl->place("look", prop(90, 40, color::white, "bowl", 11), 1, 2);
    bowl->place<soupbowldropsoup_140>("pouring", 2, 2);
    bowl->place("look", prop(90, 40, color::white, "", 8), 3, 3);
    bowl->place("ingravy", foodShown(70, 22), 3, 3);
    // The bowl holds this action, so it captures a raw pointer; a shared_ptr to the bowl would
    // form a cycle and keep it alive for good.
    bowl->action(3, [b = bowl.get()] {
      b->stop();
      // This "ingravy" exists on frame 3 alone and is separate from the one inside "pouring", so
      // it has to be given its food again.
      if (auto in = b->childAs<rt::Clip>("ingravy")) Step_YCT2::showFood(in.get());
    });
    bowl->action(1, [b = bowl.get()] { b->stop(); });
    // Holds the bowl at "pour" while the nested "pouring" clip runs on its own timeline.
    bowl->action(2, [b = bowl.get()] { b->stop(); });
    return std::shared_ptr<rt::DisplayObject>(bowl);
  }).pos(600, 300);
  action(1, [this] {
    stop();
    if (auto c = childAs<rt::Clip>("carrot")) Step_YCT2::showFood(c.get());
  });
}

Mc_wterbowl_215::Mc_wterbowl_215() {
  frames(5);
  label(5, "blank");
  mouseChildren = false;
  place("look", captioned(Look::round(box(130, 70), potGrey), "pot", 11), 1, 5);
  place("water", Look::round({-55, -30, 110, 26}, water), 1, 2);
  // The pot waits on FILLING while these two run. Both rest at their own frame 1, so they have to
  // be started separately; "mix" has no such rest and begins when BLENDING brings it in.
  place<wterbcarrotdrop_218>("dropcarrot", FILLING, FILLING);
  place<selttt_248>("dropsalt", FILLING, FILLING);
  place<wterbcarromix_251>("mix", BLENDING, BLENDING);
  place("gravy", foodShown(100, 26), READY, READY).pos(0, -16);
  stopAtEveryFrame(*this);
  // Replaces the stop set by stopAtEveryFrame, hence the stop() of its own.
  action(READY, [this] {
    stop();
    if (auto g = childAs<rt::Clip>("gravy")) Step_YCT2::showFood(g.get());
    tellScene(*this, [](Step_YCT2& s) { s.handTo("h_pot"); });
  });
}

hand_blend_138::hand_blend_138() {
  frames(2);
  mouseChildren = false;
  place("look", prop(40, 90, 0xB0BEC5, "blender", 10), 1, 1);
  place("look", prop(40, 90, 0xECEFF1, "blender (used)", 8), 2, 2);
  action(1, [this] {
    stop();
    // Set again on frame 1 so that sending the blender back there undoes the switch-off on frame
    // 2.
    mouseEnabled = true;
  });
  action(2, [this] {
    stop();
    mouseEnabled = false;
  });
}

wterbcarrotdrop_218::wterbcarrotdrop_218() {
  frames(IN);
  label(IN, "end");
  mouseEnabled = false;
  const double xs[] = {-30, 0, 30};
  // The pieces start 160 to the left and draw closer as they land: piece1 goes from x = -190 to
  // -18, piece3 from -130 to 18.
  for (int i = 0; i < 3; ++i)
    place("piece" + std::to_string(i + 1), foodShown(24, 14), 2, IN)
        .at(2, {xs[i] - 160, -110})
        .at(IN, {xs[i] * 0.6, -14});
  place("bowlp1", foodShown(30, 12), 2, 14).pos(-190, -100);
  place("bowlp2", foodShown(30, 12), 2, 14).pos(-150, -100);
  action(1, [this] { stop(); });
  action(2, [this] {
    for (const char* p : {"piece1", "piece2", "piece3", "bowlp1", "bowlp2"})
      if (auto c = childAs<rt::Clip>(p)) Step_YCT2::showFood(c.get());
    if (auto salt = inKitchen(*this, "salt")) salt->gotoAndStop(2);
  });
  action(15, [this] {
    if (auto c = childAs<rt::Clip>("piece1")) Step_YCT2::showFood(c.get());
  });
  action(IN, [this] {
    stop();
    if (auto c = childAs<rt::Clip>("piece3")) Step_YCT2::showFood(c.get());
    tellScene(*this, [](Step_YCT2& s) { s.afterVegetableFall(); });
  });
}

// Works like the vegetable's fall: it waits at 1, moves from 2 and reports once it has stopped at
// IN.
selttt_248::selttt_248() {
  frames(IN);
  label(IN, "end");
  mouseEnabled = false;
  place("grains", Look::ellipse(box(30, 10), color::white), 2, IN)
      .at(2, {-160, 0})
      .at(IN, {0, -14});
  action(1, [this] { stop(); });
  action(IN, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterSaltFall(); });
  });
}

wterbcarromix_251::wterbcarromix_251() {
  frames(20);
  mouseEnabled = false;
  // Turns through 720 degrees, two full rounds, while crossing from x = -20 to 20.
  place("piece", foodShown(30, 14)).at(1, {-20, -10}).at(20, {20, -10, 1, 1, 720});
  place("gravy", foodShown(100, 26)).pos(0, -16);
  action(1, [this] {
    for (const char* p : {"piece", "gravy"})
      if (auto c = childAs<rt::Clip>(p)) Step_YCT2::showFood(c.get());
  });
  action(20, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterBlending(); });
  });
}

soupbowldropsoup_140::soupbowldropsoup_140() {
  frames(18);
  mouseEnabled = false;
  place("gravy1", foodShown(20, 60), 2, 15).at(2, {-200, -40}).at(15, {-20, -10});
  place("ingravy", foodShown(70, 22), 2, 18).pos(0, -4);
  action(2, [this] {
    for (const char* p : {"gravy1", "ingravy"})
      if (auto c = childAs<rt::Clip>(p)) Step_YCT2::showFood(c.get());
  });
  action(15, [this] {
    if (auto c = childAs<rt::Clip>("ingravy")) Step_YCT2::showFood(c.get());
    // With no scene this whole body is skipped, the pot's change included. inKitchen climbs past
    // the bowl to reach the pot, which is made visible again so that its "blank" frame can show.
    tellScene(*this, [this](Step_YCT2& s) {
      s.stopSound(SoundController_YCT2::SOUND_POUR);
      if (auto pot = inKitchen(*this, "pot")) {
        pot->visible = true;
        pot->gotoAndStop("blank");
      }
    });
  });
  // Three frames after the pot empties, the bowl's gravy is still in place when the scene is told.
  action(18, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterPouring(); });
  });
}
