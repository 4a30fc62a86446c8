/*
 * Does the calendar arithmetic, clock access, zone lookup and round-trip parsing behind DateTime.
 * Ticks that may be out of range go through Make, which clamps them and, for Local, finds the
 * offset from the wall clock; code that already holds ticks in range and a known offset calls the
 * private constructor directly. Conversions from UTC run through FromUtcTicksToLocal, so their
 * offset comes from the instant itself. The clock and the fixed offset sit in one process-wide
 * ClockState, whose mutex is held only while that state is read or written.
 */
#include "engine/serial/DateTime.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/serial/DateTimeFormat.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;
// -719'162 days * 86'400 s, which lands exactly on tick 0; the maximum below is 9999-12-31
// 23:59:59.
constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;

struct ClockState {
  std::mutex mutex;
  DateTime::Clock clock;
  // Empty means the OS zone rules decide; a set value, even zero, overrides them.
  std::optional<std::int64_t> fixedOffsetTicks;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
ClockState& State() {
  static ClockState state;
  return state;
}

// Days since 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, which puts the leap day last. 1970-01-01 becomes y = 1969, era
  // 4, yearOfEra 369, dayOfYear 306, dayOfEra 135'080, and the result is 719'162.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  // (153 * m + 2) / 5 gives the days before month m counted from March: 0 for March, 31 for April,
  // 61 for May.
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468 + kDaysToUnixEpoch;
}

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146'097 days;
// the two must change together.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days - kDaysToUnixEpoch + 719'468;
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t dayOfEra = z - era * 146'097;
  // The correction terms take out leap days before dividing by 365. On the last day of an era,
  // 146'096, the sum is 145'999 and gives year 399, where a plain division would give 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  // mp counts from March, so 0..9 are March to December and 10..11 are January and February of the
  // next calendar year.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t ClampTicks(std::int64_t ticks) {
  if (ticks >= 0 && ticks <= DateTime::MaxTicks) return ticks;
  Log::Error("DateTime: value outside 0001-01-01..9999-12-31 clamped to the nearest end");
  return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Rounds towards minus infinity, unlike the built-in division: -1 tick over a second's ticks gives
// -1, not 0, which keeps times before 1970 in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t SystemUtcTicks() {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return DateTime::UnixEpochTicks + sinceEpoch / 100;
}

// Refuses bad parts without logging, so the constructor can report them while ParseRoundTrip just
// returns nullopt. Second 60 and hour 24 are refused.
std::optional<std::int64_t> TicksFromParts(int year, int month, int day, int hour, int minute, int second,
                                           int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  return DaysFromCivil(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : DateTime(Make(ticks, kind)) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
  const auto ticks = TicksFromParts(year, month, day, hour, minute, second, millisecond);
  // A failure is logged here, and the value then becomes tick 0 with the requested kind.
  if (!ticks) {
    Log::Error("DateTime: invalid date or time " + std::to_string(year) + "-" + std::to_string(month) + "-" +
               std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
               std::to_string(second) + "." + std::to_string(millisecond));
  }
  *this = Make(ticks.value_or(0), kind);
}

// Yields ticks within 0..MaxTicks. For Local the offset is worked out afresh from the wall clock,
// so a time in a repeated hour gets the earlier offset.
DateTime DateTime::Make(std::int64_t ticks, DateTimeKind kind) {
  const std::int64_t clamped = ClampTicks(ticks);
  const std::int64_t offset = kind == DateTimeKind::Local ? LocalOffsetAtLocal(clamped).Ticks() : 0;
  return DateTime(clamped, kind, offset);
}

// Keeps the offset found from the UTC instant. Going through Make instead would lose which pass of
// a repeated hour was meant, so Make serves only when the local ticks need clamping.
DateTime DateTime::FromUtcTicksToLocal(std::int64_t utcTicks) {
  const std::int64_t offset = LocalOffsetAtUtc(utcTicks).Ticks();
  const std::int64_t local = TimeSpan::SaturatingAdd(utcTicks, offset);
  if (local < 0 || local > MaxTicks) return Make(local, DateTimeKind::Local);
  return DateTime(local, DateTimeKind::Local, offset);
}

DateTime DateTime::UtcNow() {
  Clock clock;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Copied so the callback runs without the lock. The mutex is not recursive, and a clock that
    // called SetClock or built a Local value would otherwise lock it twice.
    clock = state.clock;
  }
  if (!clock) return DateTime(SystemUtcTicks(), DateTimeKind::Utc, 0);
  const DateTime now = clock();
  if (now.kind_ == DateTimeKind::Local) return now.ToUniversalTime();
  return DateTime(now.ticks_, DateTimeKind::Utc, 0);
}

