/*
 * Turns analytics values into JSON or into plain text, and sorts an hour of the day into a named
 * span. BareText() supplies the numbers, flags and nulls for both styles, and ToJSONString() adds
 * quotes and escapes. Lists become a JSON array in either style. No state is kept between calls.
 */
#include "modules/analytics/QZAnalyticsRuntimeUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace QZ::Analytics {
namespace {

template <class R>
std::string RealText(R value) {
  // to_chars ignores the locale, so a decimal comma can never reach the wire.
  char buffer[64];
  // Without a precision to_chars writes the shortest text that reads back as the same value, so
  // the float 0.1f gives "0.1"; widened to double first, it would show its rounding error. That
  // form always fits the buffer. No terminator is written, hence the string is built up to
  // result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

template <class R>
bool IsFinite(R value) {
  return std::isfinite(value);
}

// The scalar kinds that JSON writes bare; none for the missing, non-finite and quoted ones.
template <class V>
std::string BareText(const V& value, bool& isNull) {
  // Set for missing and non-finite values, so a caller can tell the null word from other text.
  isNull = false;
  return std::visit(
      [&isNull](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          isNull = true;
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          if (!IsFinite(v)) {
            isNull = true;
            return "null";
          }
          return RealText(v);
        } else {
          // Strings, dates and lists end here with an empty text and isNull false. Callers must
          // handle them first, or a JSON key would be left without a value.
          return {};
        }
      },
      value);
}

// Elements of a list are quoted, numbers and flags included: 1 becomes "1" and true becomes
// "true". Missing and non-finite values are picked out first, because ValueText() would turn them
// into an empty text or the word null, and both would then be quoted.
std::string ScalarJSON(const QZAnalyticsScalar& value) {
  if (std::holds_alternative<std::monostate>(value)) return "null";
  if (const auto* real = std::get_if<double>(&value); real && !std::isfinite(*real)) return "null";
  if (const auto* real = std::get_if<float>(&value); real && !std::isfinite(*real)) return "null";
  return QZAnalyticsRuntimeUtils::ToJSONString(QZAnalyticsRuntimeUtils::ValueText(value));
}

}  // namespace

std::string QZAnalyticsRuntimeUtils::ToJSONString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, bytes of UTF-8 text from 0x80 up are negative and would pass the test
    // for control characters below.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string QZAnalyticsRuntimeUtils::ValueText(const QZAnalyticsScalar& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* date = std::get_if<engine::DateTime>(&value)) return date->ToString("yyyy-MM-dd");
  bool isNull = false;
  std::string bare = BareText(value, isNull);
  // A missing value becomes an empty text, but a non-finite number keeps the word "null".
  return isNull && std::holds_alternative<std::monostate>(value) ? std::string() : bare;
}

std::string QZAnalyticsRuntimeUtils::ValueText(const QZAnalyticsValue& value) {
  if (const auto* list = std::get_if<QZAnalyticsList>(&value)) return ConvertCollectionToJSONArrayString(*list);
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Lists have already returned above; the branch remains because std::visit needs code that
        // compiles for every alternative.
        if constexpr (std::is_same_v<T, QZAnalyticsList>) {
          return {};
        } else {
          // The explicit scalar selects the other overload; passing a QZAnalyticsValue would call
          // this one again.
          return ValueText(QZAnalyticsScalar(v));
        }
      },
      value);
}

std::string QZAnalyticsRuntimeUtils::ConvertCollectionToJSONArrayString(const QZAnalyticsList& collection) {
  std::string out = "[";
  for (std::size_t i = 0; i < collection.size(); ++i) {
    if (i > 0) out += ",";
    out += ScalarJSON(collection[i]);
  }
  return out + "]";
}

// Keeps the order in which the parameters are iterated and gives "{}" for an empty set. Numbers
// and flags are bare at this level but quoted inside lists:
// {"IntTest":1,"ListTest":["1","2","3"]}.
std::string QZAnalyticsRuntimeUtils::DictionaryToJSONString(const QZAnalyticsParameters& parameters) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : parameters) {
    if (!first) out += ",";
    first = false;
    out += ToJSONString(key) + ":";
    if (const auto* text = std::get_if<std::string>(&value)) {
      out += ToJSONString(*text);
    } else if (const auto* date = std::get_if<engine::DateTime>(&value)) {
      out += ToJSONString(date->ToString("yyyy-MM-dd"));
    } else if (const auto* list = std::get_if<QZAnalyticsList>(&value)) {
      out += ConvertCollectionToJSONArrayString(*list);
    } else {
      bool isNull = false;
      // The flag is not needed here, since the returned word null is already valid JSON.
      out += BareText(value, isNull);
    }
  }
  return out + "}";
}

// Writes the values too, unlike KeysToString(), so the result can hold personal data. A key A with
// value 1 gives " - A = 1 ".
std::string QZAnalyticsRuntimeUtils::DictionaryToString(const QZAnalyticsParameters& parameters) {
  std::string out;
  for (const auto& [key, value] : parameters) out += " - " + key + " = " + ValueText(value) + " ";
  return out;
}

std::string QZAnalyticsRuntimeUtils::DictionaryToString(const QZAnalyticsTextParameters& parameters) {
  std::string out;
  for (const auto& [key, value] : parameters) out += " - " + key + " = " + value + " ";
  return out;
}

QZAnalyticsTextParameters QZAnalyticsRuntimeUtils::GetStringObjectDictAsStringString(
    const QZAnalyticsParameters& parameters) {
  QZAnalyticsTextParameters texts;
  // A missing value keeps its key and gets an empty text; a list becomes its JSON array text.
  for (const auto& [key, value] : parameters) texts.emplace_back(key, ValueText(value));
  return texts;
}

std::string QZAnalyticsRuntimeUtils::KeysToString(const QZAnalyticsParameters& parameters) {
  std::string out = "[";
  // The opening bracket alone has size 1, so the first key gets no separator: A and B give "[A,
  // B]".
  for (const auto& entry : parameters) out += (out.size() > 1 ? ", " : "") + entry.first;
  return out + "]";
}

std::string QZAnalyticsRuntimeUtils::KeysToString(const QZAnalyticsTextParameters& parameters) {
  std::string out = "[";
  for (const auto& entry : parameters) out += (out.size() > 1 ? ", " : "") + entry.first;
  return out + "]";
}

std::string QZAnalyticsRuntimeUtils::GetHoursOfDay() { return GetHoursOfDay(engine::DateTime::Now()); }

std::string QZAnalyticsRuntimeUtils::GetHoursOfDay(const engine::DateTime& localTime) {
  const int hour = localTime.Hour();
  // The tests run upwards and each limit belongs to the next span: hour 12 gives "12pm - 2pm", and
  // hours 20 to 23 fall through to the last text.
  if (hour < 6) return "12am - 6am";
  if (hour < 12) return "6am - 12pm";
  if (hour < 14) return "12pm - 2pm";
  if (hour < 20) return "2pm - 8pm";
  return "8pm - 12am";
}

}  // namespace QZ::Analytics
