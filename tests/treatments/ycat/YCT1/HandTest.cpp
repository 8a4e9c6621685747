// The fish-bone treatment's hint hand: each of its labels points at the place it names.

#include <gtest/gtest.h>

#include "YCT1Test.hpp"

namespace yct1_testing {
namespace {

TEST_F(YCT1Test, EachHintLabelFindsItsPlace) {
  showTreatment();
  auto s = step();
  struct Case {
    const char* label;
    const char* target;
  };
  auto check = [&](const Case& c) {
    s->handTo(c.label);
    ASSERT_EQ(label("hand"), c.label);
    EXPECT_EQ(s->handTarget(), s->child(c.target)) << c.label;
  };
  check({"h_xray", "hitxraybone"});
  check({"h_mouth", "hitfish"});
  tapOn("panel1.syrup");
  waitUntil("syrupMiniGame", "end", 10);
  check({"h_glass", "syrupMiniGame.inpanel.glass"});
}

}  // namespace
}  // namespace yct1_testing
