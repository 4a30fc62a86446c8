#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00,
// proleptic Gregorian, with a kind. A Local value also carries the zone's UTC
// offset at that instant, so the repeated hour at the end of summer time keeps
// its true offset. Comparisons and subtraction look at the ticks only, whatever
// the kinds. Results outside 0001..9999 are clamped to MinValue/MaxValue and
// logged; no operation throws.
class DateTime {
 public:
  using Clock = std::function<DateTime()>;

  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Invalid parts (month 13, February 30, hour 24...) log an error and give MinValue.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

  // The current time from the clock (the system clock unless one is set).
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();
  // The clock answers the current instant; its value is taken as UTC unless it
  // says Local. Tests and the world install their own.
  static void SetClock(Clock clock);
  static void ResetClock();

  // The local zone's offset comes from the OS unless a fixed one is set.
  static void SetLocalOffset(TimeSpan offset);
  static void ResetLocalOffset();
  static TimeSpan LocalOffsetAtUtc(std::int64_t utcTicks);
  // For a wall-clock time in the local zone; a skipped or repeated hour takes
  // the offset in force just before it.
  static TimeSpan LocalOffsetAtLocal(std::int64_t localTicks);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
  // Through UTC; Unspecified values count as local, as ToUniversalTime does.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // Zero for Utc and Unspecified values.
  TimeSpan Offset() const { return TimeSpan(offsetTicks_); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  DateTime Add(TimeSpan span) const;
  DateTime Subtract(TimeSpan span) const { return Add(-span); }
  DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // Keeps the time of day; the day is cut to the length of the target month.
  DateTime AddMonths(int months) const { return AddMonthCount(months); }
  DateTime AddYears(int years) const { return AddMonthCount(std::int64_t{years} * 12); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // An Unspecified value counts as local time here and as UTC in ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind);

  // Invariant culture: "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Standard forms ("o", "s", "u", "d", "D", "t", "T", "g", "G", "f", "F",
  // "M", "Y", "R") or a custom pattern; see DateTimeFormat.
  std::string ToString(std::string_view format) const;

  // Reads the round-trip form and its shorter ISO 8601 relatives:
  // yyyy-MM-dd, optionally followed by 'T' and HH:mm[:ss[.f..fffffff]], then
  // optionally "Z" (a Utc value) or an offset ±HH:mm (converted to a Local
  // value in this machine's zone); without either the value is Unspecified.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);

 private:
  DateTime(std::int64_t ticks, DateTimeKind kind, std::int64_t offsetTicks)
      : ticks_(ticks), kind_(kind), offsetTicks_(offsetTicks) {}
  static DateTime Make(std::int64_t ticks, DateTimeKind kind);
  static DateTime FromUtcTicksToLocal(std::int64_t utcTicks);
  DateTime AddMonthCount(std::int64_t months) const;
  void Civil(int& year, int& month, int& day) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  std::int64_t offsetTicks_ = 0;
};

}  // namespace engine
