// The sound roles read off a controller's constants: each role from its own constant, a role
// the controller lacks left silent, the treatment's own lists kept.

#include <gtest/gtest.h>

#include "treatments/framework/SoundRolesOf.hpp"

namespace {

struct FullTable {
  static constexpr int MUSIC_INGAME1 = 0;
  static constexpr int SOUND_CLICK = 4;
  static constexpr int SOUND_LEVELUP = 9;
  static constexpr int SOUND_SMILY = 7;
  static constexpr int SOUND_TOLLYP1 = 3;
  static constexpr int SOUND_TOLLYS1 = 11;
  static constexpr int SOUND_TOLLYS2 = 12;
  static constexpr int SOUND_TOLLYS3 = 13;
  static constexpr int SOUND_TOLLYH1 = 20;
};

// No smile, no exit question, only one of the three coaxing voices.
struct ShortTable {
  static constexpr int MUSIC_INGAME1 = 0;
  enum : int { SOUND_CLICK = 2, SOUND_LEVELUP = 5, SOUND_TOLLYS1 = 6 };
};

TEST(SoundRolesOf, EachRoleComesFromItsOwnConstant) {
  const SoundRoles r = soundRolesOf<FullTable>({.heartVoices = {FullTable::SOUND_TOLLYH1}});
  EXPECT_EQ(r.music, 0);
  EXPECT_EQ(r.click, 4);
  EXPECT_EQ(r.levelUp, 9);
  EXPECT_EQ(r.smile, 7);
  EXPECT_EQ(r.exitQuestion, 3);
  EXPECT_EQ(r.coaxing, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(r.heartVoices, std::vector<int>{20}) << "the treatment's own list is kept";
}

TEST(SoundRolesOf, ARoleTheTableLacksStaysSilentAndAGivenCoaxingListIsKept) {
  const SoundRoles r = soundRolesOf<ShortTable>();
  EXPECT_EQ(r.click, 2);
  EXPECT_EQ(r.smile, -1);
  EXPECT_EQ(r.exitQuestion, -1);
  EXPECT_TRUE(r.coaxing.empty()) << "no default coaxing without all three voices";
  EXPECT_EQ(soundRolesOf<FullTable>({.coaxing = {13, 4}}).coaxing, (std::vector<int>{13, 4}));
}

}  // namespace
