// The props a pose puts back on the floor, the tool poses' sounds, the lift's pet, the
// upgraded desk and the re-dresses of the moving head.

#include <gtest/gtest.h>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/Vezu.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

using namespace heroine_testing;
using S = SoundController_GamePlay;

namespace {

class PoseDetailTest : public HeroineTest {
 protected:
  // A floor prop: a clip with the labels "free" (2) and "updated" (3), hidden while in use.
  std::shared_ptr<rt::Clip> addProp(rt::Clip& floor, const std::string& name) {
    auto prop = rt::make<rt::Clip>(name);
    // Without the stop the prop would run through its three frames by itself and blur what the
    // pose does to it.
    prop->stop();
    prop->frames(3);
    prop->label(2, "free");
    prop->label(3, "updated");
    prop->look = rt::Look::rect({0, 0, 20, 20}, 0x888888, name);
    prop->visible = false;
    floor.addChild(prop);
    return prop;
  }
  // Visibility and frame are compared together, so a pose that sets only one of them rightly still
  // fails.
  struct Prop {
    bool visible;
    int frame;
    friend bool operator==(const Prop&, const Prop&) = default;
  };
  static Prop state(const rt::Clip& c) { return {c.visible, c.currentFrame()}; }
};

}  // namespace

TEST_F(PoseDetailTest, PosesPutTheFloorsPropsBack) {
  struct Case {
    const char* pose;
    int ticks;
    const char* prop;
    int startFrame;
    Prop after;
  };
  // Each start differs from the end in visibility or frame, so doing nothing cannot pass. The
  // coffee machine stays hidden and only goes from frame 3 to 1; the letter pad stays at frame 1
  // and only appears.
  const Case cases[] = {
      {"write", 45, "letterpad", 1, {true, 1}},
      {"drink", 23, "juice", 1, {true, 2}},
      {"drinkcoffee", 33, "coffeemachine", 3, {false, 1}},
      {"phone", 77, "phone", 1, {true, 2}},
      {"mobile", 69, "mobile", 1, {true, 3}},
      {"mobile", 69, "Dmobile", 3, {false, 1}},
      {"phone1", 75, "phone", 1, {true, 3}},
      {"phone1", 75, "tollytable", 1, {true, 1}},
  };
  for (const Case& c : cases) {
    auto floor = makeScreen(Owner::Floor);
    auto prop = addProp(*floor, c.prop);
    prop->gotoAndStop(c.startFrame);
    auto tolly = show<Mc_TYstandinggameplay>(floor);
    tolly->gotoAndStop(c.pose);
    // Stops one tick short to pin the exact frame: "write" leaves the letter pad hidden for 44
    // ticks and shows it at tick 45.
    ticks(c.ticks - 1);
    EXPECT_EQ(state(*prop), (Prop{false, c.startFrame}))
        << c.pose << ": " << c.prop << " before its frame";
    ticks(1);
    EXPECT_EQ(state(*prop), c.after) << c.pose << ": " << c.prop;
    stage->removeChild(floor);
  }
}

TEST_F(PoseDetailTest, TheUpgradedPhoneHidesTheFloorsDeskAndPhoneAndShowsItsOwnDesk) {
  for (bool upgraded : {false, true}) {
    // The upgrade is kept in the hub object and not in its statics, so a real hub has to stand
    // above the floor.
    auto hub = rt::make<GamePlay>();
    hub->isFreePer["floor"] = upgraded;
    auto floor = rt::make<FakeFloor>();
    hub->addChild(floor);
    stage->addChild(hub);
    auto phone = addProp(*floor, "phone");
    auto desk = addProp(*floor, "tollytable");
    // addProp hides its props, so they are shown here; otherwise the pose's hiding them would
    // prove nothing.
    phone->visible = desk->visible = true;
    auto tolly = show<Mc_TYstandinggameplay>(floor);
    tolly->gotoAndStop("phone1");
    ticks(1);
    EXPECT_FALSE(phone->visible);
    EXPECT_FALSE(desk->visible);
    // This is the desk inside the pose, not the floor's prop of the same name. It carries no label
    // when the floor is plain.
    EXPECT_EQ(tolly->intolly()->childAs<rt::Clip>("tollytable")->currentLabel(),
              upgraded ? "updated" : "")
        << (upgraded ? "upgraded" : "plain");
    stage->removeChild(hub);
  }
}

