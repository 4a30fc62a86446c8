#pragma once
#include <string>
#include <string_view>

namespace engine {

class DateTime;
class TimeSpan;

// Invariant-culture formatting of dates and durations.
//
// Dates: a one-letter format is a standard form ("o"/"O" round trip, "s", "u",
// "U", "d", "D", "f", "F", "g", "G", "M", "R", "t", "T", "Y"); an unknown one is
// logged and written as "G". Longer formats are custom patterns of
// yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s,
// f..fffffff, F..FFFFFFF, tt t, zzz zz z, K, g, 'quoted' or "quoted" text,
// \c for a literal c, %c for a lone specifier; every other character is copied.
// "zzz" shows +00:00 for UTC values and the local zone's offset for
// Unspecified ones.
class DateTimeFormat {
 public:
  static std::string Format(const DateTime& value, std::string_view format);
  static std::string Format(const TimeSpan& value, std::string_view format);

  static std::string_view MonthName(int month);
  static std::string_view AbbreviatedMonthName(int month);
  static std::string_view DayName(int dayOfWeek);
  static std::string_view AbbreviatedDayName(int dayOfWeek);
};

}  // namespace engine
