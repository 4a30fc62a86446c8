#pragma once
#include <string>
#include <string_view>

#include "engine/serial/DateTime.h"
#include "modules/analytics/QZAnalyticsValue.h"

namespace QZ::Analytics {

// The module's text forms of event parameters: the JSON handed to the sink and the texts of log lines.
class QZAnalyticsRuntimeUtils {
 public:
  // One JSON object, members in the order added, without spaces. Keys and texts are escaped as JSON
  // strings; a date is its "yyyy-MM-dd" string; a collection an array of strings; booleans and
  // numbers bare, numbers in the invariant form whatever the process locale; NaN, infinities and
  // missing values null.
  static std::string DictionaryToJSONString(const QZAnalyticsParameters& parameters);
  // " - key = value " per entry; empty for no entries. Holds values: for debugging, never for logs.
  static std::string DictionaryToString(const QZAnalyticsParameters& parameters);
  static std::string DictionaryToString(const QZAnalyticsTextParameters& parameters);
  // "[" + each item as a JSON string + "]".
  static std::string ConvertCollectionToJSONArrayString(const QZAnalyticsList& collection);
  // Each value's text form.
  static QZAnalyticsTextParameters GetStringObjectDictAsStringString(const QZAnalyticsParameters& parameters);
  // The keys alone, "[a, b]": what log lines show of a parameter set.
  static std::string KeysToString(const QZAnalyticsParameters& parameters);
  static std::string KeysToString(const QZAnalyticsTextParameters& parameters);

  // The label of the current local time of day.
  static std::string GetHoursOfDay();
  static std::string GetHoursOfDay(const engine::DateTime& localTime);

  // `text` as a quoted, escaped JSON string.
  static std::string ToJSONString(std::string_view text);
  // A value's text form: texts as they are, dates "yyyy-MM-dd", booleans "true"/"false", numbers in
  // the invariant form; empty for a missing value.
  static std::string ValueText(const QZAnalyticsScalar& value);
  static std::string ValueText(const QZAnalyticsValue& value);
};

}  // namespace QZ::Analytics
