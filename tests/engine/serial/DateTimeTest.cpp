/*
 * Checks date arithmetic, conversion, parsing and formatting against fixed values, with one
 * instant in December 2026 as the common sample. The local zone and the clock are process-wide
 * static state, so the fixtures set them before a test and put them back afterwards. The first
 * fixture replaces the zone with a constant offset, which makes local results independent of the
 * machine. The second one leaves that override off and steers the operating system's zone instead,
 * to reach daylight saving changes. Date equality ignores the kind, so tests that care about the
 * kind compare it in a separate expectation.
 */
#include "engine/serial/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/serial/DatePrinters.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// 2026-12-26T07:56:14.1234567Z, a Saturday.
constexpr std::int64_t kInstantTicks = 639'338'685'741'234'567;

// The kind only labels the ticks here and nothing is shifted, so the same clock reading can be
// tested as Utc, Local or Unspecified.
DateTime Instant(DateTimeKind kind = DateTimeKind::Utc) { return DateTime(kInstantTicks, kind); }

// Pins the local zone at +01:00 and restores the system zone and clock afterwards.
class DateTimeTest : public ::testing::Test {
 protected:
  // With one constant offset there is no summer time, so a local result is UTC plus one hour on
  // whatever date a test picks.
  void SetUp() override { DateTime::SetLocalOffset(TimeSpan(1, 0, 0)); }
  // Runs after failed tests too, so neither a pinned offset nor a fake clock leaks into the next
  // test of the process.
  void TearDown() override {
    DateTime::ResetLocalOffset();
    DateTime::ResetClock();
  }
};

}  // namespace

// Ticks are 100 ns steps counted from midnight of 0001-01-01. The constructor stops at
// milliseconds, so finer digits have to be added by hand: .123 s plus 4567 ticks gives .1234567 s.
TEST_F(DateTimeTest, TicksMatchTheCalendar) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(DateTime(2026, 12, 26, 7, 56, 14, 123).Ticks() + 4567, kInstantTicks);
  // The last millisecond of year 9999 holds 10,000 ticks, and the final one lies 9999 after its
  // start.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);

  const DateTime instant = Instant();
  EXPECT_EQ(instant.Year(), 2026);
  EXPECT_EQ(instant.Month(), 12);
  EXPECT_EQ(instant.Day(), 26);
  EXPECT_EQ(instant.Hour(), 7);
  EXPECT_EQ(instant.Minute(), 56);
  EXPECT_EQ(instant.Second(), 14);
  EXPECT_EQ(instant.Millisecond(), 123);
  EXPECT_EQ(instant.DayOfWeek(), DayOfWeek::Saturday);
  // December 26 is five days before the end of a 365-day year, hence 360. The leap year 2024 ends
  // on day 366.
  EXPECT_EQ(instant.DayOfYear(), 360);
  EXPECT_EQ(instant.Date(), DateTime(2026, 12, 26));
  EXPECT_EQ(instant.TimeOfDay().Ticks(), kInstantTicks % TimeSpan::TicksPerDay);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

// Walks a hand-kept calendar beside the tick count, one day at a time, so a slip at a month,
// century or 400-year border shows up on the exact day. Both directions are compared: ticks to
// parts and parts to ticks.
TEST_F(DateTimeTest, EveryDayFromYearOneToTheLastReadsBackItsDate) {
  int year = 1, month = 1, day = 1;
  for (std::int64_t days = 0; days * TimeSpan::TicksPerDay <= DateTime::MaxTicks; ++days) {
    // Built from ticks alone, so the parts read below come from the decomposition and not from
    // stored constructor arguments.
    const DateTime date(days * TimeSpan::TicksPerDay);
    // ASSERT stops at the first wrong day. With EXPECT one slip could repeat for millions of later
    // days.
    ASSERT_EQ(date.Year(), year) << days;
    ASSERT_EQ(date.Month(), month) << days;
    ASSERT_EQ(date.Day(), day) << days;
    ASSERT_EQ(DateTime(year, month, day).Ticks(), date.Ticks()) << days;
    // The walk takes its month lengths from DaysInMonth, so an error there would also surface as a
    // mismatch with the tick conversion.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  // After 9999-12-31 the hand calendar rolls over once more before the loop condition fails.
  // Ending on 10000 proves that the loop really covered the last day.
  EXPECT_EQ(year, 10000);
}

// Century years are leap years only when divisible by 400: 2000 is one, while 1900 and 2100 are
// not.
TEST_F(DateTimeTest, LeapYearsFollowTheGregorianRules) {
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2026));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
}

