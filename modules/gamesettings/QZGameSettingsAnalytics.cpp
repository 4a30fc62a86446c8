/*
 * Builds each event once and hands it to SensorsData first, then to Mixpanel, through the shared
 * QZAnalytics instance. A switch event carries its state as text, so false travels as Off, while a
 * tap event is a name alone.
 */
#include "modules/gamesettings/QZGameSettingsAnalytics.h"

#include "modules/analytics/QZAnalytics.h"

namespace QZ::GameSettings {

void QZGameSettingsAnalytics::SendToggleEvent(const std::string& eventName, bool state) {
  Analytics::QZAnalyticsParameters parameters{
      {GameSettings_Toggle_State_ParameterID, state ? GameSettings_Toggle_State_On : GameSettings_Toggle_State_Off}};
  Analytics::QZAnalytics& analytics = Analytics::QZAnalytics::Instance();
  analytics.SensorsData().LogEvent(eventName, parameters);
  analytics.Mixpanel().LogEvent(eventName, parameters);
}

void QZGameSettingsAnalytics::SendTapEvent(const std::string& eventName) {
  Analytics::QZAnalytics& analytics = Analytics::QZAnalytics::Instance();
  analytics.SensorsData().LogEvent(eventName);
  analytics.Mixpanel().LogEvent(eventName);
}

}  // namespace QZ::GameSettings
