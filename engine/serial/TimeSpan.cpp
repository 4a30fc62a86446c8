/*
 * Builds durations from components or floating-point units and does their arithmetic, clamping to
 * the 64-bit range where a result would overflow. The factories go through RoundToTicks, and
 * addition and most subtractions through SaturatingAdd. Text output is left to DateTimeFormat.
 */
#include "engine/serial/TimeSpan.h"

#include <cmath>

#include "engine/serial/DateTimeFormat.h"

namespace engine {
namespace {

// 922337203685477, the largest whole number of milliseconds whose tick count still fits.
constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

// INT64_MIN has no positive counterpart, so its negation is clamped to INT64_MAX.
std::int64_t SaturatingNegate(std::int64_t value) { return value == INT64_MIN ? INT64_MAX : -value; }

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Every sum below fits in 64 bits; only the final scaling to ticks can overflow.
  const std::int64_t totalSeconds = std::int64_t{days} * 86'400 + std::int64_t{hours} * 3'600 +
                                    std::int64_t{minutes} * 60 + seconds;
  const std::int64_t totalMilliseconds = totalSeconds * 1'000 + milliseconds;
  // Compared before scaling, because signed overflow in the multiplication would be undefined.
  if (totalMilliseconds > kMaxMilliseconds) {
    ticks_ = INT64_MAX;
  } else if (totalMilliseconds < -kMaxMilliseconds) {
    ticks_ = INT64_MIN;
  } else {
    ticks_ = totalMilliseconds * TicksPerMillisecond;
  }
}

std::int64_t TimeSpan::RoundToTicks(double value, std::int64_t ticksPerUnit) {
  // NaN counts as zero, since casting it to an integer is undefined. Otherwise 1.5 milliseconds
  // gives 1.5 * 10000 = 15000 ticks.
  if (std::isnan(value)) return 0;
  const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
  // 2^63 is exactly representable; anything at or beyond it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (ticks >= kLimit) return INT64_MAX;
  if (ticks <= -kLimit) return INT64_MIN;
  return static_cast<std::int64_t>(ticks);
}

std::int64_t TimeSpan::SaturatingAdd(std::int64_t a, std::int64_t b) {
  // The limit is moved by b rather than testing a + b, so the check itself cannot overflow.
  if (b > 0 && a > INT64_MAX - b) return INT64_MAX;
  if (b < 0 && a < INT64_MIN - b) return INT64_MIN;
  return a + b;
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return TimeSpan(RoundToTicks(value, TicksPerMillisecond)); }
TimeSpan TimeSpan::FromSeconds(double value) { return TimeSpan(RoundToTicks(value, TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double value) { return TimeSpan(RoundToTicks(value, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(RoundToTicks(value, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(RoundToTicks(value, TicksPerDay)); }

// MinValue becomes MaxValue, one tick short of its true magnitude.
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }
TimeSpan TimeSpan::operator-() const { return TimeSpan(SaturatingNegate(ticks_)); }
TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  // INT64_MIN cannot be negated for the addition below. From a negative value it can be subtracted
  // directly: -1 - INT64_MIN is exactly INT64_MAX; from zero up the result saturates.
  if (other.ticks_ == INT64_MIN) return TimeSpan(ticks_ >= 0 ? INT64_MAX : ticks_ - other.ticks_);
  return TimeSpan(SaturatingAdd(ticks_, -other.ticks_));
}

std::string TimeSpan::ToString() const { return DateTimeFormat::Format(*this, "c"); }
std::string TimeSpan::ToString(std::string_view format) const { return DateTimeFormat::Format(*this, format); }

}  // namespace engine
