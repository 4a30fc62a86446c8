#pragma once
#include <string>

namespace QZ::GameSettings {

// The panel's usage events, each sent to the SensorsData and Mixpanel sinks.
class QZGameSettingsAnalytics {
 public:
  inline static const std::string GameSettings_SFX_Toggle_EventName = "GameSettings_SFX_Toggle";
  inline static const std::string GameSettings_BGM_Toggle_EventName = "GameSettings_BGM_Toggle";
  inline static const std::string GameSettings_Toggle_State_ParameterID = "State";
  inline static const std::string GameSettings_Toggle_State_On = "On";
  inline static const std::string GameSettings_Toggle_State_Off = "Off";

  // eventName with "State" "On" or "Off".
  static void SendToggleEvent(const std::string& eventName, bool state);
  // eventName without parameters.
  static void SendTapEvent(const std::string& eventName);
};

}  // namespace QZ::GameSettings