// A bad part does not throw: the constructor logs an error and yields the minimum value. The cases
// are a day missing from that year's February, month 13, hour 24 and year 0.
TEST_F(DateTimeTest, InvalidPartsAreLoggedAndGiveMinValue) {
  test::LogCapture log;
  EXPECT_EQ(DateTime(2026, 2, 29), DateTime::MinValue());
  EXPECT_EQ(DateTime(2026, 13, 1), DateTime::MinValue());
  EXPECT_EQ(DateTime(2026, 1, 1, 24, 0, 0), DateTime::MinValue());
  EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue());
  // One error per bad constructor call. The message quotes the parts without zero padding.
  EXPECT_EQ(log.Count(LogType::Error), 4);
  EXPECT_TRUE(log.Contains("2026-2-29"));
}

// The start lies one second before a new year, so even a small step must carry through minute,
// hour, day, month and year.
TEST_F(DateTimeTest, ArithmeticWithSpans) {
  const DateTime start(2026, 12, 31, 23, 59, 59, DateTimeKind::Utc);
  EXPECT_EQ(start.AddSeconds(1), DateTime(2027, 1, 1));
  // Equality would not notice a lost kind, so that the result keeps it is checked on its own.
  EXPECT_EQ(start.AddSeconds(1).Kind(), DateTimeKind::Utc);
  // Fractions count: one and a half days after 23:59:59 on December 31 is 11:59:59 on January 2.
  EXPECT_EQ(start.AddDays(1.5), DateTime(2027, 1, 2, 11, 59, 59));
  EXPECT_EQ(start.AddDays(-365), DateTime(2025, 12, 31, 23, 59, 59));
  EXPECT_EQ(start.AddHours(-24).AddMinutes(30), DateTime(2026, 12, 31, 0, 29, 59));
  // Half a millisecond is 5,000 ticks, so the argument must not be rounded to whole milliseconds
  // first.
  EXPECT_EQ(start.AddMilliseconds(0.5).Ticks() - start.Ticks(), 5'000);
  // Four arguments are days, hours, minutes and seconds, so this span is one day and one second.
  // Three arguments start at hours.
  EXPECT_EQ(start + TimeSpan(1, 0, 0, 1), DateTime(2027, 1, 2, 0, 0, 0));
  EXPECT_EQ(start - TimeSpan(0, 0, 59), DateTime(2026, 12, 31, 23, 59, 0));
  EXPECT_EQ(DateTime(2027, 3, 1) - DateTime(2027, 2, 1), TimeSpan(28, 0, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
  EXPECT_EQ((DateTime(2026, 1, 1) - DateTime(2026, 1, 2)).TotalHours(), -24.0);
}

// When the target month is shorter, the day drops to that month's last one and does not spill into
// the next month. The time of day stays.
TEST_F(DateTimeTest, MonthsAndYearsCutTheDayToTheTargetMonth) {
  EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(DateTime(2026, 1, 31).AddMonths(1), DateTime(2026, 2, 28));
  // Thirteen months back from March 2026 is February 2025, which crosses a year border downwards
  // and then cuts day 31 to 28.
  EXPECT_EQ(DateTime(2026, 3, 31).AddMonths(-13), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2026, 11, 15).AddMonths(2), DateTime(2027, 1, 15));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
}

// Leaving the range gives the nearest limit plus one logged error, never a wrapped date. The
// extreme arguments matter because an overflow on the way could land back inside the range and
// look valid.
TEST_F(DateTimeTest, ResultsOutsideTheRangeAreClampedAndLogged) {
  test::LogCapture log;
  EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
  // Turning this year count into months does not fit in 32 bits, so the range has to be checked
  // without relying on such a product.
  EXPECT_EQ(DateTime(2026, 1, 1).AddYears(INT32_MIN), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().Add(TimeSpan::MaxValue()), DateTime::MaxValue());
  // Seconds become ticks by a factor of ten million, which overflows 64 bits for this input unless
  // it is caught before multiplying.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue());
  EXPECT_EQ(log.Count(LogType::Error), 6);
}

// Kind and offset take no part in comparisons, so a Utc and a Local value with the same clock
// reading are equal although they name different moments. Convert both to UTC before comparing
// moments.
TEST_F(DateTimeTest, ComparisonsLookAtTicksOnly) {
  const DateTime earlier(2026, 1, 1, DateTimeKind::Utc);
  const DateTime later(2026, 1, 2, DateTimeKind::Local);
  EXPECT_LT(earlier, later);
  EXPECT_GT(later, earlier);
  EXPECT_NE(earlier, later);
  EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Utc), DateTime(2026, 1, 1, DateTimeKind::Local));
}

