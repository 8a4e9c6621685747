/*
 * Checks calendar arithmetic on plain date values and the replaceable time source of the clock. A
 * table of start, offset and expected date covers month ends, year ends and leap years, while
 * longer walks check plusDays() against its own inverse and against weekday(). The system time can
 * only be held to ranges; a set source makes now() exact.
 */
#include <gtest/gtest.h>

#include "rt/services.hpp"

namespace {

rt::DateTime date(int y, int m, int d, int hour = 0, int minute = 0) {
  rt::DateTime t;
  t.year = y;
  t.month = m;
  t.day = d;
  t.hour = hour;
  t.minute = minute;
  return t;
}

struct Step {
  rt::DateTime from;
  int days;
  rt::DateTime to;
};

TEST(DateTime, PlusDaysCrossesMonthsYearsAndLeapDays) {
  // The century rows separate the leap rules: 2000 divides by 400 and has a 29 February, 2100 does
  // not. 1461 is 4 * 365 + 1, so it leads from one leap day to the next.
  const Step steps[] = {
      {date(2023, 1, 31), 1, date(2023, 2, 1)},     {date(2023, 4, 30), 1, date(2023, 5, 1)},
      {date(2023, 12, 31), 1, date(2024, 1, 1)},    {date(2023, 2, 28), 1, date(2023, 3, 1)},
      {date(2024, 2, 28), 1, date(2024, 2, 29)},    {date(2024, 2, 29), 1, date(2024, 3, 1)},
      {date(2000, 2, 28), 1, date(2000, 2, 29)},    {date(2100, 2, 28), 1, date(2100, 3, 1)},
      {date(2024, 3, 1), -1, date(2024, 2, 29)},    {date(2024, 1, 1), -1, date(2023, 12, 31)},
      {date(2024, 1, 1), 366, date(2025, 1, 1)},    {date(2023, 1, 1), 365, date(2024, 1, 1)},
      {date(2023, 6, 15), 0, date(2023, 6, 15)},    {date(2024, 2, 29), 365, date(2025, 2, 28)},
      {date(2024, 2, 29), 1461, date(2028, 2, 29)}, {date(1999, 12, 25), 7, date(2000, 1, 1)},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(s.from.plusDays(s.days), s.to)
        << s.from.year << "-" << s.from.month << "-" << s.from.day << " + " << s.days;
  }
}

TEST(DateTime, PlusDaysKeepsTheTimeOfDay) {
  auto t = date(2023, 12, 31, 23, 59);
  t.second = 58;
  t.millisecond = 999;
  const auto next = t.plusDays(1);
  EXPECT_EQ(next.hour, 23);
  EXPECT_EQ(next.minute, 59);
  EXPECT_EQ(next.second, 58);
  EXPECT_EQ(next.millisecond, 999);
}

TEST(DateTime, PlusDaysThereAndBackIsTheSameDay) {
  const auto start = date(2023, 3, 10);
  for (int days : {1, 30, 59, 365, 1000, -1000})
    EXPECT_EQ(start.plusDays(days).plusDays(-days), start) << days;
}

TEST(DateTime, WeekdayCountsFromSunday) {
  struct Case {
    rt::DateTime day;
    int weekday;
  };
  // Sunday is 0 and Saturday 6, so 1 January 1970, a Thursday, gives 4.
  const Case cases[] = {
      {date(1970, 1, 1), 4},   {date(2000, 1, 1), 6},  {date(1999, 12, 31), 5},
      {date(2023, 12, 31), 0}, {date(2024, 1, 1), 1},  {date(2024, 2, 29), 4},
      {date(2024, 3, 1), 5},   {date(2038, 1, 19), 2}, {date(1900, 3, 1), 4},
      {date(2100, 3, 1), 1},   {date(2023, 7, 4), 2},  {date(2024, 12, 25), 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.day.weekday(), c.weekday) << c.day.year << "-" << c.day.month << "-" << c.day.day;
}

TEST(DateTime, WeekdayMovesOnByOneEachDay) {
  auto d = date(1995, 1, 1);  // a Sunday
  // The walk runs from 1995 into December 2005 and so passes the leap days of 1996, 2000 and 2004.
  // ASSERT ends it at the first wrong day instead of reporting thousands.
  for (int i = 0; i < 4000; ++i) {
    ASSERT_EQ(d.weekday(), i % 7) << d.year << "-" << d.month << "-" << d.day;
    d = d.plusDays(1);
  }
}

TEST(Clock, SystemNowIsAPlausibleLocalTime) {
  const auto now = rt::Clock::systemNow();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
  EXPECT_LE(now.minute, 59);
  // 60 rather than 59 leaves room for a leap second.
  EXPECT_LE(now.second, 60);
  EXPECT_GE(now.millisecond, 0);
  EXPECT_LE(now.millisecond, 999);
}

TEST(Clock, ASetSourceDecidesTheTime) {
  rt::Clock clock;
  clock.setSource([] { return date(2024, 2, 29, 8, 30); });
  EXPECT_EQ(clock.now(), date(2024, 2, 29, 8, 30));
}

}  // namespace
