#include "account/core/QZAccountLogger.h"

#include "framework/logging/QZLogger.h"

namespace QZ::Account {

std::string QZAccountLogger::Tag(const std::string& className) { return moduleColor + className + "</color>"; }

void QZAccountLogger::Log(const std::string& className, const std::string& message) {
  QZLogger::Log(Tag(className), message);
}

void QZAccountLogger::LogWarning(const std::string& className, const std::string& message) {
  QZLogger::LogWarning(Tag(className), message);
}

void QZAccountLogger::LogError(const std::string& className, const std::string& message) {
  QZLogger::LogError(Tag(className), message);
}

}  // namespace QZ::Account
