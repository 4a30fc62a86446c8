#pragma once
#include <string>

#include "engine/platform/JavaResult.h"

namespace QZ::Analytics {

class QZAnalyticsHelper {
 public:
  // The device's Android ID, or the Java failure. Personal: never log it.
  static engine::JavaResult<std::string> GetDeviceID();
};

}  // namespace QZ::Analytics
