/*
 * Writes DateTime and TimeSpan values as text with fixed English names and separators. Each Format
 * overload treats a one-character format as a standard form and a longer one as a custom pattern.
 * Date forms, standard ones included, are patterns that WritePattern walks, handing runs of
 * letters to DatePatternWriter; custom span patterns take the same walk with SpanPatternWriter,
 * while standard span forms are built directly. Unknown standard letters are logged and replaced
 * by the default form, so formatting does not fail on them.
 */
#include "engine/serial/DateTimeFormat.h"

#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/serial/DateTime.h"
#include "engine/serial/TimeSpan.h"

namespace engine {
namespace {

constexpr std::string_view kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Starts at Sunday to match the values of the DayOfWeek enum, which index it directly.
constexpr std::string_view kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
constexpr std::string_view kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr int kMaxFractionDigits = 7;

// `width` is a minimum: longer numbers are written whole. A minus sign would count as a digit, so
// callers pass non-negative values.
void AppendPadded(std::string& out, std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// At least 1 for a valid `pos`, which is what keeps the loop in WritePattern moving.
int RunLength(std::string_view format, std::size_t pos) {
  std::size_t end = pos;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

// Reads 'text' or "text" starting at the opening quote; returns the index after it.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t pos) {
  const char quote = format[pos++];
  while (pos < format.size() && format[pos] != quote) {
    // A backslash inside quotes takes the next character literally, so it can bring in the quote
    // itself.
    if (format[pos] == '\\' && pos + 1 < format.size()) ++pos;
    out += format[pos++];
  }
  // With no closing quote, the rest of the format has been copied and the end is returned.
  return pos < format.size() ? pos + 1 : pos;
}

// Seven-digit fraction of the second cut to `digits`; trailing zeros dropped
// when `trim` (and then the separator before an empty fraction too).
void AppendFraction(std::string& out, std::int64_t fractionTicks, int digits, bool trim) {
  if (digits > kMaxFractionDigits) digits = kMaxFractionDigits;
  std::int64_t value = fractionTicks;
  // Cuts, never rounds: 1'239'999 ticks at three digits is 123.
  for (int i = digits; i < kMaxFractionDigits; ++i) value /= 10;
  if (!trim) {
    AppendPadded(out, value, digits);
    return;
  }
  // Dropping a zero also narrows the width, so leading zeros survive: 0'500'000 ticks at seven
  // digits ends as value 5 with width 2, written "05".
  while (digits > 0 && value % 10 == 0) {
    value /= 10;
    --digits;
  }
  if (digits > 0) {
    AppendPadded(out, value, digits);
  } else if (!out.empty() && out.back() == '.') {
    out.pop_back();
  }
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int length) {
  out += offsetTicks < 0 ? '-' : '+';
  // The sign is already written, so the parts come from the magnitude. This keeps the minus on
  // offsets under an hour: minus 30 minutes gives "-00:30". Seconds of an offset are dropped.
  const std::int64_t minutes = std::llabs(offsetTicks) / TimeSpan::TicksPerMinute;
  if (length == 1) {
    out += std::to_string(minutes / 60);
    return;
  }
  AppendPadded(out, minutes / 60, 2);
  if (length == 2) return;
  out += ':';
  AppendPadded(out, minutes % 60, 2);
}

// The offset for 'z'. An Unspecified value counts as local time, as in ToUniversalTime; 'K' in
// contrast writes nothing for it.
std::int64_t FormatOffset(const DateTime& value) {
  switch (value.Kind()) {
    case DateTimeKind::Utc: return 0;
    case DateTimeKind::Local: return value.Offset().Ticks();
    case DateTimeKind::Unspecified: break;
  }
  return DateTime::LocalOffsetAtLocal(value.Ticks()).Ticks();
}

// Walks a custom pattern: quotes, escapes and %c are handled here; each run of
// one letter goes to `token`, which answers false for letters it does not know
// (those are copied as literals).
template <typename TokenWriter>
std::string WritePattern(std::string_view format, TokenWriter&& token) {
  std::string out;
  for (std::size_t pos = 0; pos < format.size();) {
    const char c = format[pos];
    if (c == '\'' || c == '"') {
      pos = AppendQuoted(out, format, pos);
    } else if (c == '\\') {
      // A backslash at the very end stands for itself. `pos` then passes the size by one, which
      // the loop condition allows for.
      out += pos + 1 < format.size() ? format[pos + 1] : '\\';
      pos += 2;
    } else if (c == '%' && pos + 1 < format.size() && format[pos + 1] != '%') {
      // Lets a custom pattern hold a single letter: "H" alone would be taken as a standard form,
      // while "%H" writes the hour.
      if (!token(out, format[pos + 1], 1)) out += format[pos + 1];
      pos += 2;
    } else {
      // Also takes a '%' at the end or a doubled one, which no token writer knows, so they are
      // copied as they stand.
      const int length = RunLength(format, pos);
      if (!token(out, c, length)) out.append(length, c);
      pos += length;
    }
  }
  return out;
}

// An empty result marks an unknown letter; Format relies on that.
std::string_view StandardDatePattern(char letter) {
  switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    // ParseRoundTrip reads this form back: seven fraction digits keep each tick, and K ends with
    // "Z", an offset or nothing according to the kind.
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    // The quoted 'GMT' here and 'Z' under 'u' are plain text. The value's own time is written
    // whatever its kind; 'U' is the one form that Format converts to UTC first.
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return {};
  }
}

// Holds a reference to the value, so it must not outlive it. The date parts are taken once because
// Year, Month and Day each repeat the whole calendar calculation.
class DatePatternWriter {
 public:
  explicit DatePatternWriter(const DateTime& value)
      : value_(value), year_(value.Year()), month_(value.Month()), day_(value.Day()) {}

