// The cold treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); the coaxing voices in turn.

#include "ColdTest.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/ycat/YCT2/sound/Cues_YCT2.hpp"

namespace yct2_testing {
namespace {

CLINIC_TREATMENT_SOUNDS_TEST(ColdTest, SoundController_YCT2);

// Every effect but the end jingle has its lower-case cue word; six words stop a sound.
ColdTestSounds::Table ColdTestSounds::table() {
  using S = SoundController_YCT2;
  return {
      .count = 39,
      .music = "IngameSound1_YCT2",
      .cues = cues_yct2::table,
      .oneWordAnEffect = true,
      .wordless = {S::SOUND_LEVELUP},
      .stopped = std::vector<int>{S::SOUND_THERMOMETER, S::SOUND_POUR, S::SOUND_GERM, S::SOUND_BOIL,
                                  S::SOUND_BLENDER, S::SOUND_INJECTION},
      .known = {"thermometer", "germ", "boil", "blender", "drinksoup", "shiver", "tollys3",
                "comeon", "hurryup", "write", "injection", "funny"},
      .unknown = {"levelup", "Germ", "germ ", "tollys1", "tollys2", "drinksoupstop"},
  };
}

TEST_F(ColdTest, IdlePromptCoaxesWithItsThreeVoicesInTurn) {
  showTreatment();
  step()->waitTime = 0;
  for (int i = 0; i < 3 * 151 + 5; ++i) driver.wait();
  const auto voices =
      playedAmong({"ComeOn_YCT2", "TollyHurryUp_YCT2", "ohthatpatientlooksunhealthy_YCT2"});
  ASSERT_GE(voices.size(), 3u);
  EXPECT_EQ(voices[0], "ComeOn_YCT2");
  EXPECT_EQ(voices[1], "TollyHurryUp_YCT2");
  EXPECT_EQ(voices[2], "ohthatpatientlooksunhealthy_YCT2");
}

}  // namespace
}  // namespace yct2_testing
