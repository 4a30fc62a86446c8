#pragma once
#include <string>
#include <utility>

#include "modules/analytics/services/IAppsFlyerPlatform.h"

namespace QZ::Analytics {

// The attribution SDK on iOS; the SDK is not part of this game, so nothing makes one.
class AppsFlyerIOSPlatform : public IAppsFlyerPlatform {
 public:
  explicit AppsFlyerIOSPlatform(std::string appID) : appID(std::move(appID)) {}
  void StartSession() override {}
  void SetDebugLogEnabled(bool) override {}

 private:
  std::string appID;
};

}  // namespace QZ::Analytics
