#pragma once
#include <string>

#include "engine/platform/JavaResult.h"

namespace QZ::Analytics {

class QZAnalyticsHelper {
 public:
  // The device's Android ID, or the Java failure. Personal: never log it.
  static engine::JavaResult<std::string> GetDeviceID();
  // The run is the editor's player.
  static bool IsEditor();
  // Test mode is on and permitted; false before the framework set it up.
  static bool IsTestModeOn();
};

}  // namespace QZ::Analytics