  std::string Write(std::string_view format) {
    return WritePattern(format, [this](std::string& out, char c, int length) { return WriteToken(out, c, length); });
  }

 private:
  bool WriteToken(std::string& out, char c, int length) {
    switch (c) {
      case 'y': WriteYear(out, length); return true;
      case 'M': WriteMonth(out, length); return true;
      case 'd': WriteDay(out, length); return true;
      case 'H': AppendPadded(out, value_.Hour(), length == 1 ? 1 : 2); return true;
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      case 'h': AppendPadded(out, value_.Hour() % 12 == 0 ? 12 : value_.Hour() % 12, length == 1 ? 1 : 2); return true;
      case 'm': AppendPadded(out, value_.Minute(), length == 1 ? 1 : 2); return true;
      case 's': AppendPadded(out, value_.Second(), length == 1 ? 1 : 2); return true;
      case 'f':
      // The run length is the number of digits; 'F' also drops trailing zeros, and the point
      // before them if none remain.
      case 'F': AppendFraction(out, value_.Ticks() % TimeSpan::TicksPerSecond, length, c == 'F'); return true;
      case 't': out += length == 1 ? std::string_view(Designator()).substr(0, 1) : Designator(); return true;
      case 'z': AppendOffset(out, FormatOffset(value_), length > 3 ? 3 : length); return true;
      case 'K': WriteKind(out); return true;
      case 'g': out += "A.D."; return true;
      default: return false;
    }
  }

  void WriteYear(std::string& out, int length) {
    // For 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005. From three letters on the year
    // is whole and the run length is the minimum width.
    AppendPadded(out, length <= 2 ? year_ % 100 : year_, length);
  }

  void WriteMonth(std::string& out, int length) {
    if (length <= 2) {
      AppendPadded(out, month_, length);
    } else {
      out += length == 3 ? kMonthAbbreviations[month_ - 1] : kMonthNames[month_ - 1];
    }
  }

  void WriteDay(std::string& out, int length) {
    const int dayOfWeek = static_cast<int>(value_.DayOfWeek());
    if (length <= 2) {
      AppendPadded(out, day_, length);
    } else {
      out += length == 3 ? kDayAbbreviations[dayOfWeek] : kDayNames[dayOfWeek];
    }
  }

  void WriteKind(std::string& out) {
    if (value_.Kind() == DateTimeKind::Utc) out += 'Z';
    if (value_.Kind() == DateTimeKind::Local) AppendOffset(out, value_.Offset().Ticks(), 3);
  }

  std::string_view Designator() const { return value_.Hour() < 12 ? "AM" : "PM"; }

  const DateTime& value_;
  int year_;
  int month_;
  int day_;
};

// Works on the magnitude and writes no sign, so minus 90 minutes under "hh:mm" reads "01:30", the
// same as plus 90.
class SpanPatternWriter {
 public:
  explicit SpanPatternWriter(const TimeSpan& value) : magnitude_(Magnitude(value)) {}

  std::string Write(std::string_view format) {
    return WritePattern(format, [this](std::string& out, char c, int length) { return WriteToken(out, c, length); });
  }

 private:
  // Ticks of the magnitude; MinValue has none that fits, so it reads as MaxValue.
  static std::int64_t Magnitude(const TimeSpan& value) { return value.Duration().Ticks(); }

