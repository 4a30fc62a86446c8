#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/logging/QZLogText.h"
#include "framework/logging/QZLogType.h"

namespace engine {
class Object;
}

namespace QZ::Base {

// A log handler that hands everything to the engine log as it is. Nothing installs it by default.
class QZLoggerHandler {
 public:
  // `format` holds composite placeholders "{0}", "{1}" ... and "{{" / "}}" for literal braces.
  void LogFormat(QZLogType logType, const engine::Object* context, std::string_view format,
                 const std::vector<QZLogText>& args);
  void LogException(const std::exception& exception, const engine::Object* context);

  // The composite format filled in; a placeholder without an argument is kept as written.
  static std::string Format(std::string_view format, const std::vector<QZLogText>& args);
};

}  // namespace QZ::Base
