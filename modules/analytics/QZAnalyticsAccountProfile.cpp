/*
 * Turns the known parts of a profile into parameters, logs them as an event, then sets the same
 * parameters as the sink's profile.
 */
#include "modules/analytics/QZAnalyticsAccountProfile.h"

#include "modules/analytics/QZAnalytics.h"

namespace QZ::Analytics {

QZAnalyticsParameters QZAnalyticsAccountProfile::Parameters(int birthYear, const std::string& gender) {
  QZAnalyticsParameters parameters;
  // The year travels as text: 2015 becomes "2015", while 0 leaves the key out.
  if (birthYear > 0) parameters.Add(BirthdayParameter, std::to_string(birthYear));
  if (!gender.empty()) parameters.Add(GenderParameter, gender);
  return parameters;
}

void QZAnalyticsAccountProfile::Report(int birthYear, const std::string& gender) {
  const QZAnalyticsParameters parameters = Parameters(birthYear, gender);
  if (parameters.Empty()) return;
  SensorsDataManager& sink = QZAnalytics::Instance().SensorsData();
  sink.LogEvent(EventName, parameters);
  sink.SetProfile(parameters);
}

}  // namespace QZ::Analytics
