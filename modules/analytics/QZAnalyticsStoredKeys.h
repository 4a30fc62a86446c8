#pragma once

namespace QZ::Analytics {

// The module's stored integer settings.
class QZAnalyticsStoredKeys {
 public:
  // 1 = analytics allowed (the default).
  static constexpr const char* AnalyticsEnabledKey = "QZAnalytics_Enabled";
  // 1 = the service confirmed the erasure (default 0).
  static constexpr const char* AppsFlyerOptOutKey = "QZAnalytics_AppsFlyer_OptedOut";
  static constexpr const char* MixpanelOptOutKey = "QZAnalytics_Mixpanel_OptedOut";
  // Retired services: only ever deleted.
  static constexpr const char* FlurryOptOutKey = "QZAnalytics_Flurry_OptedOut";
  static constexpr const char* EngineAnalyticsOptOutKey = "QZAnalytics_EngineAnalytics_OptedOut";

  // Whether the stored switch allows analytics.
  static bool IsAnalyticsEnabled();
  static void DeleteAllAnalyticsPrefs();
};

}  // namespace QZ::Analytics
