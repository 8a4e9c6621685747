// The calendar: weekdays, stepping dates by days, and the local time of the system.
// Dates are counted as days since 1970-01-01 in the proleptic Gregorian calendar.

#include <chrono>
#include <cstdint>
#include <ctime>

#include "rt/services.hpp"

namespace rt {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01. Months outside 1..12 carry into the year and days outside the
// month carry into the next ones, so that any field values name some day.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y += floorDiv(m - 1, 12);
  m = m - 12 * floorDiv(m - 1, 12);
  y -= m <= 2;
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;                            // [0, 399]
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;  // [0, 365] without the day
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;    // [0, 146096]
  return era * 146097 + doe - 719468 + (d - 1);
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

int DateTime::weekday() const {
  // 1970-01-01 was a Thursday (4).
  const std::int64_t days = daysFromCivil(year, month, day);
  return static_cast<int>(days - 7 * floorDiv(days + 4, 7) + 4);
}

DateTime DateTime::plusDays(int days) const {
  DateTime r = *this;
  civilFromDays(daysFromCivil(year, month, day) + days, r.year, r.month, r.day);
  return r;
}

DateTime Clock::systemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  if (!localtime_r(&t, &local)) return DateTime{};
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  DateTime d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.hour = local.tm_hour;
  d.minute = local.tm_min;
  d.second = local.tm_sec;
  d.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
  return d;
}

}  // namespace rt