  bool WriteToken(std::string& out, char c, int length) {
    switch (c) {
      // Total whole days, not wrapped like the smaller units; the run length is the padding,
      // capped at 8.
      case 'd': AppendPadded(out, magnitude_ / TimeSpan::TicksPerDay, length > 8 ? 8 : length); return true;
      case 'h': AppendPadded(out, magnitude_ / TimeSpan::TicksPerHour % 24, length == 1 ? 1 : 2); return true;
      case 'm': AppendPadded(out, magnitude_ / TimeSpan::TicksPerMinute % 60, length == 1 ? 1 : 2); return true;
      case 's': AppendPadded(out, magnitude_ / TimeSpan::TicksPerSecond % 60, length == 1 ? 1 : 2); return true;
      case 'f':
      case 'F': AppendFraction(out, magnitude_ % TimeSpan::TicksPerSecond, length, c == 'F'); return true;
      default: return false;
    }
  }

  std::int64_t magnitude_;
};

// "c": [-][d.]hh:mm:ss[.fffffff]; "g": [-][d:]h:mm:ss[.FFFFFFF]; "G": [-]d:hh:mm:ss.fffffff.
std::string FormatStandardSpan(const TimeSpan& value, char letter) {
  const std::int64_t magnitude = value.Duration().Ticks();
  const std::int64_t days = magnitude / TimeSpan::TicksPerDay;
  const std::int64_t fraction = magnitude % TimeSpan::TicksPerSecond;
  std::string out = value.Ticks() < 0 ? "-" : "";
  const bool general = letter == 'g' || letter == 'G';
  // 1 day 2 h 3 min 4.5 s gives "1.02:03:04.5000000" for 'c', "1:2:03:04.5" for 'g' and
  // "1:02:03:04.5000000" for 'G'.
  if (days > 0 || letter == 'G') {
    out += std::to_string(days);
    out += general ? ':' : '.';
  }
  AppendPadded(out, magnitude / TimeSpan::TicksPerHour % 24, letter == 'g' ? 1 : 2);
  out += ':';
  AppendPadded(out, magnitude / TimeSpan::TicksPerMinute % 60, 2);
  out += ':';
  AppendPadded(out, magnitude / TimeSpan::TicksPerSecond % 60, 2);
  if (letter == 'G' || fraction != 0) {
    out += '.';
    // With 'g' the fraction is nonzero here, so trimming leaves at least one digit and the point
    // stays.
    AppendFraction(out, fraction, kMaxFractionDigits, letter == 'g');
  }
  return out;
}

}  // namespace

std::string DateTimeFormat::Format(const DateTime& value, std::string_view format) {
  if (format.empty()) format = "G";
  if (format.size() > 1) return DatePatternWriter(value).Write(format);
  const std::string_view pattern = StandardDatePattern(format[0]);
  if (pattern.empty()) {
    Log::Error("DateTime: unknown standard format \"" + std::string(format) + "\"; using \"G\"");
    return DatePatternWriter(value).Write(StandardDatePattern('G'));
  }
  // The temporary UTC value lives to the end of this statement, long enough for the writer's
  // reference to it.
  if (format[0] == 'U') return DatePatternWriter(value.ToUniversalTime()).Write(pattern);
  return DatePatternWriter(value).Write(pattern);
}

std::string DateTimeFormat::Format(const TimeSpan& value, std::string_view format) {
  if (format.empty()) format = "c";
  if (format.size() == 1) {
    // 't' and 'T' are other names for 'c'.
    const char letter = format[0] == 't' || format[0] == 'T' ? 'c' : format[0];
    if (letter == 'c' || letter == 'g' || letter == 'G') return FormatStandardSpan(value, letter);
    Log::Error("TimeSpan: unknown standard format \"" + std::string(format) + "\"; using \"c\"");
    return FormatStandardSpan(value, 'c');
  }
  return SpanPatternWriter(value).Write(format);
}

// Months count from 1. Out of range gives an empty view; otherwise the view points at constant
// data and stays valid for the whole run.
std::string_view DateTimeFormat::MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[month - 1] : std::string_view();
}

std::string_view DateTimeFormat::AbbreviatedMonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthAbbreviations[month - 1] : std::string_view();
}

// Takes 0 for Sunday to 6 for Saturday, as in the DayOfWeek enum, and gives an empty view for
// other numbers.
std::string_view DateTimeFormat::DayName(int dayOfWeek) {
  return dayOfWeek >= 0 && dayOfWeek <= 6 ? kDayNames[dayOfWeek] : std::string_view();
}

std::string_view DateTimeFormat::AbbreviatedDayName(int dayOfWeek) {
  return dayOfWeek >= 0 && dayOfWeek <= 6 ? kDayAbbreviations[dayOfWeek] : std::string_view();
}

}  // namespace engine
