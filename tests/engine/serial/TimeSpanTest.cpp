/*
 * Checks a span of time kept as a signed 64-bit count of ticks, 10,000 to the millisecond. What a
 * constructor's numbers mean depends on how many there are: one is ticks, three are hours, minutes
 * and seconds, four put days in front, and five add milliseconds at the end. The tests go from
 * building and splitting a span, through rounding and overflow, to its standard and custom text
 * forms.
 */
#include "engine/serial/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/serial/DatePrinters.h"

using namespace engine;

TEST(TimeSpan, ComponentsCarryTheSignOfTheWhole) {
  const TimeSpan span(1, 2, 3, 4, 5);
  // Worked out by hand: 26 hours, 1563 minutes, 93,784 seconds, then 93,784,005 milliseconds. The
  // 1LL keeps the product in 64 bits.
  EXPECT_EQ(span.Ticks(), ((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);

  const TimeSpan negative = -span;
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Milliseconds(), -5);
  EXPECT_EQ(negative.Duration(), span);
  // Components may exceed their usual range; 90 minutes carry into the hours.
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
  EXPECT_EQ(TimeSpan(1, 30, 0) - TimeSpan(2, 0, 0), -TimeSpan(0, 30, 0));
}

TEST(TimeSpan, FloatingUnitsRoundToTheNearestTick) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  // Half a tick rounds away from zero, so 0.5 becomes 1 and -0.5 becomes -1.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
  EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00005).Ticks(), -1);
  EXPECT_EQ(TimeSpan::FromMinutes(1.25), TimeSpan(0, 1, 15));
  EXPECT_EQ(TimeSpan::FromHours(-0.5), -TimeSpan(0, 30, 0));
  EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
  EXPECT_DOUBLE_EQ(TimeSpan(1, 12, 0, 0).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 1, 30).TotalMinutes(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(2.5).TotalMilliseconds(), 2.5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 2).TotalSeconds(), 2.0);
}

TEST(TimeSpan, OverflowSaturates) {
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan(5) - TimeSpan::MinValue(), TimeSpan::MaxValue());
  // The lowest 64-bit value has no positive counterpart, so negating it clamps to the highest.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::FromSeconds(INFINITY), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero());
  // About 2.1 billion days, while the range ends near 10.7 million.
  EXPECT_EQ(TimeSpan(INT_MAX, 0, 0, 0), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan(INT_MIN, 0, 0, 0), TimeSpan::MinValue());
}

TEST(TimeSpan, StandardForms) {
  struct Case {
    TimeSpan span;
    const char* format;
    const char* expected;
  };
  // "c" writes days and fraction only when they are not zero, the fraction with all seven digits.
  // "g" also trims trailing zeros, so 450 ms reads .45, and "G" writes everything.
  const Case cases[] = {
      {TimeSpan(1, 2, 3), "c", "01:02:03"},
      {TimeSpan(3, 1, 2, 3, 450), "c", "3.01:02:03.4500000"},
      {-TimeSpan(1, 2, 3, 4, 5), "c", "-1.02:03:04.0050000"},
      {TimeSpan(1, 2, 3), "g", "1:02:03"},
      {TimeSpan(3, 1, 2, 3, 450), "g", "3:1:02:03.45"},
      {TimeSpan(0, 1, 2, 3), "G", "0:01:02:03.0000000"},
      {TimeSpan(), "c", "00:00:00"},
      {TimeSpan::MaxValue(), "c", "10675199.02:48:05.4775807"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
  EXPECT_EQ(TimeSpan(1, 2, 3).ToString(), "01:02:03");
}

TEST(TimeSpan, CustomPatternsShowTheMagnitude) {
  struct Case {
    TimeSpan span;
    const char* format;
    const char* expected;
  };
  // Patterns drop the sign, hence the escaped minus written by hand. "F" digits drop trailing
  // zeros, and with a zero fraction the point goes as well. "%h" makes a single letter a custom
  // pattern; 25 hours leave 1 beyond the whole day.
  const Case cases[] = {
      {TimeSpan(0, 1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
      {TimeSpan(0, 1, 2, 3), "hh:mm:ss", "01:02:03"},
      {TimeSpan(0, 1, 2, 3), "h:m:s", "1:2:3"},
      {TimeSpan(3, 4, 0, 0), "d' days 'h' h'", "3 days 4 h"},
      {TimeSpan(3, 4, 0, 0), "ddd", "003"},
      {TimeSpan(0, 0, 1, 2, 340), "mm\\:ss\\.fff", "01:02.340"},
      {TimeSpan(0, 0, 1, 2, 340), "ss\\.FFF", "02.34"},
      {TimeSpan(0, 0, 1, 2), "ss\\.FFF", "02"},
      {-TimeSpan(0, 0, 5, 0), "\\-mm\\:ss", "-05:00"},
      {TimeSpan(0, 25, 0, 0), "%h", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
}
