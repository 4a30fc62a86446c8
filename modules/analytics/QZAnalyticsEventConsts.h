/*
 * Names the session-end event and its parameter, which carries whole seconds.
 */
#pragma once

namespace QZ::Analytics {

struct QZAnalyticsEventConsts {
  static constexpr const char* SessionEndEventName = "SessionEnd";
  static constexpr const char* SessionEndParameterName = "Duration";
};

}  // namespace QZ::Analytics
