#pragma once
#include <string>
#include <utility>

#include "modules/analytics/services/IAppsFlyerPlatform.h"

namespace QZ::Analytics {

// The attribution SDK on Android; the SDK is not part of this game, so nothing makes one.
class AppsFlyerAndroidPlatform : public IAppsFlyerPlatform {
 public:
  // The object that would receive the SDK's callbacks.
  static constexpr const char* APPSFLYER_TRACKER_CALLBACKS = "AppsFlyerTrackerCallbacks";

  AppsFlyerAndroidPlatform(std::string packageName, std::string devKey)
      : packageName(std::move(packageName)), devKey(std::move(devKey)) {}
  void StartSession() override {}
  void SetDebugLogEnabled(bool) override {}

 private:
  std::string packageName;
  std::string devKey;
};

}  // namespace QZ::Analytics
