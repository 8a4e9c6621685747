// The cold treatment's hint hand: each of its labels points at the place it names, on the
// treatment and inside the ear close-up.

#include <gtest/gtest.h>

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

TEST_F(ColdTest, EachHintLabelFindsItsPlace) {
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
  for (const Case& c : {Case{"h_thermometer", "cat.hit"}, Case{"h_nasal", "hitnose"},
                        Case{"h_eardrop", "hitear"}, Case{"h_bed", "bed"}, Case{"h_cat", "cat"}})
    check(c);
  dropOn("panel1.earbud", "hitear");
  driver.until("step.zoomPanel", "label", "end", 10);
  for (const Case& c :
       {Case{"h_g1", "zoomPanel.inpanel.germs.g1"}, Case{"h_g2", "zoomPanel.inpanel.germs.g2"},
        Case{"h_g3", "zoomPanel.inpanel.germs.g3"}})
    check(c);
}

}  // namespace
}  // namespace yct2_testing
