/*
 * Checks that the in-memory analytics service keeps a tracking id and its view names in call
 * order, and that turning support off leaves it unstarted and without views.
 */
#include "rt/analytics.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MemoryAnalyticsTest, KeepsTheTrackingIdAndTheViewsInOrder) {
  rt::MemoryAnalytics analytics;
  EXPECT_TRUE(analytics.isSupported());
  EXPECT_FALSE(analytics.started());
  analytics.start("UA-TEST-1");
  analytics.trackView("PawmendIAPP");
  analytics.trackView("Second");
  EXPECT_TRUE(analytics.started());
  EXPECT_EQ(analytics.trackingId(), "UA-TEST-1");
  EXPECT_EQ(analytics.views(), (std::vector<std::string>{"PawmendIAPP", "Second"}));
}

TEST(MemoryAnalyticsTest, AnUnsupportedServiceKeepsNothing) {
  rt::MemoryAnalytics analytics;
  // Support goes off before start(), since both later calls are expected to be dropped.
  analytics.setSupported(false);
  analytics.start("UA-TEST-1");
  analytics.trackView("PawmendIAPP");
  EXPECT_FALSE(analytics.started());
  EXPECT_TRUE(analytics.views().empty());
}

}  // namespace
