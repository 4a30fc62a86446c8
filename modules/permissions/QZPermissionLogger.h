/*
 * Puts one common tag on the permission module's messages and errors before they go to QZLogger.
 */
#pragma once
#include <string>

#include "framework/logging/QZLogger.h"

namespace QZ::Permission {

class QZPermissionLogger {
 public:
  inline static const std::string Tag = "<color=brown>QZPermissionLogger</color>";
  static void Log(const std::string& message) { QZLogger::Log(Tag, message); }
  static void LogError(const std::string& message) { QZLogger::LogError(Tag, message); }
};

}  // namespace QZ::Permission