TEST_F(DateTimeTest, UnixTimeConversions) {
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'798'271'774), DateTime(2026, 12, 26, 7, 56, 14));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
  // One millisecond before the epoch must borrow from the previous day, not clamp to zero.
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(Instant().ToUnixTimeSeconds(), 1'798'271'774);
  // The last 4567 ticks of the sample are less than a millisecond and are dropped.
  EXPECT_EQ(Instant().ToUnixTimeMilliseconds(), 1'798'271'774'123);
  // Before the epoch the conversions floor, so a moment keeps its whole second.
  const DateTime beforeEpoch = DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).AddTicks(5'000);
  // The value lies half a millisecond before the epoch. Truncating toward zero would give 0 for
  // both units, the same answer as for the epoch itself.
  EXPECT_EQ(beforeEpoch.ToUnixTimeSeconds(), -1);
  EXPECT_EQ(beforeEpoch.ToUnixTimeMilliseconds(), -1);
  // Local and Unspecified values go through UTC (the zone is pinned at +01:00).
  EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
  // Unspecified counts as local time here, so 01:00 at +01:00 is midnight UTC.
  EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0).ToUnixTimeSeconds(), 0);
}

// Conversions shift the ticks by the zone offset and set the new kind: 07:56 UTC reads 08:56 at
// +01:00, and going back restores the exact ticks.
TEST_F(DateTimeTest, KindConversions) {
  const DateTime local = Instant().ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Offset(), TimeSpan(1, 0, 0));
  EXPECT_EQ(local.Hour(), 8);
  EXPECT_EQ(local.ToUniversalTime().Ticks(), kInstantTicks);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // Converting a value that is already local must not add the offset a second time.
  EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
  // Unspecified counts as local when going to UTC and as UTC when going to local.
  EXPECT_EQ(Instant(DateTimeKind::Unspecified).ToUniversalTime().Hour(), 6);
  EXPECT_EQ(Instant(DateTimeKind::Unspecified).ToLocalTime().Hour(), 8);
  // SpecifyKind only relabels: the ticks stay, and the value takes on the local zone's offset
  // without being shifted.
  const DateTime specified = DateTime::SpecifyKind(Instant(), DateTimeKind::Local);
  EXPECT_EQ(specified.Ticks(), kInstantTicks);
  EXPECT_EQ(specified.Offset(), TimeSpan(1, 0, 0));
}

// The clock supplies the UTC time, and the local time and date are derived from it. A fixed clock
// therefore makes the three of them predictable.
TEST_F(DateTimeTest, NowComesFromTheReplaceableClock) {
  DateTime::SetClock([] { return Instant(); });
  EXPECT_EQ(DateTime::UtcNow().Ticks(), kInstantTicks);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now().ToString("o"), "2026-12-26T08:56:14.1234567+01:00");
  // Today is the local calendar date at midnight, here taken from 08:56 local time.
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 26));
  EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

  // A clock that answers local time is read back to UTC.
  DateTime::SetClock([] { return DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Local); });
  // Noon at the pinned +01:00 is 11:00 UTC, so the clock's answer is converted and not just
  // relabelled.
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 6, 1, 11, 0, 0));

  // Without a fake clock the result must follow the system clock. The wide tolerance of 60 seconds
  // keeps a slow or paused test run from failing.
  DateTime::ResetClock();
  const auto systemSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().ToUnixTimeSeconds()), static_cast<double>(systemSeconds), 60.0);
}

