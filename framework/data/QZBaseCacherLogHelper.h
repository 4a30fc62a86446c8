#pragma once
#include <string>

#include "framework/logging/QZLogger.h"

namespace QZ::Base::Caching::Services {

// The cache's log tag; every line of the cache and its registry ends in a line break.
class QZBaseCacherLogHelper {
 public:
  inline static const std::string cacherLogTag = "<color=cyan>QZBaseCacher</color>";

  static void Log(const std::string& message) { QZLogger::Log(cacherLogTag, message + "\n"); }
  static void LogError(const std::string& message) { QZLogger::LogError(cacherLogTag, message + "\n"); }
};

}  // namespace QZ::Base::Caching::Services
