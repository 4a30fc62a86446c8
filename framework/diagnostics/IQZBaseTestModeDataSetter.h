#pragma once
#include "framework/diagnostics/QZBaseTestModeTierType.h"

namespace QZ::Base::TestMode::Services {

// The only way to change the stored test-mode record.
class IQZBaseTestModeDataSetter {
 public:
  virtual ~IQZBaseTestModeDataSetter() = default;
  virtual void SetIsTestModeEnabled(bool isTestModeEnabled) = 0;
  virtual void SetTestModeTierType(QZBaseTestModeTierType testModeTierType) = 0;
};

}  // namespace QZ::Base::TestMode::Services
