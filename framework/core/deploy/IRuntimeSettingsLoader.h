#pragma once
#include <string>

namespace QZ::Deploy {

// A source of deploy settings by key.
class IRuntimeSettingsLoader {
 public:
  virtual ~IRuntimeSettingsLoader() = default;
  // True with the setting's text; false with an empty text when it cannot be read.
  virtual bool GetValue(const std::string& key, std::string& value) = 0;
};

}  // namespace QZ::Deploy
