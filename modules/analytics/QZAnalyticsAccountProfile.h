#pragma once
#include <string>

#include "modules/analytics/QZAnalyticsValue.h"

namespace QZ::Analytics {

// The account's profile as analytics may know it: the birth year and the gender. The child's name
// and the whole birthday stay out of analytics.
class QZAnalyticsAccountProfile {
 public:
  static constexpr const char* EventName = "Account_Profile_Info";
  static constexpr const char* BirthdayParameter = "Account_Profile_Birthday";
  static constexpr const char* GenderParameter = "Account_Profile_Gender";

  // Each member only when known: a birth year above 0, a gender that is not empty.
  static QZAnalyticsParameters Parameters(int birthYear, const std::string& gender);
  // Logs "Account_Profile_Info" and sets the sink's profile with the same set; nothing when the set is
  // empty.
  static void Report(int birthYear, const std::string& gender);
};

}  // namespace QZ::Analytics
