#pragma once
#include <optional>
#include <string>

#include "engine/serial/Json.h"
#include "framework/core/deploy/IRuntimeSettingsLoader.h"

namespace QZ::Deploy {

// Reads the deploy settings "QZRuntimeSettings", a flat JSON object of texts written by the build
// pipeline. The resource is parsed on the first read and kept; a failed load is tried again next time.
class RuntimeSettingsLoader : public IRuntimeSettingsLoader {
 public:
  static constexpr const char* FileName = "QZRuntimeSettings";

  bool GetValue(const std::string& key, std::string& value) override;

 private:
  bool Load();

  std::optional<engine::Json> _data;
};

}  // namespace QZ::Deploy