// The round-trip form of one instant in each kind, both ways.
TEST_F(DateTimeTest, RoundTripFormWritesAndReadsEachKind) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // The suffix carries the kind: Z for Utc, an offset for Local, nothing for Unspecified. The
  // seven fraction digits are written even when they are zero, so no tick is lost and the text has
  // a fixed layout per kind.
  const Case cases[] = {
      {Instant(DateTimeKind::Utc), "2026-12-26T07:56:14.1234567Z"},
      {Instant(DateTimeKind::Utc).ToLocalTime(), "2026-12-26T08:56:14.1234567+01:00"},
      {Instant(DateTimeKind::Unspecified), "2026-12-26T07:56:14.1234567"},
      {DateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
      {DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc), "2024-02-29T00:00:00.0000000Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToString("o"), c.text);
    EXPECT_EQ(c.value.ToString("O"), c.text);
    const auto parsed = DateTime::ParseRoundTrip(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Ticks and kind are compared separately, because equality of dates would accept a value read
    // back with the wrong kind.
    EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
    EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
    EXPECT_EQ(parsed->ToString("o"), c.text);
  }
}

// An explicit offset is used to find the moment, which is then expressed in the local zone; the
// original offset is not kept. For example 03:56 at -04:00 is 07:56 UTC and becomes 08:56 at
// +01:00. Even +00:00 gives a Local value, and only Z gives Utc.
TEST_F(DateTimeTest, RoundTripParseConvertsOffsetsToTheLocalZone) {
  struct Case {
    const char* text;
    const char* local;
  };
  const Case cases[] = {
      {"2026-12-26T03:56:14.1234567-04:00", "2026-12-26T08:56:14.1234567+01:00"},
      {"2026-12-26T13:26:14.5+05:30", "2026-12-26T08:56:14.5000000+01:00"},
      {"2026-12-26T07:56:14+00:00", "2026-12-26T08:56:14.0000000+01:00"},
  };
  for (const auto& c : cases) {
    const auto parsed = DateTime::ParseRoundTrip(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->ToString("o"), c.local) << c.text;
  }
}

// Time, seconds, fraction and suffix may be left out, and a missing time means midnight. The
// comparison looks at ticks only, so it says nothing about the kind of these results.
TEST_F(DateTimeTest, RoundTripParseAcceptsShorterIsoForms) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  const Case cases[] = {
      {"2026-12-26", DateTime(2026, 12, 26)},
      {"2026-12-26T07:56", DateTime(2026, 12, 26, 7, 56, 0)},
      {"2026-12-26T07:56:14Z", DateTime(2026, 12, 26, 7, 56, 14)},
      {"2026-12-26T07:56:14.123Z", DateTime(2026, 12, 26, 7, 56, 14, 123)},
  };
  for (const auto& c : cases) {
    const auto parsed = DateTime::ParseRoundTrip(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST_F(DateTimeTest, RoundTripParseRejectsMalformedText) {
  // Beyond wrong layouts the list holds near misses: a point with no digits after it, eight
  // fraction digits where seven is the limit, an offset without minutes, trailing characters, and
  // a first-day midnight at +01:00, which would fall before the minimum in UTC.
  for (const char* text : {"", "2026", "26-12-2026", "2026-12-26T", "2026-12-26 07:56:14", "2026-13-01T00:00:00Z",
                           "2026-02-29T00:00:00Z", "2026-12-32", "2026-12-26T24:00:00Z", "2026-12-26T07:60:00Z",
                           "2026-12-26T07:56:14.Z", "2026-12-26T07:56:14.12345678Z", "2026-12-26T07:56:14Zjunk",
                           "2026-12-26T07:56:14+1:00", "2026-12-26T07:56:14+01", "2026-12-26T07:56:14+15:00",
                           "2026-12-26T07:56:14 ", "0001-01-01T00:00:00+01:00", "+2026-12-26"}) {
    EXPECT_FALSE(DateTime::ParseRoundTrip(text).has_value()) << text;
  }
}

TEST_F(DateTimeTest, CustomFormatsOnAFixedInstant) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // A run of equal letters is one specifier and its length picks the form. Quotes and backslashes
  // protect literal text: the adjacent quoted pieces 'it' and 's' join to "its", while an escaped
  // quote inside quotes is written out. In "HH%H" the percent sign starts a new specifier, so 07
  // is followed by 7. A lone letter such as "g" is a standard format, not a custom one.
  const Case cases[] = {
      {"yyyy-MM-ddTHH:mm:ss.fffzzz", "2026-12-26T07:56:14.123+00:00"},
      {"yyyy-MM-dd'T'HH:mm:ss.fffzzz", "2026-12-26T07:56:14.123+00:00"},
      {"yyyy MMMM dd HH:mm", "2026 December 26 07:56"},
      {"yyyy-MM-dd", "2026-12-26"},
      {"yyyy.MM.dd HH:mm", "2026.12.26 07:56"},
      {"d/M/yy h:m:s tt", "26/12/26 7:56:14 AM"},
      {"y yyy yyyyy", "26 2026 02026"},
      {"MMM ddd dddd", "Dec Sat Saturday"},
      {"f ff fff ffff fffff ffffff fffffff", "1 12 123 1234 12345 123456 1234567"},
      {"F FFFFFFF", "1 1234567"},
      {"z zz zzz K", "+0 +00 +00:00 Z"},
      {"'yyyy' \"MM\" \\d 'it''s'", "yyyy MM d its"},
      {"'H\\'s' HH", "H's 07"},
      {"HH%H", "077"},
      {"hh:mm t", "07:56 A"},
      {"g", "12/26/2026 07:56"},
      {"[yyyy] - #MM#", "[2026] - #12#"},
  };
  const DateTime instant = Instant();
  for (const auto& c : cases) EXPECT_EQ(instant.ToString(c.format), c.expected) << c.format;
}

// The 12-hour clock has no hour 0: midnight is 12 AM and noon is 12 PM.
TEST_F(DateTimeTest, CustomFormatEdgeCases) {
  const DateTime midnight(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(midnight.ToString("hh h tt H"), "12 12 AM 0");
  EXPECT_EQ(midnight.ToString("d M"), "5 3");
  // Capital F drops trailing zeros, and the point before it goes too when no digit remains.
  // Lower-case f keeps its zeros.
  EXPECT_EQ(midnight.ToString("HH:mm:ss.FFF"), "00:00:00");
  EXPECT_EQ(midnight.ToString("ss.fff"), "00.000");
  EXPECT_EQ(DateTime(2026, 3, 5, 19, 5, 9).ToString("hh:mm:ss tt"), "07:05:09 PM");
  EXPECT_EQ(DateTime(2026, 3, 5, 12, 0, 0).ToString("h tt"), "12 PM");
  // The short forms show the year modulo 100, padded for "yy" and unpadded for "y".
  EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy yy y"), "0005 05 5");
  EXPECT_EQ(DateTime(2026, 3, 5, 0, 0, 0, 500).ToString("ss.FFFFFFF"), "00.5");
  for (int month = 1; month <= 12; ++month) {
    static const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    EXPECT_EQ(DateTime(2026, month, 1).ToString("MMMM"), kNames[month - 1]);
    // Abbreviated names are the first three letters, so September gives Sep and not Sept.
    EXPECT_EQ(DateTime(2026, month, 1).ToString("MMM"), std::string(kNames[month - 1]).substr(0, 3));
  }
}

TEST_F(DateTimeTest, OffsetSpecifiersFollowTheKind) {
  // Both parts must be negative to reach -05:30, since -5 hours with +30 minutes would be -04:30.
  DateTime::SetLocalOffset(TimeSpan(-5, -30, 0));
  const DateTime local = Instant().ToLocalTime();
  // The one- and two-letter forms show hours only, so the half hour is visible just in "zzz" and
  // "K".
  EXPECT_EQ(local.ToString("z zz zzz K"), "-5 -05 -05:30 -05:30");
  EXPECT_EQ(local.ToString("o"), "2026-12-26T02:26:14.1234567-05:30");
  // Unspecified values show the local zone's offset; "K" shows nothing.
  EXPECT_EQ(Instant(DateTimeKind::Unspecified).ToString("zzz|K|"), "-05:30||");
  // A Utc value shows a zero offset whatever the local zone is.
  EXPECT_EQ(Instant().ToString("zzz"), "+00:00");
}

// One letter selects a fixed layout, with English names and a 24-hour clock. The results do not
// depend on the user's regional settings.
TEST_F(DateTimeTest, StandardFormatsUseTheInvariantCulture) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {"s", "2026-12-26T07:56:14"},
      {"u", "2026-12-26 07:56:14Z"},
      {"d", "12/26/2026"},
      {"D", "Saturday, 26 December 2026"},
      {"f", "Saturday, 26 December 2026 07:56"},
      {"F", "Saturday, 26 December 2026 07:56:14"},
      {"g", "12/26/2026 07:56"},
      {"G", "12/26/2026 07:56:14"},
      {"M", "December 26"},
      {"R", "Sat, 26 Dec 2026 07:56:14 GMT"},
      {"t", "07:56"},
      {"T", "07:56:14"},
      {"Y", "2026 December"},
      {"", "12/26/2026 07:56:14"},
  };
  for (const auto& c : cases) EXPECT_EQ(Instant().ToString(c.format), c.expected) << c.format;
  EXPECT_EQ(Instant().ToString(), "12/26/2026 07:56:14");
  // "U" converts to UTC before writing, so the local 08:56 comes out as 07:56.
  EXPECT_EQ(Instant().ToLocalTime().ToString("U"), "Saturday, 26 December 2026 07:56:14");
}

// An unknown single letter neither throws nor gives empty text: it logs one error and falls back
// to the general form.
TEST_F(DateTimeTest, UnknownStandardFormatIsLoggedAndWrittenAsGeneral) {
  test::LogCapture log;
  EXPECT_EQ(Instant().ToString("Q"), "12/26/2026 07:56:14");
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

// The system zone, through a POSIX TZ rule so no zone database is needed:
// central European time, summer time from the last Sunday of March 01:00 UTC
// to the last Sunday of October 01:00 UTC.
class DateTimeSystemZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied at once, because the pointer from getenv may stop being valid when
    // setenv replaces the variable.
    const char* previous = std::getenv("TZ");
    if (previous) previous_ = previous;
    // Kept apart from the text because a variable set to nothing is not the same as an unset one,
    // and TearDown must restore the right state.
    hadPrevious_ = previous != nullptr;
    // POSIX counts offsets west of Greenwich, so CET-1 means UTC+1. Week 5 stands for the last one
    // and day 0 for Sunday. The spring change uses the default of 02:00 local, and the autumn one
    // is at 03:00 summer time; both are 01:00 UTC.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the changed variable; without it the old zone could stay in effect.
    tzset();
  }
  void TearDown() override {
    if (hadPrevious_) {
      setenv("TZ", previous_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    DateTime::ResetClock();
  }

 private:
  std::string previous_;
  bool hadPrevious_ = false;
};

// The offset depends on the date asked about, not on today's: one hour in January and two in July.
TEST_F(DateTimeSystemZoneTest, OffsetComesFromTheOperatingSystem) {
  EXPECT_EQ(DateTime::LocalOffsetAtUtc(DateTime(2026, 1, 15).Ticks()), TimeSpan(1, 0, 0));
  EXPECT_EQ(DateTime::LocalOffsetAtUtc(DateTime(2026, 7, 15).Ticks()), TimeSpan(2, 0, 0));
  EXPECT_EQ(DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().ToString("o"),
            "2026-07-15T14:00:00.0000000+02:00");
}

TEST_F(DateTimeSystemZoneTest, LocalValuesKeepTheirOffsetThroughTheRepeatedHour) {
  // 2026-10-25: 03:00 summer time falls back to 02:00, so 02:30 happens twice.
  DateTime::SetClock([] { return DateTime(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc); });
  // 00:30 UTC plus two hours and 01:30 UTC plus one hour both read 02:30 on the wall.
  const DateTime first = DateTime::Now();
  DateTime::SetClock([] { return DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc); });
  const DateTime second = DateTime::Now();

  EXPECT_EQ(first.ToString("o"), "2026-10-25T02:30:00.0000000+02:00");
  EXPECT_EQ(second.ToString("o"), "2026-10-25T02:30:00.0000000+01:00");
  // The wall time alone cannot tell the two moments apart, so a local value has to carry the
  // offset it was made with. Looking the offset up again would send one of them back an hour
  // wrong.
  EXPECT_EQ(first.ToUniversalTime(), DateTime(2026, 10, 25, 0, 30, 0));
  EXPECT_EQ(second.ToUniversalTime(), DateTime(2026, 10, 25, 1, 30, 0));
}

TEST_F(DateTimeSystemZoneTest, ArithmeticOnLocalValuesTakesTheNewOffset) {
  // Noon on the day before the spring change. Adding a day moves the wall clock, so the result is
  // noon again with the offset looked up anew, although only 23 hours have passed.
  const DateTime winter(2026, 3, 28, 12, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(winter.ToString("zzz"), "+01:00");
  EXPECT_EQ(winter.AddDays(1).ToString("o"), "2026-03-29T12:00:00.0000000+02:00");
  // A wall time skipped by the spring change takes the offset in force before it.
  EXPECT_EQ(DateTime(2026, 3, 29, 2, 30, 0, DateTimeKind::Local).Offset(), TimeSpan(1, 0, 0));
}