DateTime DateTime::Now() { return FromUtcTicksToLocal(UtcNow().ticks_); }
DateTime DateTime::Today() { return Now().Date(); }

void DateTime::SetClock(Clock clock) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.clock = std::move(clock);
}

// An empty function is what UtcNow takes as the system clock.
void DateTime::ResetClock() { SetClock(nullptr); }

void DateTime::SetLocalOffset(TimeSpan offset) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.fixedOffsetTicks = offset.Ticks();
}

void DateTime::ResetLocalOffset() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.fixedOffsetTicks.reset();
}

TimeSpan DateTime::LocalOffsetAtUtc(std::int64_t utcTicks) {
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixedOffsetTicks) return TimeSpan(*state.fixedOffsetTicks);
  }
  // Floored, so an instant half a second before 1970 asks about second -1 rather than second 0.
  const time_t seconds = static_cast<time_t>(FloorDiv(utcTicks - UnixEpochTicks, TimeSpan::TicksPerSecond));
  struct tm parts {};
  if (localtime_r(&seconds, &parts) == nullptr) return TimeSpan();
  return TimeSpan(static_cast<std::int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

TimeSpan DateTime::LocalOffsetAtLocal(std::int64_t localTicks) {
  // Offsets in force a day either side; they differ only near a transition.
  const TimeSpan before = LocalOffsetAtUtc(localTicks - kTicksPerDay);
  const TimeSpan after = LocalOffsetAtUtc(localTicks + kTicksPerDay);
  if (before == after) return before;
  // A candidate offset holds if the UTC instant it implies really has that offset. In a repeated
  // hour both would pass, and testing `before` first picks the earlier one.
  if (LocalOffsetAtUtc(localTicks - before.Ticks()) == before) return before;
  if (LocalOffsetAtUtc(localTicks - after.Ticks()) == after) return after;
  // Reached for a skipped hour. If +1 h becomes +2 h at 01:00 UTC, wall time 02:30 implies 01:30
  // UTC (+2 h) or 00:30 UTC (+1 h), so neither candidate confirms itself.
  return before;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  // Checked before multiplying, which could overflow. The -1 or MaxTicks + 1 makes Make log and
  // clamp to the matching end.
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
    return Make(seconds < 0 ? -1 : MaxTicks + 1, DateTimeKind::Utc);
  }
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  // The extra 999 admits the whole last second of 9999.
  if (milliseconds < kMinUnixSeconds * 1000 || milliseconds > kMaxUnixSeconds * 1000 + 999) {
    return Make(milliseconds < 0 ? -1 : MaxTicks + 1, DateTimeKind::Utc);
  }
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc, 0);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

void DateTime::Civil(int& year, int& month, int& day) const { CivilFromDays(ticks_ / kTicksPerDay, year, month, day); }

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  // Days since January 1 of the same year, plus one: February 1 gives 31 + 1 = 32.
  return static_cast<int>(ticks_ / kTicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}