TEST_F(PoseDetailTest, APoseOnAFloorWithoutItsPropsGoesOn) {
  auto floor = makeScreen(Owner::Floor);
  auto tolly = show<Mc_TYstandinggameplay>(floor);
  for (const char* pose : {"write", "drink", "drinkcoffee", "phone", "phone1", "mobile"}) {
    tolly->gotoAndStop(pose);
    // The latest report among these poses comes at tick 77, so each one plays to its end before
    // the next begins.
    ticks(80);
  }
  // "mobile" comes last in the list, so its report shows that the run got through all six.
  EXPECT_EQ(logOf(*floor).calls.back(), "afterExp");
}

TEST_F(PoseDetailTest, ToolPosesSoundOnTheFloorAndInTheDressupWhileNoSnapshotIsShown) {
  struct Case {
    const char* pose;
    int sound;
    bool onFloor, inDressup;
  };
  const Case cases[] = {
      {"tool6", S::SOUND_INJECTION, true, true},
      {"tool7", S::SOUND_GIGGLE, false, true},
      {"tool8", S::SOUND_HAMMER, true, true},
      {"tool9", S::SOUND_THERMOMETER, true, true},
  };
  for (const Case& c : cases) {
    for (Owner owner : {Owner::Floor, Owner::Dressup}) {
      for (bool snapshot : {false, true}) {
        if (owner == Owner::Floor && snapshot) continue;
        auto screen = makeScreen(owner);
        if (snapshot) dynamic_cast<FakeDressup&>(*screen).isImage = true;
        std::shared_ptr<Tolly_Dressup> tolly;
        if (owner == Owner::Floor)
          tolly = show<Mc_TYstandinggameplay>(screen);
        else
          tolly = show<Vezu>(screen);
        // Forgets the sounds of earlier rounds, which would otherwise count as heard in this one.
        recorder().clear();
        tolly->gotoAndStop(c.pose);
        ticks(25);
        // The recorder lists plays by asset class, so the sound's number is first looked up in the
        // hub's table.
        bool heard = !recorder().playsOf(S::SOUND_TABLE[std::size_t(c.sound)].assetClass).empty();
        // The snapshot matters only in the dress-up branch. "tool7" is thus silent on the floor,
        // heard in the dress-up and silent again once a snapshot is shown.
        bool expected = owner == Owner::Floor ? c.onFloor : c.inDressup && !snapshot;
        EXPECT_EQ(heard, expected)
            << c.pose << " on the " << ownerName(owner) << (snapshot ? " with a snapshot" : "");
        stage->removeChild(screen);
      }
    }
  }
}

TEST_F(PoseDetailTest, TheMovingHeadRedressesForAnEyeMaskOnly) {
  for (const char* mask : {"mask2", "mask8", "null"}) {
    auto tolly = show<Vezu>(makeScreen(Owner::Dressup));
    wear("null", "null", mask, "null");
    tolly->gotoAndStop("herethere");
    tolly->addNewDress();
    // Changes the dress with no addNewDress after it, so a new dress on the figure can only come
    // from the pose's own script.
    wear("docDress6", "null", mask, "null");
    ticks(2);
    EXPECT_EQ(wornIn(*tolly->intolly(), "body.dress"), "defaultDress");
    // The third tick is the one that re-dresses: the two before it must leave the default dress
    // on, even with "mask2".
    ticks(1);
    bool eyeMask = std::string(mask) == "mask2";
    EXPECT_EQ(wornIn(*tolly->intolly(), "body.dress"), eyeMask ? "docDress6" : "defaultDress")
        << mask;
  }
}

TEST_F(PoseDetailTest, TheLiftShowsItsPatientCuredOrByItsTreatment) {
  struct Case {
    const char* treatment;
    bool cured;
    const char* label;
  };
  // The first two cases share a treatment and differ only in the cured flag, which decides between
  // the happy label and the treatment's own.
  const Case cases[] = {
      {"wcattreatment2", true, "patientwcathappy"},
      {"wcattreatment2", false, "wcattreatment2"},
      {"ycattreatment1", false, "ycattreatment1"},
      {"null", false, ""},           // no patient: the pet stays as it is
      {"dogtreatment7", false, ""},  // a key of no treatment
      {"treatment1", false, ""},
  };
  for (const Case& c : cases) {
    GamePlay::statics.currentTreatment = c.treatment;
    // Written for every case, since the statics outlive a round and a cure left over from the
    // first would spoil the second.
    GamePlay::statics.patient["wcat"].happy = c.cured;
    auto pose = rt::make<TY_Normalallpet_99>();
    // The pose stands directly on the stage: it needs neither a figure nor a screen to choose its
    // pet's label.
    stage->addChild(pose);
    ticks(1);
    EXPECT_EQ(pose->childAs<rt::Clip>("pet")->currentLabel(), c.label) << c.treatment;
    stage->removeChild(pose);
  }
}
