// The game's own naming rules, which the shell gives the runtime: Tolly's and the animals'
// looks, and the names of the game's music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/look.hpp"
#include "rt/sound_library.hpp"

namespace shell_testing {
namespace {

using rt::Look;
using rt::Shape;

// Checks two naming rules by passing bare names to Look::forName and SoundLibrary::isMusicName,
// without a stage or a sound device. The look cases set names that must match beside near misses:
// an animal's word counts at the end of a name, before a digit or before a capital, but "category"
// stays a plain Rect. In "btnDog" the button prefix wins over the animal.
TEST(GameNamingRules, TollyAndTheAnimalsAreLargeCaptionedEllipses) {
  const rt::Rect box{0, 0, 100, 50};
  struct Case {
    const char* name;
    Shape shape;
    const char* caption;
  };
  for (const Case& c : std::vector<Case>{
           {"tolly", Shape::Ellipse, "Tolly"},
           {"Tolly", Shape::Ellipse, "Tolly"},
           {"DragTolly", Shape::Ellipse, "Tolly"},
           {"cat", Shape::Ellipse, "cat"},
           {"blackcat", Shape::Ellipse, "blackcat"},
           {"catBody", Shape::Ellipse, "catBody"},
           {"dog2", Shape::Ellipse, "dog2"},
           {"parrot", Shape::Ellipse, "parrot"},
           {"category", Shape::Rect, "category"},
           {"btnDog", Shape::RoundRect, "Dog"},
       }) {
    const Look l = Look::forName(c.name, box);
    EXPECT_EQ(l.shape, c.shape) << c.name;
    EXPECT_EQ(l.caption, c.caption) << c.name;
  }
}

// A loose match on the first letters would fail here: "BGMenu" is music but "BgAppear_ClinovaIAP"
// is not, and "WelcomeSound_ClinovaIAP" is but "Welcome_ClinovaIAP" is not.
TEST(GameNamingRules, TheGamesMusicNamesAreMusicAndItsEffectsAreNot) {
  for (const char* music : {"IngameSound_GamePlay", "IngameSound1_BT1", "IngameSound1_YCT2",
                            "WelcomeSound_ClinovaIAP", "BGMenu", "bg", "bg_Menu"})
    EXPECT_TRUE(rt::SoundLibrary::isMusicName(music)) << music;
  for (const char* effect : {"BgAppear_ClinovaIAP", "ClickSound_GamePlay", "bgappear",
                             "WelcomeDoctor_ClinovaIAP", "Welcome_ClinovaIAP"})
    EXPECT_FALSE(rt::SoundLibrary::isMusicName(effect)) << effect;
}

}  // namespace
}  // namespace shell_testing