// Goes through Make because midnight may have another offset than the time of day it was cut from.
DateTime DateTime::Date() const { return Make(ticks_ - ticks_ % kTicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

// Moves the wall clock of a Local value and then looks up its offset again, so a span added across
// a zone transition is wall time, not elapsed time.
DateTime DateTime::Add(TimeSpan span) const { return Make(TimeSpan::SaturatingAdd(ticks_, span.Ticks()), kind_); }

DateTime DateTime::AddMonthCount(std::int64_t months) const {
  int year, month, day;
  Civil(year, month, day);
  // Months counted from year 0, so valid values run from 12 to 119'999. 2024-01-31 plus one month
  // gives 24'289, which is 2024 and month 2, and the day is cut to 29.
  const std::int64_t index = std::int64_t{year} * 12 + (month - 1) + months;
  if (index < 12 || index >= 10'000 * 12) return Make(index < 12 ? -1 : MaxTicks + 1, kind_);
  const int newYear = static_cast<int>(index / 12);
  const int newMonth = static_cast<int>(index % 12) + 1;
  const int newDay = std::min(day, DaysInMonth(newYear, newMonth));
  return Make(DaysFromCivil(newYear, newMonth, newDay) * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  switch (kind_) {
    case DateTimeKind::Utc: return *this;
    // Uses the stored offset, which still tells the two passes of a repeated hour apart.
    case DateTimeKind::Local: return Make(ticks_ - offsetTicks_, DateTimeKind::Utc);
    case DateTimeKind::Unspecified: break;
  }
  return Make(ticks_ - LocalOffsetAtLocal(ticks_).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return FromUtcTicksToLocal(ticks_);
}

// Keeps the ticks and relabels them; nothing is converted between zones.
DateTime DateTime::SpecifyKind(const DateTime& value, DateTimeKind kind) { return Make(value.ticks_, kind); }

std::string DateTime::ToString() const { return DateTimeFormat::Format(*this, "G"); }
std::string DateTime::ToString(std::string_view format) const { return DateTimeFormat::Format(*this, format); }

}  // namespace engine

namespace engine {
namespace {

// Cursor over the round-trip text; every read either consumes or fails.
class RoundTripReader {
 public:
  explicit RoundTripReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

  bool Expect(char c) {
    if (!Peek(c)) return false;
    ++pos_;
    return true;
  }

  // On failure some digits may already be consumed, so the caller has to give up rather than try
  // another form.
  bool Digits(int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++pos_) {
      if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') return false;
      value = value * 10 + (text_[pos_] - '0');
    }
    return true;
  }

  // One to seven digits, as ticks of the second.
  bool Fraction(std::int64_t& ticks) {
    ticks = 0;
    int count = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      if (++count > 7) return false;
      ticks = ticks * 10 + (text_[pos_++] - '0');
    }
    // Scales to seven places: "5" becomes 5'000'000 ticks, half a second.
    for (int i = count; i < 7; ++i) ticks *= 10;
    return count > 0;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
  RoundTripReader reader(text);
  int year, month, day, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!reader.Digits(4, year) || !reader.Expect('-') || !reader.Digits(2, month) || !reader.Expect('-') ||
      !reader.Digits(2, day)) {
    return std::nullopt;
  }
  if (reader.Expect('T')) {
    if (!reader.Digits(2, hour) || !reader.Expect(':') || !reader.Digits(2, minute)) return std::nullopt;
    if (reader.Expect(':')) {
      if (!reader.Digits(2, second)) return std::nullopt;
      if (reader.Expect('.') && !reader.Fraction(fraction)) return std::nullopt;
    }
  }
  const auto ticks = TicksFromParts(year, month, day, hour, minute, second, 0);
  if (!ticks) return std::nullopt;
  // The fraction stays below one second, so even 9999-12-31T23:59:59 cannot pass MaxTicks and
  // needs no clamping.
  const std::int64_t wallTicks = *ticks + fraction;

  if (reader.AtEnd()) return DateTime(wallTicks, DateTimeKind::Unspecified, 0);
  if (reader.Expect('Z')) {
    if (!reader.AtEnd()) return std::nullopt;
    return DateTime(wallTicks, DateTimeKind::Utc, 0);
  }
  // Looked at before the sign is consumed below.
  const bool negative = reader.Peek('-');
  if (!reader.Expect('+') && !reader.Expect('-')) return std::nullopt;
  int offsetHours, offsetMinutes;
  if (!reader.Digits(2, offsetHours) || !reader.Expect(':') || !reader.Digits(2, offsetMinutes) || !reader.AtEnd()) {
    return std::nullopt;
  }
  if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
  const std::int64_t offset =
      (negative ? -1 : 1) * (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
  // The offset is local minus UTC: 12:00+02:00 is 10:00 UTC. An instant outside the range is
  // refused here, not clamped.
  const std::int64_t utcTicks = wallTicks - offset;
  if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
  return FromUtcTicksToLocal(utcTicks);
}

}  // namespace engine
