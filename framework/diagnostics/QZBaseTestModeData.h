#pragma once
#include "engine/core/Fields.h"
#include "framework/diagnostics/IQZBaseTestModeDataSetter.h"
#include "framework/diagnostics/QZBaseTestModeTierType.h"

namespace QZ::Base::TestMode::Services {

// The stored test-mode record: whether test mode is on and the chosen server tier. Its JSON members
// are "isTestModeEnabled" then "testModeTierType" (the tier's number).
class QZBaseTestModeData : public IQZBaseTestModeDataSetter {
 public:
  bool IsTestModeEnabled() const { return isTestModeEnabled; }
  QZBaseTestModeTierType TestModeTierType() const { return testModeTierType; }

  void SetIsTestModeEnabled(bool value) override { isTestModeEnabled = value; }
  void SetTestModeTierType(QZBaseTestModeTierType value) override { testModeTierType = value; }

  static void Reflect(engine::Fields<QZBaseTestModeData>& f) {
    f.Add("isTestModeEnabled", &QZBaseTestModeData::isTestModeEnabled)
        .Add("testModeTierType", &QZBaseTestModeData::testModeTierType);
  }

 private:
  bool isTestModeEnabled = false;
  QZBaseTestModeTierType testModeTierType = QZBaseTestModeTierType::Production;
};

}  // namespace QZ::Base::TestMode::Services
