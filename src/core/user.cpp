/*
 * Converts between UTC seconds and calendar parts, and detects impossible dates by converting them
 * there and back.
 */
#include "core/user.h"

#include <ctime>

namespace {

constexpr int kFirstYear = 1, kLastYear = 9999;
constexpr int kMonths = 12;
// A tm counts years from 1900 and months from 0: March 2024 is held as 124 and 2.
constexpr int kCalendarBaseYear = 1900;

}  // namespace

DateParse DateParse::From(UtcSeconds time) {
  const std::time_t moment = time;
  std::tm parts{};
  gmtime_r(&moment, &parts);
  return {parts.tm_year + kCalendarBaseYear,
          parts.tm_mon + 1,
          parts.tm_mday,
          parts.tm_hour,
          parts.tm_min,
          parts.tm_sec};
}

// The range checks come first, so that the subtractions in asDate() cannot overflow.
bool DateParse::IsValid() const {
  // An impossible moment rolls over into another one: 30 February comes back as a day in March.
  return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= kMonths &&
         From(asDate()) == *this;
}

UtcSeconds DateParse::asDate() const {
  std::tm parts{.tm_sec = second,
                .tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - kCalendarBaseYear};
  return timegm(&parts);
}
